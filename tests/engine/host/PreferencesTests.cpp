/*
 * Exercises the preference store against real files: where the data directory lies, whether values
 * and their kinds survive a save, and what happens when the file is damaged or cannot be written.
 * Tests on the fixture work in a scratch directory of their own. They set values in memory, save
 * them, reload to replace the memory state with what is on disk, and read the result back. The
 * store is reached through static calls, so its state is shared between tests until a reload.
 */
#include "engine/host/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ScratchDir.h"
#include "engine/host/Log.h"

using namespace Engine;

namespace {

struct PreferencesTest : ::testing::Test {
    void SetUp() override {
        // The variable has to be set before Reload, which then looks in this test's empty
        // directory and drops values that an earlier test left in memory.
        setenv("MORVANTHEL_DATA_DIR", dir.Path().c_str(), 1);
        Preferences::Reload();
    }
    ScratchDir dir;
};

}  // namespace

TEST(PreferencesPlace, DataDirectoryFollowsTheEnvironment) {
    struct Case {
        const char* data;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The first variable that is set wins. MORVANTHEL_DATA_DIR is used as it stands, XDG_DATA_HOME
    // gets "morvanthel" appended, and HOME gets ".local/share/morvanthel". The third row has empty
    // strings for the first two, which must count as unset.
    const Case cases[] = {
        {"/d", "/x", "/h", "/d"},
        {nullptr, "/x", "/h", "/x/morvanthel"},
        {"", "", "/h", "/h/.local/share/morvanthel"},
    };
    for (auto& c : cases) {
        // A null value removes the variable while "" sets it to an empty text, so both forms of
        // absence are covered.
        for (auto [name, value] :
             {std::pair{"MORVANTHEL_DATA_DIR", c.data}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}})
            value ? setenv(name, value, 1) : unsetenv(name);
        EXPECT_EQ(Preferences::DataDirectory(), c.expected);
    }
    EXPECT_EQ(Preferences::File().filename(), "prefs.json");
}

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossASave) {
    EXPECT_EQ(Preferences::GetFloat("MasterVolume", 1), 1) << "absent keys give the fallback";
    Preferences::SetFloat("MasterVolume", 0.25f);
    Preferences::SetFloat("Pitch", 2.0f);
    Preferences::SetInt("RememberMe", 1);
    Preferences::SetString("Username", "Zoë \"z\"");
    Preferences::SetString("Gone", "x");
    Preferences::DeleteKey("Gone");
    ASSERT_TRUE(Preferences::Save());

    // Without this reload the checks below would read the values still in memory and say nothing
    // about the file.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("MasterVolume"), 0.25f);
    EXPECT_EQ(Preferences::GetFloat("Pitch"), 2.0f) << "a whole float stays a float";
    EXPECT_EQ(Preferences::GetInt("RememberMe"), 1);
    EXPECT_EQ(Preferences::GetString("Username"), "Zoë \"z\"");
    EXPECT_FALSE(Preferences::HasKey("Gone"));
    EXPECT_EQ(Preferences::GetInt("Username", -1), -1) << "a key of another kind gives the fallback";
    EXPECT_EQ(Preferences::GetString("RememberMe", "none"), "none");
    // Save goes through a temporary file, which must be gone once it has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, NonFiniteFloatsDoNotSpoilTheFile) {
    // JSON has no number for NaN or infinity, so writing them as plain numbers would make the
    // whole file unreadable and lose MasterVolume with them.
    Preferences::SetFloat("SFXVolume", std::nanf(""));
    Preferences::SetFloat("BGMVolume", -std::numeric_limits<float>::infinity());
    Preferences::SetFloat("MasterVolume", 0.5f);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("MasterVolume"), 0.5f) << "the rest of the file still reads";
    // NaN compares unequal even to itself, so isnan is needed. The fallback of 1 would show up
    // here if the key had been lost.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("SFXVolume", 1)));
    EXPECT_EQ(Preferences::GetFloat("BGMVolume", 1), -std::numeric_limits<float>::infinity());
    // A set-aside copy would mean that the reload had judged the saved file damaged.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.damaged-1"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndDefaultsAreUsed) {
    std::vector<std::string> lines;
    int listener = Log::AddListener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    // Three kinds of damage: JSON that lacks its last brace, well-formed JSON with text where an
    // integer belongs, and bytes that are no JSON at all.
    const std::string damaged[] = {R"({"int": {"a": 1})", R"({"int": {"a": "one"}})", "\x01garbage{"};
    for (size_t n = 0; n < std::size(damaged); ++n) {
        dir.Write("prefs.json", damaged[n]);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("a", 7), 7);
        // Copies from earlier rounds stay in the directory, so the number counts up: the third
        // round must give prefs.json.damaged-3 and not overwrite the first.
        std::string aside = "prefs.json.damaged-" + std::to_string(n + 1);
        EXPECT_EQ(dir.Read(aside), damaged[n]) << "kept whole";
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json"));
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(aside), std::string::npos) << lines.back();
    }
    // With the damaged file moved away, a save has to create a new prefs.json that reads back
    // normally.
    Preferences::SetInt("a", 2);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    Log::RemoveListener(listener);
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFile) {
    Preferences::SetString("SaveFile", "first");
    ASSERT_TRUE(Preferences::Save());
    const std::string before = dir.Read("prefs.json");
    // A directory where the temporary file must go makes the write fail, even for root.
    std::filesystem::create_directory(dir.Path() / "prefs.json.tmp");
    Preferences::SetString("SaveFile", "second");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(dir.Read("prefs.json"), before);
    EXPECT_EQ(Preferences::GetString("SaveFile"), "second") << "memory keeps the newer value";

    // Once the obstacle is gone, a second Save must write the value still held in memory, without
    // it being set again.
    std::filesystem::remove(dir.Path() / "prefs.json.tmp");
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("SaveFile"), "second");
}
