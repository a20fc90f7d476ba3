/*
 * Builds triangle meshes from a few shape parameters and finds where rays meet them.
 * MeshShape::Build picks a MeshBuilder function, which gathers vertices and per-slot triangles in
 * a SlotBuilder; Finish then writes the slots as consecutive runs of one index list. The order of
 * those runs is the material slot number that Raycast reports. LocalBounds and Raycast work on the
 * finished arrays alone.
 */
#include "engine/render3d/Mesh.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;
// Caps the vertex count, which grows with the square of the segments: at 32, a rounded box has 6
// sides of 66 x 66 vertices, 26136 in all.
constexpr int MaxSegments = 32;
/// Rays closer to a triangle's plane than this count as missing it.
constexpr float ParallelEpsilon = 1e-9f;

/// Triangles gathered per material slot, joined into one index list at the end.
struct SlotBuilder {
    std::vector<MeshVertex> vertices;
    std::array<std::vector<uint32_t>, 3> slots;
    // The slot must be 0, 1 or 2; it is not checked here.
    void Triangle(int slot, uint32_t a, uint32_t b, uint32_t c) {
        slots[size_t(slot)].insert(slots[size_t(slot)].end(), {a, b, c});
    }
    uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        vertices.push_back({p, n, uv});
        return uint32_t(vertices.size() - 1);
    }
    // Appends another mesh, keeping its slot numbers. Its indices count from its own first vertex,
    // so each is shifted by the number of vertices already here, which has to be read before the
    // new ones go in.
    void AddMesh(const Mesh& part) {
        uint32_t base = uint32_t(vertices.size());
        vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
        for (size_t s = 0; s < part.subMeshes.size() && s < slots.size(); ++s)
            for (uint32_t i = 0; i < part.subMeshes[s].count; ++i)
                slots[s].push_back(base + part.indices[part.subMeshes[s].first + i]);
    }
    // Moves the vertices out, so the builder is spent afterwards. A slot without triangles still
    // gets a run with a count of 0, so that later slots keep their numbers. The slot count can be
    // 3 at most.
    std::shared_ptr<Mesh> Finish(int slotCount) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = std::move(vertices);
        for (int s = 0; s < slotCount; ++s) {
            mesh->subMeshes.push_back({uint32_t(mesh->indices.size()), uint32_t(slots[size_t(s)].size())});
            mesh->indices.insert(mesh->indices.end(), slots[size_t(s)].begin(), slots[size_t(s)].end());
        }
        return mesh;
    }
};

/// Grid lines across one side of a box: the rounded band, the flat middle, the rounded band.
std::vector<float> GridLines(float half, float radius, int segments, int& flatFirst) {
    std::vector<float> lines;
    lines.reserve(2 * size_t(segments) + 2);
    float inner = half - radius;
    for (int i = 0; i < segments; ++i) lines.push_back(-half + radius * float(i) / float(segments));
    flatFirst = int(lines.size());
    lines.push_back(-inner);
    lines.push_back(inner);
    for (int i = 1; i <= segments; ++i) lines.push_back(inner + radius * float(i) / float(segments));
    return lines;
}

// At least one segment, because the builders divide by this number.
int ClampSegments(int segments) { return std::clamp(segments, 1, MaxSegments); }

}  // namespace

const std::vector<std::pair<std::string_view, int>>& EnumNames<MeshShapeKind>::Names() {
    // The numbers are the enumerators' values, so this table has to change together with
    // MeshShapeKind.
    static const std::vector<std::pair<std::string_view, int>> names{
        {"RoundedBox", 0}, {"Cylinder", 1}, {"Cross", 2}, {"Quad", 3}, {"Label", 4}};
    return names;
}

void MeshShape::Describe(Schema<MeshShape>& type) {
    type.Field("_kind", &MeshShape::_kind)
        .Field("_size", &MeshShape::_size)
        .Field("_radius", &MeshShape::_radius)
        .Field("_segments", &MeshShape::_segments)
        .Field("_armWidth", &MeshShape::_armWidth);
}

std::shared_ptr<Mesh> MeshShape::Build() const {
    switch (_kind) {
        case MeshShapeKind::Cylinder:
            // The disc lies along z, so x is its diameter and z its depth; y is not used.
            return MeshBuilder::Cylinder(_size.x, _size.z, _radius, _segments);
        case MeshShapeKind::Cross:
            return MeshBuilder::Cross(_size, _armWidth, _radius, _segments);
        case MeshShapeKind::Quad:
            return MeshBuilder::Quad(glm::vec2(_size));
        case MeshShapeKind::Label: {
            // The box's slots (sides, front, back) become back, rim and picture.
            auto box = MeshBuilder::RoundedBox(_size, _radius, _segments);
            auto& s = box->subMeshes;
            std::vector<uint32_t> indices;
            std::vector<SubMesh> parts;
            // Copies the index runs in the order back, sides, front and leaves the vertices alone.
            // The old runs are read through s, so the box's lists are replaced only after the
            // loop.
            for (int from : {2, 0, 1}) {
                parts.push_back({uint32_t(indices.size()), s[size_t(from)].count});
                indices.insert(indices.end(), box->indices.begin() + s[size_t(from)].first,
                               box->indices.begin() + s[size_t(from)].first + s[size_t(from)].count);
            }
            box->indices = std::move(indices);
            box->subMeshes = std::move(parts);
            return box;
        }
        case MeshShapeKind::RoundedBox:
        // A kind outside the enumeration also builds a rounded box.
        default:
            return MeshBuilder::RoundedBox(_size, _radius, _segments);
    }
}

Bounds Mesh::LocalBounds() const {
    Bounds bounds;
    // Counts every vertex, whether a triangle uses it or not; a mesh without vertices gives empty
    // bounds.
    for (auto& v : vertices) bounds.Encapsulate(v.position);
    return bounds;
}

// Tests every triangle with the Möller-Trumbore method, which solves for the distance and for the
// weights u and v of corners b and c without computing the plane first. The cost grows with the
// triangle count, as nothing is sorted beforehand.
std::optional<RayHit> Mesh::Raycast(const Ray& ray) const {
    std::optional<RayHit> best;
    for (size_t s = 0; s < subMeshes.size(); ++s)
        for (uint32_t i = 0; i + 2 < subMeshes[s].count; i += 3) {
            const uint32_t* t = &indices[subMeshes[s].first + i];
            const MeshVertex &a = vertices[t[0]], &b = vertices[t[1]], &c = vertices[t[2]];
            glm::vec3 e1 = b.position - a.position, e2 = c.position - a.position;
            glm::vec3 p = glm::cross(ray.direction, e2);
            float det = glm::dot(e1, p);
            // Also skips triangles without area, and keeps the division below from reaching zero.
            // Taking the absolute value lets both faces of a triangle be hit.
            if (std::abs(det) < ParallelEpsilon) continue;
            float inv = 1 / det;
            glm::vec3 s0 = ray.origin - a.position;
            float u = glm::dot(s0, p) * inv;
            if (u < 0 || u > 1) continue;
            glm::vec3 q = glm::cross(s0, e1);
            float v = glm::dot(ray.direction, q) * inv;
            if (v < 0 || u + v > 1) continue;
            float distance = glm::dot(e2, q) * inv;
            // Drops hits at or behind the origin. Of two equally distant triangles the earlier one
            // stays, so the lower slot wins a tie.
            if (distance <= 0 || (best && best->distance <= distance)) continue;
            RayHit hit;
            hit.distance = distance;
            hit.point = ray.origin + ray.direction * distance;
            // The three weights add up to 1: with u = v = 0.25, corner a counts for 0.5.
            hit.uv = a.uv * (1 - u - v) + b.uv * u + c.uv * v;
            hit.subMesh = int(s);
            best = hit;
        }
    return best;
}

namespace MeshBuilder {

std::shared_ptr<Mesh> RoundedBox(glm::vec3 size, float radius, int segments) {
    segments = ClampSegments(segments);
    glm::vec3 half = glm::max(size * 0.5f, glm::vec3(1e-4f));
    // The radius stays below the smallest half extent, so the inner box keeps some width on each
    // axis. A size of (1, 1, 0.1) with radius 0.2 gets half.z = 0.05 and a radius of 0.04995.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}) * 0.999f);
    glm::vec3 inner = half - radius;
    SlotBuilder out;
    // Each side: its normal axis and sign, and the two axes across it.
    struct Side {
        int axis, u, v;
        float sign;
    };
    const Side sides[6] = {{2, 0, 1, -1}, {2, 0, 1, 1},  {0, 2, 1, -1},
                           {0, 2, 1, 1},  {1, 0, 2, -1}, {1, 0, 2, 1}};
    for (const Side& side : sides) {
        int flatU = 0, flatV = 0;
        auto us = GridLines(half[side.u], radius, segments, flatU);
        auto vs = GridLines(half[side.v], radius, segments, flatV);
        uint32_t first = uint32_t(out.vertices.size());
        for (float b : vs)
            for (float a : us) {
                glm::vec3 p(0);
                p[side.axis] = side.sign * half[side.axis];
                p[side.u] = a;
                p[side.v] = b;
                // The nearest point of the inner box is the centre of the rounding: the surface
                // lies one radius from it, along the normal. For half 1 and radius 0.2, the grid
                // corner (1, 1, 1) has its core at (0.8, 0.8, 0.8) and moves in to about 0.915 on
                // each axis. Sides that share an edge compute the same points there, so they meet
                // without a gap although they share no vertices.
                glm::vec3 core = glm::clamp(p, -inner, inner);
                glm::vec3 out3 = p - core;
                float length = glm::length(out3);
                glm::vec3 normal(0);
                normal[side.axis] = side.sign;
                // With a radius of 0 the offset has no length and the side's own normal stays.
                if (length > 1e-6f) normal = out3 / length;
                glm::vec3 position = core + normal * radius;
                // The flat middle spans the texture once; the rounded bands run past its edges.
                float tu = (a + inner[side.u]) / std::max(2 * inner[side.u], 1e-4f);
                // Turned over because v grows downwards. With half 1 and radius 0.2, the outer
                // edges reach -0.125 and 1.125.
                float tv = 1 - (b + inner[side.v]) / std::max(2 * inner[side.v], 1e-4f);
                if (side.sign > 0 && side.axis == 2) tu = 1 - tu;  // The back is seen from behind.
                out.Vertex(position, normal, {tu, tv});
            }
        int columns = int(us.size());
        for (int j = 0; j + 1 < int(vs.size()); ++j)
            for (int i = 0; i + 1 < columns; ++i) {
                uint32_t a = first + uint32_t(j * columns + i), b = a + 1, c = a + uint32_t(columns),
                         d = c + 1;
                bool flat = i == flatU && j == flatV;
                // Only the single flat cell of the two z sides gets the front or back slot; their
                // rounded bands belong to the sides.
                int slot = flat && side.axis == 2 ? (side.sign < 0 ? 1 : 2) : 0;
                out.Triangle(slot, a, b, d);
                out.Triangle(slot, a, d, c);
            }
    }
    return out.Finish(3);
}

std::shared_ptr<Mesh> Cylinder(float diameter, float depth, float bevel, int segments) {
    segments = ClampSegments(segments);
    int around = segments * 8;
    float r = std::max(diameter * 0.5f, 1e-4f), hz = std::max(depth * 0.5f, 1e-4f);
    // Keeps the bevel below both the radius and the whole depth, so the front cap has some area
    // and the straight side some length.
    bevel = std::clamp(bevel, 0.0f, std::min(r, 2 * hz) * 0.999f);
    SlotBuilder out;
    // The profile from the back rim to the front cap's edge: straight side, then a quarter round.
    struct Ring {
        float radius, z;
        glm::vec2 normal;  ///< (outward, along z)
    };
    // The side needs just two rings, and the quarter round adds one for each segment. At its last
    // step the normal is (0, -1), which gives radius r - bevel at z = -hz, exactly the front cap's
    // edge.
    std::vector<Ring> profile{{r, hz, {1, 0}}, {r, -hz + bevel, {1, 0}}};
    for (int i = 1; i <= segments; ++i) {
        float angle = 0.5f * Pi * float(i) / float(segments);
        glm::vec2 n{std::cos(angle), -std::sin(angle)};
        profile.push_back({r - bevel + bevel * n.x, -hz + bevel + bevel * n.y, n});
    }
    uint32_t first = uint32_t(out.vertices.size());
    for (const Ring& ring : profile)
        for (int k = 0; k <= around; ++k) {
            float angle = 2 * Pi * float(k) / float(around);
            glm::vec2 dir{std::cos(angle), std::sin(angle)};
            glm::vec3 position(dir * ring.radius, ring.z);
            glm::vec3 normal(dir * ring.normal.x, ring.normal.y);
            out.Vertex(position, glm::normalize(normal), {float(k) / float(around), 0.5f});
        }
    for (size_t j = 0; j + 1 < profile.size(); ++j)
        for (int k = 0; k < around; ++k) {
            uint32_t a = first + uint32_t(j * size_t(around + 1) + size_t(k)), b = a + 1,
                     c = a + uint32_t(around + 1), d = c + 1;
            out.Triangle(0, a, b, d);
            out.Triangle(0, a, d, c);
        }
    // Caps: the front one is its own slot (a printed label or a glyph goes there).
    for (int cap = 0; cap < 2; ++cap) {
        // The front cap ends where the bevel begins; the back has no bevel and takes the full
        // radius. Both have their own vertices, since their normals differ from the side's at the
        // same points.
        float z = cap == 0 ? -hz : hz, capRadius = cap == 0 ? r - bevel : r;
        glm::vec3 normal{0, 0, cap == 0 ? -1.0f : 1.0f};
        uint32_t centre = out.Vertex({0, 0, z}, normal, {0.5f, 0.5f});
        uint32_t ring = uint32_t(out.vertices.size());
        for (int k = 0; k <= around; ++k) {
            float angle = 2 * Pi * float(k) / float(around);
            glm::vec2 dir{std::cos(angle), std::sin(angle)};
            // Maps the texture's inscribed circle onto the cap; the point at the top (dir.y = 1)
            // gets v = 0, the texture's first row.
            out.Vertex(glm::vec3(dir * capRadius, z), normal, {0.5f + dir.x * 0.5f, 0.5f - dir.y * 0.5f});
        }
        for (int k = 0; k < around; ++k)
            out.Triangle(cap == 0 ? 1 : 0, centre, ring + uint32_t(k), ring + uint32_t(k + 1));
    }
    return out.Finish(2);
}

std::shared_ptr<Mesh> Cross(glm::vec3 size, float armWidth, float radius, int segments) {
    // For a size of (1, 1, 0.2) and an arm width of 0.34, the bars are 1 x 0.34 and 0.34 x 1. They
    // overlap in the middle without being joined, and their matching slots merge, so one front
    // material covers both.
    float arm = std::clamp(armWidth, 0.05f, 1.0f);
    SlotBuilder out;
    out.AddMesh(*RoundedBox({size.x, size.y * arm, size.z}, radius, segments));
    out.AddMesh(*RoundedBox({size.x * arm, size.y, size.z}, radius, segments));
    return out.Finish(3);
}

std::shared_ptr<Mesh> Quad(glm::vec2 size) {
    glm::vec2 h = size * 0.5f;
    SlotBuilder out;
    glm::vec3 n{0, 0, -1};
    // The lower corners get v = 1, so the picture stands upright.
    uint32_t a = out.Vertex({-h.x, -h.y, 0}, n, {0, 1});
    uint32_t b = out.Vertex({h.x, -h.y, 0}, n, {1, 1});
    uint32_t c = out.Vertex({h.x, h.y, 0}, n, {1, 0});
    uint32_t d = out.Vertex({-h.x, h.y, 0}, n, {0, 0});
    out.Triangle(0, a, b, c);
    out.Triangle(0, a, c, d);
    return out.Finish(1);
}

}  // namespace MeshBuilder
}  // namespace Engine
