/*
 * Runs GameManager and SaveSystem against a loopback server to check how progress is loaded from a
 * user's cloud slot and uploaded back to it. A case signs in, scripts the server's replies, wakes
 * a manager, which starts the load, and runs until loading or uploading ends. It then judges both
 * the manager's SaveData and the requests the server received. The script has to be in place
 * before the manager wakes. Later tests swap the fixed replies for a small server with a memory,
 * so that what finally stays stored can be checked too.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "account/AccountFixture.h"
#include "account/kestrane/Transport.h"
#include "engine/data/Json.h"
#include "game/inventory/Inventory.h"
#include "game/run/RunLinks.h"
#include "game/saving/SaveSystem.h"
#include "game/session/GameManager.h"

using namespace Morvanthel;

namespace {

// Reads and creations both go to this path. Uploads go to RecordPath instead, whose last part is
// the _id that Record puts into its reply, so an upload is only possible once a record has come
// back.
constexpr const char* SlotPath = "/savedata/0123456789abcdef01234567/u1/0";
constexpr const char* RecordPath = "/savedata/rec-1";

/// A server record holding the given progress text.
std::string Record(const std::string& savejson) {
    // The progress is JSON text held as a string inside another JSON object, so it is encoded
    // twice here and has to be decoded twice when read back, as RecordIn does.
    Kestrane::Savedata record;
    record._id = "rec-1";
    record.userId = "u1";
    record.savejson = savejson;
    return Engine::ToJson(record);
}

// Progress(50) gives {"_corruptionPoints":50,"_inventory":{"_inventory":[]}}. The other keys of a
// save record are left out, so a load takes their defaults. The inventory text is pasted in as it
// is and must be a JSON array.
std::string Progress(int points, const std::string& inventory = "[]") {
    return R"({"_corruptionPoints":)" + std::to_string(points) + R"(,"_inventory":{"_inventory":)" +
           inventory + "}}";
}

struct CloudSaveTest : AccountTest {
    GameManager* manager = nullptr;
    size_t seenBefore = 0;  // requests of earlier cases on the one server
    // The same object goes into the manager's catalogue, so a loaded slot can be compared with it
    // by pointer.
    std::shared_ptr<Halvo::Inventory::InventoryItem> herb =
        std::make_shared<Halvo::Inventory::InventoryItem>();

    // Tests with a table also call this by hand at the start of each round. SaveSystem is used
    // through static calls, so its state has to be reset here rather than ending with the fixture.
    void SetUp() override {
        AccountTest::SetUp();
        SaveSystem::ResetSaveSystem();
        seenBefore = server.Received().size();
        Engine::Settings::Set("game_id", {GameId});
        // Category 3 and number 12 become the id "030012" in saved text: two digits for the
        // category, four for the number.
        herb->SetIDObject(3, 12);
    }
    // Builds the manager as a scene would: its fields are filled inside the batch, before it
    // starts to work. The load is already under way when this returns, so the replies and the
    // server address must be set beforehand.
    void WakeManager(Kestrane::VelkariApi& api) {
        auto& world = Engine::World::Get();
        world.BeginBatch();
        manager = &world.CreateObject("GameManager").AddComponent<GameManager>();
        Set<Engine::Ref<Kestrane::VelkariApi>>("_api") = &api;
        auto catalogue = std::make_shared<ID::IdGroup>();
        ID::IdCategoryList items;
        items._groupId = 3;
        items._list = {herb};
        catalogue->_categories = {items};
        Set<std::shared_ptr<ID::IdGroup>>("_itemGroup") = catalogue;
        // A stored record brings its own points and a freshly created one brings 0, so -1 is still
        // there afterwards only if the load replaced nothing.
        Set<MorvanthelSaveData>("SaveData")._corruptionPoints = -1;  // the scene's default record
        world.EndBatch();
    }
    // Reaches a field of the manager by its registered name. The cast is unchecked, so F must be
    // exactly the field's type, the key must be registered, and the manager must already exist.
    template <class F>
    F& Set(const char* key) {
        return *static_cast<F*>(Engine::TypeRegistry::Of<GameManager>().FindField(key)->Address(manager));
    }
    // Returns this case's requests of one method, in order of arrival. Logins are left out because
    // they would otherwise be counted among the requests of the save exchange. Other paths are not
    // filtered, so a caller that cares has to look at the path itself.
    std::vector<ReceivedRequest> Sent(const std::string& method) {
        std::vector<ReceivedRequest> found;
        // One copy is taken for the whole loop, so the size and the elements belong together even
        // if another request arrives meanwhile.
        auto seen = server.Received();
        for (size_t i = seenBefore; i < seen.size(); ++i)
            if (auto& request = seen[i]; request.method == method && request.path != "/auth/login")
                found.push_back(request);
        return found;
    }
    /// The record that an upload of the cloud slot carries.
    static MorvanthelSaveData RecordIn(const ReceivedRequest& patch) {
        // Undoes both layers of encoding: first the request body, then the text inside it. The
        // checks are EXPECT and not ASSERT because a fatal assertion can only be used in a
        // function returning void.
        Kestrane::Savejson body;
        MorvanthelSaveData record;
        EXPECT_EQ(Engine::FromJson(patch.body, body), std::nullopt);
        EXPECT_EQ(Engine::FromJson(body.savejson, record), std::nullopt);
        return record;
    }
    static int PointsIn(const ReceivedRequest& patch) { return RecordIn(patch)._corruptionPoints; }
    /// Answers the slot's read with `read` and a creation with the server's copy of what came.
    void Serve(const Reply& read, const Reply& create = {}) {
        // The replies are captured by copy since the script answers requests long after this call,
        // and its temporary arguments, are gone.
        Script([read, create](const ReceivedRequest& request) {
            if (request.path == "/auth/login") return Reply{200, SessionReply()};
            if (request.method == "GET" && request.path == SlotPath) return read;
            if (request.method == "POST" && request.path == SlotPath) {
                // A default Reply means that no particular answer was asked for, and the creation
                // then succeeds. Another status, a body or the garbage flag makes it the literal
                // answer.
                if (create.status != 200 || !create.body.empty() || create.garbage) return create;
                Kestrane::Savejson sent;
                Engine::FromJson(request.body, sent);
                // Echoes the text that was sent, under the id that later uploads address.
                return Reply{200, Record(sent.savejson)};
            }
            // Uploads end up here as well, so they succeed unless a test scripts its own answers.
            return Reply{200, "{}"};
        });
    }
};

// Takes each row through one cycle: sign in, load, wait, change the points to 3, save. A slot with
// progress gives 50 points, an empty slot leads to a creation and 0 points, and both accept the
// save. A failed read or creation leaves -1, and the save must then send nothing, since it could
// overwrite progress that was never seen.
TEST_F(CloudSaveTest, EveryLoadOutcomeClearsTheWaitAndNeverReplacesProgressWithLess) {
    // Rows are filled by position. In "stored progress" the values after the two replies read: not
    // refused, no late sign-out, no creation, 50 points, and a later save that uploads.
    struct Case {
        const char* name;
        // A Reply is also filled by position: status, body, hold, cut, garbage. So {200, text,
        // true} is held back and {200, text, false, true} is cut short.
        Reply read;
        Reply create;
        bool refused = false;      // nobody listens once signed in
        bool signOutLate = false;  // the read's reply comes after a sign-out
        bool created;              // a fresh record was asked for
        int points;                // SaveData after the load; -1 the default record
        bool uploads;              // a later save reaches the server
    };
    // The held reply comes first: the server lets every held reply go once a case ends.
    const Case cases[] = {
        {"late reply", {200, Record(Progress(50)), true}, {}, false, true, false, -1, false},
        {"stored progress", {200, Record(Progress(50))}, {}, false, false, false, 50, true},
        {"null", {200, "null"}, {}, false, false, true, 0, true},
        {"blank", {200, " "}, {}, false, false, true, 0, true},
        {"404", {404, "{}"}, {}, false, false, true, 0, true},
        {"record without text", {200, Record("")}, {}, false, false, true, 0, true},
        {"500", {500, "{}"}, {}, false, false, false, -1, false},
        {"refused", {}, {}, true, false, false, -1, false},
        {"cut reply", {200, Record(Progress(50)), false, true}, {}, false, false, false, -1, false},
        {"garbage", {200, "", false, false, true}, {}, false, false, false, -1, false},
        {"reply is no record", {200, "[1,2"}, {}, false, false, false, -1, false},
        {"stored text no JSON", {200, Record("not json")}, {}, false, false, false, -1, false},
        {"creation fails", {200, "null"}, {500, "{}"}, false, false, true, -1, false},
        {"creation answers garbage",
         {200, "null"},
         {200, "", false, false, true},
         false,
         false,
         true,
         -1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp and TearDown around the whole test too, so both run one extra
        // time and have to bear being repeated.
        SetUp();
        auto& api = SignedIn();
        Serve(c.read, c.create);
        // The address changes after the sign-in and before the manager wakes, so the login
        // succeeds and the slot's read is what gets refused.
        if (c.refused) Engine::Settings::Set("account_server_url", {LoopbackServer::Refusing()});
        WakeManager(api);
        EXPECT_TRUE(manager->IsLoading);
        if (c.signOutLate) {
            // The read must have reached the server before the sign-out starts, otherwise there
            // would be no reply to come late.
            ASSERT_TRUE(RunUntil([&] { return !Sent("GET").empty(); }));
            api.StartLogout();
            // Gives the sign-out a frame to take effect before the held reply is let go.
            Engine::World::Get().Frame();
            server.Release();
        }
        ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; }));
        EXPECT_EQ(!Sent("POST").empty(), c.created);
        EXPECT_EQ(manager->SaveData._corruptionPoints, c.points);
        // The inventories are checked for each row: they have to exist with their sizes even when
        // no record could be read.
        ASSERT_TRUE(manager->FoodInventory);
        EXPECT_EQ(manager->FoodInventory->MaxSize, 1);
        EXPECT_EQ(manager->Inventory->MaxSize, 0);

        if (c.signOutLate) {  // a new sign-in, whose slot fails to read
            // With this read failing, the new session has no slot of its own. If the first
            // session's late reply had left its slot behind, the save below would show up as an
            // upload.
            Serve({500, "{}"});
            api.StartLogin("mira", "pw", false);
            ASSERT_TRUE(RunUntil([&] { return api.IsLoggedIn(); }));
            manager->LoadGame();
            ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; }));
        }
        // 3 is none of the values a load can leave here (-1, 0 or 50), so finding it in the upload
        // proves that the save carried the current record.
        manager->SaveData._corruptionPoints = 3;
        manager->SaveGame();
        // This is true at once when the save started no upload, so rows with and without an upload
        // can share the wait.
        ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
        auto patches = Sent("PATCH");
        // This has to be fatal, because the lines below index the first upload.
        ASSERT_EQ(patches.size(), c.uploads ? 1u : 0u);
        if (c.uploads) {
            EXPECT_EQ(patches[0].path, RecordPath);
            EXPECT_EQ(PointsIn(patches[0]), 3);
        }
        TearDown();
    }
}

// The upload of 51 is held by the server while 52 and 53 are saved. Only the newest waiting record
// is kept, so 53 replaces 52 and the server sees 51, then 53. Each upload is answered with a 500,
// which shows that a failed upload does not discard the one waiting behind it.
TEST_F(CloudSaveTest, OverlappingSavesSendOneAtATimeAndEndWithTheNewest) {
    auto& api = SignedIn();
    Script([](const ReceivedRequest& request) {
        if (request.method == "GET") return Reply{200, Record(Progress(50))};
        if (request.method == "PATCH") return Reply{500, "{}", true};
        return Reply{200, "{}"};
    });
    WakeManager(api);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; }));
    for (int points : {51, 52, 53}) {
        manager->SaveData._corruptionPoints = points;
        manager->SaveGame();
        // In the first round this waits until 51 is on its way, which makes the next two saves
        // overlap with it. In later rounds it passes at once.
        ASSERT_TRUE(RunUntil([&] { return !Sent("PATCH").empty(); }));
    }
    EXPECT_EQ(Sent("PATCH").size(), 1u) << "one upload in flight";
    server.Release();
    // The wait has to cover the waiting upload as well as the released one, so IsUploading must
    // not turn false between the two.
    ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
    auto patches = Sent("PATCH");
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(PointsIn(patches[0]), 51);
    EXPECT_EQ(PointsIn(patches[1]), 53);
}

// Follows two saved entries through a load, a change and a save. "030012" is the herb and gets a
// slot. "039999" names nothing in the catalogue, so it gets no slot, yet it must come back in the
// upload with its quantity of 7.
TEST_F(CloudSaveTest, EntriesNamingNoItemAreWrittenBackUnchanged) {
    auto& api = SignedIn();
    Serve({200, Record(Progress(50, R"([{"_id":"039999","_quantity":7},{"_id":"030012","_quantity":2}])"))});
    WakeManager(api);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; }));
    auto& slots = *manager->Inventory->Slots();
    ASSERT_EQ(slots.size(), 1u) << "every slot holds an item";
    EXPECT_EQ(slots[0].Item(), herb);
    // Raises the herb from 2 to 3, so the upload shows the live slots and not just the loaded text
    // sent again.
    manager->Inventory->AddItem(herb, 1);
    manager->SaveGame();
    ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
    auto patches = Sent("PATCH");
    ASSERT_EQ(patches.size(), 1u);
    // The entry without an item now follows the live one, although it was first when loaded: its
    // id and quantity are kept, its position is not.
    EXPECT_EQ(Engine::ToJson(RecordIn(patches[0])._inventory),
              R"({"_inventory":[{"_id":"030012","_quantity":3},{"_id":"039999","_quantity":7}]})");
}

// Back at the hub or the title, and on quitting: the store is written every time, the record
// only when something changed since it was loaded or sent.
TEST_F(CloudSaveTest, SavingProgressWritesTheStoreAndUploadsOnlyAChangedRecord) {
    auto& api = SignedIn();
    Serve({200, Record(Progress(50))});
    WakeManager(api);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; }));
    // Removes what earlier saves may have stored, so the text found below must have been written
    // by this SaveProgress call.
    Engine::Preferences::DeleteKey(Saving::SaveManager::PreferenceKey);
    manager->SaveProgress();
    EXPECT_NE(
        Engine::Preferences::GetString(Saving::SaveManager::PreferenceKey, "").find(R"("_isLoggedIn":true)"),
        std::string::npos)
        << "the signed-in user is in the stored file";
    ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
    EXPECT_TRUE(Sent("PATCH").empty()) << "the record as loaded is not sent back";

    // The loaded text has no such key, so the count starts at its default of 0 and the upload must
    // carry exactly 3.
    manager->SaveData._enemiesDefeated += 3;  // a run left from its pause menu
    manager->SaveProgress();
    ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
    // Nothing has changed since the upload just finished, so this call must add no second one: a
    // record that was sent counts as the new unchanged state.
    manager->SaveProgress();
    ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
    auto patches = Sent("PATCH");
    ASSERT_EQ(patches.size(), 1u);
    MorvanthelSaveData record = RecordIn(patches[0]);
    EXPECT_EQ(record._enemiesDefeated, 3);
    EXPECT_EQ(record._corruptionPoints, 50);
}

// The danger is a slot that outlives its user: a save made under the next sign-in would then go to
// the first user's record.
TEST_F(CloudSaveTest, SignOutDropsTheSlotSoAnotherUserNeverUploadsOverIt) {
    auto& api = SignedIn();
    Serve({200, Record(Progress(50))});
    WakeManager(api);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; }));
    api.StartLogout();
    // The sign-out needs a frame to reach the save system before the slot is looked at.
    Engine::World::Get().Frame();
    EXPECT_EQ(SaveSystem::CurrentSaveSlot(), "");
    Script([](const ReceivedRequest& request) {
        return request.path == "/auth/login" ? Reply{200, SessionReply("u2")} : Reply{200, "{}"};
    });
    api.StartLogin("other", "pw", false);
    // Being signed in is not enough to save. The slot is only known again after a load, and none
    // has been made for this user.
    ASSERT_TRUE(RunUntil([&] { return api.IsLoggedIn(); }));
    manager->SaveGame();  // no load for u2 yet
    ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
    EXPECT_TRUE(Sent("PATCH").empty());
}

}  // namespace

namespace {

/// How one request of the save exchange goes wrong.
enum class Fault { Refused, Status500, TimeOut, Cut, Garbage, Late };

/// A stand-in account server that keeps one user's slot as real progress, and can spoil one
/// kind of request (read, create or upload) with one fault.
struct SlotServer {
    // Guards stored and spoiled, which the test reads and changes while requests are being
    // answered. Stored, Heal and Answer take the lock themselves.
    std::mutex mutex;
    std::optional<int> stored;  ///< Points of the stored progress; none while there is no slot.
    std::string spoiled;        ///< "GET", "POST" or "PATCH".
    Fault fault = Fault::Status500;

    std::optional<int> Stored() {
        std::lock_guard lock(mutex);
        return stored;
    }
    // No request has an empty method, so from here on each request for the slot is carried out
    // normally.
    void Heal() {
        std::lock_guard lock(mutex);
        spoiled.clear();
    }
    // Logins and unrelated paths are answered before the fault is looked at, so spoiling a method
    // never touches the sign-in. Except for a late reply, a fault returns without calling Apply,
    // which leaves stored as it was.
    Reply Answer(const ReceivedRequest& request) {
        std::lock_guard lock(mutex);
        if (request.path == "/auth/login") return {200, AccountTest::SessionReply()};
        if (request.path != SlotPath && request.path != RecordPath) return {200, "{}"};
        if (request.method == spoiled) {
            switch (fault) {
                case Fault::Refused:
                    return {.drop = true};  // reads and uploads meet a closed port
                case Fault::Status500:
                    return {500, "The server is unwell."};
                case Fault::TimeOut:
                    return {.hang = true};
                case Fault::Cut:
                    // The cut text holds 1 point, a number the test expects nowhere, so using a
                    // half-received reply would show.
                    return {.status = 200, .body = Record(Progress(1)), .cut = true};
                case Fault::Garbage:
                    return {.garbage = true};
                case Fault::Late:
                    // The request is carried out at once and only its reply is held: a late upload
                    // has changed stored before the client hears of it.
                    return Apply(request, true);
            }
        }
        return Apply(request, false);
    }
    // Runs with the mutex already held by Answer and must not lock it again, as std::mutex is not
    // recursive. A GET only reads, and "null" tells the client that there is no slot. Creations
    // and uploads both replace the stored points.
    Reply Apply(const ReceivedRequest& request, bool hold) {
        if (request.method == "GET")
            return {.status = 200, .body = stored ? Record(Progress(*stored)) : "null", .hold = hold};
        Kestrane::Savejson sent;
        MorvanthelSaveData record;
        Engine::FromJson(request.body, sent);
        Engine::FromJson(sent.savejson, record);
        stored = record._corruptionPoints;
        return {.status = 200, .body = Record(sent.savejson), .hold = hold};
    }
};

}  // namespace

// Runs three kinds of request against six faults, eighteen rounds in all, each with its own
// SlotServer. A spoiled read must leave 50 stored, a spoiled creation must leave no slot, and a
// spoiled upload must leave 50 until the next save gets through. A late reply counts as a success
// in each kind.
TEST_F(CloudSaveTest, EverySaveRequestMeetingAFaultKeepsTheStoredProgressAndEndsItsWait) {
    const std::pair<const char*, Fault> faults[] = {
        {"refusal", Fault::Refused}, {"500", Fault::Status500},   {"time-out", Fault::TimeOut},
        {"cut reply", Fault::Cut},   {"garbage", Fault::Garbage}, {"late reply", Fault::Late},
    };
    // A hanging request ends only by its time-out, so the limit is lowered before any round
    // starts.
    Kestrane::Transport::ShortenTimeouts(1);
    for (std::string spoiled : {"GET", "POST", "PATCH"}) {
        for (auto [name, fault] : faults) {
            SCOPED_TRACE(spoiled + " meets a " + name);
            SetUp();
            // The rounds share one server and an earlier Release let its held replies go, so
            // holding has to be switched on again for the late rounds.
            server.HoldAgain();
            auto& api = SignedIn();
            SlotServer slots;
            // The fields are set without the lock because the script that uses them is installed
            // afterwards. The script refers to this local object, which therefore has to live
            // until the round's TearDown.
            slots.spoiled = spoiled;
            slots.fault = fault;
            // Creation is only asked for by a user without a slot; the others hold 50 points.
            if (spoiled != "POST") slots.stored = 50;
            Script([&](const ReceivedRequest& request) { return slots.Answer(request); });
            std::string reachable = server.Url();
            // Refusal is made by switching the address, which works for a read or an upload. A
            // creation directly follows a read that must succeed, leaving no moment to switch, so
            // there the server drops the connection instead.
            bool refused = fault == Fault::Refused && spoiled != "POST";
            if (refused && spoiled == "GET")
                Engine::Settings::Set("account_server_url", {LoopbackServer::Refusing()});
            WakeManager(api);
            if (fault == Fault::Late && spoiled != "PATCH") {
                // A slow reply keeps the title waiting, and then it counts.
                ASSERT_TRUE(RunUntil([&] { return !Sent(spoiled).empty(); }));
                // Thirty frames without a reply must neither end the wait nor count as a failure.
                for (int frame = 0; frame < 30; ++frame) Engine::World::Get().Frame();
                EXPECT_TRUE(manager->IsLoading);
                server.Release();
            }
            ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; })) << "the title would wait for ever";
            // With a spoiled upload the read is untouched, and a late reply still arrives, so both
            // count as loaded. For example, a 500 on GET leaves -1, a late POST gives the 0 of a
            // new record, and a 500 on PATCH leaves the 50 that was read.
            bool loaded = fault == Fault::Late || spoiled == "PATCH";
            EXPECT_EQ(manager->SaveData._corruptionPoints, !loaded ? -1 : spoiled == "POST" ? 0 : 50);

            // A run later, with more progress than the server holds.
            if (refused && spoiled == "PATCH")
                Engine::Settings::Set("account_server_url", {LoopbackServer::Refusing()});
            manager->SaveData._corruptionPoints = 60;
            manager->SaveGame();
            if (fault == Fault::Late && spoiled == "PATCH") {
                // The upload of 60 must be at the server before the points change, so that 61 is
                // really saved behind a request in flight.
                ASSERT_TRUE(RunUntil([&] { return !Sent("PATCH").empty(); }));
                manager->SaveData._corruptionPoints = 61;
                manager->SaveGame();  // goes after the one in flight
                server.Release();
            }
            ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); })) << "the upload never ended";
            // Restored before the checks, because in the refused upload round the next save has to
            // reach the server again.
            Engine::Settings::Set("account_server_url", {reachable});

            if (spoiled == "PATCH" && fault == Fault::Late) {
                EXPECT_EQ(slots.Stored(), 61) << "the newest text lands last";
            } else if (spoiled == "PATCH") {
                // A failed upload leaves the slot to the next save, which carries the newest text.
                EXPECT_EQ(slots.Stored(), 50);
                slots.Heal();
                // 60 was never stored, so the server goes straight from 50 to 62.
                manager->SaveData._corruptionPoints = 62;
                manager->SaveGame();
                ASSERT_TRUE(RunUntil([&] { return !SaveSystem::IsUploading(); }));
                EXPECT_EQ(slots.Stored(), 62);
            } else if (loaded) {
                EXPECT_EQ(slots.Stored(), 60) << "a slot that loaded late is saved to as usual";
            } else {
                // Nothing was read, so nothing is written: the stored progress stands.
                EXPECT_EQ(slots.Stored(), spoiled == "GET" ? std::optional<int>(50) : std::nullopt);
            }
            TearDown();
        }
    }
    Kestrane::Transport::ShortenTimeouts(0);
}

TEST_F(CloudSaveTest, QuittingWaitsForAnUploadInFlightOnlyAShortWhile) {
    auto& api = SignedIn();
    // Atomic because the script reads it while answering a request and the test changes it in
    // between.
    std::atomic<bool> hang = false;
    Script([&](const ReceivedRequest& request) {
        if (request.method == "GET") return Reply{200, Record(Progress(50))};
        if (request.method == "PATCH" && hang) return Reply{.hang = true};
        return Reply{200, "{}"};
    });
    WakeManager(api);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading; }));
    // SaveGame uploads although nothing has changed since the load. SaveProgress, in contrast,
    // skips an unchanged record.
    manager->SaveGame();
    ASSERT_TRUE(SaveSystem::IsUploading());
    // Called with no frames run in between, so FinishUploads has to drive the upload to its end by
    // itself.
    GameManager::FinishUploads(GameManager::QuitUploadWaitSeconds);
    EXPECT_FALSE(SaveSystem::IsUploading()) << "an answered upload is finished before quitting";
    EXPECT_EQ(Sent("PATCH").size(), 1u);

    hang = true;
    manager->SaveGame();
    auto start = std::chrono::steady_clock::now();
    GameManager::FinishUploads(0.3);
    EXPECT_TRUE(SaveSystem::IsUploading()) << "a server that never answers does not hold the quit";
    // A loose bound: the wait is asked to last 0.3 seconds and the rest is slack for a slow
    // machine. The steady clock is not affected by changes to the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(CloudSaveTest, ARunReachesTheSignedInUserAndPostsItsScoreWithTheSessionToken) {
    auto& api = SignedIn();
    WakeManager(api);
    // Hands the session over to the static RunLinks, through which a run gets the user, the game
    // id and the token.
    GameManager::ConnectRun();
    ASSERT_TRUE(RunLinks::SignedIn());
    EXPECT_EQ(RunLinks::UserId(), "u1");
    EXPECT_EQ(RunLinks::GameServerId, GameId);
    // The time of 13.9 seconds must arrive as 13, so it is cut off and not rounded.
    HighscoreEntry entry{RunLinks::GameServerId,  RunLinks::UserId(), 130, 4, 13.9f, "", "0.1.0", 100,
                         RunLinks::SessionToken()};
    RunLinks::PostHighscore(entry);
    // Other posts (the session's own) may land after the score's, so it is looked for among all.
    auto scorePost = [&]() -> std::optional<ReceivedRequest> {
        // The match is returned as a copy, since the list it was found in is a temporary.
        for (auto& request : Sent("POST"))
            if (request.path == "/highscores") return request;
        return std::nullopt;
    };
    ASSERT_TRUE(RunUntil([&] { return scorePost().has_value(); }));
    auto post = *scorePost();
    // The token given in the entry travels in this header and does not appear in the body checked
    // below.
    EXPECT_EQ(post.Header("Authorization"), std::string("Bearer ") + Token);
    EXPECT_EQ(post.body, R"({"gameId":"0123456789abcdef01234567","userId":"u1","userName":"","score":130,)"
                         R"("kills":4,"time":13,"detail":"","version":"0.1.0","multiplierPercent":100})");
    // No frame is run after this: a run must lose the user and the token as soon as the sign-out
    // starts.
    api.StartLogout();
    EXPECT_FALSE(RunLinks::SignedIn());
    EXPECT_EQ(RunLinks::SessionToken(), "");
}
