/*
 * Serves a journal of short messages with positions and takes in feedback. The POST handlers store
 * size-limited fields with the time of posting, and GetJournal returns one random message out of
 * the newest. The two Add functions register the paths separately.
 */
#include "services/Database.h"
#include "services/Context.h"
#include "services/Http.h"
#include "services/Routes.h"

namespace Services {

namespace {

constexpr size_t MaxJournalTitle = 64;
constexpr size_t MaxJournalMessage = 280;
constexpr double MaxPosition = 1e6;
constexpr std::int64_t JournalPool = 100;  ///< A fetch picks among this many of the newest messages.
constexpr size_t MaxFeedbackTitle = 200;
constexpr size_t MaxFeedbackText = 4000;

// The inner query takes the newest rows by id and the outer one picks among them at random. With
// ids 1 to 250 in use, one of 151 to 250 comes back; an empty journal answers with JSON null.
Reply GetJournal(Context& context) {
    auto row = context.db.Prepare(
        "SELECT title, message, pos_x, pos_y FROM (SELECT * FROM journal ORDER BY id DESC LIMIT ?1) "
        "ORDER BY random() LIMIT 1");
    row.Bind(1, JournalPool);
    if (!row.Step()) return JsonReply(nullptr);
    Json message;
    message["title"] = row.Text(0);
    message["message"] = row.Text(1);
    message["posX"] = row.Real(2);
    message["posY"] = row.Real(3);
    return JsonReply(message);
}

// The fields are read while the statement is being bound, so if reading one throws, Run is not
// reached and no row is written.
Reply PostJournal(Context& context, const Call& call) {
    Json body = call.Object();
    context.db.Prepare("INSERT INTO journal (title, message, pos_x, pos_y, posted) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, TextField(body, "title", MaxJournalTitle))
        .Bind(2, TextField(body, "message", MaxJournalMessage))
        .Bind(3, NumberField(body, "posX", MaxPosition))
        .Bind(4, NumberField(body, "posY", MaxPosition))
        .Bind(5, Context::Now())
        .Run();
    return SentenceReply(Status::Created, "Your words are written in the journal.");
}

// No session is asked for, and the row holds nothing that names the sender.
Reply PostFeedback(Context& context, const Call& call) {
    Json body = call.Object();
    context.db.Prepare("INSERT INTO feedback (title, feedback, posted) VALUES (?1, ?2, ?3)")
        .Bind(1, TextField(body, "title", MaxFeedbackTitle))
        .Bind(2, TextField(body, "feedback", MaxFeedbackText))
        .Bind(3, Context::Now())
        .Run();
    return SentenceReply(Status::Created, "Thank you for your feedback.");
}

}  // namespace

// The lambdas keep a pointer to the context, which must outlive their use by the router.
void AddJournalRoutes(Router& router, Context& context) {
    Context* c = &context;
    router.Add("GET", "morvanthel/journalMessage", [c](const Call&) { return GetJournal(*c); });
    router.Add("POST", "morvanthel/journalMessage", [c](const Call& call) { return PostJournal(*c, call); });
}

void AddFeedbackRoutes(Router& router, Context& context) {
    Context* c = &context;
    router.Add("POST", "user/feedback", [c](const Call& call) { return PostFeedback(*c, call); });
}

}  // namespace Services
