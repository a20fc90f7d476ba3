/*
 * Serves the highscore board and takes new scores. A GET picks one of three prepared sort orders,
 * turns its two dates into padded text and returns the matching rows joined with the current user
 * names; a POST checks the signed-in account, validates the body and inserts one row stamped with
 * the present UTC day. Both sides meet in the day column, which must keep the YYYY-MM-DD form
 * because the board compares it as text.
 */
#include "services/Accounts.h"
#include "services/Database.h"
#include "services/Routes.h"
#include "services/Rules.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <climits>
#include <ctime>

namespace Services {

namespace {

// Typed as std::int64_t because it is bound straight into the LIMIT parameter.
constexpr std::int64_t MaxBoardReply = 100;
constexpr size_t MaxVersion = 32;
constexpr size_t MaxDetail = 200;
constexpr std::int64_t MaxMultiplierPercent = 100000;

// Pairs the word used in the request path with the full statement that sorts by that column.
struct ScoreType {
    const char* name;
    const char* query;
};

// The score type picks one of these fixed statements; it is never spliced into SQL.
#define BOARD_QUERY(column)                                                                                        \
    "SELECT h.game_id, h.user_id, u.user_name, h.score, h.kills, h.time, h.detail, h.version, "                   \
    "h.multiplier_percent FROM highscores h JOIN users u ON u.id = h.user_id "                                     \
    "WHERE h.game_id = ?1 AND h.version = ?2 AND h.day >= ?3 AND h.day <= ?4 ORDER BY h." column " DESC, h.id " \
    "LIMIT ?5"
// The macro joins string literals at compile time, so the column name is fixed in each statement.
// Equal values fall back to the row id, which puts the earlier post first.
constexpr std::array<ScoreType, 3> ScoreTypes{{
    {"score", BOARD_QUERY("score")},
    {"kills", BOARD_QUERY("kills")},
    {"time", BOARD_QUERY("time")},
}};
#undef BOARD_QUERY

/// "2023-9-5" or "2023-09-05" as "2023-09-05"; empty when the text is no calendar date.
std::string CanonicalDate(const std::string& text) {
    int parts[3] = {0, 0, 0};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        auto [next, error] = std::from_chars(at, end, parts[i]);
        // At most four characters per part. from_chars accepts neither leading spaces nor a plus
        // sign, and reports an error when no digits follow, so "2023--" and an empty text both end
        // here.
        if (error != std::errc() || next == at || next - at > 4) return {};
        at = next;
        if (i < 2) {
            if (at == end || *at != '-') return {};
            ++at;
        }
    }
    // Text left over after the third number is refused, so "2023-09-05x" fails although its three
    // numbers parse.
    if (at != end || parts[0] < 1 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return {};
    // The padding is what makes text comparison follow the calendar: unpadded, "2023-9-5" would
    // sort after "2023-10-01".
    return fmt::format("{:04}-{:02}-{:02}", parts[0], parts[1], parts[2]);
}

// The day is taken in UTC, so the server's time zone does not decide which day a score belongs to.
// tm_year counts from 1900 and tm_mon from 0: 123, 8 and 5 become "2023-09-05".
std::string Today() {
    std::time_t now = static_cast<std::time_t>(Context::Now());
    std::tm day{};
    gmtime_r(&now, &day);
    return fmt::format("{:04}-{:02}-{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

// The path parameters are, in order, game id, sort word, version, first day and last day. Both
// days are included in the range; when the first is later than the last, no row matches.
Reply Board(Context& context, const Call& call) {
    const auto& p = call.params;
    const ScoreType* type = nullptr;
    for (const auto& candidate : ScoreTypes)
        if (p[1] == candidate.name) type = &candidate;
    if (!type) throw Refusal(Status::BadRequest, "The board can be sorted by score, kills or time.");
    std::string from = CanonicalDate(p[3]);
    std::string to = CanonicalDate(p[4]);
    if (from.empty() || to.empty()) throw Refusal(Status::BadRequest, "Those dates are not valid.");
    auto row = context.db.Prepare(type->query);
    row.Bind(1, p[0]).Bind(2, p[2]).Bind(3, from).Bind(4, to).Bind(5, MaxBoardReply);
    // Starts as an array so that a board without rows is sent as [] and not as null.
    Json entries = Json::array();
    while (row.Step()) {
        Json entry;
        entry["gameId"] = row.Text(0);
        entry["userId"] = row.Text(1);
        entry["userName"] = row.Text(2);
        entry["score"] = row.Int(3);
        entry["kills"] = row.Int(4);
        entry["time"] = row.Int(5);
        entry["detail"] = row.Text(6);
        entry["version"] = row.Text(7);
        entry["multiplierPercent"] = row.Int(8);
        entries.push_back(std::move(entry));
    }
    Json reply;
    reply["highscores"] = std::move(entries);
    return JsonReply(reply);
}

// The sign-in check comes before the body is read. Each field is evaluated while the bind chain is
// built, ahead of Run, so a field that throws leaves no row behind.
Reply Post(Context& context, const Call& call) {
    std::string signedIn = Accounts::SignedInUser(context, call);
    Json body = call.Object();
    std::string userId = TextField(body, "userId", Rules::MaxName);
    if (userId != signedIn) throw Refusal(Status::Forbidden, "A score can only be posted for your own account.");
    std::string gameId = TextField(body, "gameId", Rules::MaxName);
    std::string version = TextField(body, "version", MaxVersion);
    if (!Rules::IsPlainName(gameId, Rules::MaxName) || !Rules::IsPlainName(version, MaxVersion))
        throw Refusal(Status::BadRequest, "The game id or version is not valid.");
    // The name on the board is always the account's own; the posted one is not used.
    context.db
        .Prepare("INSERT INTO highscores (game_id, user_id, score, kills, time, detail, version, multiplier_percent, "
                 "day, posted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .Bind(1, gameId)
        .Bind(2, userId)
        .Bind(3, IntField(body, "score", 0, INT32_MAX))
        .Bind(4, IntField(body, "kills", 0, INT32_MAX))
        .Bind(5, IntField(body, "time", 0, INT32_MAX))
        .Bind(6, TextField(body, "detail", MaxDetail, false))
        .Bind(7, version)
        .Bind(8, IntField(body, "multiplierPercent", 0, MaxMultiplierPercent))
        .Bind(9, Today())
        .Bind(10, Context::Now())
        .Run();
    return SentenceReply(Status::Created, "Your score is on the board.");
}

}  // namespace

// The handlers keep a pointer to the context, so it must live as long as the router can dispatch.
void AddScoreRoutes(Router& router, Context& context) {
    Context* c = &context;
    router.Add("GET", "highscores/:/:/:/:/:", [c](const Call& call) { return Board(*c, call); });
    router.Add("POST", "highscores", [c](const Call& call) { return Post(*c, call); });
}

}  // namespace Services
