/*
 * Runs the leaderboard panel against a scripted server and checks which reply ends up on screen
 * and which query the controls produce. SetUp instantiates the panel with a game id and two
 * versions, Open shows it through its opener, and Settle pumps frames until the replies have been
 * read. The tests then compare the rows, the labels and the recorded request paths. Changing the
 * ranking, the version or a date starts a new fetch, so Settle has to come between a change and a
 * look at the rows.
 */
#include <gtest/gtest.h>

#include "account/AccountFixture.h"
#include "account/highscores/DateSelecter.h"
#include "account/highscores/HighscoreTable.h"
#include "account/highscores/ScoreObject.h"
#include "engine/data/Content.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/ui/account/LeaderboardOpener.h"

using namespace Morvanthel;
using Highscores::DateSelecter;
using Highscores::HighscoreTable;

namespace {

// Builds a reply with one entry for each name. The score drops by 100 before it is written, so the
// first entry gets 800 and the second 700. Names go in unescaped and must not contain quotes or
// backslashes.
std::string Board(std::initializer_list<const char*> names) {
    std::string entries;
    int score = 900;
    for (const char* name : names)
        entries += fmt::format(R"({}{{"userName":"{}","score":{},"kills":3,"time":40,"version":"0.2.0"}})",
                               entries.empty() ? "" : ",", name, score -= 100);
    return R"({"highscores":[)" + entries + "]}";
}

/// The leaderboard panel as the title holds it.
struct LeaderboardTest : AccountTest {
    HighscoreTable* board = nullptr;

    void SetUp() override {
        RegisterAllTypes();
        AccountTest::SetUp();
        // The game id is set before the panel exists; it later appears in the request path.
        Engine::Settings::Set("game_id", {GameId});
        auto& root = Engine::Content::Instantiate("ui/account/leaderboard");
        board = root.GetComponent<HighscoreTable>();
        // Listed from oldest to newest: the board opens on the last entry.
        board->Versions = {"0.1.0", "0.2.0"};
    }
    void Open() { board->GetObject().GetComponent<LeaderboardOpener>()->Open(); }
    /// Runs until every request sent so far has had its answer read.
    void Settle() {
        // The result is not checked here. The frames that follow give the board time to turn a
        // finished reply into rows.
        RunUntil([] { return Engine::WebRequests::InFlight() == 0; });
        for (int frame = 0; frame < 3; ++frame) Engine::World::Get().Frame();
    }
    // Reads the names from the rows' labels, in row order, so it sees what is displayed and not
    // what was received.
    std::vector<std::string> Players() {
        std::vector<std::string> names;
        for (auto& row : board->Rows())
            names.push_back(row->GetObject().Find("Player")->GetComponent<Engine::Label>()->Text());
        return names;
    }
    bool EmptyShown() { return board->GetObject().Find("Panel/List/Empty")->ActiveSelf(); }
    const std::string& ShownText(const char* path) {
        return board->GetObject().Find(path)->GetComponent<Engine::Label>()->Text();
    }
};

// The kills reply is held back while the time reply goes straight out, so the older fetch answers
// last. Its rows must not replace the newer ones.
TEST_F(LeaderboardTest, OnlyTheNewestFetchIsShownAndAReplyWithoutEntriesEmptiesTheBoard) {
    std::string kills = Board({"slow", "stale", "old"});
    Script([&](const ReceivedRequest& request) {
        if (request.path.find("/kills/") != std::string::npos)
            return Reply{.status = 200, .body = kills, .hold = true};
        if (request.path.find("/time/") != std::string::npos) return Reply{200, Board({"<b>Ash</b>"})};
        return Reply{200, Board({"mira", "tomas"})};
    });
    Open();
    Settle();
    EXPECT_EQ(Players(), (std::vector<std::string>{"mira", "tomas"}));
    auto requests = server.Received();
    ASSERT_EQ(requests.size(), 3u) << "both pickers and the opening each fetch once";
    EXPECT_EQ(requests.back().Header("Authorization"), "<absent>");
    // Goes through sys_days so that the extra day rolls over month and year ends: 31 January plus
    // one day gives 1 February.
    std::string to = DateSelecter::Text(
        DateSelecter::Date(std::chrono::sys_days(DateSelecter::Today()) + std::chrono::days(1)));
    EXPECT_TRUE(requests.back().path.starts_with("/highscores/" + std::string(GameId) + "/score/0.2.0/"));
    // One matching request is enough, because the opening sends several and the range may still be
    // incomplete in the first of them.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [&](auto& request) {
        return request.path.ends_with("/" + to);
    })) << "the pickers' range reaches tomorrow";

    board->SetSearchType(1);  // held
    board->SetSearchType(2);
    Settle();
    EXPECT_EQ(Players(), std::vector<std::string>{"<b>Ash</b>"});
    EXPECT_TRUE(board->Rows()[0]->GetObject().Find("Player")->GetComponent<Engine::Label>()->Literal());
    server.Release();
    Settle();
    EXPECT_EQ(Players(), std::vector<std::string>{"<b>Ash</b>"}) << "an older fetch's late reply is dropped";
    EXPECT_EQ(ShownText("Panel/Ranked/Type"), "time");

    // The rows run in order on one board and build on each other: the unreadable reply expects
    // "mira" because the row before put her there. "null" and "{}" are readable replies without
    // entries, so they clear the board.
    struct Case {
        const char* reply;
        std::vector<std::string> players;
    } cases[] = {
        {R"({"highscores":[]})", {}},
        {R"({"highscores":[{"userName":"mira","score":5}]})", {"mira"}},
        {"The board cannot be read today.", {"mira"}},  // an unreadable reply keeps the rows
        {"null", {}},
        {"{}", {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The script is given its own copy of the text, so it does not depend on the loop's
        // variables.
        std::string reply = c.reply;
        Script([reply](const ReceivedRequest&) { return Reply{200, reply}; });
        board->GetHighscores();
        Settle();
        EXPECT_EQ(Players(), c.players);
        EXPECT_EQ(EmptyShown(), c.players.empty());
        // The container's height follows the row count, and an empty board shrinks it to 0.
        EXPECT_EQ(
            board->GetObject().Find("Panel/List/Rows")->GetComponent<Engine::RectTransform>()->SizeDelta().y,
            HighscoreTable::RowHeight * float(c.players.size()));
    }
}

// Covers the two kinds of stepping: versions go round in a circle, while dates stop at a limit.
TEST_F(LeaderboardTest, VersionsWrapAroundAndPickersNeverGoPastTomorrow) {
    Open();
    Settle();
    EXPECT_EQ(ShownText("Panel/Version/Value"), "v0.2.0") << "the newest version first";
    // The last of two versions is showing, so a step forward wraps to the first and a step back
    // wraps to the last again.
    board->OnNextVersion(1);
    EXPECT_EQ(ShownText("Panel/Version/Value"), "v0.1.0");
    board->OnNextVersion(-1);
    EXPECT_EQ(ShownText("Panel/Version/Value"), "v0.2.0");
    // Two steps back through two versions make a full circle.
    board->OnNextVersion(-1);
    board->OnNextVersion(-1);
    EXPECT_EQ(ShownText("Panel/Version/Value"), "v0.2.0");
    Settle();

    using namespace std::chrono;
    auto* to = board->GetObject().Find("Panel/To")->GetComponent<DateSelecter>();
    year_month_day tomorrow(sys_days(DateSelecter::Today()) + days(1));
    // The picker already stands on tomorrow after opening, so a further day forward must change
    // nothing.
    to->OnChangeDay(true);
    EXPECT_EQ(to->Time(), tomorrow);
    EXPECT_EQ(board->ToDate, DateSelecter::Text(tomorrow));
    to->SetTime(2023y / January / 31d);
    to->OnChangeMonth(true);
    EXPECT_EQ(to->Time(), 2023y / February / 28d) << "a month step keeps to the month's last day";
    // From 28 February 2023, a year back gives 28 February 2022 and a day back gives the 27th.
    to->OnChangeYear(false);
    to->OnChangeDay(false);
    EXPECT_EQ(board->ToDate, "2022-2-27") << "no leading zeros";
    Settle();
    auto requests = server.Received();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](auto& request) { return request.path.ends_with("/2022-2-27"); }));
}

}  // namespace
