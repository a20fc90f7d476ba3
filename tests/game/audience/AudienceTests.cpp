/*
 * Checks what chatters can do to a run: invade it, send allies and vote for skills. One test goes
 * through the real connection, from login to the end of the run; the others give commands with Say
 * and then read the manager's lists, the panel's counters and the notices. Commands act at once,
 * but notices, counters and skill grants are read after a frame has run. Several tests depend on
 * the difference between something that dies, which the HUD reports, and something merely
 * destroyed, which it does not.
 */
#include "AudienceFixture.h"

#include <set>

#include "engine/data/Assets.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Layers.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/Slider.h"
#include "game/actors/ActorData.h"
#include "game/actors/Enemy.h"
#include "game/audience/Ally.h"
#include "game/audience/Invader.h"
#include "game/audience/Vote.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/GUI.h"

namespace {

using namespace AudienceTesting;

// Turns seconds of play into a number for Frames.
constexpr int FramesPerSecond = 60;

/// The invaders of the run that are still alive, by chatter.
std::vector<Invader*> LivingInvaders(TwitchManager& manager, const std::string& user = "") {
    // Drops references whose object is gone as well as invaders that are dead but not yet removed.
    // With no user given, everyone's invaders are returned.
    std::vector<Invader*> living;
    for (auto& ref : manager.Enemies())
        if (Invader* invader = ref.Get();
            invader && invader->IsAlive() && (user.empty() || invader->UserName == user))
            living.push_back(invader);
    return living;
}

// The class is told by the name in the enemy's data, such as "Chat Mage".
std::string ClassOf(Invader& invader) { return invader.GetEnemy()->ActorData()->_name; }

TEST_F(AudienceTest, WithAudiencePlayOffNothingConnectsOrShows) {
    StartRun(false);
    EXPECT_EQ(manager, nullptr) << "the manager removed its object";
    InvaderPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The panel is part of the scene whether audience play is on or not, so it has to be hidden,
    // not missing.
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    Frames(30);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(AudienceTest, TheChatLogsInAsTheStreamerAndItsCommandsReachTheRun) {
    StartRun(true);
    ASSERT_NE(manager, nullptr);
    InvaderPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetObject().ActiveInHierarchy());
    auto heard = [&](const std::string& line) {
        for (auto& [n, text] : server.Heard())
            if (text == line) return true;
        return false;
    };
    // The exchange runs over a real socket, so its timing is not tied to frames. The loop waits
    // for activity, lets the game handle it, and gives up after 600 rounds instead of hanging.
    for (int i = 0; i < 600 && !heard("NICK streamer"); ++i) {
        Engine::WebRequests::WaitForActivity(2);
        Frames(1);
    }
    // The password line comes before the nickname in an IRC login, so it must have arrived once
    // NICK has been heard.
    ASSERT_TRUE(heard("PASS oauth:" + Token));
    // Plays the server's part of the login: the welcome, then the confirmed join. Each message
    // ends with a carriage return and line feed, as IRC requires.
    server.Say(":tmi.twitch.tv 001 streamer :Welcome\r\n:streamer!streamer@streamer JOIN #streamer\r\n");
    server.Say(":rook!rook@rook PRIVMSG #streamer :!i Mage hello\r\n");
    for (int i = 0; i < 600 && manager->Invaders().empty(); ++i) {
        Engine::WebRequests::WaitForActivity(2);
        Frames(1);
    }
    ASSERT_EQ(manager->Invaders().size(), 1u);
    // Each line holds name, times taken part and message. "Mage" was used up as the class, so
    // "hello" is what remains.
    EXPECT_EQ(manager->GetInvaderTexts(), "rook, 1, hello\n");
    auto living = LivingInvaders(*manager, "rook");
    ASSERT_EQ(living.size(), 1u);
    EXPECT_EQ(ClassOf(*living[0]), "Chat Mage");
    EXPECT_EQ(manager->Chat()->GetStatus(), Engine::TwitchChatClient::Status::Joined);

    // The run ends: the connection goes with it, and nobody is told of the invader's end.
    Engine::World::Get().LoadSceneNow("Hub");
    // Closing also takes time to reach the server, so this waits in the same bounded way.
    for (int i = 0; i < 600 && server.Open(); ++i) {
        Engine::WebRequests::WaitForActivity(2);
        Frames(1);
    }
    EXPECT_FALSE(server.Open()) << "the chat listener ends with the run";
    Engine::World::Get().ForEachObject(
        [](Engine::Object& o) { EXPECT_EQ(o.GetComponent<InvaderNotification>(), nullptr) << o.Name(); });
}

TEST_F(AudienceTest, InvadersTakeTheNamedClassAndTheLastOtherWord) {
    StartRun(true, true);
    struct Case {
        const char* word;
        std::vector<std::string> arguments;
        const char* kind;
        const char* message;
    };
    // A class word counts in any position and any case. When there are two, the last wins:
    // "knight", "tank" gives a tank and no message. Of the other words the last is kept too, so
    // "hi", "there" leaves "there".
    const Case cases[] = {
        {"i", {"Mage", "hello"}, "Chat Mage", "hello"},
        {"invade", {"hello", "mage"}, "Chat Mage", "hello"},
        {"i", {"knight", "tank"}, "Chat Tank", ""},
        {"i", {"ROGUE", "hi", "there"}, "Chat Rogue", "there"},
        {"invade", {"Knight"}, "Chat Knight", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new name per case means a new record per case, which is why the last record can be
        // checked below.
        std::string user = "viewer" + std::to_string(n++);
        Say(user, c.word, c.arguments);
        auto living = LivingInvaders(*manager, user);
        ASSERT_EQ(living.size(), 1u) << c.word;
        EXPECT_EQ(ClassOf(*living[0]), c.kind) << user;
        EXPECT_EQ(manager->Invaders().back()._arguments, c.message) << user;
    }
    Say("nobody", "Invade", {"mage"});
    Say("nobody", "I");
    EXPECT_TRUE(LivingInvaders(*manager, "nobody").empty()) << "command words are case-sensitive";

    // Without a class word, any class but the last one.
    std::set<std::string> kinds;
    // With four classes drawn evenly, 120 draws practically cannot miss one. Comparing whole sets
    // also proves that the last class never turns up.
    for (int i = 0; i < 120; ++i) {
        std::string user = "random" + std::to_string(i);
        Say(user, "i");
        // Uses at(), so a missing invader throws and fails the test instead of reading past the
        // end.
        kinds.insert(ClassOf(*LivingInvaders(*manager, user).at(0)));
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Chat Knight", "Chat Rogue", "Chat Tank", "Chat Mage"}));
}

TEST_F(AudienceTest, OneLivingInvaderAChatterAndOneRecordEach) {
    StartRun(true);
    Say("rook", "invade", {"first"});
    Say("rook", "i", {"again"});
    ASSERT_EQ(LivingInvaders(*manager, "rook").size(), 1u) << "refused while the first lives";
    Frames(1);
    EXPECT_EQ(Panel()->CurrentInvaders(), 1);
    EXPECT_TRUE(Noticed("Invaded by rook!"));

    Invader& invader = *LivingInvaders(*manager, "rook").front();
    // Far more damage than any health here, so this is a proper death, the kind the HUD is told
    // about.
    invader.GetEnemy()->Damage(1000000, Ailments::None, false);
    Frames(1);
    EXPECT_EQ(Panel()->CurrentInvaders(), 0);
    EXPECT_TRUE(Noticed("Invader rook killed!"));
    Say("rook", "i", {"second"});
    EXPECT_EQ(LivingInvaders(*manager, "rook").size(), 1u);
    Say("wren", "assist", {"hi", "there"});
    Say("wren", "i", {"boo"});
    // Invasions and assists share one count, and the message is the one from the first time: rook
    // stays at "first" after "second", wren at "there" after "boo". The refused "again" was not
    // counted.
    EXPECT_EQ(manager->GetInvaderTexts(), "rook, 2, first\nwren, 2, there\n");
    auto entries = manager->Participants();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].timesInvaded, 2);

    // Destroyed without a death, as everything goes with its scene, they tell the HUD nothing.
    Say("kestrel", "i");
    Say("kestrel", "a");
    Frames(1);
    // Taken while both are alive, to show that destroying them leaves the counters as they were.
    int invaders = Panel()->CurrentInvaders(), allies = Panel()->CurrentAllies();
    Engine::Destroy(LivingInvaders(*manager, "kestrel").at(0)->GetObject());
    Engine::Destroy(manager->Allies().back()->GetObject());
    Frames(1);
    EXPECT_EQ(Panel()->CurrentInvaders(), invaders);
    EXPECT_EQ(Panel()->CurrentAllies(), allies);
    EXPECT_FALSE(Noticed("Invader kestrel killed!"));
    EXPECT_FALSE(Noticed("Ally kestrel defeated!"));

    // With swarms allowed a chatter may have many.
    GameManager::Instance()->TwitchSwarm = true;
    Say("rook", "i");
    Say("wren", "a");
    EXPECT_EQ(LivingInvaders(*manager, "rook").size(), 2u);
    // Rook's accepted invasions are "first", "second" and this one.
    EXPECT_EQ(manager->Invaders()[0]._timesInvaded, 3);
}

TEST_F(AudienceTest, NamesAndWordsAreShownAsTyped) {
    StartRun(true);
    // Both the name and the message contain markup, which would change the look of the text if it
    // were interpreted.
    const std::string name = "<b>big</b>";
    Say(name, "i", {"<color=red>hi"});
    Say(name, "a");
    Frames(1);
    Invader& invader = *LivingInvaders(*manager, name).at(0);
    auto* tag = invader.GetObject().GetComponentInChildren<Engine::WorldText>();
    ASSERT_NE(tag, nullptr);
    // Literal text shows its tags as plain characters, so a chatter cannot style or hide a name.
    EXPECT_TRUE(tag->Literal());
    EXPECT_EQ(tag->Text(), name);
    Ally& ally = *manager->Allies().at(0);
    auto* allyTag = ally.GetObject().GetComponentInChildren<Engine::WorldText>();
    ASSERT_NE(allyTag, nullptr);
    EXPECT_TRUE(allyTag->Literal());
    EXPECT_EQ(allyTag->Text(), name);
    // Adds one per notice whose label is literal; the invader and the ally make one notice each,
    // hence 2.
    int literal = 0;
    Engine::World::Get().ForEachObject([&](Engine::Object& o) {
        if (o.GetComponent<InvaderNotification>())
            if (auto* label = o.GetComponentInChildren<Engine::Label>()) literal += label->Literal();
    });
    EXPECT_EQ(literal, 2);
    EXPECT_TRUE(Noticed("Invaded by " + name + "!"));
    EXPECT_EQ(manager->GetInvaderTexts(), name + ", 2, <color=red>hi\n");
}

TEST_F(AudienceTest, AnAllyHelpsBesideTheAvatarAndLeavesThroughKillAlly) {
    StartRun(true);
    Player& avatar = Avatar();
    // Remembered to show later that the ally's strikes never reached the avatar.
    int hp = avatar.HP;
    Say("wren", "assist", {"go"});
    ASSERT_EQ(manager->Allies().size(), 1u);
    Ally& ally = *manager->Allies()[0];
    float startLife = ally.LifeLeft();
    Enemy* body = ally.GetEnemy();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsInitialized()) << "its enemy body is readied";
    glm::vec2 avatarAt(avatar.GetObject().Position());
    EXPECT_GT(glm::distance(glm::vec2(ally.GetObject().Position()), avatarAt), 1.0f) << "not on the avatar";
    int allyLayer = ally.GetObject().Layer();
    // The ally has an enemy's body but a layer that meets neither the avatar nor its shots, so
    // neither can harm the other by touch.
    EXPECT_FALSE(Engine::Layers::CollisionMask(allyLayer).Contains(Engine::Layers::NameToLayer("Player")));
    EXPECT_FALSE(
        Engine::Layers::CollisionMask(allyLayer).Contains(Engine::Layers::NameToLayer("PlayerBullet")));
    Say("wren", "a");
    EXPECT_EQ(manager->Allies().size(), 1u) << "one living ally a chatter";

    // An invader comes near: the ally walks to it and strikes it.
    Say("rook", "i", {"tank"});
    // Held by Ref because the invader could die in the frames that follow.
    Engine::Ref<Enemy> invader(*LivingInvaders(*manager, "rook").at(0)->GetEnemy());
    // Placed five units from the avatar, so the ally has to walk before it can strike.
    invader->GetObject().SetPosition(glm::vec3(avatarAt + glm::vec2(5, 0), 0));
    int invaderHp = invader->Hp();
    // A second and a half, which is also why the ally's life must have dropped by more than 1
    // further down.
    Frames(FramesPerSecond + FramesPerSecond / 2);
    EXPECT_GT(ally.Strikes(), 0);
    ASSERT_TRUE(invader) << "the tank is still on its way";
    EXPECT_LT(invader->Hp(), invaderHp);
    EXPECT_EQ(avatar.HP, hp) << "the ally never hurts the avatar";
    EXPECT_TRUE(ally.IsAlive());
    EXPECT_EQ(Panel()->CurrentAllies(), 1);
    EXPECT_TRUE(Noticed("Assisted by wren!"));

    // Its time runs while the game runs and stands still in a pause; it leaves through KillAlly,
    // the HUD hears of it, and the chatter may come again.
    float life = ally.LifeLeft();
    EXPECT_LT(life, startLife - 1);
    Core::PauseManager::SetPause(true);
    Frames(FramesPerSecond);
    // Equal to the last digit, since no time at all may pass for the ally during a pause.
    EXPECT_EQ(ally.LifeLeft(), life);
    Core::PauseManager::ResetPause();
    Engine::Ref<Ally> helper = manager->Allies()[0];
    helper->KillAlly();
    // Dead at once, yet the object remains until the frame ends; after that the reference itself
    // is empty.
    EXPECT_FALSE(helper->IsAlive());
    Frames(1);
    EXPECT_FALSE(helper);
    EXPECT_EQ(Panel()->CurrentAllies(), 0);
    EXPECT_TRUE(Noticed("Ally wren defeated!"));
    Say("wren", "a");
    // The list keeps the entry of the ally that left, so the second one makes it 2 though only one
    // is alive.
    EXPECT_EQ(manager->Allies().size(), 2u);
}

TEST_F(AudienceTest, TenVotersGrantASpecialSkillOnceTheGameIsUnpaused) {
    StartRun(true);
    // Sits on the same object as the manager.
    Vote* vote = manager->GetComponent<Vote>();
    ASSERT_NE(vote, nullptr);
    SkillManager& skills = *RunSkillManager();
    size_t learned = skills.LearnedSkills().size();
    Say("voter0", "vote");
    // Both words cast the same vote, so the second one is a repeat and is dropped.
    Say("voter0", "v");
    EXPECT_EQ(vote->Voters().size(), 1u) << "one vote a chatter a ballot";
    Core::PauseManager::SetPause(true);
    // Nine more voters complete the ballot of ten, and votes still count while the game is paused.
    // Odd numbers use the short word, even ones the long word.
    for (int i = 1; i < 10; ++i) Say("voter" + std::to_string(i), i % 2 ? "v" : "vote");
    EXPECT_TRUE(vote->SkillReady);
    Say("late", "vote");
    // The late vote is not stored either: the new ballot at the end holds voter0 alone.
    EXPECT_EQ(vote->Voters().size(), 10u) << "an eleventh vote waits for the next ballot";
    Frames(10);
    EXPECT_TRUE(vote->SkillReady) << "a pause holds the skill back";
    EXPECT_EQ(skills.LearnedSkills().size(), learned);

    Core::PauseManager::SetPause(false);
    // One unpaused frame is enough to hand out the skill that was held back.
    Frames(1);
    EXPECT_FALSE(vote->SkillReady);
    EXPECT_EQ(vote->SkillsAcquired(), 1);
    ASSERT_EQ(skills.LearnedSkills().size(), learned + 1);
    EXPECT_NE(skills.LearnedSkills().back()->SpecialSkill(), SpecialSkills::None);
    EXPECT_TRUE(Noticed("The chat granted " + skills.LearnedSkills().back()->Title + "!"));
    // The pause was lifted a few lines above, so this one comes from the grant.
    EXPECT_TRUE(Core::PauseManager::Pause) << "the granted skill's screen holds the game";
    EXPECT_EQ(Avatar().State(), Player::GameState::GetSkill);
    // In this state Pause(true) does the opposite of its name and lets the game go on.
    Avatar().Pause(true);
    EXPECT_FALSE(Core::PauseManager::Pause) << "the home action leaves the skill's screen";
    Say("voter0", "vote");
    EXPECT_EQ(vote->Voters(), (std::vector<std::string>{"voter0"})) << "a new ballot";
}

TEST_F(AudienceTest, ABallotWithEverySkillLearnedGrantsNothingAndResets) {
    StartRun(true);
    Vote* vote = manager->GetComponent<Vote>();
    SkillManager& skills = *RunSkillManager();
    auto* voteSlider = Panel()->GetObject().GetComponentInChildren<Engine::Slider>();
    int ballot = 0;
    auto complete = [&] {
        // Names carry the ballot's number, as in b0v3 and b1v3, so no voter is turned away as a
        // repeat. The needed count is asked for, not taken to be ten.
        for (int i = 0; i < vote->RequiredVotes(); ++i) Say(fmt::format("b{}v{}", ballot, i), "vote");
        ++ballot;
        Frames(1);
        // Without this the game would stay paused and the next ballot's skill would be held back.
        if (Core::PauseManager::Pause) Avatar().Pause(true);  // the granted skill's screen
    };
    // Grant every ballot but let the last find nothing left: learn what remains by hand first.
    size_t total = 8;
    // Runs seven ballots, one fewer than the eight skills.
    for (size_t i = 0; i + 1 < total; ++i) complete();
    ASSERT_EQ(vote->SkillsAcquired(), 7);
    // Given all eight skills and the learned ones, this returns those not learned yet. Grants are
    // random, so the test cannot know beforehand which one is left.
    auto remaining = SkillManager::DoSkillScramble(
        [&] {
            std::vector<std::shared_ptr<SkillData>> all;
            for (const char* key :
                 {"air/storm_breath", "earth/stone_blood", "fire/ember_heart", "water/tide_soul",
                  "movement/roll", "oddities/eyes_behind", "warding/warding_shell", "warding/old_totem"})
                all.push_back(Engine::Assets::Load<SkillData>(std::string("data/skills/") + key));
            return all;
        }(),
        &skills.LearnedSkills());
    ASSERT_EQ(remaining.size(), 1u);
    // Learning the last skill by hand leaves the eighth ballot with nothing to give.
    Avatar().DoSkillUpdate(remaining[0]);
    size_t learned = skills.LearnedSkills().size();
    complete();
    EXPECT_EQ(skills.LearnedSkills().size(), learned) << "nothing left to grant";
    // An empty result must still close the ballot; otherwise the skill would stay ready for ever
    // and the votes would never be cleared.
    EXPECT_FALSE(vote->SkillReady);
    EXPECT_TRUE(vote->Voters().empty());
    ASSERT_NE(voteSlider, nullptr);
    EXPECT_EQ(voteSlider->Value(), 0);
    EXPECT_TRUE(Noticed("The chat's vote found nothing left to give"));
    Say("again", "vote");
    // Eight ballots have now been held for eight skills, and that is the limit, whether or not
    // each one granted something.
    EXPECT_TRUE(vote->Voters().empty()) << "after as many ballots as skills, votes are refused";
}

TEST_F(AudienceTest, ANoticeGoesAfterFiveSecondsAndTheNewestFewStayInView) {
    StartRun(true);
    Say("rook", "vote");
    Frames(1);
    EXPECT_TRUE(Noticed("rook voted!"));
    // Stops ten frames short of the notice's lifetime; the next twenty carry it past the end. The
    // margin spares the test from knowing the exact frame.
    Frames(int(InvaderNotification::LifeSeconds * FramesPerSecond) - 10);
    EXPECT_TRUE(Noticed("rook voted!"));
    Frames(20);
    EXPECT_FALSE(Noticed("rook voted!"));

    // With rook's vote these make nine, one short of a full ballot, so no notice about a granted
    // skill gets in between.
    for (int i = 0; i < 8; ++i) {
        Say("voter" + std::to_string(i), "vote");
        Frames(1);
    }
    auto notices = Notices();
    ASSERT_EQ(notices.size(), InvaderPanel::MaxNotices);
    // Eight notices within eight frames are too young to expire, so the two oldest, from voter0
    // and voter1, went because of the limit, which leaves six.
    EXPECT_EQ(notices.front(), "voter2 voted!");
    EXPECT_EQ(notices.back(), "voter7 voted!");
}

}  // namespace
