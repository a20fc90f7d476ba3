/*
 * Serves the social side of the account service: follows, loved collections, user search, profile
 * edits and client feedback. Handlers that change a user's data first call Accounts::RequireOwner
 * for the id in the path, then validate, write, and answer with the fresh list or record read back
 * from the database. Lists of users are made in two steps, a statement that yields ids in the
 * wanted order and Accounts::Records, which receives those ids.
 */
#include "services/Accounts.h"
#include "services/Database.h"
#include "services/Routes.h"
#include "services/Rules.h"

namespace Services {

namespace {

// The text limits below that are compared here through size() count bytes, not characters, so
// accented letters use up more than one.
constexpr size_t MaxListReply = 100;
constexpr size_t MaxSearchReply = 20;
constexpr size_t MaxSearch = 64;
constexpr size_t MaxBio = 500;
constexpr size_t MaxDisplayName = 32;
constexpr size_t MaxLinks = 5;
constexpr size_t MaxLink = 200;
constexpr size_t MaxPfpHash = 128;
constexpr size_t MaxFeedbackTitle = 120;
constexpr size_t MaxFeedbackText = 4000;
constexpr std::int64_t MaxRating = 1000;
constexpr double MaxCoordinate = 1e7;

// Takes over the statement and steps it to the end, reading the id from column 0. The order of the
// rows is kept, and no rows give an empty vector.
std::vector<std::string> Ids(Statement&& statement) {
    std::vector<std::string> ids;
    while (statement.Step()) ids.push_back(statement.Text(0));
    return ids;
}

void RequireUser(Context& context, const std::string& id) {
    // The form of the id is tested first, so a malformed one is refused without a database query.
    // Both cases give the same reply.
    if (!Rules::IsId(id) || !Accounts::Exists(context.db, id))
        throw Refusal(Status::NotFound, "There is no such user.");
}

// People this user follows, the earliest follow first. Follows made in the same second are ordered
// by id, so the list and its cut at 100 stay the same between calls.
Json Following(Context& context, const std::string& id) {
    auto statement = context.db.Prepare(
        "SELECT follow_id FROM following WHERE user_id = ?1 ORDER BY since, follow_id LIMIT ?2");
    statement.Bind(1, id).Bind(2, static_cast<std::int64_t>(MaxListReply));
    return Accounts::Records(context.db, Ids(std::move(statement)));
}

// The mirror of Following: the same table searched by follow_id, returning those who follow this
// user.
Json Followers(Context& context, const std::string& id) {
    auto statement = context.db.Prepare(
        "SELECT user_id FROM following WHERE follow_id = ?1 ORDER BY since, user_id LIMIT ?2");
    statement.Bind(1, id).Bind(2, static_cast<std::int64_t>(MaxListReply));
    return Accounts::Records(context.db, Ids(std::move(statement)));
}

Json Loved(Context& context, const std::string& id) {
    Json names = Json::array();
    auto statement = context.db.Prepare(
        "SELECT name FROM loved_collections WHERE user_id = ?1 ORDER BY since, name LIMIT ?2");
    statement.Bind(1, id).Bind(2, static_cast<std::int64_t>(MaxListReply));
    while (statement.Step()) names.push_back(statement.Text(0));
    return names;
}

// The path gives the follower first and the followed user second. Ownership is checked before the
// other id is looked up, so a caller without the right to act is turned away first.
Reply Follow(Context& context, const Call& call) {
    const std::string& me = call.params[0];
    const std::string& other = call.params[1];
    Accounts::RequireOwner(context, call, me);
    RequireUser(context, other);
    if (other == me) throw Refusal(Status::BadRequest, "You cannot follow yourself.");
    // The pair is the table's primary key, so following someone twice changes nothing and keeps
    // the first time, and with it the place in the list. The reply is the same either way.
    context.db.Prepare("INSERT OR IGNORE INTO following (user_id, follow_id, since) VALUES (?1, ?2, ?3)")
        .Bind(1, me)
        .Bind(2, other)
        .Bind(3, Context::Now())
        .Run();
    return JsonReply(Following(context, me));
}

// Only the form of the name is checked, as no table of collections exists to look it up in. A
// repeated call keeps the first entry, as in Follow.
Reply LoveCollection(Context& context, const Call& call) {
    const std::string& me = call.params[0];
    const std::string& name = call.params[1];
    Accounts::RequireOwner(context, call, me);
    if (!Rules::IsPlainName(name, Rules::MaxName))
        throw Refusal(Status::BadRequest, "That collection name does not look right.");
    context.db.Prepare("INSERT OR IGNORE INTO loved_collections (user_id, name, since) VALUES (?1, ?2, ?3)")
        .Bind(1, me)
        .Bind(2, name)
        .Bind(3, Context::Now())
        .Run();
    return JsonReply(Loved(context, me));
}

// Builds a "contains" pattern in which the user's own wildcards are plain characters: 50%_a
// becomes %50\%\_a%. An empty text gives %%, which matches every name. The backslash works only
// together with the ESCAPE clause in Search, so the two must change together.
std::string LikePattern(const std::string& text) {
    std::string pattern = "%";
    for (char c : text) {
        // The backslash itself needs escaping too; otherwise one typed by the user would act on
        // the character after it.
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

Reply Search(Context& context, const Call& call) {
    const std::string& text = call.params[0];
    if (text.size() > MaxSearch) throw Refusal(Status::BadRequest, "The search text is too long.");
    // ?1 appears twice but is bound once, so both names are searched with the same pattern.
    // SQLite's LIKE ignores case for ASCII letters only, by default.
    auto statement = context.db.Prepare(
        "SELECT id FROM users WHERE user_name LIKE ?1 ESCAPE '\\' OR display_name LIKE ?1 ESCAPE '\\' "
        "ORDER BY user_name LIMIT ?2");
    statement.Bind(1, LikePattern(text)).Bind(2, static_cast<std::int64_t>(MaxSearchReply));
    return JsonReply(Accounts::Records(context.db, Ids(std::move(statement))));
}

// Stores which chain the picture is on and its hash, the latter in picture_path, and sets use_pfp
// in the same statement so that the three columns cannot disagree.
Reply SetPfp(Context& context, const Call& call) {
    const std::string& me = call.params[0];
    Accounts::RequireOwner(context, call, me);
    Json body = call.Object();
    std::string chain = TextField(body, "chain", Rules::MaxName);
    std::string hash = TextField(body, "hash", MaxPfpHash);
    if (!Rules::IsPlainName(chain, Rules::MaxName) || !Rules::IsPlainName(hash, MaxPfpHash))
        throw Refusal(Status::BadRequest, "That picture cannot be used.");
    context.db.Prepare("UPDATE users SET pfp_chain = ?2, picture_path = ?3, use_pfp = 1 WHERE id = ?1")
        .Bind(1, me)
        .Bind(2, chain)
        .Bind(3, hash)
        .Run();
    return JsonReply(Accounts::OwnRecord(context.db, me));
}

// Replaces bio, display name and links together; there is no partial update, so a client has to
// send the values it wants to keep.
Reply SetProfile(Context& context, const Call& call) {
    const std::string& me = call.params[0];
    Accounts::RequireOwner(context, call, me);
    Json body = call.Object();
    std::string bio = TextField(body, "bio", MaxBio, false);
    std::string displayName = TextField(body, "displayName", MaxDisplayName, false);
    Json links = Json::array();
    // Missing or null links are treated as an empty list, which clears those stored before.
    if (auto found = body.find("links"); found != body.end() && !found->is_null()) {
        if (!found->is_array() || found->size() > MaxLinks)
            throw Refusal(Status::BadRequest, "A profile holds at most five links.");
        for (const auto& link : *found) {
            // The type test must stay first, because get_ref throws its own exception on a value
            // that is not a string, and the client would get a server error in place of this
            // refusal. Only type and length are checked, not whether the text is a URL.
            if (!link.is_string() || link.get_ref<const std::string&>().size() > MaxLink)
                throw Refusal(Status::BadRequest, "A link is too long.");
            links.push_back(link);
        }
    }
    // The links are stored as JSON text in one column, matching its default of '[]'.
    context.db.Prepare("UPDATE users SET bio = ?2, display_name = ?3, links = ?4 WHERE id = ?1")
        .Bind(1, me)
        .Bind(2, bio)
        .Bind(3, displayName)
        .Bind(4, links.dump())
        .Run();
    return JsonReply(Accounts::OwnRecord(context.db, me));
}

// Copies the named fields into a new object, so extra fields in the body are dropped and the
// stored record has a known shape. The rating may run from -1000 to 1000. No account id is saved
// with it.
Reply PostClientFeedback(Context& context, const Call& call) {
    Json body = call.Object();
    Json record;
    record["gameId"] = TextField(body, "gameId", Rules::MaxName, false);
    record["title"] = TextField(body, "title", MaxFeedbackTitle, false);
    record["feedbackType"] = TextField(body, "feedbackType", Rules::MaxName, false);
    record["description"] = TextField(body, "description", MaxFeedbackText, false);
    record["rating"] = IntField(body, "rating", -MaxRating, MaxRating);
    record["coordinateX"] = NumberField(body, "coordinateX", MaxCoordinate);
    record["coordinateY"] = NumberField(body, "coordinateY", MaxCoordinate);
    record["coordinateZ"] = NumberField(body, "coordinateZ", MaxCoordinate);
    record["area"] = TextField(body, "area", Rules::MaxName, false);
    context.db.Prepare("INSERT INTO client_feedback (record, posted) VALUES (?1, ?2)")
        .Bind(1, record.dump())
        .Bind(2, Context::Now())
        .Run();
    return SentenceReply(Status::Created, "Thank you for your feedback.");
}

// Newest first, by row id. The stored text is parsed again so that the reply holds objects and not
// quoted strings.
Reply ClientFeedbacks(Context& context) {
    Json list = Json::array();
    auto statement = context.db.Prepare("SELECT record FROM client_feedback ORDER BY id DESC LIMIT ?1");
    statement.Bind(1, static_cast<std::int64_t>(MaxListReply));
    while (statement.Step()) list.push_back(Json::parse(statement.Text(0)));
    return JsonReply(list);
}

// The 100 oldest accounts, with the id settling equal creation times.
Reply Users(Context& context) {
    auto statement = context.db.Prepare("SELECT id FROM users ORDER BY created, id LIMIT ?1");
    statement.Bind(1, static_cast<std::int64_t>(MaxListReply));
    return JsonReply(Accounts::Records(context.db, Ids(std::move(statement))));
}

}  // namespace

void AddSocialRoutes(Router& router, Context& context) {
    Context* c = &context;
    router.Add("GET", "users/s/:", [c](const Call& call) { return Search(*c, call); });
    // The three list routes check the user first, so an unknown id gives a not-found reply and not
    // an empty list.
    router.Add("GET", "users/:/following", [c](const Call& call) {
        RequireUser(*c, call.params[0]);
        return JsonReply(Following(*c, call.params[0]));
    });
    router.Add("GET", "users/:/followers", [c](const Call& call) {
        RequireUser(*c, call.params[0]);
        return JsonReply(Followers(*c, call.params[0]));
    });
    router.Add("GET", "users/:/lovedWaxCollections", [c](const Call& call) {
        RequireUser(*c, call.params[0]);
        return JsonReply(Loved(*c, call.params[0]));
    });
    router.Add("PATCH",
               "users/:/loveWaxCollection/:", [c](const Call& call) { return LoveCollection(*c, call); });
    // PATCH users/:/loveWaxCollection/: has one segment more, so a path cannot fit both patterns.
    router.Add("PATCH", "users/:/:", [c](const Call& call) { return Follow(*c, call); });
    router.Add("POST", "users/:/setPfp", [c](const Call& call) { return SetPfp(*c, call); });
    router.Add("POST", "users/:/setProfile", [c](const Call& call) { return SetProfile(*c, call); });
    router.Add("POST", "client/feedbacks", [c](const Call& call) { return PostClientFeedback(*c, call); });
    router.Add("GET", "client/feedbacks", [c](const Call&) { return ClientFeedbacks(*c); });
    router.Add("GET", "Users", [c](const Call&) { return Users(*c); });
}

}  // namespace Services
