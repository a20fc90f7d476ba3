/*
 * Stores a terrain's heights and layer weights, tracks which terrains are enabled, and builds the
 * Bullet height field for the collider. The setters check array sizes against the dimensions, and
 * the readers index by those dimensions. TerrainCollider works from a scaled copy of the heights,
 * taken when its shape is made.
 */
#include "engine/physics3d/Terrain.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

std::vector<Terrain*>& EnabledTerrains() {
    static std::vector<Terrain*> terrains;
    return terrains;
}

}  // namespace

void Terrain::Describe(Schema<Terrain>& type) {
    type.Field("_size", &Terrain::_size)
        .Field("_resolution", &Terrain::_resolution)
        .Field("_heights", &Terrain::_heights)
        .Field("_alphamapWidth", &Terrain::_alphamapWidth)
        .Field("_alphamapHeight", &Terrain::_alphamapHeight)
        .Field("_alphamapLayers", &Terrain::_alphamapLayers)
        .Field("_alphamap", &Terrain::_alphamap);
}

// Enabling appends, so the front is the one enabled longest; when it is disabled, the next takes
// over.
Terrain* Terrain::ActiveTerrain() { return EnabledTerrains().empty() ? nullptr : EnabledTerrains().front(); }

void Terrain::OnEnable() { EnabledTerrains().push_back(this); }

void Terrain::OnDisable() { std::erase(EnabledTerrains(), this); }

void Terrain::SetHeights(int resolution, std::vector<float> heights) {
    // Checked before anything is assigned, so a throw leaves the old heights in place. The product
    // is taken in size_t to avoid int overflow.
    if (resolution < 2 || heights.size() != size_t(resolution) * size_t(resolution))
        throw std::invalid_argument("a height field needs resolution × resolution heights, at least 2 × 2");
    _resolution = resolution;
    _heights = std::move(heights);
}

void Terrain::SetAlphamap(int width, int height, int layers, std::vector<float> weights) {
    if (width < 1 || height < 1 || layers < 1 || layers > MaxLayers ||
        weights.size() != size_t(width) * size_t(height) * size_t(layers))
        throw std::invalid_argument("a weight map needs width × height × layers weights");
    _alphamapWidth = width;
    _alphamapHeight = height;
    _alphamapLayers = layers;
    _alphamap = std::move(weights);
}

std::vector<float> Terrain::Weights(int column, int row) const {
    column = std::clamp(column, 0, _alphamapWidth - 1);
    row = std::clamp(row, 0, _alphamapHeight - 1);
    // Weights of one cell lie side by side, cells run along a row: with width 4 and 3 layers,
    // column 2 of row 1 starts at (1 * 4 + 2) * 3 = 18.
    size_t at = (size_t(row) * size_t(_alphamapWidth) + size_t(column)) * size_t(_alphamapLayers);
    // A map too short for the cell yields zero weights instead of a read past the end.
    if (at + size_t(_alphamapLayers) > _alphamap.size())
        return std::vector<float>(size_t(_alphamapLayers), 0);
    return {_alphamap.begin() + static_cast<long>(at),
            _alphamap.begin() + static_cast<long>(at + _alphamapLayers)};
}

TerrainCollider::~TerrainCollider() = default;

std::shared_ptr<void> TerrainCollider::MakeShape(glm::vec3 scale) const {
    auto* terrain = GetComponent<Terrain>();
    if (!terrain || terrain->Resolution() < 2) return nullptr;
    int n = terrain->Resolution();
    glm::vec3 size = terrain->Size() * scale;
    // Bullet keeps a pointer to the samples rather than a copy, so they live in the component and
    // not in this function.
    _samples.resize(size_t(n) * size_t(n));
    for (size_t i = 0; i < _samples.size(); ++i) _samples[i] = terrain->Heights()[i] * size.y;
    auto holder = std::make_shared<ShapeHolder>();
    auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, _samples.data(), 1.0f, 0.0f, size.y, 1,
                                                             PHY_FLOAT, false);
    // Grid steps to metres; Bullet centres the field on its height range and its extent.
    field->setLocalScaling(btVector3(size.x / float(n - 1), 1, size.z / float(n - 1)));
    holder->inner = std::move(field);
    holder->compound = std::make_unique<btCompoundShape>();
    // Moves the field's corner to the object's origin: for size (100, 10, 100) the offset is (50,
    // 5, 50), so the first sample goes from x = -50 to 0 and height 0 from y = -5 to 0.
    holder->compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), btVector3(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f)),
        holder->inner.get());
    return holder;
}

}  // namespace Engine
