/*
 * Checks how villagers find something to say and how dialogue boxes show it. A DialogueGenerator
 * fills a table of lines by personality that is read through static functions, so tests that draw
 * lines build a generator first and then ask the table directly or through a DialogueTarget.
 * Villagers need a world frame before their name and personality are looked at. The remaining
 * tests drive both kinds of box through their common base and load the shipped lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "game/dialogue/DialogueGenerator.h"
#include "game/dialogue/DialogueMenu.h"
#include "game/dialogue/DialogueTarget.h"
#include "game/dialogue/NameGeneratorData.h"

using namespace Morvanthel;
using Personality = DialogueGenerator::Personality;

namespace {

// The loops below walk this list and TaggedLines writes the same tags, so a new personality needs
// an entry in both, and the expected counts of 6 have to follow.
const std::vector<std::pair<Personality, std::string>> AllPersonalities{
    {Personality::Friendly, "friendly"}, {Personality::Grumpy, "grumpy"},
    {Personality::Curious, "curious"},   {Personality::Lazy, "lazy"},
    {Personality::Adventurous, "bold"},  {Personality::Wise, "wise"},
};

/// Two lines per personality, each line naming its personality.
std::shared_ptr<DialogueGeneratorData> TaggedLines() {
    auto data = std::make_shared<DialogueGeneratorData>();
    auto two = [](const std::string& tag) { return std::vector<std::string>{tag + " 1", tag + " 2"}; };
    data->_personalityFriendly = two("friendly");
    data->_personalityGrumpy = two("grumpy");
    data->_personalityCurious = two("curious");
    data->_personalityLazy = two("lazy");
    data->_personalityAdventurous = two("bold");
    data->_personalityWise = two("wise");
    return data;
}

std::string TagOf(Personality personality) {
    for (const auto& [p, tag] : AllPersonalities)
        if (p == personality) return tag;
    // A personality missing from the list gives an empty tag. The prefix looked for later is then
    // a lone space, which no tagged line starts with, so the check fails instead of passing by
    // accident.
    return {};
}

struct DialogueTest : ::testing::Test {
    // GoogleTest runs this once before the first test of the fixture, so the types are not
    // registered again for each test.
    static void SetUpTestSuite() {
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterGameTypes();
    }
    void SetUp() override {
        Engine::World::Shutdown();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        // A fixed seed makes draws from the engine's shared random sources repeat from run to run,
        // so the tests that count on many draws don't fail now and then.
        Engine::Random::InjectSeed(3);
    }
    void TearDown() override { Engine::World::Shutdown(); }

    DialogueGenerator& Generator(std::shared_ptr<DialogueGeneratorData> data) {
        auto& generator = Engine::World::Get().CreateObject("Dialogue").AddComponent<DialogueGenerator>();
        // The data has to be set before InitializeDialogueOptions, which builds the table from it.
        // Calling that by hand makes the table ready without running a frame. Null data is
        // allowed.
        generator.SetData(std::move(data));
        generator.InitializeDialogueOptions();
        return generator;
    }
    // The name and line are the ones a fixed villager must keep; a randomized one replaces the
    // name, so tests can tell the two apart. The name lists may stay null for a fixed villager.
    DialogueTarget& Npc(bool randomized, Personality personality,
                        std::shared_ptr<NameGeneratorData> names = {}) {
        auto& npc = Engine::World::Get().CreateObject("Villager").AddComponent<DialogueTarget>();
        npc.Set(randomized, "Mira", "Fixed line", personality, std::move(names));
        return npc;
    }
};

TEST_F(DialogueTest, EachPersonalitySaysOnlyItsOwnLinesAndAllOfThem) {
    Generator(TaggedLines());
    for (const auto& [personality, tag] : AllPersonalities) {
        std::set<std::string> said;
        // With two equally likely lines, 40 draws miss one of them about twice in 10^12 tries.
        // Comparing whole sets fails both on a foreign line and on one that never comes up.
        for (int i = 0; i < 40; ++i) said.insert(DialogueGenerator::GenerateRandomDialogue(personality));
        EXPECT_EQ(said, (std::set<std::string>{tag + " 1", tag + " 2"})) << tag;
    }
}

TEST_F(DialogueTest, TheLastGeneratorToWakeOwnsTheTableAndMissingDataHasNoLines) {
    Generator(TaggedLines());
    auto other = std::make_shared<DialogueGeneratorData>();
    other->_personalityWise = {"only this"};
    // The second generator replaces the table as a whole and is not merged into it: Friendly had
    // two lines from the first and now answers with an empty string.
    Generator(other);
    EXPECT_EQ(DialogueGenerator::GenerateRandomDialogue(Personality::Wise), "only this");
    EXPECT_EQ(DialogueGenerator::GenerateRandomDialogue(Personality::Friendly), "");
    // Null data still leaves an entry for each of the six personalities, only without lines, so
    // asking for one gives an empty string rather than an error.
    Generator(nullptr);
    EXPECT_EQ(DialogueGenerator::DialogueOptions().size(), 6u);
    EXPECT_EQ(DialogueGenerator::GenerateRandomDialogue(Personality::Wise), "");
}

TEST_F(DialogueTest, FixedVillagerAlwaysSaysItsLineAndKeepsItsName) {
    Generator(TaggedLines());
    for (const auto& [personality, tag] : AllPersonalities) {
        DialogueTarget& npc = Npc(false, personality);
        Engine::World::Get().Frame();
        // Talks more than once, since a line drawn by chance could match on a single try.
        for (int talk = 0; talk < 3; ++talk) {
            npc.StartDialogue();
            EXPECT_EQ(npc.CurrentDialouge(), "Fixed line") << tag;
        }
        EXPECT_EQ(npc.Title(), "Mira");
        EXPECT_EQ(npc.CurrentPersonality(), personality);
    }
}

// Over many randomised villagers every personality turns up, each keeps the name it made at
// its start, and every talk is a line of its own personality.
TEST_F(DialogueTest, RandomisedVillagersDrawNamesAndAllSixPersonalities) {
    Generator(TaggedLines());
    auto names = std::make_shared<NameGeneratorData>();
    names->_firstNames = {"Ada", "Bo"};
    names->_lastNames = {"Bell"};
    std::vector<DialogueTarget*> npcs;
    npcs.reserve(120);
    // All start as Friendly, so any other personality must come from the draw. With even chances,
    // 120 villagers miss a given one with probability (5/6)^120, about 3 in 10^10.
    for (int i = 0; i < 120; ++i) npcs.push_back(&Npc(true, Personality::Friendly, names));
    // Names and personalities are read only after this frame, which gives the villagers their
    // start.
    Engine::World::Get().Frame();

    std::set<Personality> seen;
    for (DialogueTarget* npc : npcs) {
        seen.insert(npc->CurrentPersonality());
        EXPECT_TRUE(npc->Title() == "Ada Bell" || npc->Title() == "Bo Bell") << npc->Title();
        std::string tag = TagOf(npc->CurrentPersonality());
        for (int talk = 0; talk < 2; ++talk) {
            npc->StartDialogue();
            // Matches only at position 0, and the space after the tag makes sure a whole word was
            // matched.
            EXPECT_EQ(npc->CurrentDialouge().rfind(tag + " ", 0), 0u) << npc->CurrentDialouge();
        }
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen.count(Personality::Wise));
    // After one more frame the title must still be a single whole name, so parts added a second
    // time would show up here.
    Engine::World::Get().Frame();
    EXPECT_TRUE(npcs[0]->Title() == "Ada Bell" || npcs[0]->Title() == "Bo Bell");
}

TEST_F(DialogueTest, BoxesShowNameLineAndPortraitThenHide) {
    auto& world = Engine::World::Get();
    auto portrait = std::make_shared<Engine::Sprite>();
    // Holds markup and quotes on purpose: the title label must be literal, so that the tags stay
    // visible text instead of turning the name bold.
    const std::string name = "Old Ada <b>Bell</b> \"Fox\"";

    auto& screenBox = world.CreateObject("Screen Box");
    auto& screenTitle = world.CreateObject("Title", &screenBox).AddComponent<Engine::Label>();
    auto& screenText = world.CreateObject("Text", &screenBox).AddComponent<Engine::Label>();
    auto& image = world.CreateObject("Portrait", &screenBox).AddComponent<Engine::Image>();
    // The menu component sits on the box itself and the labels are its children, so switching the
    // box off hides them with it.
    auto& ui = screenBox.AddComponent<DialogueMenuUI>();
    ui.Bind(&screenTitle, &screenText, &image);

    auto& worldBox = world.CreateObject("World Box");
    auto& worldTitle = world.CreateObject("Title", &worldBox).AddComponent<Engine::Label>();
    auto& worldText = world.CreateObject("Text", &worldBox).AddComponent<Engine::Label>();
    auto& menu = worldBox.AddComponent<DialogueMenu>();
    // Bound without an image: this box is handed a portrait below like the other one but has
    // nowhere to show it.
    menu.Bind(&worldTitle, &worldText);

    std::vector<DialogueMenuBase*> boxes{&ui, &menu};
    for (DialogueMenuBase* box : boxes) {
        // Closes first, so the box is known to be hidden and StartDialogue has to switch it on by
        // itself.
        box->CloseDialogue();
        EXPECT_FALSE(box->GetObject().ActiveSelf());
        box->StartDialogue(name, "Hello there.", portrait);
        EXPECT_TRUE(box->GetObject().ActiveSelf());
    }
    for (Engine::Label* title : {&screenTitle, &worldTitle}) {
        EXPECT_EQ(title->Text(), name);
        EXPECT_TRUE(title->Literal());
    }
    EXPECT_EQ(screenText.Text(), "Hello there.");
    EXPECT_EQ(worldText.Text(), "Hello there.");
    EXPECT_EQ(image.GetSprite(), portrait);
    for (DialogueMenuBase* box : boxes) {
        box->CloseDialogue();
        EXPECT_FALSE(box->GetObject().ActiveSelf());
    }
}

TEST_F(DialogueTest, ShippedLinesAndNamesFillEveryList) {
    auto lines = Engine::Assets::Load<DialogueGeneratorData>("data/dialogue/lines");
    for (const auto* list :
         {&lines->_personalityFriendly, &lines->_personalityGrumpy, &lines->_personalityCurious,
          &lines->_personalityLazy, &lines->_personalityAdventurous, &lines->_personalityWise}) {
        EXPECT_GE(list->size(), 3u);
        // An empty string is also what the generator answers when it has no lines, so a blank
        // shipped line could not be told from a missing one.
        for (const std::string& line : *list) EXPECT_FALSE(line.empty());
    }
    auto names = Engine::Assets::Load<NameGeneratorData>("data/dialogue/names");
    for (const auto* list :
         {&names->_firstNames, &names->_lastNames, &names->_middleNames, &names->_titles, &names->_nicknames})
        EXPECT_GE(list->size(), 5u);
    EXPECT_TRUE(names->_useMiddleName && names->_useTitle && names->_useNickname);
}

}  // namespace
