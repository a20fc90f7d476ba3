/*
 * Checks how a list entry changes its look and sound when hovered, selected or re-enabled, and
 * that a plain button effect runs its click action. Entries are built from YAML text, initialised,
 * and then driven through pointer, selection and enable calls. After each stage the entry's scale,
 * the icon's alpha and size, and the text's scale are compared with the values expected for that
 * animation type.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/ButtonEffect.h"
#include "foundation/widgets/PagedContentDataObject.h"
#include "foundation/widgets/PagedContentObject.h"
#include "foundation/widgets/WidgetContent.h"

using ButtonEffects::ButtonEffect;
using WidgetTesting::WidgetTest;

namespace {

/// An entry of a given look, with an audio source whose pitch starts out of the hover range.
std::string EntryYaml(const char* type, bool hover) {
    // The type is pasted into the YAML as it stands, so it has to be the name of an animation
    // type. The _sizeChange of 1.5 is where the 1.5 factors in the expected looks come from.
    return std::string(
               "name: Entry\ncomponents:\n  AudioSource: {_pitch: 3}\n"
               "  PagedContentObject: {_text: \"Text:Label\", _icon: \"Icon:Image\", _sizeChange: 1.5, "
               "_animType: ") +
           type + ", _useHoverAction: " + (hover ? "true" : "false") +
           "}\n"
           "children:\n"
           "  - {name: Icon, components: {RectTransform: {_sizeDelta: [40, 20]}, Image: {}}}\n"
           "  - {name: Text, components: {Label: {}}}\n";
}

using ButtonEffectTest = WidgetTest;

}  // namespace

TEST_F(ButtonEffectTest, LooksFollowTheTypeOnlyWithHoverActions) {
    struct Look {
        float scale, iconAlpha, textScale;
        glm::vec2 iconSize;
    };
    struct Case {
        const char* type;
        bool hover;
        // With hover actions off, both looks are the same. For "Size" the larger icon belongs to
        // the idle look, 40 by 20 times 1.5 being 60 by 30, so hovering makes it smaller.
        Look idle, hovered;
    } cases[] = {
        {"FullSize", true, {1, 1, 1, {40, 20}}, {1.5f, 1, 1, {40, 20}}},
        {"Color", true, {1, 1, 1, {40, 20}}, {1, 0.8f, 1, {40, 20}}},
        {"Color", false, {1, 1, 1, {40, 20}}, {1, 1, 1, {40, 20}}},
        // The icon's size is taken when the entry is initialised, after its idle look.
        {"Size", true, {1, 1, 1, {60, 30}}, {1, 1, 1, {40, 20}}},
        {"Text", true, {1, 1, 1, {40, 20}}, {1, 1, 1.5f, {40, 20}}},
        {"Text", false, {1, 1, 1, {40, 20}}, {1, 1, 1, {40, 20}}},
    };
    int made = 0;
    for (const auto& c : cases) {
        std::string key = "entry" + std::to_string(made++);
        Engine::Object& entry = Make(key, EntryYaml(c.type, c.hover));
        auto* effect = entry.GetComponent<PagedContent::PagedContentObject>();
        effect->Initialize(std::make_shared<PagedContent::PagedContentDataObject>(), 0, {});
        auto* icon = entry.Find("Icon")->GetComponent<Engine::Image>();
        auto* source = entry.GetComponent<Engine::AudioSource>();
        // Reads the live values on every call, so the same function serves for each stage.
        auto look = [&] {
            return Look{entry.LocalScale().x, icon->Alpha(), entry.Find("Text")->LocalScale().x,
                        icon->Rect()->SizeDelta()};
        };
        auto expect = [&](const Look& want, const char* when) {
            Look got = look();
            EXPECT_FLOAT_EQ(got.scale, want.scale) << c.type << " " << when;
            EXPECT_FLOAT_EQ(got.iconAlpha, want.iconAlpha) << c.type << " " << when;
            EXPECT_FLOAT_EQ(got.textScale, want.textScale) << c.type << " " << when;
            EXPECT_EQ(got.iconSize, want.iconSize) << c.type << " " << when;
        };

        effect->OnPointerEnter();
        // The pitch starts at 3, outside the range, so these two checks can pass only if entering
        // has set it.
        EXPECT_GE(source->Pitch(), ButtonEffect::MinHoverPitch) << "hover sound plays whatever the look";
        EXPECT_LE(source->Pitch(), ButtonEffect::MaxHoverPitch);
        expect(c.hovered, "hovered");
        effect->OnPointerExit();
        effect->OnDeselect();
        // Re-enabling always applies the idle look.
        effect->SetEnabled(false);
        // The idle look is compared only after this, so the check does not depend on what leaving
        // and deselecting did to the look.
        effect->SetEnabled(true);
        expect(c.idle, "idle");
        // Selection without a pointer has to give the same look as hovering.
        effect->OnSelect();
        expect(c.hovered, "selected");
    }
}

TEST_F(ButtonEffectTest, ActivateRunsTheClickActionWhenSet) {
    Engine::Object& object = Engine::World::Get().CreateObject("Plain");
    auto& effect = object.AddComponent<ButtonEffect>();
    // No click action is set yet, so this call has to pass without doing anything. The one click
    // counted below comes from the second call.
    effect.Activate();
    int clicks = 0;
    effect.ClickAction = [&] { ++clicks; };
    effect.Activate();
    EXPECT_EQ(clicks, 1);
    effect.OnPointerEnter();  // no audio source, no hover look: nothing to touch
    EXPECT_EQ(object.LocalScale(), glm::vec3(1));
}
