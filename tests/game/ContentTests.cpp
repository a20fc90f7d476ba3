#include <gtest/gtest.h>

#include "engine/data/Content.h"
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

}  // namespace
