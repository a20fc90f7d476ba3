/*
 * Loads settings from YAML files in a scratch directory and from environment variables, and checks
 * which source wins, that a secret stays out of plain reads and the log, and that an unreadable
 * user file changes nothing. LoadFrom takes the defaults first and the user file second; a key
 * exists only if the defaults declare it. The last test reads the shipped settings file directly
 * and holds its values against a pattern of local or empty ones.
 */
#include "engine/host/Settings.h"

#include <gtest/gtest.h>

#include <regex>

#include "ScratchDir.h"
#include "engine/data/Content.h"
#include "engine/data/Yaml.h"
#include "engine/host/Log.h"

using namespace Engine;

namespace {

const char* Defaults = R"(# Deployment settings
account_server_url: http://127.0.0.1:8080/
game_id: ""
atomic_hosts: [http://127.0.0.1:8081/, http://127.0.0.1:8082/]
request_timeout: 60
etherscan_api_key: ""
)";

}  // namespace

TEST(Settings, EnvironmentOverridesTheUserFileWhichOverridesDefaults) {
    ScratchDir dir;
    dir.Write("defaults.yaml", Defaults);
    // The first two keys are declared in the defaults and get replaced; the third is not and must
    // be dropped.
    dir.Write("user.yaml", "game_id: abc\nrequest_timeout: 30\nnot_a_setting: 1\n");
    setenv("MORVANTHEL_REQUEST_TIMEOUT", "5", 1);
    // A list arrives from the environment as one text, split at the commas.
    setenv("MORVANTHEL_ATOMIC_HOSTS", "https://a.example/,https://b.example/", 1);
    setenv("MORVANTHEL_UNDECLARED", "x", 1);
    Settings::LoadFrom(dir.Path() / "defaults.yaml", dir.Path() / "user.yaml");

    EXPECT_EQ(Settings::Get("account_server_url"), "http://127.0.0.1:8080/");
    EXPECT_EQ(Settings::Get("game_id"), "abc");
    // The timeout is 60 in the defaults, 30 in the user file and 5 in the environment, so 5 proves
    // that the environment is applied last.
    EXPECT_EQ(Settings::GetInt("request_timeout"), 5);
    EXPECT_EQ(Settings::GetList("atomic_hosts"),
              (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
    EXPECT_FALSE(Settings::Has("not_a_setting")) << "only declared keys exist";
    EXPECT_FALSE(Settings::Has("undeclared"));
    EXPECT_EQ(Settings::EnvironmentName("request_timeout"), "MORVANTHEL_REQUEST_TIMEOUT");
}

TEST(Settings, ASecretNeverReachesTheLog) {
    ScratchDir dir;
    dir.Write("defaults.yaml", Defaults);
    std::vector<std::string> lines;
    // Listening starts before the load, so lines logged while the settings are being read are
    // checked too.
    int listener = Log::AddListener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    setenv("MORVANTHEL_ETHERSCAN_API_KEY", "hunter2", 1);
    // none.yaml is not written, so this load also runs without a user file.
    Settings::LoadFrom(dir.Path() / "defaults.yaml", dir.Path() / "none.yaml");

    Secret key = Settings::GetSecret("etherscan_api_key");
    EXPECT_EQ(key.Reveal(), "hunter2");
    EXPECT_EQ(Settings::Get("etherscan_api_key"), "") << "a secret is not read as plain text";
    // Formatting the Secret itself must give a placeholder; Reveal is the call that returns its
    // text.
    Log::Info(fmt::format("using {}", key));
    ASSERT_FALSE(lines.empty());
    for (auto& line : lines) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    EXPECT_NE(lines.back().find("<secret>"), std::string::npos);
    Log::RemoveListener(listener);
}

TEST(Settings, AFaultyUserFileLeavesTheDefaults) {
    ScratchDir dir;
    dir.Write("defaults.yaml", Defaults);
    // The bracket opens a list that is never closed, so the file does not parse and its game_id
    // must not be applied.
    dir.Write("user.yaml", "game_id: [unclosed\n");
    Settings::LoadFrom(dir.Path() / "defaults.yaml", dir.Path() / "user.yaml");
    EXPECT_EQ(Settings::Get("game_id"), "");
    EXPECT_EQ(Settings::GetInt("request_timeout"), 60);
}

TEST(Settings, TheShippedDefaultsPointAtTheLocalServicesOrAreEmpty) {
    Node file = Yaml::Load(Content::Root() / "settings.yaml", "settings.yaml");
    ASSERT_TRUE(file.IsMap());
    // A URL on loopback, a bare loopback host, a port, an id or nothing at all.
    const std::regex local(
        R"((https?://(127\.0\.0\.1|localhost)(:\d+)?(/.*)?)|127\.0\.0\.1|localhost|\d*|0+)");
    size_t checked = 0;
    for (size_t i = 0; i < file.Size(); ++i) {
        const std::string& key = file.KeyAt(i);
        const Node& value = file[i];
        std::vector<std::string> texts;
        // A list is checked item by item, so one remote address among local ones is still found.
        if (value.IsList())
            for (size_t n = 0; n < value.Size(); ++n) texts.push_back(value[n].Text());
        else
            texts.push_back(value.Text());
        for (auto& text : texts) {
            ++checked;
            if (Settings::IsSecret(key))
                EXPECT_EQ(text, "") << value.Where() << ": a secret in the repository";
            EXPECT_TRUE(std::regex_match(text, local)) << value.Where() << ": " << key << " is " << text;
        }
    }
    // Guards against a file that reads as almost empty, for which the loop would pass without
    // having checked much.
    EXPECT_GT(checked, 10u);
}
