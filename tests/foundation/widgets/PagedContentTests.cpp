/*
 * Drives a grid that shows a list of items one page at a time, using templates written to disk and
 * frames stepped by hand. The fixture writes an entry and a grid template and instantiates the
 * grid; a test then hands items to the manager and steps frames until the page is full, because
 * entries arrive over several frames. Results are read back from the manager's entry list, the
 * children of the Content object, the page label and the active state of the two buttons. One test
 * works on a single entry without a grid.
 */
#include <memory>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "foundation/LogCapture.h"
#include "foundation/widgets/PagedContentDataObject.h"
#include "foundation/widgets/PagedContentManager.h"
#include "foundation/widgets/TooltipTrigger.h"
#include "foundation/widgets/WidgetContent.h"

using namespace PagedContent;
using WidgetTesting::WidgetTest;

namespace {

// The quoted reference names a child and the component on it, so the Icon child must keep both its
// name and its Image.
constexpr const char* EntryYaml = R"(name: Entry
components:
  Button: {}
  PagedContentObject: {_icon: "Icon:Image"}
children:
  - name: Icon
    components:
      RectTransform: {_sizeDelta: [40, 30]}
      Image: {}
)";

// Only the page size varies. Cell size and spacing are set on the manager and not on Content's
// layout group, so finding them on the group later shows that the manager passed them on.
std::string GridYaml(int itemsPerPage) {
    return "name: Grid\ncomponents:\n  Canvas: {}\n  PagedContentManager: {_pagedContentTemplate: entry, "
           "_contentParent: "
           "Content,"
           " _cellSize: [50, 60], _spacing: [3, 4], _itemsPerPage: " +
           std::to_string(itemsPerPage) +
           ", _prevButton: Prev, _nextButton: Next, _pageNumber: \"Page:Label\"}\n"
           "children:\n"
           "  - {name: Content, components: {LayoutGroup: {_kind: Grid}}}\n"
           "  - {name: Prev}\n  - {name: Next}\n"
           "  - {name: Page, components: {Label: {}}}\n";
}

std::vector<std::shared_ptr<ID::IdObject>> Items(int count) {
    std::vector<std::shared_ptr<ID::IdObject>> items;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<PagedContentDataObject>();
        item->Title = "Item " + std::to_string(i);
        items.push_back(item);
    }
    return items;
}

struct PagedContentTest : WidgetTest {
    void Build(int itemsPerPage = 30) {
        // The grid names its entry template by this key, so the file is in place before the grid
        // is instantiated.
        WriteTemplate("entry", EntryYaml);
        grid = &Make("grid", GridYaml(itemsPerPage));
        manager = grid->GetComponent<PagedContentManager>();
    }
    // The name must be one of the children written in GridYaml, as the result of Find is used
    // without a null check.
    bool Shown(const char* name) const { return grid->Find(name)->ActiveSelf(); }
    std::string PageLabel() const { return grid->Find("Page")->GetComponent<Engine::Label>()->Text(); }

    // Both pointers are set by Build and refer to objects of the current world, so Build must run
    // again whenever the fixture is restarted.
    Engine::Object* grid = nullptr;
    PagedContentManager* manager = nullptr;
};

}  // namespace

TEST_F(PagedContentTest, PagesHoldTheirShareAndShowTheirButtons) {
    Build();
    // With 30 entries to a page, 75 items make three pages and the last holds 75 - 60 = 15. The
    // label is filled only in the cases with three pages.
    struct Case {
        int items;
        int page;
        size_t entries;
        const char* label;
        bool prev, next;
    } cases[] = {
        {75, 0, 30, "1/3", false, true},
        {75, 1, 30, "2/3", true, true},
        {75, 2, 15, "3/3", true, false},
        {45, 0, 30, "", false, true},
        {45, 1, 15, "", true, false},
        // Pages filled exactly: no empty page after them, and two pages keep a blank label.
        {60, 0, 30, "", false, true},
        {60, 1, 30, "", true, false},
        {90, 2, 30, "3/3", true, false},
    };
    for (const auto& c : cases) {
        auto items = Items(c.items);
        // One manager serves all the cases, so each round also has to clear the entries left by
        // the round before.
        manager->PopulateCollections(items, 7, {}, c.page, true, false);
        // Entries are added one per frame, so 40 frames are enough for a full page of 30.
        Frames(40);
        ASSERT_EQ(manager->PageContent().size(), c.entries) << c.items << " page " << c.page;
        EXPECT_EQ(PageLabel(), c.label) << c.items << " page " << c.page;
        EXPECT_EQ(Shown("Prev"), c.prev) << c.items << " page " << c.page;
        EXPECT_EQ(Shown("Next"), c.next) << c.items << " page " << c.page;
        auto* first = manager->PageContent().front().Get();
        // For page 2 this is item 60, and the entry's number is 60 as well: with these flags the 7
        // passed above is not used.
        EXPECT_EQ(first->Data(), items[size_t(c.page) * 30]);
        EXPECT_EQ(first->Number(), c.page * 30) << "the number is the item's index";
        // The selection must rest on the new first entry even though the round before left it on
        // an entry that is now gone.
        EXPECT_EQ(Engine::EventSystem::Selected(), first->GetComponent<Engine::Selectable>());
        EXPECT_EQ(grid->Find("Content")->ChildCount(), c.entries) << "the last page's entries are gone";
    }
    auto* layout = grid->Find("Content")->GetComponent<Engine::LayoutGroup>();
    EXPECT_EQ(layout->CellSize(), glm::vec2(50, 60));
    EXPECT_EQ(layout->Spacing(), glm::vec2(3, 4));
}

TEST_F(PagedContentTest, EntriesComeOnePerFrameAndRunTheAction) {
    Build();
    std::vector<std::pair<std::string, int>> chosen;
    manager->PopulateCollections(
        Items(3), 7,
        [&](const std::shared_ptr<ID::IdObject>& item, int number) {
            chosen.emplace_back(std::static_pointer_cast<PagedContentDataObject>(item)->Title, number);
        },
        0, false, true);
    // No frame has run yet: the first entry is made within the call itself, and later ones follow
    // frame by frame.
    EXPECT_EQ(manager->PageContent().size(), 1u);
    EXPECT_FALSE(Shown("Next"));
    Frames(1);
    EXPECT_EQ(manager->PageContent().size(), 2u);
    Frames(3);
    ASSERT_EQ(manager->PageContent().size(), 3u);
    EXPECT_FALSE(Shown("Prev")) << "rotating pages keep both buttons hidden";
    EXPECT_FALSE(Shown("Next"));
    // The callback gets the entry's own item but, with these flags, the fixed number 7 instead of
    // the index 2.
    manager->PageContent()[2]->Select();
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int>>{{"Item 2", 7}}));

    // Empty items only clear.
    manager->PopulateCollections({}, 0, {}, 0, false, false);
    Frames(1);
    EXPECT_TRUE(manager->PageContent().empty());
    EXPECT_EQ(grid->Find("Content")->ChildCount(), 0u);
}

TEST_F(PagedContentTest, TurningStaysWithinThePagesAndANewPageAbandonsTheOlderFill) {
    Build(30);
    // Sixty items fill exactly pages 0 and 1, so stepping back from 0 or on from 1 must change
    // nothing.
    auto items = Items(60);
    manager->PopulateCollections(items, 0, {}, 0, true, false);
    Frames(40);
    manager->PreviousPage();
    Frames(40);
    EXPECT_EQ(manager->CurrentPage(), 0);
    EXPECT_EQ(manager->PageContent().size(), 30u);

    // Page 1 starts filling; a turn back to page 0 half-way leaves only page 0's entries.
    manager->NextPage();
    Frames(10);
    manager->PreviousPage();
    // The abandoned fill had about 20 entries to go and would have time to add them in these 60
    // frames, which would show as extra children or a wrong last entry.
    Frames(60);
    EXPECT_EQ(manager->CurrentPage(), 0);
    ASSERT_EQ(manager->PageContent().size(), 30u);
    EXPECT_EQ(grid->Find("Content")->ChildCount(), 30u);
    EXPECT_EQ(manager->PageContent().back()->Data(), items[29]);

    manager->NextPage();
    Frames(40);
    manager->NextPage();
    Frames(40);
    EXPECT_EQ(manager->CurrentPage(), 1) << "no page past the last";
    EXPECT_EQ(manager->PageContent().front()->Data(), items[30]);
    // There is no page 5, so the manager must still be on page 1 with its 30 entries complete.
    manager->SetPage(5);
    Frames(40);
    EXPECT_EQ(manager->CurrentPage(), 1);
    EXPECT_EQ(manager->PageContent().size(), 30u);
}

TEST_F(PagedContentTest, HeldPageInputTurnsOncePerHalfSecondOfScaledTime) {
    // At half speed, 60 frames advance scaled time by only 0.5 s, which leaves room for one turn
    // instead of two.
    struct Case {
        float timeScale;
        int pages;  ///< Turned in one second of frames with the input performed every frame.
    } cases[] = {{1, 2}, {0.5f, 1}};
    bool first = true;
    for (const auto& c : cases) {
        // Each case needs a new world and a reset clock, so the fixture is restarted by hand; the
        // first case uses the one gtest has just set up.
        if (!first) TearDown(), SetUp();
        first = false;
        Build(1);
        auto next = std::make_shared<Engine::InputAction>(Engine::InputActionData{.name = "Next"});
        auto previous = std::make_shared<Engine::InputAction>(Engine::InputActionData{.name = "Previous"});
        manager->SetPageActions(previous, next);
        // Nothing in the test enables the action, so the manager must have done it.
        EXPECT_TRUE(next->Enabled());
        // Twenty pages of one item each keep the end of the list from limiting the turns.
        manager->PopulateCollections(Items(20), 0, {}, 0, false, false);
        Engine::Time::SetTimeScale(c.timeScale);
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            // Raising the event every frame stands for a held key; the manager itself has to thin
            // this out to its interval.
            next->Performed().Raise(Engine::InputActionContext{Engine::InputActionPhase::Performed});
        }
        EXPECT_EQ(manager->CurrentPage(), c.pages) << "time scale " << c.timeScale;

        // Disabled, the manager no longer hears its actions.
        manager->SetEnabled(false);
        EXPECT_FALSE(next->Enabled());
        // These frames cover the half-second interval even at half speed, so a handler still
        // connected would turn the page.
        Frames(60);
        next->Performed().Raise(Engine::InputActionContext{Engine::InputActionPhase::Performed});
        EXPECT_EQ(manager->CurrentPage(), c.pages);
    }
}

TEST_F(PagedContentTest, EntryWithoutItemLogsAndTooltipLandsOnTheEntry) {
    WriteTemplate("entry", EntryYaml);
    Engine::Object& entry = Engine::Content::Instantiate("entry");
    auto* content = entry.GetComponent<PagedContentObject>();
    LogCapture log;
    bool ran = false;
    // A null item makes Initialize log one line and keep neither the number 4 nor the action, so
    // Number stays 0 and Select runs nothing.
    content->Initialize(nullptr, 4, [&](const std::shared_ptr<ID::IdObject>&, int) { ran = true; });
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Something went wrong while spawning this!!"});
    content->Select();
    EXPECT_FALSE(ran);
    EXPECT_EQ(content->Number(), 0);

    content->SetTooltip("Head", "", "Body");
    // The entry template declares no TooltipTrigger, so one must have been added in code by now.
    auto* trigger = entry.GetComponent<Tooltip::TooltipTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->header, "Head");
    EXPECT_EQ(trigger->content, "Body");
}
