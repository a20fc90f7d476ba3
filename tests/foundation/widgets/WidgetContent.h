/*
 * Gives widget tests a real content folder and an empty world to work in. Setting up clears world
 * and clock, registers the types and points the content root at a new temporary folder before the
 * scene loads; a test then writes templates, instantiates them by key and steps frames itself.
 * Tearing down shuts the world before the folder is deleted.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"

namespace WidgetTesting {

/// A content folder of its own whose templates each test writes; the world is fresh per test.
struct WidgetTest : ::testing::Test {
    void SetUp() override {
        Engine::World::Shutdown();
        Engine::Time::Reset();
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "widgets-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer and
        // not a literal.
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "templates");
        Engine::Content::SetRoot(root);
        Engine::World::Get().LoadSceneNow("Test");
    }
    void TearDown() override {
        Engine::World::Shutdown();
        Engine::Time::Reset();
        std::filesystem::remove_all(root);
    }

    void WriteTemplate(const std::string& key, const std::string& yaml) {
        // The stream is a temporary, so the file is flushed and closed before the call returns and
        // can be read at once.
        std::ofstream(root / "templates" / (key + ".yaml")) << yaml;
    }
    Engine::Object& Make(const std::string& key, const std::string& yaml) {
        WriteTemplate(key, yaml);
        return Engine::Content::Instantiate(key);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }

    std::filesystem::path root;
};

}  // namespace WidgetTesting
