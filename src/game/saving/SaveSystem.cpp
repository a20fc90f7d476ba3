/*
 * Reads, creates and uploads cloud slots as coroutines over static state, and converts inventories
 * to saved entries and back. LoadFromCloud or CreateSave must first fill a slot's text, record and
 * owner together; Save then replaces the text and starts Upload, which posts to the record's own
 * id. Since the session can change while a request is awaited, replies are checked against the
 * user and the reset count taken before sending. ResetSaveSystem raises that count, which makes
 * older coroutines leave the shared state alone.
 */
#include "game/saving/SaveSystem.h"

#include <fmt/format.h>

#include "account/kestrane/Transport.h"
#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "game/inventory/Inventory.h"

namespace Morvanthel {

namespace {

constexpr const char* LoadLabel = "LOAD SAVE ERROR!! ";
constexpr const char* CreateLabel = "CREATE SAVE ERROR!! ";
constexpr const char* UploadLabel = "UPLOAD SAVE ERROR!! ";
constexpr long NotFound = 404;

using Kestrane::RequestPath;
using Kestrane::Transport;

// Game "g1", user "u7" and slot 0 are joined in the order savedata/, g1, /, u7, /, 0.
RequestPath SlotPath(const std::string& gameId, const std::string& userId, int slot) {
    RequestPath path("savedata/");
    path.Value(gameId).Fixed("/").Value(userId).Fixed("/").Value(slot);
    return path;
}

bool IsNone(const std::string& body) { return Transport::IsBlank(body) || body == "null"; }

// Looks no further than the first character that is not white space: "  {" passes, while "[1]",
// "null" and blank text do not. The npos test must come first, as it guards the index.
bool LooksLikeObject(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{';
}

bool ValidSlot(int slot) { return slot >= 0 && slot < SaveSystem::SlotCount; }

}  // namespace

// An empty result stands for no client or no account data. A caller that has seen a non-empty user
// may therefore use _api without a null check of its own.
std::string SaveSystem::SessionUser() {
    if (!_api || !_api->AccountData()) return {};
    return _api->AccountData()->user._id;
}

Engine::Task<SaveSystem::LoadResult> SaveSystem::LoadFromCloud(int slot) {
    Engine::Log::Info("Starting Load...");
    if (!ValidSlot(slot)) {
        Engine::Log::Error(fmt::format("{}there is no slot {}", LoadLabel, slot));
        co_return LoadResult::Failed;
    }
    // The slot becomes current and is emptied before anything can fail, so after a failed read
    // Save finds no record here and sends nothing.
    _currentSlot = slot;
    _saveSlots[size_t(slot)].clear();
    _savedatas[size_t(slot)].reset();
    _owners[size_t(slot)].clear();
    std::string user = SessionUser();
    if (user.empty()) {
        Engine::Log::Error(fmt::format("{}nobody is signed in; nothing was sent", LoadLabel));
        co_return LoadResult::Failed;
    }
    // Comparing the user alone would miss a sign-out followed by a sign-in of the same user; the
    // count shows that a reset ran in between.
    unsigned resets = _resets;
    auto response = co_await Transport::Get(SlotPath(_currentlySetId, user, slot), _api->Token());
    if (resets != _resets || SessionUser() != user) {
        Engine::Log::Info("A save slot came after its session ended and is dropped");
        co_return LoadResult::Failed;
    }
    // A 404 and a successful but blank or "null" reply both mean there is no record. A blank reply
    // with status 500 falls through to Failed, so a server fault is not taken for a missing save.
    if (response.status == NotFound || (Transport::Succeeded(response) && IsNone(response.body)))
        co_return LoadResult::Missing;
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(LoadLabel, response));
        co_return LoadResult::Failed;
    }
    Kestrane::Savedata record;
    if (auto error = Engine::FromJson(response.body, record)) {
        Engine::Log::Error(fmt::format("{}the reply cannot be read: {}", LoadLabel, *error));
        co_return LoadResult::Failed;
    }
    // A record without text holds no progress, so a fresh one loses nothing.
    if (Transport::IsBlank(record.savejson)) co_return LoadResult::Missing;
    // Text that is present but not an object counts as Failed, not Missing, so the caller does not
    // create a fresh record in its place.
    if (!LooksLikeObject(record.savejson)) {
        Engine::Log::Error(fmt::format("{}the stored text is no JSON object", LoadLabel));
        co_return LoadResult::Failed;
    }
    Engine::Log::Info("Full save: " + Engine::ToJson(record));
    // The text is copied out before the next line moves the record away.
    _saveSlots[size_t(slot)] = record.savejson;
    _savedatas[size_t(slot)] = std::move(record);
    _owners[size_t(slot)] = user;
    Engine::Log::Info("Game Loaded!");
    co_return LoadResult::Loaded;
}

Engine::Task<bool> SaveSystem::CreateSave(int slot, std::string json) {
    Engine::Log::Info("Starting savefile creation...");
    if (!ValidSlot(slot)) co_return false;
    _currentSlot = slot;
    std::string user = SessionUser();
    if (user.empty()) {
        Engine::Log::Error(fmt::format("{}nobody is signed in; nothing was sent", CreateLabel));
        co_return false;
    }
    unsigned resets = _resets;
    auto response =
        co_await Transport::Post(SlotPath(_currentlySetId, user, slot),
                                 Engine::ToJson(Kestrane::Savejson(std::move(json))), false, _api->Token());
    if (resets != _resets || SessionUser() != user) {
        Engine::Log::Info("A created save slot came after its session ended and is dropped");
        co_return false;
    }
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(CreateLabel, response));
        co_return false;
    }
    Kestrane::Savedata record;
    // The cache is filled from the server's reply, not from the text that was sent, so a reply
    // without an object in it counts as a failure even when the status was good.
    if (auto error = Engine::FromJson(response.body, record); error || !LooksLikeObject(record.savejson)) {
        Engine::Log::Error(fmt::format("{}the reply holds no saved record", CreateLabel));
        co_return false;
    }
    _saveSlots[size_t(slot)] = record.savejson;
    _savedatas[size_t(slot)] = std::move(record);
    _owners[size_t(slot)] = user;
    Engine::Log::Info("Game Created!");
    co_return true;
}

// The text is kept locally in every case, but it goes to the server only if the slot has a record
// that belongs to the user signed in now.
void SaveSystem::Save(std::string json) {
    Engine::Log::Info("Starting save...");
    auto slot = size_t(_currentSlot);
    _saveSlots[slot] = json;
    // The test for an empty owner matters when nobody is signed in, because an empty owner would
    // otherwise equal the empty session user.
    if (!_savedatas[slot] || _owners[slot].empty() || _owners[slot] != SessionUser()) {
        Engine::Log::Warning(fmt::format(
            "{}no record of the signed-in user was read for this slot; nothing is sent", UploadLabel));
        return;
    }
    _savedatas[slot]->savejson = std::move(json);
    // One upload runs at a time. If B and C are saved while A is in flight, both set _pending, and
    // the running loop then sends C alone, since C has replaced B in the record.
    if (_uploading) {
        _pending = true;
    } else {
        // Set before the upload begins, so that an Upload which ends at once can clear it and the
        // flag does not stay on.
        _uploading = true;
        Engine::Tasks::Adopt(Upload());
    }
    Engine::Log::Info("Game Saved!");
}

Engine::Task<void> SaveSystem::Upload() {
    unsigned resets = _resets;
    do {
        // Cleared before the record is read: a Save during the wait below sets it again and brings
        // one more round.
        _pending = false;
        auto slot = size_t(_currentSlot);
        if (!_savedatas[slot] || _owners[slot] != SessionUser()) break;
        // A copy, because Save may change the cached record, or a reset may drop it, while the
        // request is awaited.
        Kestrane::Savedata record = *_savedatas[slot];
        auto response = co_await Transport::Post(RequestPath("savedata/").Value(record._id),
                                                 Engine::ToJson(Kestrane::Savejson(record.savejson)), true,
                                                 _api->Token());
        if (!Transport::Succeeded(response))
            Engine::Log::Warning(Transport::ErrorLine(UploadLabel, response));
    } while (_pending && resets == _resets);
    // After a reset the flag may already belong to a newer upload, so an older one must not clear
    // it.
    if (resets == _resets) _uploading = false;
}

void SaveSystem::ResetSaveSystem() {
    Engine::Log::Info("Resetting savesystem!");
    for (auto& text : _saveSlots) text.clear();
    for (auto& record : _savedatas) record.reset();
    for (auto& owner : _owners) owner.clear();
    _currentSlot = 0;
    _uploading = false;
    _pending = false;
    // Coroutines still waiting compare this count with the one they took at their start and stop
    // when it differs.
    ++_resets;
}

std::optional<std::vector<Halvo::Saving::ItemSaveSlots>> SaveSystem::GetInventorySave(
    const Halvo::Inventory::Inventory* inventory) {
    // No list is reported as nullopt, apart from a list whose slots are all empty, which gives an
    // empty vector.
    if (!inventory || !inventory->Slots()) return std::nullopt;
    std::vector<Halvo::Saving::ItemSaveSlots> saved;
    for (auto& slot : *inventory->Slots())
        if (slot.Item()) saved.push_back({slot.Item()->GetFullIDString(), slot.Quantity()});
    return saved;
}

std::vector<Halvo::Inventory::InventorySlot> SaveSystem::LoadInventorySlots(
    const std::vector<Halvo::Saving::ItemSaveSlots>& saved, const ID::IdGroup* catalogue,
    std::vector<Halvo::Saving::ItemSaveSlots>* unknown) {
    std::vector<Halvo::Inventory::InventorySlot> slots;
    for (auto& entry : saved) {
        std::shared_ptr<Halvo::Inventory::InventoryItem> item;
        if (catalogue) item = catalogue->GetObjectAs<Halvo::Inventory::InventoryItem>(entry._id);
        // Entries "a", "x", "b" with no item for "x" give two stacks, a and b, and put "x" in
        // `unknown`. Without a catalogue every entry counts as unknown.
        if (item)
            slots.emplace_back(std::move(item), entry._quantity);
        else if (unknown)
            unknown->push_back(entry);
    }
    return slots;
}

}  // namespace Morvanthel
