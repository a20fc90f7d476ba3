// The 3D pass: lit meshes through the main perspective camera, drawn into a multisampled
// buffer and copied onto the screen before the interface is drawn over it.
#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// Colour and depth buffers both take this count, because a framebuffer whose attachments differ in
// samples is incomplete. OpenGL ES 3.0 guarantees at least 4 for these formats.
constexpr int Samples = 4;
// Must equal the size of `uLightDir` and `uLightColor` in the fragment shader and the count of 2
// passed when they are uploaded.
constexpr size_t MaxLights = 2;
/// The fill light's share when a scene has only its key light.
constexpr float DefaultFill = 0.35f;

// Locations 0, 1 and 2 are the attribute slots that Upload and DrawQuads fill with position,
// normal and uv, so a change here has to be made in both. The normal leaves unnormalised; the
// fragment shader normalises it after interpolation.
const char* MeshVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
})";

// Blinn-Phong with a key and a fill light, hemisphere ambient and a rim along the silhouette;
// `uEmission` blends towards the unlit base for surfaces that glow (screens).
const char* MeshFragmentSource = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uUvOrigin;
uniform vec2 uUvScale;
uniform vec3 uEye;
uniform vec3 uLightDir[2];
uniform vec3 uLightColor[2];
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShininess;
uniform float uSpecular;
uniform float uEmission;
uniform float uRim;
out vec4 outColor;
void main() {
    vec4 base = texture(uTexture, uUvOrigin + clamp(vUv, 0.0, 1.0) * uUvScale) * uColor;
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    if (dot(n, v) < 0.0) n = -n;
    vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 spec = vec3(0.0);
    for (int i = 0; i < 2; ++i) {
        vec3 l = -uLightDir[i];
        float d = max(dot(n, l), 0.0);
        light += uLightColor[i] * d;
        vec3 h = normalize(l + v);
        spec += uLightColor[i] * pow(max(dot(n, h), 0.0), uShininess) * uSpecular * step(0.0001, d);
    }
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * uRim;
    vec3 lit = base.rgb * light + spec + uLightColor[0] * rim;
    outColor = vec4(mix(lit, base.rgb, uEmission), base.a);
})";

// Copies the resolved picture onto the screen.
const char* CopyFragmentSource = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vec4(texture(uTexture, vUv).rgb, 1.0); })";

// A vertical gradient behind everything, drawn without depth before the meshes.
const char* BackgroundFragmentSource = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 outColor;
void main() { outColor = vec4(mix(uBottom, uTop, clamp(vUv.y, 0.0, 1.0)), 1.0); })";

// GL names and uniform locations that belong to one GL context, marked by `generation`. A
// default-constructed value means nothing is made yet: the zero names make Prepare, Resize and
// DrawQuads build their parts on demand.
struct PassState {
    uint32_t generation = 0;
    GLuint meshProgram = 0, backgroundProgram = 0, copyProgram = 0, emptyVao = 0;
    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    GLuint resolveFramebuffer = 0, resolveTexture = 0;  ///< The multisampled picture, resolved.
    GLuint quadVao = 0, quadBuffer = 0;
    glm::ivec2 size{0};
    GLint model = -1, viewProjection = -1, normalMatrix = -1, color = -1, texture = -1, uvOrigin = -1,
          uvScale = -1, eye = -1, lightDir = -1, lightColor = -1, sky = -1, ground = -1, shininess = -1,
          specular = -1, emission = -1, rim = -1, top = -1, bottom = -1;
};

// A function-local static is built at first use, so the state and the lists below exist however
// early another file's static code reaches them.
PassState& State() {
    static PassState state;
    return state;
}

// Holds plain pointers without owning them: OnEnable adds and OnDisable removes, so an entry stays
// only while its component is enabled.
std::vector<MeshRenderer*>& Renderers() {
    static std::vector<MeshRenderer*> list;
    return list;
}
std::vector<PerspectiveCamera*>& Cameras() {
    static std::vector<PerspectiveCamera*> list;
    return list;
}
std::vector<DirectionalLight*>& Lights() {
    static std::vector<DirectionalLight*> list;
    return list;
}

// Ids count up from 1 and are not reused after a removal, which leaves 0 free to mean no source.
struct QuadSources {
    std::vector<std::pair<int, Scene3D::QuadSource>> list;
    int next = 1;
};
QuadSources& Sources() {
    static QuadSources sources;
    return sources;
}

/// The normal matrix of a model matrix; an axis scaled to nothing (a flat screen) takes the
/// direction square to the other two, so that lighting stays defined.
glm::mat3 NormalMatrix(const glm::mat4& model) {
    // Works on the three column axes. With scale (2, 3, 0) the third column is zero, so it becomes
    // the normalised cross product of the first two, (0, 0, 6) to (0, 0, 1), and the matrix can be
    // inverted.
    glm::mat3 m(model);
    // Compared with a squared length, so an axis counts as flat when it is shorter than about
    // 0.0001.
    constexpr float Tiny = 1e-8f;
    for (int axis = 0; axis < 3; ++axis)
        if (glm::dot(m[axis], m[axis]) < Tiny) {
            glm::vec3 square = glm::cross(m[(axis + 1) % 3], m[(axis + 2) % 3]);
            // When a second axis is flat too, the cross product is also zero and the plain unit
            // axis stands in. Scale (0, 0, 2) gives (1, 0, 0) for the first axis, and the second
            // is then found from the other two.
            m[axis] = glm::dot(square, square) < Tiny ? glm::vec3(axis == 0, axis == 1, axis == 2)
                                                      : glm::normalize(square);
        }
    // The inverse transpose keeps normals square to the surface under uneven scale, where the
    // model matrix itself would tilt them. The result is not unit length.
    return glm::transpose(glm::inverse(m));
}

/// Binds a texture (or the atlas's white pixel) with the coordinates that reach it.
void BindTexture(const PassState& s, const Texture* texture) {
    // Sets uniforms of the mesh program and binds on the active unit, so the caller must have that
    // program in use and unit 0 active.
    if (texture) {
        const auto& place = texture->Place();
        glBindTexture(GL_TEXTURE_2D, place.image);
        // The texture may be one part of a larger image, so the shader's 0..1 coordinates are
        // shrunk to that part. A picture 256 pixels wide with `uvPerPixel` of 1/1024 gets a scale
        // of 0.25.
        glm::vec2 scale = glm::vec2(texture->Size()) * place.uvPerPixel;
        glUniform2f(s.uvOrigin, place.uvOrigin.x, place.uvOrigin.y);
        glUniform2f(s.uvScale, scale.x, scale.y);
        return;
    }
    const auto& white = Gpu::Atlas::Get().White();
    // Aims 2 pixels inside the white area. With the scale of zero below, every uv lands on this
    // one point, so the sample is white and `uColor` alone gives the colour.
    glm::vec2 whiteUv = (glm::vec2(white.offset) + 2.0f) / glm::vec2(white.page->size);
    glBindTexture(GL_TEXTURE_2D, white.page->id);
    glUniform2f(s.uvOrigin, whiteUv.x, whiteUv.y);
    glUniform2f(s.uvScale, 0, 0);
}

/// The quads of every source, unlit, farthest from the eye first.
void DrawQuads(PassState& s, const PerspectiveCamera& camera) {
    // Relies on DrawScene having left the mesh program, view-projection, depth test and blending
    // set. It runs after the meshes so that their depth is there to hide quads and their colour is
    // there to blend over.
    std::vector<Scene3D::Quad> quads = Scene3D::GatherQuads(camera);
    if (quads.empty()) return;
    // Made when the first quads appear; Prepare zeroes the name for a new context, so this then
    // runs again.
    if (!s.quadVao) {
        glGenVertexArrays(1, &s.quadVao);
        glGenBuffers(1, &s.quadBuffer);
        glBindVertexArray(s.quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.quadBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              (void*)offsetof(MeshVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              (void*)offsetof(MeshVertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, uv));
    }
    glBindVertexArray(s.quadVao);
    // The array buffer binding is not part of the vertex array's state, so it is bound again for
    // the `glBufferData` calls below.
    glBindBuffer(GL_ARRAY_BUFFER, s.quadBuffer);
    // Corners are already in world space, so the model matrix is the identity.
    glm::mat4 identity(1);
    glm::mat3 normal(1);
    glUniformMatrix4fv(s.model, 1, GL_FALSE, &identity[0][0]);
    glUniformMatrix3fv(s.normalMatrix, 1, GL_FALSE, &normal[0][0]);
    // Full emission makes the shader's final mix return the base colour, which is how the lit mesh
    // program draws unlit quads.
    glUniform1f(s.emission, 1);
    glUniform1f(s.specular, 0);
    glUniform1f(s.rim, 0);
    // Quads are tested against depth but do not write it, so overlapping quads blend in their
    // sorted order instead of cutting one another out.
    glDepthMask(GL_FALSE);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int Triangles[6] = {0, 1, 2, 0, 2, 3};
    MeshVertex vertices[6];
    for (const Scene3D::Quad& quad : quads) {
        if (quad.color.a <= 0) continue;
        for (int k = 0; k < 6; ++k) {
            vertices[k].position = quad.corners[Triangles[k]];
            vertices[k].uv = quad.uv[Triangles[k]];
        }
        // Replaces the whole store for each quad, so the driver can hand out fresh memory instead
        // of waiting for the previous draw to finish reading.
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
        glUniform4f(s.color, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        BindTexture(s, quad.texture);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    // Must be restored: `glClear` obeys the depth mask, so the next frame's depth clear would
    // otherwise do nothing.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Makes the programs once per GL context and looks up their uniforms. DrawScene calls it before
// Resize, because the reset below also forgets the framebuffers.
bool Prepare(PassState& s) {
    if (s.generation == Gpu::Generation() && s.meshProgram) return true;
    // Names from an earlier context mean nothing in the new one, so they are dropped without
    // delete calls, which could hit unrelated objects that reuse the same numbers.
    s = PassState{};
    s.generation = Gpu::Generation();
    s.meshProgram = Gpu::CompileProgram(MeshVertexSource, MeshFragmentSource, "mesh");
    s.backgroundProgram = Gpu::CompileProgram(Gpu::FullscreenVertex, BackgroundFragmentSource, "backdrop");
    s.copyProgram = Gpu::CompileProgram(Gpu::FullscreenVertex, CopyFragmentSource, "copy");
    if (!s.meshProgram || !s.backgroundProgram || !s.copyProgram) return false;
    auto at = [&](const char* name) { return glGetUniformLocation(s.meshProgram, name); };
    s.model = at("uModel"), s.viewProjection = at("uViewProjection"), s.normalMatrix = at("uNormalMatrix");
    s.color = at("uColor"), s.texture = at("uTexture"), s.uvOrigin = at("uUvOrigin"),
    s.uvScale = at("uUvScale");
    s.eye = at("uEye"), s.lightDir = at("uLightDir"), s.lightColor = at("uLightColor");
    s.sky = at("uSky"), s.ground = at("uGround"), s.shininess = at("uShininess"),
    s.specular = at("uSpecular");
    s.emission = at("uEmission"), s.rim = at("uRim");
    s.top = glGetUniformLocation(s.backgroundProgram, "uTop");
    s.bottom = glGetUniformLocation(s.backgroundProgram, "uBottom");
    // A vertex array with no attributes enabled, for the full-screen draws, which feed no vertex
    // data.
    glGenVertexArrays(1, &s.emptyVao);
    return true;
}

// Keeps two targets at the viewport's size: a multisampled one to draw into and a single-sample
// texture to resolve into. The shader's `sampler2D` cannot read a multisampled buffer, so the
// second is needed for the copy.
bool Resize(PassState& s, glm::ivec2 size) {
    if (s.framebuffer && s.size == size) return true;
    // Zero on the first call and after Prepare's reset, when there is nothing to delete.
    if (s.framebuffer) {
        glDeleteFramebuffers(1, &s.framebuffer);
        glDeleteRenderbuffers(1, &s.colorBuffer);
        glDeleteRenderbuffers(1, &s.depthBuffer);
        glDeleteFramebuffers(1, &s.resolveFramebuffer);
        glDeleteTextures(1, &s.resolveTexture);
    }
    s.size = size;
    glGenFramebuffers(1, &s.framebuffer);
    glGenRenderbuffers(1, &s.colorBuffer);
    glGenRenderbuffers(1, &s.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenTextures(1, &s.resolveTexture);
    glBindTexture(GL_TEXTURE_2D, s.resolveTexture);
    // The same RGBA8 format as the colour buffer, since a multisampled blit in OpenGL ES 3.0
    // requires matching formats.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The copy maps one texel to one pixel, so no filtering is wanted. The default minifying
    // filter expects mipmaps, and without them the texture would be incomplete and sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &s.resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.resolveTexture, 0);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Log::Error("The 3D view's buffers could not be made");
    return complete;
}

// Copies the mesh to GL buffers the first time it is drawn in a context. Later calls return early,
// so changes to `vertices` or `indices` after that are not picked up while `gpu` still holds its
// buffers.
void Upload(const Mesh& mesh) {
    auto& g = mesh.gpu;
    if (g.vao && g.generation == Gpu::Generation()) return;
    g = {};
    g.generation = Gpu::Generation();
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vertexBuffer);
    glGenBuffers(1, &g.indexBuffer);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, uv));
    // The element buffer binding is recorded in the bound vertex array, which is why the draw loop
    // binds only the vertex array. It has to happen before that array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    // Indices are 4 bytes each, matching `GL_UNSIGNED_INT` and the byte offset in the draw call.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * 4), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// Registered by Join as the renderer's scene pass. It draws background, meshes and quads into the
// multisampled buffer, then resolves and copies to the screen; with no camera or an empty viewport
// it leaves the screen untouched.
void DrawScene(glm::ivec2 viewport) {
    PerspectiveCamera* camera = PerspectiveCamera::Main();
    if (!camera || viewport.x <= 0 || viewport.y <= 0) return;
    Gpu::DriverWork untracked;
    auto& s = State();
    if (!Prepare(s) || !Resize(s, viewport)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // With the depth test off no depth is written either, so the gradient leaves the cleared value
    // of 1 and cannot hide a mesh.
    glDisable(GL_DEPTH_TEST);
    glUseProgram(s.backgroundProgram);
    Color top = camera->BackgroundTop(), bottom = camera->BackgroundBottom();
    glUniform3f(s.top, top.r, top.g, top.b);
    glUniform3f(s.bottom, bottom.r, bottom.g, bottom.b);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    // Alpha is accumulated separately as source plus the uncovered rest of the destination, so
    // blending over the opaque background keeps alpha at 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.meshProgram);
    glm::mat4 viewProjection = camera->ViewProjection();
    glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glm::vec3 eye = camera->GetObject().Position();
    glUniform3f(s.eye, eye.x, eye.y, eye.z);
    // These values light a scene with no enabled light; the loop below overwrites them for each
    // light it finds.
    glm::vec3 dirs[MaxLights] = {glm::normalize(glm::vec3(0.35f, -0.55f, 0.75f)),
                                 glm::normalize(glm::vec3(-0.6f, 0.2f, 0.5f))};
    glm::vec3 colors[MaxLights] = {glm::vec3(1, 0.97f, 0.92f), glm::vec3(DefaultFill)};
    glm::vec3 sky(0.34f, 0.33f, 0.42f), ground(0.12f, 0.1f, 0.12f);
    auto& lights = DirectionalLight::AllEnabled();
    for (size_t i = 0; i < lights.size() && i < MaxLights; ++i) {
        dirs[i] = lights[i]->Direction();
        Color c = lights[i]->GetColor();
        colors[i] = glm::vec3(c.r, c.g, c.b) * lights[i]->Intensity();
        if (i == 0) {
            Color a = lights[i]->SkyAmbient(), b = lights[i]->GroundAmbient();
            sky = {a.r, a.g, a.b};
            ground = {b.r, b.g, b.b};
            // A lone key light also sets the fill's strength, while the fill keeps its default
            // direction. A key of (1, 0.97, 0.92) at intensity 1 gives a fill of about (0.35,
            // 0.34, 0.32).
            if (lights.size() == 1) colors[1] = colors[0] * DefaultFill;
        }
    }
    glUniform3fv(s.lightDir, 2, &dirs[0][0]);
    glUniform3fv(s.lightColor, 2, &colors[0][0]);
    glUniform3f(s.sky, sky.x, sky.y, sky.z);
    glUniform3f(s.ground, ground.x, ground.y, ground.z);
    glUniform1i(s.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    // Iterates over a copy, so a renderer enabled or disabled during the loop cannot invalidate
    // it.
    auto renderers = MeshRenderer::AllEnabled();
    for (MeshRenderer* renderer : renderers) {
        const auto& mesh = renderer->GetMesh();
        if (!mesh || mesh->indices.empty()) continue;
        Upload(*mesh);
        glm::mat4 model = renderer->GetObject().LocalToWorld();
        glm::mat3 normal = NormalMatrix(model);
        glUniformMatrix4fv(s.model, 1, GL_FALSE, &model[0][0]);
        glUniformMatrix3fv(s.normalMatrix, 1, GL_FALSE, &normal[0][0]);
        glBindVertexArray(mesh->gpu.vao);
        for (size_t slot = 0; slot < mesh->subMeshes.size(); ++slot) {
            const SubMesh& part = mesh->subMeshes[slot];
            const Material* material = renderer->SlotMaterial(slot);
            // Empty parts, slots with no material and fully transparent colours are skipped before
            // any uniform is set.
            if (!part.count || !material) continue;
            Color c = material->GetColor();
            if (c.a <= 0) continue;
            glUniform4f(s.color, c.r, c.g, c.b, c.a);
            // The exponent is held at 1 or more because GLSL leaves `pow(0, 0)` undefined, and the
            // highlight's base is 0 wherever a surface faces away.
            glUniform1f(s.shininess, std::max(material->Shininess(), 1.0f));
            glUniform1f(s.specular, material->Specular());
            glUniform1f(s.emission, material->Emission());
            glUniform1f(s.rim, material->Rim());
            BindTexture(s, material->BaseTexture().get());
            // The last argument is a byte offset into the index buffer: a part whose `first` is 36
            // starts at byte 144.
            glDrawElements(GL_TRIANGLES, GLsizei(part.count), GL_UNSIGNED_INT,
                           (void*)(size_t(part.first) * 4));
        }
    }
    glBindVertexArray(0);
    DrawQuads(s, *camera);
    glDisable(GL_DEPTH_TEST);
    // Resolve the samples into a texture of the same format, then copy that onto the screen,
    // whatever the screen's own format is.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFramebuffer);
    // Source and destination rectangles are identical because a multisampled blit may neither
    // scale nor shift.
    glBlitFramebuffer(0, 0, viewport.x, viewport.y, 0, 0, viewport.x, viewport.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.x, viewport.y);
    // The copy replaces the screen's pixels, so blending from the mesh pass must be off.
    glDisable(GL_BLEND);
    glUseProgram(s.copyProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.resolveTexture);
    glUniform1i(glGetUniformLocation(s.copyProgram, "uTexture"), 0);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Hooks the 3D pass into the renderer and canvases once, when the first renderer, camera, light or
// quad source is added. A program that adds none never installs them.
void Join() {
    static bool joined = false;
    if (joined) return;
    joined = true;
    Renderer::Get().SetScenePass(&DrawScene);
    Scene3D::InstallTargetPointer();
}

// Appends without looking for duplicates, relying on OnEnable and OnDisable coming in pairs. The
// order matters: the front camera is the main one and the first two lights are key and fill.
template <class T>
void Enlist(std::vector<T*>& list, T* item) {
    list.push_back(item);
    Join();
}

}  // namespace

// Deletes only when a context exists and is the one that made the buffers; in a later context the
// same numbers could name another mesh's buffers.
Mesh::~Mesh() {
    if (gpu.vao && gpu.generation == Engine::Gpu::Generation() && Engine::Gpu::HasContext()) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
}

// Returns the live list, so a caller that may enable or disable components while looping should
// take a copy, as DrawScene does.
const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() { return Renderers(); }
const std::vector<DirectionalLight*>& DirectionalLight::AllEnabled() { return Lights(); }

void MeshRenderer::OnEnable() { Enlist(Renderers(), this); }
void MeshRenderer::OnDisable() { std::erase(Renderers(), this); }
void PerspectiveCamera::OnEnable() { Enlist(Cameras(), this); }
void PerspectiveCamera::OnDisable() { std::erase(Cameras(), this); }
void DirectionalLight::OnEnable() { Enlist(Lights(), this); }
void DirectionalLight::OnDisable() { std::erase(Lights(), this); }

// Re-enabling a camera puts it at the back. With A and then B enabled, A is main; after A is
// switched off and on again the list is B, A and B stays main.
PerspectiveCamera* PerspectiveCamera::Main() { return Cameras().empty() ? nullptr : Cameras().front(); }

namespace Scene3D {

int AddQuadSource(QuadSource source) {
    auto& sources = Sources();
    int id = sources.next++;
    sources.list.emplace_back(id, std::move(source));
    Join();
    return id;
}

// An id of 0 is ignored and an unknown one removes nothing, so removing twice does no harm.
void RemoveQuadSource(int id) {
    if (id) std::erase_if(Sources().list, [id](auto& entry) { return entry.first == id; });
}

std::vector<Quad> GatherQuads(const PerspectiveCamera& camera) {
    std::vector<Quad> quads;
    auto sources = Sources().list;  // a source may add or remove others
    // Because a copy is walked, a source removed by an earlier one is still called this time, and
    // one added now is first asked on the next gather.
    for (auto& [id, source] : sources) source(quads, camera);
    glm::vec3 eye = camera.GetObject().Position();
    auto distance = [&](const Quad& quad) {
        glm::vec3 center = (quad.corners[0] + quad.corners[1] + quad.corners[2] + quad.corners[3]) * 0.25f;
        // The squared distance to the quad's centre sorts the same way as the distance and saves a
        // square root.
        return glm::dot(center - eye, center - eye);
    };
    // A stable sort keeps quads at equal distance in the order their sources gave them, so they do
    // not swap from frame to frame.
    std::stable_sort(quads.begin(), quads.end(),
                     [&](const Quad& a, const Quad& b) { return distance(a) > distance(b); });
    return quads;
}

// Tests each enabled renderer against one ray. The strict comparison keeps the earlier-enabled
// renderer when two hits are equally far.
std::optional<PointerHit> Pick(glm::vec2 pixel) {
    PerspectiveCamera* camera = PerspectiveCamera::Main();
    if (!camera) return std::nullopt;
    Ray ray = camera->ScreenPointToRay(pixel);
    std::optional<PointerHit> best;
    for (MeshRenderer* renderer : MeshRenderer::AllEnabled())
        if (auto hit = renderer->Raycast(ray); hit && (!best || hit->distance < best->hit.distance))
            best = PointerHit{renderer, *hit};
    return best;
}

// Turns a screen pixel into a pixel of the texture that a mesh shows, so a canvas drawn into that
// texture can be pointed at.
void InstallTargetPointer() {
    Canvas::SetTargetPointer([](const Texture& target, glm::vec2 pixel) -> std::optional<glm::vec2> {
        auto hit = Pick(pixel);
        if (!hit) return std::nullopt;
        const Material* material = hit->renderer->SlotMaterial(size_t(hit->hit.subMesh));
        // Only the nearest hit counts: a mesh in front that shows another texture blocks the
        // pointer. Textures are matched by address, not by content.
        if (!material || material->BaseTexture().get() != &target) return std::nullopt;
        // Clamped as in the fragment shader, so the pointer lands on the texel that is drawn
        // there.
        glm::vec2 uv = glm::clamp(hit->hit.uv, glm::vec2(0), glm::vec2(1));
        // Flips v because it runs down from the top while the result counts up from the bottom. On
        // an 800 by 600 target, uv (0.25, 0.75) becomes pixel (200, 150).
        return glm::vec2(uv.x, 1 - uv.y) * glm::vec2(target.Size());
    });
}

}  // namespace Scene3D
}  // namespace Engine
