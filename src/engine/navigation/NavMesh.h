#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where agents may walk: built from the solid 3D colliders under a NavMeshSurface's object
/// (meshes, boxes and terrain), kept until the surface is disabled. Walkable ground is area 0,
/// so an area mask of 1 selects it.
class NavMesh {
public:
    static constexpr int WalkableArea = 0;
    static constexpr int AllAreas = -1;

    /// The nearest point of the mesh within `maxDistance` of `position`, on the mask's areas.
    static std::optional<glm::vec3> SamplePosition(glm::vec3 position, float maxDistance, int areaMask);
    /// The corners of a path from one point to another, both ends included; empty without one.
    static std::vector<glm::vec3> CalculatePath(glm::vec3 from, glm::vec3 to, int areaMask = AllAreas);
    static bool HasMesh();

    struct Data;
};

/// Builds the navigation mesh over its object's colliders when it starts.
class NavMeshSurface : public Component {
public:
    static void Describe(Schema<NavMeshSurface>& type);
    /// Builds (again) from the colliders under this object; false when nothing walkable came of it.
    bool Build();

protected:
    void Start() override;
    void OnDisable() override;

private:
    float _cellSize = 0.2f;
    float _agentHeight = 2;
    float _agentRadius = 0.4f;
    float _agentClimb = 0.4f;
    float _maxSlope = 45;
};

/// Walks its object along navigation-mesh paths at `_speed`.
class NavMeshAgent : public Component {
public:
    static void Describe(Schema<NavMeshAgent>& type);

    /// Plans a path there; false (and standing still) when there is none.
    bool SetDestination(glm::vec3 target);
    bool HasPath() const { return _next < _corners.size(); }
    glm::vec3 Destination() const { return _destination; }
    float RemainingDistance() const;
    void Stop() { _corners.clear(); }

protected:
    void Update() override;

private:
    float _speed = 3.5f;
    float _stoppingDistance = 0;
    int _areaMask = NavMesh::AllAreas;
    glm::vec3 _destination{0};
    std::vector<glm::vec3> _corners;
    size_t _next = 0;
};

void RegisterNavigationTypes();

}  // namespace Engine
