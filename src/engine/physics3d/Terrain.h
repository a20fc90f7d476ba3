#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A height field over the object's position, `_size.x` wide (x), `_size.z` long (z) and up to
/// `_size.y` high, with a map of texture-layer weights over the same ground.
class Terrain : public Component {
public:
    static constexpr int MaxLayers = 8;
    static void Describe(Schema<Terrain>& type);
    /// The first enabled terrain, or null.
    static Terrain* ActiveTerrain();

    glm::vec3 Size() const { return _size; }
    int Resolution() const { return _resolution; }
    /// Heights 0..1 of `_resolution` × `_resolution` points, rows along z.
    const std::vector<float>& Heights() const { return _heights; }
    void SetHeights(int resolution, std::vector<float> heights);

    int AlphamapWidth() const { return _alphamapWidth; }
    int AlphamapHeight() const { return _alphamapHeight; }
    int AlphamapLayers() const { return _alphamapLayers; }
    /// The layer weights at a cell of the weight map (column along x, row along z); a cell
    /// outside the map is clamped to its edge.
    std::vector<float> Weights(int column, int row) const;
    void SetAlphamap(int width, int height, int layers, std::vector<float> weights);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _size{100, 10, 100};
    int _resolution = 2;
    std::vector<float> _heights = {0, 0, 0, 0};
    int _alphamapWidth = 1, _alphamapHeight = 1, _alphamapLayers = 1;
    std::vector<float> _alphamap = {1};
};

/// The terrain's height field as a collider.
class TerrainCollider : public Collider3D {
public:
    static void Describe(Schema<TerrainCollider>&) {}
    ~TerrainCollider() override;

protected:
    std::shared_ptr<void> MakeShape(glm::vec3 scale) const override;

private:
    mutable std::vector<float> _samples;  ///< The metres that the height field shape reads.
};

}  // namespace Engine
