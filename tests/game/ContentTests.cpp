#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Content.h"
#include "engine/data/Yaml.h"
#include "game/GameTypes.h"

namespace {

// Every template, data asset and scene of the game parses and checks against the registered
// types; a fault names its file and line.
TEST(GameContent, EveryFileLoadsWithoutFault) {
    Morvanthel::RegisterAllTypes();
    auto faults = Engine::Content::LoadAll();
    std::string all;
    for (auto& fault : faults) all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

/// Every object in the tree that plays sound but is routed to no mixer group.
void FindUnroutedSources(const Engine::Node& node, std::string& faults) {
    if (const Engine::Node* components = node.IsMap() ? node.Find("components") : nullptr)
        if (components->IsMap() && components->Find("AudioSource") && !components->Find("AudioFixer"))
            faults += components->Find("AudioSource")->Where() + "\n";
    if (node.IsMap() || node.IsList())
        for (size_t i = 0; i < node.Size(); ++i) FindUnroutedSources(node[i], faults);
}

// A sound outside the SFX or BGM group would ignore the player's volume settings.
TEST(GameContent, EverySoundFollowsAVolumeSetting) {
    std::string faults;
    for (auto& entry : std::filesystem::recursive_directory_iterator(Engine::Content::Root())) {
        if (entry.path().extension() != ".yaml") continue;
        FindUnroutedSources(Engine::Yaml::Load(entry.path(), entry.path().string()), faults);
    }
    EXPECT_TRUE(faults.empty()) << "audio sources without an audio fixer:\n" << faults;
}

}  // namespace
