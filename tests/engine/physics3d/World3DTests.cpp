/*
 * Runs the 3D physics, terrain and navigation against a small scene built anew for each test: a
 * floor and a wall under one parent object. Tests add their own object to it, then either ask for
 * an answer at once, through a raycast or a character move, or step the world for a number of
 * frames and look at where the object ended up. The expected positions follow from the floor's top
 * at y = 0 and the wall's face at x = 3.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/physics3d/Terrain.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace Engine;

struct World3DTest : ::testing::Test {
    // Has no collider of its own; the navigation test puts its surface here, above the floor and
    // wall in the hierarchy. Both pointers are to objects of the world and end with its shutdown.
    Object* ground = nullptr;
    Object* floor = nullptr;
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        // A 20 × 20 floor whose top is at y = 0, and a wall at x = 3.
        ground = &World::Get().CreateObject("ground");
        floor = &World::Get().CreateObject("floor", ground);
        floor->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>().SetSize({20, 1, 20});
        auto& wall = World::Get().CreateObject("wall", ground);
        wall.SetPosition({3.5f, 1, 0});
        wall.AddComponent<BoxCollider>().SetSize({1, 2, 20});
    }
    void TearDown() override { World::Shutdown(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Get().Frame();
    }
};

TEST_F(World3DTest, BodiesFallAndRestOnColliders) {
    auto& crate = World::Get().CreateObject("crate");
    crate.SetPosition({0, 5, 0});
    crate.AddComponent<BoxCollider>();
    auto& body = crate.AddComponent<Rigidbody3D>();
    Frames(180);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f) << "it rests on the floor";
    body.SetVelocity({2, 0, 0});
    Frames(2);
    EXPECT_GT(crate.Position().x, 0.01f);
}

TEST_F(World3DTest, RaysHitSolidCollidersOnTheMaskOnly) {
    auto& sensor = World::Get().CreateObject("sensor");
    // Lies between the ray's start at y = 5 and the floor, so a ray that counted triggers would
    // stop here first.
    sensor.SetPosition({0, 2, 0});
    sensor.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto hit = Physics3D::Raycast({0, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 0, 1e-3f) << "a trigger is passed through";
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
    EXPECT_EQ(&hit->collider->GetObject(), floor);
    // A length of 4 ends at y = 1, one unit above the floor.
    EXPECT_FALSE(Physics3D::Raycast({0, 5, 0}, {0, -1, 0}, 4).has_value()) << "too short";
    // The same ray that hit before now misses, because the floor is on layer 3 and the mask holds
    // layer 1.
    floor->SetLayer(3);
    EXPECT_FALSE(Physics3D::Raycast({0, 5, 0}, {0, -1, 0}, 10, LayerMask::Layer(1)).has_value());
}

TEST_F(World3DTest, CharacterSlidesAlongWallsAndStandsOnTheFloor) {
    auto& walker = World::Get().CreateObject("walker");
    walker.SetPosition({0, 0.01f, 0});
    auto& controller = walker.AddComponent<CharacterController>();
    controller.Move({0, -0.1f, 0});
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(walker.Position().y, 0, 0.05f);
    // Unhindered this would add up to 12 units in x and 6 in z. The wall takes the x part, and z
    // must still get past 5, so a blocked move may not lose its sideways share.
    for (int i = 0; i < 60; ++i) controller.Move({0.2f, 0, 0.1f});
    EXPECT_LT(walker.Position().x, 3 - 0.45f) << "the wall stops it";
    EXPECT_GT(walker.Position().z, 5) << "and it slides along";
    controller.Move({0, 3, 0});
    EXPECT_FALSE(controller.IsGrounded());
}

TEST_F(World3DTest, TerrainWeightsAndHeights) {
    auto& land = World::Get().CreateObject("land");
    land.SetPosition({-50, -3, -50});
    auto& terrain = land.AddComponent<Terrain>();
    terrain.SetHeights(2, {0.5f, 0.5f, 0.5f, 0.5f});  // flat, 5 units up of a 10 high field
    // Two weights per cell, with x running fastest: cell (0, 1) is the third pair, 0.25 and 0.75,
    // and cell (1, 1) the last.
    terrain.SetAlphamap(2, 2, 2, {1, 0, 0, 1, 0.25f, 0.75f, 0, 1});
    land.AddComponent<TerrainCollider>();
    EXPECT_EQ(Terrain::ActiveTerrain(), &terrain);
    EXPECT_EQ(terrain.Weights(1, 1), (std::vector<float>{0, 1}));
    EXPECT_EQ(terrain.Weights(0, 1), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(terrain.Weights(5, -2), terrain.Weights(1, 0)) << "cells past the edge stay on the map";
    // The land sits at y = -3 and its surface 5 above that, so the hit is at y = 2.
    auto hit = Physics3D::Raycast({-40, 10, -40}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 2, 1e-3f);
}

TEST_F(World3DTest, NavigationFindsNearbyGroundAndWalksThere) {
    auto& surface = ground->AddComponent<NavMeshSurface>();
    ASSERT_TRUE(surface.Build());
    auto near = NavMesh::SamplePosition({1, 1, 1}, 4, 1);
    ASSERT_TRUE(near.has_value());
    EXPECT_NEAR(near->y, 0, 0.3f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 30, 0}, 4, 1).has_value()) << "nothing within reach";
    EXPECT_FALSE(NavMesh::SamplePosition({1, 1, 1}, 4, 2).has_value()) << "no ground of that area";

    auto& walker = World::Get().CreateObject("walker");
    walker.SetPosition({-5, 0, -5});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    // The surface has to be built before this, as the agent needs a mesh to plan on. The way runs
    // 10 units along z at x = -5, well clear of the wall.
    ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
    Frames(240);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(walker.Position().z, 5, 0.3f);
}
