/*
 * Checks how the save store fills, writes, reloads and resets its records, how the timer triggers
 * writes, and how an avatar is packed into integers. The first store in a world becomes the shared
 * instance, and its records are reached through static calls. Save turns them into one JSON text
 * under a preference key, which Stored parses back for inspection. Each test has its own world and
 * an emptied data directory, so a store starts from defaults unless the test puts text there
 * first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/data/Json.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/LogCapture.h"
#include "foundation/saving/AvatarDataHelper.h"
#include "foundation/saving/SaveManager.h"

using namespace Engine;
using namespace Saving;

namespace {

struct SaveManagerTest : ::testing::Test {
    // The process id keeps test programs that run at the same time out of each other's files.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("saves-" + std::to_string(getpid()));

    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        // The directory has to be set before Reload, so that preferences are read from there and
        // not from where they were kept before.
        setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
        Preferences::Reload();
    }
    void TearDown() override {
        World::Shutdown();
        std::filesystem::remove_all(data);
    }
    static SaveManager& Store(const char* name = "store") {
        return World::Get().CreateObject(name).AddComponent<SaveManager>();
    }
    // Usable only once valid text is stored, because the parsed node is dereferenced unchecked. It
    // is returned by value, as the parse result itself ends with this statement.
    static Node Stored() { return *Json::Parse(Preferences::GetString(SaveManager::PreferenceKey)).node; }
};

TEST_F(SaveManagerTest, FirstStartFillsEveryRecordAndWritesOnlyOnSave) {
    Store();
    // Asserts instead of expecting, because the lines below dereference these records.
    ASSERT_TRUE(SaveManager::AvatarSave() && SaveManager::SettingsSave() && SaveManager::QuestsSave() &&
                SaveManager::PhotoSaveData() && SaveManager::AffinitySaveData() &&
                SaveManager::CustomMarkerSaveDatas() && SaveManager::InventorySaveDatas());
    EXPECT_EQ(SaveManager::AvatarSave()->_toolID, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(SaveManager::AvatarSave()->_bodyheight, 0.5f);
    EXPECT_FALSE(Preferences::HasKey(SaveManager::PreferenceKey));

    // The user is optional and has to be created before its fields can be set.
    auto& user = SaveManager::SettingsSave()->_user.emplace();
    user._id = "u1";
    user.verificationCode = 4411;
    user.passwordRecoveryHash = "recover-me";
    user.passwordRecoveryTime = "soon";
    SaveManager::Save();
    Node file = Stored();
    std::vector<std::string> keys;
    // Keys are collected in stored order, so the check below fixes their order as well as their
    // names.
    for (size_t i = 0; i < file.Size(); ++i) keys.push_back(file.KeyAt(i));
    EXPECT_EQ(keys, std::vector<std::string>({"AvatarData", "QuestSaveData", "SettingsSaveData",
                                              "AffinitySaveDatas", "PhotoSaveDatas", "CustomMarkerSaveDatas",
                                              "InventorySaveDatas"}));
    const Node& written = *file.Find("SettingsSaveData")->Find("_user");
    EXPECT_EQ(written.Size(), 25u);
    EXPECT_EQ(written.Find("_id")->Text(), "u1");
    // The code and the two recovery fields are blanked in what gets written: 4411 is stored as 0
    // and both texts as empty.
    EXPECT_EQ(written.Find("verificationCode")->Text(), "0");
    EXPECT_EQ(written.Find("passwordRecoveryHash")->Text(), "");
    EXPECT_EQ(written.Find("passwordRecoveryTime")->Text(), "");
    EXPECT_EQ(user.verificationCode, 4411) << "the record in memory keeps its values";
}

TEST_F(SaveManagerTest, SignedOutFileHoldsADefaultUserAndReadsBack) {
    Store();
    SaveManager::Save();
    // Copied, not referenced, because Stored returns a temporary that is gone after this line.
    Node settings = *Stored().Find("SettingsSaveData");
    EXPECT_EQ(settings.Find("_isLoggedIn")->Text(), "false");
    EXPECT_EQ(Json::Write(*settings.Find("_user")->Find("following")), "[]");
    EXPECT_EQ(settings.Find("_user")->Find("userName")->Text(), "");

    struct Case {
        const char* stored;
        bool readable;
    } cases[] = {
        {R"({"AvatarData":{"_bodyID":7}})", true},
        {"{not json", false},
        {R"([1,2])", false},
    };
    for (auto& c : cases) {
        // Without a new world the earlier store would stay the instance, and the one created below
        // would never load the text. The text must be in place before the store is created.
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        Preferences::SetString(SaveManager::PreferenceKey, c.stored);
        Store();
        ASSERT_NE(SaveManager::SettingsSave(), nullptr) << c.stored;
        EXPECT_FALSE(SaveManager::SettingsSave()->_isLoggedIn);
        // Text that does not parse, or that parses to something other than an object, gives
        // default records, where _bodyID is 1.
        EXPECT_EQ(SaveManager::AvatarSave()->_bodyID, c.readable ? 7 : 1) << c.stored;
        // Records missing from the text are filled with defaults, but fields missing from a
        // present record are not: _toolID stays empty here, where a default avatar has three
        // entries.
        EXPECT_EQ(SaveManager::AvatarSave()->_toolID.empty(), c.readable)
            << "a present record is kept as read";
    }
}

TEST_F(SaveManagerTest, FirstStoreStaysAcrossScenesAndALaterOneIsInert) {
    auto& first = Store("first");
    SaveManager::SettingsSave()->_playerName = "kept";
    auto& second = Store("second");
    EXPECT_EQ(SaveManager::Instance.Get(), &first);
    EXPECT_FALSE(second.HasLoaded());

    World::Get().LoadScene("Other");
    // The requested scene load is carried out as the world runs its frame.
    World::Get().Frame();
    ASSERT_EQ(SaveManager::Instance.Get(), &first) << "the store outlives a scene load";
    EXPECT_EQ(SaveManager::SettingsSave()->_playerName, "kept");

    // Saved before the store is destroyed, since the records in memory go with it and the third
    // store has only the stored text to start from.
    SaveManager::Save();
    World::Get().Destroy(first.GetObject());
    World::Get().Frame();
    EXPECT_EQ(SaveManager::SettingsSave(), nullptr);
    Store("third");
    EXPECT_EQ(SaveManager::SettingsSave()->_playerName, "kept") << "the next store loads the stored text";

    // Deleting does not leave the key empty: the records go back to defaults, and all seven are
    // written out again.
    SaveManager::DeleteSaveData();
    EXPECT_EQ(SaveManager::SettingsSave()->_playerName, "");
    EXPECT_EQ(Stored().Size(), 7u);
}

TEST_F(SaveManagerTest, TimerWritesEveryThirtySecondsOfScaledTime) {
    Store();
    World::Get().CreateObject("timer").AddComponent<SaveTimer>();
    std::vector<int> writes;
    // Two periods of about 1801 frames need some 3602, so 3700 leaves a little room while still
    // ending the loop if no write comes.
    for (int frame = 1; frame <= 3700 && writes.size() < 2; ++frame) {
        World::Get().Frame();
        if (Preferences::HasKey(SaveManager::PreferenceKey)) {
            writes.push_back(frame);
            // Removing the key makes the next write visible as the key coming back.
            Preferences::DeleteKey(SaveManager::PreferenceKey);
        }
    }
    ASSERT_EQ(writes.size(), 2u);
    // Thirty seconds at sixty frames a second are 1800 frames, and the write falls on the frame
    // that goes past them. One frame either way allows for rounding in the summed frame times.
    EXPECT_NEAR(writes[0], 1801, 1);
    EXPECT_NEAR(writes[1] - writes[0], 1801, 1);
}

TEST(AvatarDataHelperTest, PackedFormKeepsTheRecordAndRefusesOtherLengths) {
    AvatarData avatar = AvatarDataHelper::NewAvatarData();
    avatar._hairID = 5;
    avatar._currentTool = 3;
    avatar._toolID = {4, 5, 6};
    avatar._bottles[7] = 9;
    avatar._weaponEquipped = true;
    avatar._bodyheight = 0.125f;  // 12.5 hundredths: halves go to the even neighbour
    avatar._cyberwareId = {1, 2, 3, 4};
    std::vector<int> packed = AvatarDataHelper::ConvertToIntArray(avatar);
    // Asserts because fixed positions are read next.
    ASSERT_EQ(packed.size(), AvatarDataHelper::PackedLength);
    EXPECT_EQ(packed[16], 3);
    EXPECT_EQ(packed[31], 1);
    EXPECT_EQ(packed[32], 12);

    AvatarData back = AvatarDataHelper::ConvertToAvatarData(packed);
    EXPECT_EQ(back._hairID, 5);
    EXPECT_EQ(back._toolID, avatar._toolID);
    EXPECT_EQ(back._bottles, avatar._bottles);
    EXPECT_TRUE(back._weaponEquipped);
    // The height is packed in whole hundredths, so 0.125 becomes 12 and comes back as 0.12. The
    // other fields checked here return unchanged.
    EXPECT_FLOAT_EQ(back._bodyheight, 0.12f);
    EXPECT_EQ(back._cyberwareId, avatar._cyberwareId);
    // The JSON form of an avatar packs to the same integers as the record itself.
    EXPECT_EQ(AvatarDataHelper::ConvertToIntArray(ToJson(avatar)), packed);

    // One entry short is enough to be refused: the result is a complete default avatar, not one
    // filled in as far as the data went.
    packed.pop_back();
    AvatarData fallback = AvatarDataHelper::ConvertToAvatarData(packed);
    EXPECT_EQ(ToJson(fallback), ToJson(AvatarDataHelper::NewAvatarData()));
    PhotoData photo{3, {1, 2.5f, -0.125f}, "d", "c", "p"};
    // Coordinates are printed with two decimals, and -0.125 lies exactly halfway, so it goes to
    // the even neighbour, -0.12.
    EXPECT_EQ(photo.ToString(), "SubjectID: 3\nLocation: (1.00, 2.50, -0.12)\nDate: d\nc\nPhoto Path: p");
}

}  // namespace
