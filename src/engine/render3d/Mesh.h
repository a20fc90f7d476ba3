#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"

namespace Engine {

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 0, -1};
    glm::vec2 uv{0};  ///< (0, 0) is the top-left of a texture, as every texture's rows run.
};

/// A run of indices drawn with one material slot.
struct SubMesh {
    uint32_t first = 0;
    uint32_t count = 0;
};

/// A ray in some space; `direction` need not be of unit length.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

/// Where a ray met a mesh: the distance along the ray (in units of its direction), the point,
/// the texture coordinate there and the material slot of the triangle.
struct RayHit {
    float distance = 0;
    glm::vec3 point{0};
    glm::vec2 uv{0};
    int subMesh = 0;
};

/// Triangles with normals and texture coordinates, split into material slots. It keeps its
/// vertices on the CPU (for picking) and goes to the GPU when first drawn.
class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    Bounds LocalBounds() const;
    /// The nearest triangle that the ray meets in front of its origin (both sides count).
    std::optional<RayHit> Raycast(const Ray& ray) const;

    /// Drawing code: GL names, remade when the drawing context changes.
    struct Gpu {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        uint32_t generation = 0;
    };
    mutable Gpu gpu;
    ~Mesh();
};

/// The shapes that meshes are built from.
enum class MeshShapeKind : uint8_t {
    RoundedBox,  ///< A box with rounded edges and corners; slots: sides, front (-z), back (+z).
    Cylinder,    ///< A disc along z with a rounded front rim; slots: sides and back, front cap.
    Cross,       ///< Two rounded boxes crossed in the xy plane (a d-pad).
    Quad,        ///< A flat rectangle facing -z, texture covering it once.
    Label,       ///< A rounded slab whose front shows a picture; slots: back, rim, front picture.
};

/// A mesh described in content by a few parameters; sizes are whole extents in local units.
struct MeshShape {
    static void Describe(Schema<MeshShape>& type);

    MeshShapeKind _kind = MeshShapeKind::RoundedBox;
    glm::vec3 _size{1, 1, 1};
    float _radius = 0.1f;     ///< Edge rounding (boxes, cross) or the front rim's bevel (cylinder).
    int _segments = 6;        ///< Steps along each rounded edge; the cylinder has 8 times as many around.
    float _armWidth = 0.34f;  ///< Cross: the width of each arm as a share of its length.

    /// Builds the mesh; the same description gives the same mesh.
    std::shared_ptr<Mesh> Build() const;
};

template <>
struct EnumNames<MeshShapeKind> {
    static const std::vector<std::pair<std::string_view, int>>& Names();
};

namespace MeshBuilder {
std::shared_ptr<Mesh> RoundedBox(glm::vec3 size, float radius, int segments);
std::shared_ptr<Mesh> Cylinder(float diameter, float depth, float bevel, int segments);
std::shared_ptr<Mesh> Cross(glm::vec3 size, float armWidth, float radius, int segments);
std::shared_ptr<Mesh> Quad(glm::vec2 size);
}  // namespace MeshBuilder

}  // namespace Engine
