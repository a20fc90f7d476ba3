/*
 * Drives the walker of the shipped hub scene through its points of interest, the satchel, the
 * wardrobe and the camera, and checks the panels, preferences and scene objects that result. The
 * fixture loads the scene and keeps the walker and its MenuMovement; a test places the walker with
 * StandAt, sends input straight to MenuMovement and reads what lies under "Panels". Panels are
 * read right after an input call, while triggers, the walking controls and the camera are given
 * frames first, so the place of each Frames call matters.
 */
#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/crafting/RecipeSelectMenu.h"
#include "game/hub/HubCamera.h"
#include "game/hub/HubFixture.h"
#include "game/hub/MenuMovement.h"
#include "game/hub/OptionsScreen.h"
#include "game/skins/SkinMenu.h"

using Morvanthel::MenuMovement;
using Kind = Morvanthel::HubPointOfInterest::PointsOfInterest;

namespace {

/// The shipped hub scene, with the walker placed by hand.
struct HubSceneTest : HubTesting::HubTest {
    Engine::Object* walker = nullptr;
    MenuMovement* hub = nullptr;

    // The manager has to exist before GiveInventories assigns to it, and both come before the load
    // so that the scene starts with them in place.
    void SetUp() override {
        HubTest::SetUp();
        GiveInventories();
        Engine::World::Get().LoadSceneNow("Hub");
        walker = Find("Walker");
        ASSERT_NE(walker, nullptr);
        hub = walker->GetComponent<MenuMovement>();
        Frames(2);
    }
    /// Puts the walker in the middle of a point and lets the trigger see it.
    void StandAt(const char* point) {
        Engine::Object* target = Find(point);
        ASSERT_NE(target, nullptr) << point;
        glm::vec3 at = target->Position();
        // Only x comes from the point. The walker is put at height 0 whatever the point's own
        // height, so a point's trigger has to reach down to that line.
        walker->SetPosition({at.x, 0, 0});
        Frames(3);
        ASSERT_NE(hub->CurrentPoi(), nullptr) << point;
        // Compares the objects themselves, so a neighbour whose trigger also covers this x fails
        // here and not later as a wrong panel.
        ASSERT_EQ(&hub->CurrentPoi()->GetObject(), target);
    }
    // The name may be a path below a panel, as in "Death Pillar/Text". It has to exist in the
    // scene, since callers use the result at once.
    Engine::Object* Panel(const char* name) const { return Find(std::string("Panels/") + name); }
    Halvo::Construct::RecipeSelectMenu* Tavern() const {
        return Panel("Tavern")->GetComponent<Halvo::Construct::RecipeSelectMenu>();
    }
    // Counts 60 frames to the second. The extra frame makes up for the fraction that the cast cuts
    // off: 0.3 s gives 18 + 1 = 19 frames.
    void Wait(float seconds) { Frames(int(seconds * 60) + 1); }
};

}  // namespace

// The walker stands at the tavern while the options are what was entered, so both the menu input
// and Back must follow the entered panel and not the point underfoot.
TEST_F(HubSceneTest, OptionsOpenedAtTheTavernLeaveItsCarouselAlone) {
    StandAt("Tavern Door");
    hub->OpenOptions();
    EXPECT_TRUE(hub->IsInPoi());
    EXPECT_TRUE(Panel("Options")->ActiveSelf());
    hub->MoveMenu({1, 0});
    EXPECT_FALSE(Panel("Tavern")->ActiveSelf());
    EXPECT_EQ(Tavern()->CurrentSlot(), 0);

    // Back closes what was entered, the options, and the tavern was never opened.
    hub->ClosePoi(true);
    EXPECT_FALSE(hub->IsInPoi());
    EXPECT_FALSE(Panel("Options")->ActiveSelf());
    EXPECT_FALSE(Panel("Tavern")->ActiveSelf());

    // Entering the tavern itself moves its carousel: not at 0.2, at 0.21, once per 0.3 s.
    hub->DoAction(true);
    ASSERT_TRUE(Panel("Tavern")->ActiveSelf());
    // A push of 0.2 is refused without starting the delay, which is why 0.21 works right after it
    // with no frame between. That move does start the delay, so the full push after it is dropped
    // and the slot stays at 1 until Wait has run.
    hub->MoveMenu({0.2f, 0});
    EXPECT_EQ(Tavern()->CurrentSlot(), 0);
    hub->MoveMenu({0.21f, 0});
    EXPECT_EQ(Tavern()->CurrentSlot(), 1);
    hub->MoveMenu({1, 0});
    EXPECT_EQ(Tavern()->CurrentSlot(), 1) << "too soon after the last move";
    Wait(MenuMovement::MenuMoveDelay);
    hub->MoveMenu({-1, 0});
    EXPECT_EQ(Tavern()->CurrentSlot(), 0);
    hub->ClosePoi(true);
    EXPECT_FALSE(Panel("Tavern")->ActiveSelf());
}

TEST_F(HubSceneTest, TheSatchelStopsTheWalkerAndKeepsPointsShut) {
    auto* body = walker->GetComponent<Engine::Rigidbody2D>();
    // Speed and walking flag are set by hand, and no frame runs before the checks, so these pass
    // only if OpenMenu itself clears both.
    body->SetVelocity({5, 0});
    walker->Find("Figure")->GetComponent<Engine::Animator>()->SetBool("Walking", true);
    hub->OpenMenu(true);
    EXPECT_TRUE(hub->InMenu());
    EXPECT_EQ(body->Velocity(), glm::vec2(0));
    EXPECT_FALSE(walker->Find("Figure")->GetComponent<Engine::Animator>()->GetBool("Walking"));
    EXPECT_TRUE(Panel("Satchel")->ActiveSelf());
    Engine::Object* controls = Find("Hub Canvas/Controls");
    ASSERT_NE(controls, nullptr);
    Frames(1);
    EXPECT_FALSE(controls->ActiveSelf()) << "the walking controls' line would run under the grid";

    // StandAt sets the position directly, so the point is reached even with the satchel open. The
    // press refused here opens the store once ClosePoi has closed the satchel.
    StandAt("Store");
    hub->DoAction(true);
    EXPECT_FALSE(Panel("Store")->ActiveSelf()) << "the grid is open";
    hub->ClosePoi(true);
    EXPECT_FALSE(hub->InMenu());
    EXPECT_FALSE(Panel("Satchel")->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(controls->ActiveSelf()) << "walking again";
    hub->DoAction(true);
    EXPECT_TRUE(Panel("Store")->ActiveSelf());
    // The exclusion holds both ways: an entered point refuses the satchel just as the open satchel
    // refuses a point.
    hub->OpenMenu(true);
    EXPECT_FALSE(hub->InMenu()) << "no satchel inside a point";
    Frames(1);
    EXPECT_FALSE(controls->ActiveSelf()) << "inside a point";
}

TEST_F(HubSceneTest, EachPointOpensItsOwnPanelAndBackClosesIt) {
    manager->SaveData._deaths = 3;
    struct Case {
        const char* point;
        const char* panel;  ///< Null: the point has no panel.
    } cases[] = {
        {"Store", "Store"},
        {"Weaponsmith", "Weaponsmith"},
        {"Armorsmith", "Armorsmith"},
        {"Summoner", "Summoner"},
        {"Garden Gates", "Garden Gates"},
        {"Death Pillar", "Death Pillar"},
        {"Hall of Fame", "Hall of Fame"},
        {"Signpost", "Options"},
        {"Elder", "Dialogue"},
        {"Wardrobe Mirror", "Wardrobe"},
        {"Covenant", nullptr},
        {"Message Board", nullptr},
    };
    // Each row starts and ends outside a point: the release must not enter, the press must, and
    // ClosePoi must free the walker for the next row. Where the panel is null, IsInPoi is the only
    // sign of entering.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        StandAt(c.point);
        hub->DoAction(false);
        EXPECT_FALSE(hub->IsInPoi()) << "a release does nothing";
        hub->DoAction(true);
        EXPECT_TRUE(hub->IsInPoi());
        if (c.panel) EXPECT_TRUE(Panel(c.panel)->ActiveSelf());
        hub->ClosePoi(true);
        EXPECT_FALSE(hub->IsInPoi());
        if (c.panel) EXPECT_FALSE(Panel(c.panel)->ActiveSelf());
    }
    // The loop left the pillar closed, so it is entered once more to read the text with the count
    // set at the top.
    StandAt("Death Pillar");
    hub->DoAction(true);
    EXPECT_EQ(Panel("Death Pillar/Text")->GetComponent<Engine::Label>()->Text(), "You have died 3 times...");
}

TEST_F(HubSceneTest, TheMirrorEquipsTheCentredSkinAndTheChoiceOutlivesTheScene) {
    StandAt("Wardrobe Mirror");
    hub->DoAction(true);
    ASSERT_TRUE(hub->IsSettingSkin());
    auto* skins = Panel("Wardrobe")->GetComponent<Skins::SkinMenu>();
    EXPECT_FALSE(Panel("Wardrobe/Card 0")->ActiveSelf());
    EXPECT_FALSE(Panel("Wardrobe/Card 1")->ActiveSelf());
    EXPECT_EQ(skins->CurrentSlot()->Skin()->_title, "Wanderer");
    // Cards count from 0, so landing on 5 from card 0 means that there are six.
    hub->MoveMenu({-1, 0});
    EXPECT_EQ(skins->CurrentCard(), 5) << "left from the first card wraps to the last";
    // The first press entered the wardrobe; a press while a skin is being set equips the centred
    // card and stores its index.
    hub->DoAction(true);
    EXPECT_EQ(Engine::Preferences::GetInt("Skin", 0), 5);
    auto* figure = walker->Find("Figure");
    auto* setter = figure->GetComponent<Skins::SkinSetter>();
    EXPECT_TRUE(setter->SkinEnabled());
    auto worn = figure->GetComponent<Engine::Animator>()->GetAnimationSet();
    hub->ClosePoi(true);
    EXPECT_FALSE(hub->IsSettingSkin());
    EXPECT_FALSE(Panel("Wardrobe")->ActiveSelf());

    Engine::World::Get().LoadSceneNow("Hub");
    Frames(2);
    // Looked up by path again, because walker and hub still point to objects of the first load.
    auto* again = Find("Walker/Figure");
    EXPECT_TRUE(again->GetComponent<Skins::SkinSetter>()->SkinEnabled());
    EXPECT_EQ(again->GetComponent<Engine::Animator>()->GetAnimationSet(), worn);
}

TEST_F(HubSceneTest, AStoredSkinWithoutAnOverrideWearsTheOwnLook) {
    // SetUp has already loaded the hub, so the stored 9 is tried with a second load. The setter
    // keeps the number but reports no skin as enabled, and the animator stays on its controller's
    // own set.
    Engine::Preferences::SetInt("Skin", 9);
    Engine::World::Get().LoadSceneNow("Hub");
    Frames(2);
    auto* figure = Find("Walker/Figure");
    auto* setter = figure->GetComponent<Skins::SkinSetter>();
    EXPECT_EQ(setter->EnabledSkin(), 9);
    EXPECT_FALSE(setter->SkinEnabled());
    auto* animator = figure->GetComponent<Engine::Animator>();
    EXPECT_EQ(animator->GetAnimationSet(), animator->Controller());
}

TEST_F(HubSceneTest, TheCameraFollowsAndZoomsByTheCurve) {
    auto* camera = Find("Main Camera");
    auto* view = camera->GetComponent<Engine::Camera>();
    walker->SetPosition({0, 0, 0});
    Frames(2);
    // At the square the curve reads 1: the highest view and the closest zoom.
    EXPECT_FLOAT_EQ(camera->GetComponent<Morvanthel::HubCamera>()->Offset().y,
                    Morvanthel::HubCamera::BaseHeight - 1);
    EXPECT_EQ(view->PixelsPerUnit(), 19);
    walker->SetPosition({-36, 0, 0});
    // About 3.3 s at 60 frames a second, enough for a camera that trails the walker to arrive
    // within the 0.5 allowed below.
    Frames(200);
    EXPECT_EQ(view->PixelsPerUnit(), 16) << "beyond the zone the curve is read at its end";
    EXPECT_NEAR(camera->Position().x, -36, 0.5);
    EXPECT_FLOAT_EQ(camera->Position().z, -10);
}
