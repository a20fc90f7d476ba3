/*
 * Builds a walkable mesh from the colliders under an object with Recast, and answers position and
 * path queries on it with Detour. NavMeshSurface::Build gathers triangles into Geometry, runs the
 * Recast stages, and stores the finished mesh and query in the single slot behind Current.
 * SamplePosition and CalculatePath read that slot and return nothing while it is empty.
 * NavMeshAgent asks for a path once per destination and then walks its corners frame by frame, so
 * it does not notice a later rebuild until SetDestination is called again.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <cstring>

#include "engine/host/Log.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Terrain.h"
#include "engine/render3d/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {

// Owns both Detour objects. The query refers to the mesh, so it is freed first. Either pointer may
// still be null when a build stops halfway, which the Detour free functions accept.
struct NavMesh::Data {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    ~Data() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

namespace {

// Size of the fixed path buffers, and so the limit on both the polygons and the corners of one
// path.
constexpr int MaxPathPolygons = 256;
constexpr int MaxVertsPerPoly = 6;

// There is one mesh for the whole program: every surface replaces it and every query reads it.
std::unique_ptr<NavMesh::Data>& Current() {
    static std::unique_ptr<NavMesh::Data> data;
    return data;
}

/// World-space triangles of the solid colliders under an object.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;

    void Add(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        int base = static_cast<int>(vertices.size() / 3);
        for (glm::vec3 v : {a, b, c}) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        // Recast takes counter-clockwise triangles seen from above as walkable.
        glm::vec3 normal = glm::cross(b - a, c - a);
        // Triangles facing down are flipped, so the winding of the source does not matter. For a =
        // (0, 0, 0), b = (1, 0, 0), c = (0, 0, 1) the normal is (0, -1, 0), and the indices are
        // stored as a, c, b. Undersides end up facing upwards too.
        if (normal.y >= 0)
            triangles.insert(triangles.end(), {base, base + 1, base + 2});
        else
            triangles.insert(triangles.end(), {base, base + 2, base + 1});
    }
    void AddBox(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size) {
        glm::vec3 h = size * 0.5f;
        auto corner = [&](int i) {
            // The bits of i choose the signs of x, y and z: corner 5, binary 101, lies at +x, -y,
            // +z.
            glm::vec3 local = center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
            return glm::vec3(toWorld * glm::vec4(local, 1));
        };
        // Each face lists its corners in order around the edge, so the diagonal from the first to
        // the third splits it into two triangles.
        static constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                            {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (auto& f : Faces) {
            Add(corner(f[0]), corner(f[1]), corner(f[2]));
            Add(corner(f[0]), corner(f[2]), corner(f[3]));
        }
    }
    void AddMesh(const glm::mat4& toWorld, const Mesh& mesh) {
        auto at = [&](uint32_t i) { return glm::vec3(toWorld * glm::vec4(mesh.vertices[i].position, 1)); };
        // The bound on i + 2 leaves out an incomplete triangle at the end of the index list.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            Add(at(mesh.indices[i]), at(mesh.indices[i + 1]), at(mesh.indices[i + 2]));
    }
    // Terrain is placed by the object's position alone; unlike boxes and meshes, it ignores
    // rotation and scale.
    void AddTerrain(const Object& object, const Terrain& terrain) {
        int n = terrain.Resolution();
        glm::vec3 size = terrain.Size(), origin = object.Position();
        auto point = [&](int x, int z) {
            // The n samples along a side enclose n - 1 cells: with 5 samples over a size of 100, x
            // = 1 lies at 25. Heights are stored row by row along z and scaled by size.y.
            return origin + glm::vec3(size.x * float(x) / float(n - 1),
                                      terrain.Heights()[size_t(z) * size_t(n) + size_t(x)] * size.y,
                                      size.z * float(z) / float(n - 1));
        };
        for (int z = 0; z + 1 < n; ++z)
            for (int x = 0; x + 1 < n; ++x) {
                Add(point(x, z), point(x, z + 1), point(x + 1, z + 1));
                Add(point(x, z), point(x + 1, z + 1), point(x + 1, z));
            }
    }
};

dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    // Detour's polygon flags are 16 bits wide, so areas above 15 cannot be selected. Bit n of the
    // mask admits polygons of area n, as Build gives each polygon the flag 1 << area.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace

bool NavMesh::HasMesh() { return Current() != nullptr; }

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 position, float maxDistance, int areaMask) {
    auto& data = Current();
    if (!data || maxDistance < 0) return std::nullopt;
    dtQueryFilter filter = FilterOf(areaMask);
    float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef poly = 0;
    float nearest[3];
    if (dtStatusFailed(data->query->findNearestPoly(&position.x, extents, &filter, &poly, nearest)) || !poly)
        return std::nullopt;
    glm::vec3 found(nearest[0], nearest[1], nearest[2]);
    // Detour searches a box, whose corners reach further than maxDistance. With a limit of 1, a
    // point off by (1, 1, 1) is about 1.73 away and is turned down here.
    if (glm::distance(found, position) > maxDistance) return std::nullopt;
    return found;
}

std::vector<glm::vec3> NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, int areaMask) {
    auto& data = Current();
    if (!data) return {};
    dtQueryFilter filter = FilterOf(areaMask);
    // Half sizes of the search box: each end is moved to the nearest polygon within about 2 units
    // sideways and 4 up or down. If either end finds none, there is no path.
    float extents[3] = {2, 4, 2};
    dtPolyRef start = 0, end = 0;
    float startPoint[3], endPoint[3];
    data->query->findNearestPoly(&from.x, extents, &filter, &start, startPoint);
    data->query->findNearestPoly(&to.x, extents, &filter, &end, endPoint);
    if (!start || !end) return {};
    dtPolyRef polys[MaxPathPolygons];
    int count = 0;
    // When the end cannot be reached, Detour still reports success and returns a partial route to
    // the closest polygon it found. A path that is not empty is therefore no proof that the target
    // can be reached.
    if (dtStatusFailed(data->query->findPath(start, end, startPoint, endPoint, &filter, polys, &count,
                                             MaxPathPolygons)) ||
        count == 0)
        return {};
    float straight[MaxPathPolygons * 3];
    int corners = 0;
    // Pulls the polygon corridor tight into its turning points. The first corner is the start
    // point on the mesh, which SetDestination relies on.
    data->query->findStraightPath(startPoint, endPoint, polys, count, straight, nullptr, nullptr, &corners,
                                  MaxPathPolygons);
    std::vector<glm::vec3> path;
    path.reserve(size_t(corners));
    for (size_t i = 0; i < size_t(corners); ++i)
        path.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return path;
}

void NavMeshSurface::Describe(Schema<NavMeshSurface>& type) {
    type.Field("_cellSize", &NavMeshSurface::_cellSize)
        .Field("_agentHeight", &NavMeshSurface::_agentHeight)
        .Field("_agentRadius", &NavMeshSurface::_agentRadius)
        .Field("_agentClimb", &NavMeshSurface::_agentClimb)
        .Field("_maxSlope", &NavMeshSurface::_maxSlope);
}

void NavMeshSurface::Start() {
    if (!Build()) Log::Warning("The navigation surface found no walkable ground", &GetObject());
}

// The slot is shared, so this takes the mesh away from every query. Agents keep the corners they
// already have.
void NavMeshSurface::OnDisable() { Current().reset(); }

bool NavMeshSurface::Build() {
    // The old mesh goes first, so a build that fails at any stage leaves no mesh rather than an
    // outdated one.
    Current().reset();
    Geometry geometry;
    std::vector<Collider3D*> colliders;
    GetObject().GetComponentsInChildren(colliders);
    for (auto* collider : colliders) {
        // Triggers do not block movement, and disabled colliders are not there to stand on.
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        const Object& object = collider->GetObject();
        if (auto* box = dynamic_cast<BoxCollider*>(collider))
            geometry.AddBox(object.LocalToWorld(), box->Center(), box->Size());
        else if (auto* mesh = dynamic_cast<MeshCollider*>(collider); mesh && mesh->GetMesh())
            geometry.AddMesh(object.LocalToWorld(), *mesh->GetMesh());
        else if (auto* terrain = object.GetComponent<Terrain>();
                 terrain && dynamic_cast<TerrainCollider*>(collider))
            geometry.AddTerrain(object, *terrain);
    }
    if (geometry.triangles.empty()) return false;

    rcContext context(false);
    rcConfig config{};
    config.cs = _cellSize;
    config.ch = _cellSize * 0.5f;
    config.walkableSlopeAngle = _maxSlope;
    // Sizes become whole cells, rounded to the cautious side: height and radius up, climb down.
    // With a cell size of 0.2 and a cell height of 0.1, a height of 1.75 becomes 18 cells, a climb
    // of 0.45 becomes 4, and a radius of 0.5 becomes 3.
    config.walkableHeight = static_cast<int>(std::ceil(_agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(_agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(_agentRadius / config.cs));
    // Limits border edges to 12 world units, expressed in cells: 48 at a cell size of 0.25.
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8;
    config.mergeRegionArea = 20;
    config.maxVertsPerPoly = MaxVertsPerPoly;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // The intermediate results are held with Recast's own free functions, so each early return
    // below releases whatever has been built.
    std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch))
        return false;
    // Triangles too steep for the slope limit keep area 0. They are rasterized all the same, so
    // that they count as obstacles.
    std::vector<unsigned char> areas(size_t(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                            geometry.triangles.data(), triangleCount, areas.data());
    rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                         areas.data(), triangleCount, *field, config.walkableClimb);
    // The first filter lets agents step onto obstacles no higher than the climb. The other two
    // then remove ledges with too deep a drop and spots without enough headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> compact(
        rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // The order matters: erosion pulls the walkable area back from walls and edges by the agent's
    // radius, so paths can treat the agent as a point, and the regions are grown from the distance
    // field. The first stage to fail ends the build.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return false;
    std::unique_ptr<rcContourSet, void (*)(rcContourSet*)> contours(rcAllocContourSet(), rcFreeContourSet);
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return false;
    std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> polys(rcAllocPolyMesh(), rcFreePolyMesh);
    // Geometry without walkable ground can pass through all stages and still yield no polygons,
    // which counts as failure.
    if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) || polys->npolys == 0)
        return false;
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                          rcFreePolyMeshDetail);
    if (!rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail))
        return false;
    // Recast marks walkable polygons with its own area number; the mesh keeps area 0 with flag 1.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->areas[i] = NavMesh::WalkableArea;
        // Deriving the flag from the area is what lets FilterOf use an area mask directly as
        // Detour's include flags.
        polys->flags[i] = 1 << NavMesh::WalkableArea;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's sizes in world units, not in the cells used by the Recast
    // configuration.
    params.walkableHeight = _agentHeight;
    params.walkableRadius = _agentRadius;
    params.walkableClimb = _agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navSize)) return false;
    auto data = std::make_unique<NavMesh::Data>();
    data->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh takes over navData once init succeeds. After a failure the
    // buffer still belongs to this function, so it is freed here.
    if (dtStatusFailed(data->mesh->init(navData, navSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        return false;
    }
    data->query = dtAllocNavMeshQuery();
    // The second argument caps the search nodes, and with them how far one path search can spread.
    if (dtStatusFailed(data->query->init(data->mesh, 2048))) return false;
    // The slot is filled once both the mesh and its query are ready, so HasMesh also means that
    // queries can run.
    Current() = std::move(data);
    return true;
}

void NavMeshAgent::Describe(Schema<NavMeshAgent>& type) {
    type.Field("_speed", &NavMeshAgent::_speed)
        .Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("_areaMask", &NavMeshAgent::_areaMask);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    _destination = target;
    _corners = NavMesh::CalculatePath(GetObject().Position(), target, _areaMask);
    // Corner 0 is where the agent already stands, so walking begins at corner 1. A failed search
    // also drops the previous path, and the agent stops.
    _next = _corners.empty() ? 0 : 1;
    return !_corners.empty();
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    float distance = glm::distance(GetObject().Position(), _corners[_next]);
    // Adds the legs after the next corner: at (0, 0, 0) with corners (3, 0, 0) and (3, 0, 4) still
    // ahead, the result is 3 + 4 = 7.
    for (size_t i = _next; i + 1 < _corners.size(); ++i)
        distance += glm::distance(_corners[i], _corners[i + 1]);
    return distance;
}

void NavMeshAgent::Update() {
    if (!HasPath()) return;
    // The stopping distance is measured along the path, so an agent close to its goal but behind a
    // wall keeps walking.
    if (RemainingDistance() <= _stoppingDistance) {
        _corners.clear();
        return;
    }
    Object& object = GetObject();
    float step = _speed * Time::DeltaTime();
    glm::vec3 position = object.Position();
    while (step > 0 && HasPath()) {
        glm::vec3 toCorner = _corners[_next] - position;
        float distance = glm::length(toCorner);
        // What is left of the step carries over to the next leg, so corners cost no speed: with a
        // step of 5 and a corner 2 away, 3 remain. A corner at distance 0 is taken here as well,
        // which keeps the division below from dividing by zero.
        if (distance <= step) {
            position = _corners[_next++];
            step -= distance;
        } else {
            position += toCorner / distance * step;
            step = 0;
        }
    }
    object.SetPosition(position);
}

void RegisterNavigationTypes() {
    TypeRegistry::Component<NavMeshSurface>("NavMeshSurface");
    TypeRegistry::Component<NavMeshAgent>("NavMeshAgent");
}

}  // namespace Engine
