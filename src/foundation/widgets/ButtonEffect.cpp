/*
 * Switches a UI entry between an idle and a hover look. Pointer and selection events lead to the
 * same Select and Deselect, so the latest event decides the look. Both looks set absolute values
 * chosen by _animType, so repeated events do not add up.
 */
#include "foundation/widgets/ButtonEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ButtonEffects {

void ButtonEffect::Describe(Engine::Schema<ButtonEffect>& type) {
    type.Field("_text", &ButtonEffect::_text)
        .Field("_icon", &ButtonEffect::_icon)
        .Field("_animType", &ButtonEffect::_animType)
        .Field("_useHoverAction", &ButtonEffect::_useHoverAction)
        .Field("_sizeChange", &ButtonEffect::_sizeChange)
        .Operation("Activate", &ButtonEffect::Activate);
}

void ButtonEffect::OnSelect() { Select(); }
void ButtonEffect::OnDeselect() { Deselect(); }

void ButtonEffect::Awake() {
    // Looked up once here; an entry without an audio source simply stays silent.
    _audioHover = GetComponent<Engine::AudioSource>();
    _useAudio = _audioHover.IsAlive();
}

// Applied whether or not hover looks are on, so an entry that was disabled while hovered comes
// back idle.
void ButtonEffect::OnEnable() { ApplyIdleLook(); }

void ButtonEffect::OnPointerEnter() { Select(); }
void ButtonEffect::OnPointerExit() { Deselect(); }

void ButtonEffect::Activate() {
    // Calling an empty std::function throws, hence the check.
    if (ClickAction) ClickAction();
}

void ButtonEffect::Select() {
    // The sound does not depend on _useHoverAction. The reference is checked again on each use,
    // since the source may have gone since Awake.
    if (_useAudio)
        if (Engine::AudioSource* source = _audioHover.Get()) {
            source->SetPitch(Engine::Random::Cosmetic().Range(MinHoverPitch, MaxHoverPitch));
            source->Play();
        }
    if (_useHoverAction) ApplyHoverLook();
}

void ButtonEffect::Deselect() {
    if (_useHoverAction) ApplyIdleLook();
}

void ButtonEffect::ApplyIdleLook() {
    // Until a subclass knows the icon's size, scaling it would collapse the icon to nothing.
    if (_animType == AnimationType::Size && _startSize == glm::vec2(0)) return;
    switch (_animType) {
        case AnimationType::FullSize:
            GetObject().SetLocalScale(glm::vec3(1));
            break;
        case AnimationType::Color:
            if (Engine::Image* icon = _icon.Get()) icon->SetAlpha(1);
            break;
        // Here _sizeChange scales the idle size, and the hover look uses _startSize unchanged.
        // With a start size of 50 and a factor of 0.8, the icon is 40 when idle and 50 when
        // hovered.
        case AnimationType::Size:
            if (Engine::Image* icon = _icon.Get())
                if (Engine::RectTransform* rect = icon->Rect()) rect->SetSizeDelta(_startSize * _sizeChange);
            break;
        case AnimationType::Text:
            if (Engine::Label* text = _text.Get()) text->GetObject().SetLocalScale(glm::vec3(1));
            break;
    }
}

void ButtonEffect::ApplyHoverLook() {
    // The same guard as in the idle look: an unknown start size of zero would shrink the icon to
    // nothing.
    if (_animType == AnimationType::Size && _startSize == glm::vec2(0)) return;
    switch (_animType) {
        case AnimationType::FullSize:
            // Scales the entry's own object, and with it everything below it, whereas Text scales
            // the label's object alone.
            GetObject().SetLocalScale(glm::vec3(_sizeChange));
            break;
        case AnimationType::Color:
            if (Engine::Image* icon = _icon.Get()) icon->SetAlpha(HoverAlpha);
            break;
        case AnimationType::Size:
            if (Engine::Image* icon = _icon.Get())
                if (Engine::RectTransform* rect = icon->Rect()) rect->SetSizeDelta(_startSize);
            break;
        case AnimationType::Text:
            if (Engine::Label* text = _text.Get()) text->GetObject().SetLocalScale(glm::vec3(_sizeChange));
            break;
    }
}

}  // namespace ButtonEffects
