#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/Content.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "game/GameTypes.h"
#include "game/inventory/Inventory.h"
#include "game/session/GameManager.h"

namespace HubTesting {

/// A world with the game's manager and its inventories, on a data directory of its own; the
/// shipped content is where templates and scenes come from.
struct HubTest : ::testing::Test {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("hub-" + std::to_string(getpid()));
    Morvanthel::GameManager* manager = nullptr;
    Halvo::Inventory::Inventory* items = nullptr;
    Halvo::Inventory::Inventory* food = nullptr;

    void SetUp() override {
        Morvanthel::RegisterAllTypes();
        setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
        Engine::Preferences::Reload();
        Engine::World::Shutdown();
        Engine::Time::Reset();
        auto& world = Engine::World::Get();
        Engine::Content::InstallSceneLoader();
        world.SetBuildScenes({"Menu", "Hub", "Run"});
        world.BeginBatch();
        manager = &world.CreateObject("GameManager").AddComponent<Morvanthel::GameManager>();
        world.EndBatch();
    }
    void TearDown() override {
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
        Engine::Time::Reset();
        std::filesystem::remove_all(data);
    }

    /// The inventories a cloud load would make: the main one and the food one of one stack.
    void GiveInventories() {
        auto& world = Engine::World::Get();
        items = &world.CreateObject("Inventory").AddComponent<Halvo::Inventory::Inventory>();
        food = &world.CreateObject("FoodInventory").AddComponent<Halvo::Inventory::Inventory>();
        items->Clear();
        food->Clear();
        food->MaxSize = Morvanthel::GameManager::FoodMaxSize;
        manager->Inventory = items;
        manager->FoodInventory = food;
    }

    /// An object of the active scene by path.
    static Engine::Object* Find(const std::string& path) {
        return Engine::World::Get().ActiveScene()->Find(path);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
};

}  // namespace HubTesting
