/*
 * Places meshes in the world and supplies the camera and light for viewing them. MeshRenderer
 * builds its mesh from the shape on first use and keeps it until the shape changes; its ray and
 * bounds queries go through the object's transform. PerspectiveCamera joins View and Projection,
 * and its conversions between screen and world both rest on that one matrix, so they agree with
 * each other.
 */
#include "engine/render3d/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace Engine {

void MeshRenderer::Describe(Schema<MeshRenderer>& type) {
    type.Field("_shape", &MeshRenderer::_shape).Field("_materials", &MeshRenderer::_materials);
}

const std::shared_ptr<Mesh>& MeshRenderer::GetMesh() const {
    // Built on demand even from const queries. The returned reference is to the member itself,
    // which SetShape empties, so a caller that needs the mesh for longer should copy the pointer.
    if (!_mesh) _mesh = _shape.Build();
    return _mesh;
}

void MeshRenderer::SetShape(const MeshShape& shape) {
    _shape = shape;
    _mesh.reset();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
    // The first call replaces each shared material with a copy, so changes made through the result
    // stay with this renderer. Null entries stay null. Code that only reads can use SlotMaterial,
    // which copies nothing.
    if (!_ownMaterials) {
        for (auto& material : _materials)
            if (material) material = material->Copy();
        _ownMaterials = true;
    }
    return _materials;
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    // The new materials may be shared with others, so the next call to Materials has to copy
    // again.
    _ownMaterials = false;
}

const Material* MeshRenderer::SlotMaterial(size_t slot) const {
    if (_materials.empty()) return nullptr;
    // Slots past the end use the last material, so one material can cover a whole box. The check
    // for an empty list must come first, since size() - 1 would wrap around.
    return _materials[std::min(slot, _materials.size() - 1)].get();
}

std::optional<RayHit> MeshRenderer::Raycast(const Ray& worldRay) const {
    const auto& mesh = GetMesh();
    if (!mesh) return std::nullopt;
    glm::mat4 toWorld = GetObject().LocalToWorld();
    glm::mat4 toLocal = glm::inverse(toWorld);
    // The 1 and 0 in w apply the translation to the origin but not to the direction. The direction
    // is not normalised, so the distance holds for the world ray too: at scale 2, a direction of
    // length 1 becomes 0.5, and a face 4 world units away, 2 in local units, is still hit at 4.
    Ray local{glm::vec3(toLocal * glm::vec4(worldRay.origin, 1)),
              glm::vec3(toLocal * glm::vec4(worldRay.direction, 0))};
    auto hit = mesh->Raycast(local);
    if (hit) hit->point = glm::vec3(toWorld * glm::vec4(hit->point, 1));
    return hit;
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds bounds;
    Bounds local = GetMesh()->LocalBounds();
    if (local.empty) return bounds;
    glm::mat4 toWorld = GetObject().LocalToWorld();
    // The bits of i choose min or max for each axis: 5 takes max x, min y, max z. For a rotated
    // object the result encloses the mesh but can be larger than it.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                         i & 4 ? local.max.z : local.min.z};
        bounds.Encapsulate(glm::vec3(toWorld * glm::vec4(corner, 1)));
    }
    return bounds;
}

void PerspectiveCamera::Describe(Schema<PerspectiveCamera>& type) {
    type.Field("_fieldOfView", &PerspectiveCamera::_fieldOfView)
        .Field("_near", &PerspectiveCamera::_near)
        .Field("_far", &PerspectiveCamera::_far)
        .Field("_backgroundTop", &PerspectiveCamera::_backgroundTop)
        .Field("_backgroundBottom", &PerspectiveCamera::_backgroundBottom);
}

glm::mat4 PerspectiveCamera::View() const {
    const Object& object = GetObject();
    glm::vec3 eye = object.Position();
    return glm::lookAtLH(eye, eye + object.Forward(), object.Up());
}

glm::mat4 PerspectiveCamera::Projection(float aspect) const {
    // The limits keep the tangent, the aspect ratio and the depth range away from values that
    // would divide by zero. Depth runs from -1 to 1, which ScreenPointToRay relies on.
    return glm::perspectiveLH_NO(glm::radians(std::clamp(_fieldOfView, 1.0f, 170.0f)),
                                 std::max(aspect, 1e-3f), std::max(_near, 1e-4f),
                                 std::max(_far, _near + 1e-3f));
}

glm::mat4 PerspectiveCamera::ViewProjection() const {
    glm::vec2 screen = glm::max(glm::vec2(Renderer::Get().ScreenSize()), glm::vec2(1));
    return Projection(screen.x / screen.y) * View();
}

Ray PerspectiveCamera::ScreenPointToRay(glm::vec2 pixel) const {
    glm::vec2 screen = glm::max(glm::vec2(Renderer::Get().ScreenSize()), glm::vec2(1));
    // Pixel (0, 0) is the lower-left corner: on an 800 x 600 screen it gives (-1, -1), and (400,
    // 300) gives (0, 0).
    glm::vec2 ndc = pixel / screen * 2.0f - 1.0f;
    glm::mat4 inverse = glm::inverse(ViewProjection());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1), farPoint = inverse * glm::vec4(ndc, 1, 1);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    // The ray starts on the near plane and its direction reaches to the far plane, so a hit
    // distance between 0 and 1 lies within the visible depth.
    return {a, b - a};
}

glm::vec3 PerspectiveCamera::WorldToScreen(glm::vec3 world) const {
    glm::vec2 screen = glm::max(glm::vec2(Renderer::Get().ScreenSize()), glm::vec2(1));
    glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // z is the depth in front of the camera. Behind it w is negative and x and y come out
    // mirrored, so they are meaningful only while z is positive.
    return {(ndc * 0.5f + 0.5f) * screen, clip.w};
}

void DirectionalLight::Describe(Schema<DirectionalLight>& type) {
    type.Field("_direction", &DirectionalLight::_direction)
        .Field("_color", &DirectionalLight::_color)
        .Field("_intensity", &DirectionalLight::_intensity)
        .Field("_skyAmbient", &DirectionalLight::_skyAmbient)
        .Field("_groundAmbient", &DirectionalLight::_groundAmbient);
}

glm::vec3 DirectionalLight::Direction() const {
    // A zero vector cannot be normalised, so it falls back to shining along +z.
    return glm::length(_direction) > 0 ? glm::normalize(_direction) : glm::vec3(0, 0, 1);
}

void RegisterRender3DTypes() {
    TypeRegistry::Record<MeshShape>("MeshShape");
    TypeRegistry::Asset<Material>("Material");
    TypeRegistry::Component<MeshRenderer>("MeshRenderer");
    TypeRegistry::Component<PerspectiveCamera>("PerspectiveCamera");
    TypeRegistry::Component<DirectionalLight>("DirectionalLight");
}

}  // namespace Engine
