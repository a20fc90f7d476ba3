/*
 * Reads and writes save slots in the `saves` table, one record per game, user and slot. GET and
 * POST name the slot by path, which ReadSlotPath checks before the owner check and any query;
 * PATCH names an existing record by its id and compares its owner with the signed-in user. Record
 * turns a row into the JSON that all three answer with.
 */
#include "services/Accounts.h"
#include "services/Database.h"
#include "services/Routes.h"
#include "services/Rules.h"
#include "services/Secrets.h"

namespace Services {

namespace {

constexpr size_t MaxSaveText = size_t{512} * 1024;
constexpr int SlotCount = 10;

struct SlotPath {
    std::string gameId;
    std::string userId;
    std::int64_t slot = 0;
};

SlotPath ReadSlotPath(const Call& call) {
    SlotPath path{call.params[0], call.params[1], 0};
    const std::string& slot = call.params[2];
    if (!Rules::IsPlainName(path.gameId, Rules::MaxName))
        throw Refusal(Status::BadRequest, "That game id is not valid.");
    // Exactly one character from "0" to "9" is accepted, so "10" and "07" fail. The one-digit form
    // works only while SlotCount is at most 10.
    if (slot.size() != 1 || slot[0] < '0' || slot[0] >= '0' + SlotCount)
        throw Refusal(Status::BadRequest, "That save slot does not exist.");
    path.slot = slot[0] - '0';
    return path;
}

// Reads columns by position, so each SELECT passed here must list id, game_id, user_id, slot and
// savejson in that order.
Json Record(Statement& row) {
    Json record;
    record["_id"] = row.Text(0);
    record["gameId"] = row.Text(1);
    record["userId"] = row.Text(2);
    record["slot"] = row.Int(3);
    record["savejson"] = row.Text(4);
    return record;
}

std::optional<Json> Find(Context& context, const SlotPath& path) {
    auto row = context.db.Prepare(
        "SELECT id, game_id, user_id, slot, savejson FROM saves WHERE game_id = ?1 AND user_id = ?2 AND slot "
        "= ?3");
    // The statement is a named variable because Bind returns a reference and a Statement can't be
    // copied.
    row.Bind(1, path.gameId).Bind(2, path.userId).Bind(3, path.slot);
    if (!row.Step()) return std::nullopt;
    return Record(row);
}

std::string SaveText(const Call& call) { return TextField(call.Object(), "savejson", MaxSaveText); }

Reply GetSave(Context& context, const Call& call) {
    SlotPath path = ReadSlotPath(call);
    Accounts::RequireOwner(context, call, path.userId);
    auto record = Find(context, path);
    // An empty slot isn't an error: it answers 200 with the JSON value null.
    return record ? JsonReply(*record) : JsonReply(nullptr);
}

Reply PostSave(Context& context, const Call& call) {
    SlotPath path = ReadSlotPath(call);
    Accounts::RequireOwner(context, call, path.userId);
    std::string text = SaveText(call);
    // A slot that already exists is written over, so that a repeated creation never makes a second record.
    context.db
        .Prepare(
            "INSERT INTO saves (id, game_id, user_id, slot, savejson, updated) VALUES (?1, ?2, ?3, ?4, ?5, "
            "?6) "
            "ON CONFLICT (game_id, user_id, slot) DO UPDATE SET savejson = excluded.savejson, "
            "updated = excluded.updated")
        .Bind(1, Secrets::NewId())
        .Bind(2, path.gameId)
        .Bind(3, path.userId)
        .Bind(4, path.slot)
        .Bind(5, text)
        .Bind(6, Context::Now())
        .Run();
    // Read back, since the stored id may be the older one and not the one just made.
    auto saved = Find(context, path);
    if (!saved) throw Refusal(Status::NotFound, "There is no such save.");
    return JsonReply(*saved, Status::Created);
}

Reply PatchSave(Context& context, const Call& call) {
    const std::string& id = call.params[0];
    std::string signedIn = Accounts::SignedInUser(context, call);
    auto row = context.db.Prepare("SELECT id, game_id, user_id, slot, savejson FROM saves WHERE id = ?1");
    row.Bind(1, id);
    // The lookup runs only for a well-formed id; a malformed and an unknown id get the same 404.
    if (!Rules::IsId(id) || !row.Step()) throw Refusal(Status::NotFound, "There is no such save.");
    // Checked before the body is read and before anything is written.
    if (row.Text(2) != signedIn) throw Refusal(Status::Forbidden, "That record belongs to another account.");
    std::string text = SaveText(call);
    context.db.Prepare("UPDATE saves SET savejson = ?2, updated = ?3 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, text)
        .Bind(3, Context::Now())
        .Run();
    Json record = Record(row);
    // The row was fetched before the update, so the new text replaces the old one in the reply.
    record["savejson"] = text;
    return JsonReply(record);
}

}  // namespace

void AddSaveRoutes(Router& router, Context& context) {
    // Captured by the handlers, so the context must outlive the router.
    Context* c = &context;
    router.Add("GET", "savedata/:/:/:", [c](const Call& call) { return GetSave(*c, call); });
    router.Add("POST", "savedata/:/:/:", [c](const Call& call) { return PostSave(*c, call); });
    router.Add("PATCH", "savedata/:", [c](const Call& call) { return PatchSave(*c, call); });
}

}  // namespace Services
