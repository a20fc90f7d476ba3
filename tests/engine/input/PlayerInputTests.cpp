/*
 * Checks that a player input component enables its default map when its object becomes active,
 * moves to another map on request and lets go of that map when the object goes inactive. Both maps
 * bind Space, so one held key shows which map is listening. The callbacks append to a shared
 * string that is cleared between steps, so an expectation sees just the events since the last
 * clear.
 */
#include "InputFixture.h"
#include "engine/input/PlayerInput.h"

using namespace Engine;

namespace {

const char* bindings = R"(
maps:
  - name: Player
    actions:
      - {name: Fire, bindings: [{path: keyboard/Space}]}
  - name: Menu
    actions:
      - {name: Ok, bindings: [{path: keyboard/Space}]}
)";

struct PlayerInputTest : InputFixture {};

TEST_F(PlayerInputTest, EnablesItsDefaultMapAndSwitchesMaps) {
    auto asset = InputActionAsset::FromYaml(bindings, "test.yaml");
    auto& object = World::Get().CreateObject("player");
    // Kept inactive until the default map, the asset and the listeners are in place, so activation
    // finds them set.
    object.SetActive(false);
    auto& input = object.AddComponent<PlayerInput>();
    Node fields = Node::Map();
    fields.Set("_defaultMap", Node::Scalar("Player"));
    SetFields(input, fields);
    input.SetActions(asset);
    std::string heard;
    for (const char* name : {"Fire", "Menu/Ok"})
        input.ActionEvent(name).Add([&heard, name](const InputActionContext& c) {
            heard += fmt::format("{}:{} ", name, c.Performed() ? "p" : c.Cancelled() ? "c" : "s");
        });
    object.SetActive(true);
    EXPECT_TRUE(asset->FindActionMap("Player")->Enabled());
    EXPECT_FALSE(asset->FindActionMap("Menu")->Enabled());

    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_EQ(heard, "Fire:s Fire:p ");
    heard.clear();
    input.SwitchCurrentActionMap("Menu");
    EXPECT_EQ(heard, "Fire:c ") << "leaving a map cancels what it held";
    heard.clear();
    Frame();
    EXPECT_EQ(heard, "Menu/Ok:s Menu/Ok:p ") << "the held key now counts for the menu";
    heard.clear();
    object.SetActive(false);
    EXPECT_FALSE(asset->FindActionMap("Menu")->Enabled());
    // The release comes after the map is off, and the single cancel expected below shows that it
    // adds no second one.
    Key(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_EQ(heard, "Menu/Ok:c ") << "disabling the component disables its map";
}

}  // namespace
