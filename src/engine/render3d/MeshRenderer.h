#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws a mesh built from its shape at its object's transform, one material per slot (a slot
/// without a material takes the last one). While enabled on an active object it is drawn by
/// every perspective camera and can be hit by rays.
class MeshRenderer : public Component {
public:
    static void Describe(Schema<MeshRenderer>& type);
    /// Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& AllEnabled();

    const std::shared_ptr<Mesh>& GetMesh() const;
    void SetShape(const MeshShape& shape);
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    /// The materials as assigned (possibly shared with other renderers).
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
    /// The renderer's own copies: the first call copies every shared material, later calls give
    /// the same copies, so changing them changes only this renderer.
    const std::vector<std::shared_ptr<Material>>& Materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetMaterial(std::shared_ptr<Material> material) { SetMaterials({std::move(material)}); }
    /// The material drawn for a slot.
    const Material* SlotMaterial(size_t slot) const;

    /// The nearest point where a world-space ray meets the mesh.
    std::optional<RayHit> Raycast(const Ray& worldRay) const;
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MeshShape _shape;
    std::vector<std::shared_ptr<Material>> _materials;
    bool _ownMaterials = false;
    mutable std::shared_ptr<Mesh> _mesh;
};

/// A perspective view of the 3D scene from its object, looking along the object's forward
/// axis (+z) with its up axis (+y) up and +x to the right on screen. The first enabled one
/// draws the scene onto the screen, under the interface, over a vertical gradient.
class PerspectiveCamera : public Component {
public:
    static void Describe(Schema<PerspectiveCamera>& type);
    static PerspectiveCamera* Main();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    Color BackgroundTop() const { return _backgroundTop; }
    Color BackgroundBottom() const { return _backgroundBottom; }

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    /// World to clip space for the screen's aspect.
    glm::mat4 ViewProjection() const;
    /// The ray from the eye through a screen pixel (origin bottom-left).
    Ray ScreenPointToRay(glm::vec2 pixel) const;
    /// A world point in screen pixels (origin bottom-left); z is the distance ahead.
    glm::vec3 WorldToScreen(glm::vec3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 40;  ///< Vertical, in degrees.
    float _near = 0.3f;
    float _far = 500;
    Color _backgroundTop{0.16f, 0.13f, 0.22f, 1};
    Color _backgroundBottom{0.04f, 0.035f, 0.06f, 1};
};

/// A light shining along a direction in the world; the first enabled one is the key light and
/// gives the ambient colours, the second fills.
class DirectionalLight : public Component {
public:
    static void Describe(Schema<DirectionalLight>& type);
    static const std::vector<DirectionalLight*>& AllEnabled();

    Color GetColor() const { return _color; }
    float Intensity() const { return _intensity; }
    Color SkyAmbient() const { return _skyAmbient; }
    Color GroundAmbient() const { return _groundAmbient; }
    glm::vec3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _direction{0.35f, -0.55f, 0.75f};
    Color _color{1, 0.97f, 0.92f, 1};
    float _intensity = 1;
    Color _skyAmbient{0.34f, 0.33f, 0.42f, 1};
    Color _groundAmbient{0.12f, 0.1f, 0.12f, 1};
};

/// Picking in the 3D scene through the main perspective camera, and flat quads drawn in it.
namespace Scene3D {
/// A flat picture in the 3D scene (a world panel's widget, a particle): drawn unlit after the
/// meshes, farthest first, hidden behind nearer meshes but not hiding what lies behind it.
struct Quad {
    const Texture* texture = nullptr;                    ///< Null draws a flat colour.
    glm::vec3 corners[4];                                ///< Bottom-left, bottom-right, top-right, top-left.
    glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  ///< 0..1 over the texture, (0, 0) its top-left.
    Color color;
};
using QuadSource = std::function<void(std::vector<Quad>& out, const PerspectiveCamera& camera)>;
/// Asked for its quads in every drawn frame that has a main perspective camera; returns an id.
int AddQuadSource(QuadSource source);
void RemoveQuadSource(int id);
/// Every source's quads for a camera, farthest from it first, as the pass draws them.
std::vector<Quad> GatherQuads(const PerspectiveCamera& camera);

struct PointerHit {
    MeshRenderer* renderer = nullptr;
    RayHit hit;
};
/// The nearest renderer under a screen pixel (origin bottom-left), or nothing.
std::optional<PointerHit> Pick(glm::vec2 pixel);
/// Makes canvases that draw into camera targets take the pointer through the meshes that show
/// those targets (called when the first perspective camera is enabled).
void InstallTargetPointer();
}  // namespace Scene3D

void RegisterRender3DTypes();

}  // namespace Engine
