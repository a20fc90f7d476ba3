#pragma once
#include "engine/ui/Selectable.h"

namespace Engine {

/// A widget that does one thing when clicked, touched or submitted.
class Button : public Selectable {
public:
    static void Describe(Schema<Button>& type);
    Event<>& OnClick() { return _onClick; }

protected:
    void Press() override { _onClick.Raise(); }

private:
    Event<> _onClick;
};

}  // namespace Engine
