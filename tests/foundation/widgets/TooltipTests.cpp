/*
 * Checks the tooltip system, the panel it shows, the triggers that call it and the geometry that
 * places the panel. The fixture builds a system object with a panel below it and runs a frame, in
 * which the system starts, makes itself the current one and hides. Show and Hide are static and
 * reach a panel only through that shared pointer, so their effect depends on which system started
 * last. A trigger keeps its own texts and hands them on when the pointer enters. The placement
 * tests need no world: they pass rectangles to a static function and compare the result.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/widgets/Tooltip.h"
#include "foundation/widgets/TooltipSystem.h"
#include "foundation/widgets/TooltipTrigger.h"
#include "foundation/widgets/WidgetContent.h"

using Tooltip::TooltipSystem;
using Tooltip::TooltipTrigger;
using WidgetTesting::WidgetTest;

namespace {

// The multiplier of 2 differs from the 1 reported without a system, so a test can tell the two
// apart. The wrap limit of 10 characters lets short texts reach it.
constexpr const char* TooltipYaml = R"(name: Tooltips
components:
  TooltipSystem: {tooltip: "Panel:Tooltip", multiplier: 2}
children:
  - name: Panel
    components:
      LayoutElement: {}
      Tooltip: {_headerField: "Panel/Header:Label", _subheaderField: "Panel/Subheader:Label",
                _contentField: "Panel/Content:Label", _layoutElement: "Panel:LayoutElement", _characterWrapLimit: 10}
    children:
      - {name: Header, components: {Label: {}}}
      - {name: Subheader, components: {Label: {}}}
      - {name: Content, components: {Label: {}}}
)";

struct TooltipTest : WidgetTest {
    void Build() {
        Engine::Object& system = Make("tooltips", TooltipYaml);
        // The system becomes current and hides when it starts, which takes a frame.
        Frames(1);
        panel = system.Find("Panel");
        ASSERT_NE(panel, nullptr);
        layout = panel->GetComponent<Engine::LayoutElement>();
    }
    Engine::Label* LabelOf(const char* name) const {
        return panel->Find(name)->GetComponent<Engine::Label>();
    }

    // Both pointers refer to the panel of the last Build and must not be used once its system has
    // been destroyed.
    Engine::Object* panel = nullptr;
    Engine::LayoutElement* layout = nullptr;
};

}  // namespace

TEST_F(TooltipTest, ShowWithoutASystemDoesNothing) {
    // The pointer is static and shared by the whole process, so clearing it makes the result
    // independent of the tests run before.
    TooltipSystem::current = nullptr;
    TooltipSystem::Show({0, 0}, "content", "header", "subheader");
    TooltipSystem::Hide();
    EXPECT_FLOAT_EQ(TooltipSystem::Multiplier(), 1.0f);

    // A destroyed system leaves nothing behind for later calls to reach.
    Build();
    ASSERT_TRUE(TooltipSystem::current);
    EXPECT_FLOAT_EQ(TooltipSystem::Multiplier(), 2.0f);
    // The system component sits on the panel's parent, so destroying that object takes the system
    // and its panel away together.
    Engine::World::Get().Destroy(*panel->Parent());
    Frames(1);
    EXPECT_FALSE(TooltipSystem::current);
    TooltipSystem::Show({0, 0}, "content", "header", "subheader");
    TooltipSystem::Hide();
}

TEST_F(TooltipTest, DestroyingAReplacedSystemKeepsTheLiveOne) {
    Engine::Object& older = Make("tooltips", TooltipYaml);
    Frames(1);
    // The template file is already there from Make, so a second instance needs only its key.
    Engine::Object& newer = Engine::Content::Instantiate("tooltips");
    Frames(1);
    auto* live = newer.GetComponent<TooltipSystem>();
    ASSERT_EQ(TooltipSystem::current.Get(), live) << "the latest start wins";
    Engine::World::Get().Destroy(older);
    Frames(1);
    // The pointer has moved on to the newer system, so the end of the older one must not clear it.
    EXPECT_EQ(TooltipSystem::current.Get(), live);
    TooltipSystem::Show({0, 0}, "Body", "Head");
    EXPECT_TRUE(newer.Find("Panel")->ActiveSelf());
}

TEST_F(TooltipTest, StartingHidesTheSystemAndShowFillsThePanel) {
    Build();
    EXPECT_FALSE(panel->Parent()->ActiveSelf());
    // A hidden system stays registered, which is how Show can still reach it.
    EXPECT_EQ(TooltipSystem::current.Get(), panel->Parent()->GetComponent<TooltipSystem>());

    // Content comes before header and subheader here, whereas a trigger's SetTooltip takes header,
    // subheader, content. The empty header hides its label object instead of showing a blank line.
    TooltipSystem::Show({5, 5}, "Body", "", "Sub");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(panel->Find("Header")->ActiveSelf());
    EXPECT_TRUE(panel->Find("Subheader")->ActiveSelf());
    EXPECT_EQ(LabelOf("Subheader")->Text(), "Sub");
    EXPECT_EQ(LabelOf("Content")->Text(), "Body");
    TooltipSystem::Hide();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(TooltipTest, LongTextsGiveTheFixedWidth) {
    Build();
    auto* tooltip = panel->GetComponent<::Tooltip::Tooltip>();
    // A width of -1 stands for no fixed width. The limit is 10: the 11 characters of "eleven char"
    // pass it, the 10 of "ten chars." do not, and the ten two-byte letters count as 10 and not 20.
    // A long header alone is enough to fix the width.
    struct Case {
        const char* content;
        const char* header;
        const char* subheader;
        float width;
    } cases[] = {
        {"short", "head", "sub", -1},
        {"eleven char", "head", "sub", ::Tooltip::Tooltip::WrappedWidth},
        {"ten chars.", "head", "sub", -1},  // at the limit is not over it
        {"çççççççççç", "head", "sub", -1},  // characters, not bytes
        {"short", "a long header", "", ::Tooltip::Tooltip::WrappedWidth},
        // The header hidden here still holds the long text of the case before.
        {"short", "", "", ::Tooltip::Tooltip::WrappedWidth},
    };
    // The cases share one panel and must run in this order, because the last one relies on the
    // header text left by the one before it.
    for (const auto& c : cases) {
        tooltip->SetText({0, 0}, c.content, c.header, c.subheader);
        EXPECT_FLOAT_EQ(layout->PreferredWidth(), c.width) << c.content << " / " << c.header;
    }
}

TEST_F(TooltipTest, TriggerShowsItsTextsAndKeepsThemWhenGivenEmptyOnes) {
    Build();
    Engine::Object& button = Engine::World::Get().CreateObject("Button");
    auto& trigger = button.AddComponent<TooltipTrigger>();
    trigger.SetTooltip("Sword", "Rare", "Cuts things");
    trigger.SetTooltip("", "Epic", "");
    EXPECT_EQ(trigger.header, "Sword");
    EXPECT_EQ(trigger.subheader, "Epic");
    EXPECT_EQ(trigger.content, "Cuts things");

    // The trigger was given no reference to the panel; it gets there through the current system,
    // so Build has to come first.
    trigger.OnPointerEnter();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(LabelOf("Header")->Text(), "Sword");
    EXPECT_EQ(LabelOf("Subheader")->Text(), "Epic");
    EXPECT_EQ(LabelOf("Content")->Text(), "Cuts things");
    trigger.OnPointerExit();
    EXPECT_FALSE(panel->ActiveSelf());
}

namespace {

// The panel stands under what it explains, slides past the boxes it must keep clear of, turns
// over the element when there is no room below, and stays on the screen.
TEST(TooltipPlacement, BesideTheTargetAndClearOfThePanelsToAvoid) {
    using Engine::Rect;
    // A Rect is written as its lowest corner and its size, and y grows upwards, so "below" means a
    // smaller y.
    const Rect screen{{0, 0}, {960, 720}};
    const glm::vec2 size{400, 100};
    const float gap = Tooltip::Tooltip::TargetGap;
    // At x 900 a panel 400 wide would pass the edge at 960, so it moves back to 560. A box whose
    // lower edge is at y 420 puts the panel's top at 420 - gap. A target at y 30 leaves less than
    // the panel's height of 100 below it, so the panel goes over it. With boxes on both sides, the
    // 10 units between 340 and 350 are too few, and the panel goes past the upper box, whose top
    // is 450.
    struct Case {
        const char* what;
        Rect target;
        std::vector<Rect> avoid;
        glm::vec2 expected;
    } cases[] = {
        {"room below", {{100, 400}, {200, 40}}, {}, {100, 400 - gap - 100}},
        {"kept on the screen", {{900, 400}, {56, 56}}, {}, {560, 400 - gap - 100}},
        {"a box below is passed", {{900, 600}, {56, 56}}, {{{300, 420}, {500, 180}}}, {560, 420 - gap - 100}},
        {"no room below: over it", {{100, 30}, {200, 40}}, {}, {100, 30 + 40 + gap}},
        {"a box below, room over it: the nearer",
         {{100, 300}, {200, 40}},
         {{{0, 150}, {960, 140}}},
         {100, 340 + gap}},
        {"boxes on both sides: the least covered",
         {{100, 300}, {200, 40}},
         {{{0, 0}, {960, 290}}, {{0, 350}, {960, 100}}},
         {100, 350 + 100 + gap}},
    };
    for (auto& c : cases) {
        Rect place = Tooltip::Tooltip::Placement(c.target, size, screen, c.avoid);
        EXPECT_EQ(place.min, c.expected) << c.what;
        EXPECT_EQ(place.size, size) << c.what;
        EXPECT_FALSE(place.Overlaps(c.target)) << c.what;
    }
}

// A panel of rows of controls on a small screen, as the options are on a tablet: neither under
// nor over the row is clear, so the panel goes where it hides no control, over the title's corner
// rather than its middle.
TEST(TooltipPlacement, ClearOfEveryControlWhenNeitherWayIsFree) {
    using Engine::Rect;
    const Rect screen{{0, 0}, {960, 720}};
    const glm::vec2 size{400, 80};
    const float gap = Tooltip::Tooltip::TargetGap;
    std::vector<Rect> rows;
    // Seven rows, 40 high, start at y 60, 140 and so on up to 540. The 40 units between them
    // cannot hold a panel 80 high, nor can the 60 below the lowest row.
    for (float y = 60; y <= 540; y += 80) rows.push_back({{300, y}, {400, 40}});
    const Rect target = rows[5];  // the second row from the top
    // The target leaves the list so that it is not also counted among the other controls to keep
    // clear of.
    rows.erase(rows.begin() + 5);
    const std::vector<Rect> title{{{300, 640}, {400, 80}}};

    // The top row ends at 580, so the panel reaches up to 660 + gap and must cross the title,
    // which starts at 640. At x 0 it spans 0 to 400 and covers only 100 units of the title's
    // width; at the target's own x of 300 it would cover all 400.
    Rect place = Tooltip::Tooltip::Placement(target, size, screen, title, rows);
    EXPECT_EQ(place.min, glm::vec2(0, 580 + gap)) << "over the top row, at the screen's edge";
    EXPECT_FALSE(place.Overlaps(target));
    for (auto& row : rows) EXPECT_FALSE(place.Overlaps(row)) << row.min.y;

    // Without the title, straight over the top row.
    place = Tooltip::Tooltip::Placement(target, size, screen, {}, rows);
    EXPECT_EQ(place.min, glm::vec2(300, 580 + gap));
}

}  // namespace
