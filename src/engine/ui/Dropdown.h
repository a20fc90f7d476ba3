#pragma once
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace Engine {

class Label;

/// A choice among named options shown one at a time: left and right step through them,
/// submitting or clicking steps forward, and the caption label shows the chosen one. It keeps
/// every screen usable by gamepad alone, where a pop-up list would need its own navigation.
class Dropdown : public Selectable {
public:
    static void Describe(Schema<Dropdown>& type);

    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// The chosen option's text, or empty with no options.
    std::string CurrentText() const;
    Event<int>& OnValueChanged() { return _onValueChanged; }
    void SetCaption(Label* label);

    bool OnMove(MoveDirection direction) override;

protected:
    void Press() override { Step(1); }
    void Start() override { ShowValue(); }

private:
    void Step(int by);
    void ShowValue();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _captionLabel;
    bool _wrapAround = true;
    Event<int> _onValueChanged;
};

}  // namespace Engine
