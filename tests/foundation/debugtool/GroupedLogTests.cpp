/*
 * Checks how grouped log messages get their coloured prefix, how a group is switched off, and what
 * happens when the profile set or one of its profiles is missing. Each test chooses where profiles
 * come from, by content root or by a source function, and then reads the captured lines. Some
 * tests go past the logger and call the profile or its creator directly.
 */
#include <gtest/gtest.h>

#include <regex>

#include "SourceDir.h"
#include "engine/data/Content.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/LogCapture.h"
#include "foundation/debugtool/DebugProfile.h"
#include "foundation/debugtool/Log.h"

using namespace DebugTool;

namespace {

std::shared_ptr<DebugProfile> Profile(std::string prefix, bool show, Engine::Color color) {
    auto profile = std::make_shared<DebugProfile>();
    profile->_prefix = std::move(prefix);
    profile->_showLogs = show;
    profile->SetPrefixColor(color);
    return profile;
}

// Written with six hex digits, without the alpha pair that profile prefixes carry.
const std::string Creator = "<Color=#FF00FF><b>Velkari Debug Tool</b></color>";

}  // namespace

TEST(GroupedLogTest, WithoutResourceTheDefaultSetIsMadeAndEveryGroupPrints) {
    RegisterFoundationTypes();
    Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/foundation/fixtures/no-content");
    LogCapture log;
    // This first message makes the logger look for its profiles, so the two creation lines come
    // before the message itself.
    Log::DebugMessage(DebugGroup::Effects, "Missing scoreEffect!");
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].message, Creator + ": Couldn't find DebugProfiles, creating new one...");
    EXPECT_EQ(log.entries[1].message, Creator + ": DebugProfiles created!");
    // The colour of a created profile is not fixed, so the pattern accepts any six hex digits
    // followed by a full alpha of FF.
    EXPECT_TRUE(
        std::regex_match(log.entries[2].message,
                         std::regex("<Color=#[0-9A-F]{6}FF><b>Effects</b></color>: Missing scoreEffect!")))
        << log.entries[2].message;

    const std::pair<DebugGroup, const char*> groups[] = {
        {DebugGroup::Addressable, "Addressables"},
        {DebugGroup::Tablet, "Tablet"},
        {DebugGroup::Application, "Application"},
        {DebugGroup::Avatar, "Avatar"},
        {DebugGroup::Actor, "Actor"},
        {DebugGroup::Nft, "NFT"},
        {DebugGroup::Property, "Property"},
        {DebugGroup::Camera, "Camera"},
        {DebugGroup::VelkariApi, "VelkariAPI"},
        {DebugGroup::VelkariHalvo, "VelkariHalvo"},
    };
    for (auto& [group, prefix] : groups) {
        log.Clear();
        Log::DebugMessage(group, 42);
        // Exactly one entry shows that the set made above is used again and not created anew for
        // each message.
        ASSERT_EQ(log.entries.size(), 1u) << prefix;
        EXPECT_NE(log.entries[0].message.find(std::string("<b>") + prefix + "</b></color>: 42"),
                  std::string::npos)
            << log.entries[0].message;
    }
    auto halvo = Log::Profiles()->_velkariHalvo;
    ASSERT_NE(halvo, nullptr) << "made on first use and kept";
    Log::DebugMessage(DebugGroup::VelkariHalvo, "again");
    EXPECT_EQ(Log::Profiles()->_velkariHalvo, halvo);
}

TEST(GroupedLogTest, ProfilesFromTheResourceSwitchGroupsAndCarrySenders) {
    RegisterFoundationTypes();
    Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/foundation/fixtures/content");
    Engine::World::Get().LoadSceneNow("Test");
    auto& sender = Engine::World::Get().CreateObject("Spark");
    auto& gone = Engine::World::Get().CreateObject("Ash");
    // Taken while the object is alive; the frame after Destroy completes the destruction, so the
    // Ref then stands for a sender that is gone.
    Engine::Ref<Engine::Object> goneRef(gone);
    Engine::Destroy(gone);
    Engine::World::Get().Frame();

    LogCapture log;
    Log::DebugMessage(DebugGroup::Actor, "hidden");
    Log::DebugMessage(DebugGroup::Actor, "hidden too", &sender);
    Log::DebugMessage(DebugGroup::Effects, "Missing scoreEffect!", &sender);
    Log::DebugMessage(DebugGroup::Effects, "late", goneRef);
    ASSERT_EQ(log.entries.size(), 2u) << "no creation lines, nothing from the switched-off group";
    EXPECT_EQ(log.entries[0].message, "<Color=#FF00FFFF><b>Effects</b></color>: Missing scoreEffect!");
    EXPECT_EQ(log.entries[0].context, "Spark");
    EXPECT_EQ(log.entries[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.entries[1].context, "") << "a destroyed sender is left out";

    log.Clear();
    // An empty text is still printed, as the bare prefix.
    Log::DebugMessage(DebugGroup::Tablet, "");
    ASSERT_EQ(log.entries.size(), 1u) << "a group missing from the set gets a profile named after it";
    EXPECT_NE(log.entries[0].message.find("<b>Tablet</b></color>: "), std::string::npos);
    EXPECT_NE(Log::Profiles()->_tablet, nullptr);
    // These tests have no fixture, so the world made here is shut down by hand.
    Engine::World::Shutdown();
}

TEST(GroupedLogTest, GroupsOutsideTheEnumerationAreRejected) {
    // Supplies an empty set directly, so no content folder is involved.
    Log::SetResourceSource([](std::string_view) { return std::make_shared<DebugProfiles>(); });
    LogCapture log;
    EXPECT_THROW(Log::DebugMessage(static_cast<DebugGroup>(11), "x"), std::out_of_range);
    EXPECT_TRUE(log.entries.empty());

    DebugProfiles profiles;
    // The creator, called directly, accepts a value the logger would reject: it logs the missing
    // group and uses the number as the prefix.
    auto made = DebugProfileCreator::CreateAndAddMissingProfile(static_cast<DebugGroup>(42), profiles);
    EXPECT_EQ(made->_prefix, "42");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Missing profile-group: 42"});
}

TEST(DebugProfileTest, ColourTextRoundsEachChannel) {
    // Each channel is limited to 0..1, multiplied by 255 and rounded. 0.5 gives 127.5, which
    // becomes 128 or 80 in hex; 0.75 gives 191.25, which becomes BF. 1.5 ends at FF and -0.2 at
    // 00, while 0.002 gives 0.51 and rounds up to 01.
    struct Case {
        Engine::Color color;
        const char* hex;
    } cases[] = {
        {{1, 0, 1, 1}, "#FF00FFFF"},
        {{0.5f, 0.25f, 0.75f, 0}, "#8040BF00"},
        {{1.5f, -0.2f, 0.002f, 0.998f}, "#FF0001FE"},
    };
    for (auto& c : cases) EXPECT_EQ(DebugProfile::HexColor(c.color), c.hex);
    auto profile = Profile("Camera", true, {0, 0, 1, 1});
    EXPECT_EQ(profile->GetPrefix(), "<Color=#0000FFFF><b>Camera</b></color>: ");
}

TEST(GroupedLogTest, TheShippedProfileSetCoversEveryGroup) {
    RegisterFoundationTypes();
    Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
    LogCapture log;
    Log::LoadDebugProfile();
    // The streamed message is evaluated only when the check fails, so reading entry 0 is not
    // reached with an empty list.
    EXPECT_TRUE(log.entries.empty()) << log.entries[0].message;
    // Counting up to Effects relies on it being the last group and on the values having no gaps.
    for (int group = 0; group <= static_cast<int>(DebugGroup::Effects); ++group) {
        // Field gives the address of the group's slot, so both the slot and the profile in it are
        // tested.
        auto* field = Log::Profiles()->Field(static_cast<DebugGroup>(group));
        ASSERT_TRUE(field && *field) << GroupName(static_cast<DebugGroup>(group));
        EXPECT_EQ((*field)->GetPrefix().find("<Color=#"), 0u);
    }
}
