#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

namespace Engine {
class AudioSource;
class Image;
class Label;
}  // namespace Engine

namespace ButtonEffects {

/// The hover and selection look of a UI entry (scale, icon alpha, icon size or text scale), its
/// hover sound with a little random pitch, and its click action.
class ButtonEffect : public Engine::Component, public Engine::PointerHandler, public Engine::SelectHandler {
public:
    enum class AnimationType { FullSize = 0, Color = 1, Size = 2, Text = 3 };

    static void Describe(Engine::Schema<ButtonEffect>& type);

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    /// Runs the click action when one is set.
    virtual void Activate();

    /// Plays the hover sound and, with hover looks on, applies the hover look.
    void Select();
    /// With hover looks on, applies the idle look.
    void Deselect();

    std::function<void()> ClickAction;

    /// Icon alpha of the hover look of `Color`.
    static constexpr float HoverAlpha = 0.8f;
    /// Range of the hover sound's random pitch.
    static constexpr float MinHoverPitch = 0.9f;
    static constexpr float MaxHoverPitch = 1.1f;

protected:
    void Awake() override;
    void OnEnable() override;
    void ApplyIdleLook();
    void ApplyHoverLook();

    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Image> _icon;
    AnimationType _animType = AnimationType::FullSize;
    bool _useHoverAction = false;
    float _sizeChange = 1.1f;
    glm::vec2 _startSize{0};  ///< Zero until a subclass sets it.
    Engine::Ref<Engine::AudioSource> _audioHover;
    bool _useAudio = false;
};

}  // namespace ButtonEffects

template <>
struct Engine::EnumNames<ButtonEffects::ButtonEffect::AnimationType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names = {
            {"FullSize", 0}, {"Color", 1}, {"Size", 2}, {"Text", 3}};
        return names;
    }
};
