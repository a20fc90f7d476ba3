#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "game/inventory/InventoryItem.h"

namespace Halvo::Inventory {

/// One item on the run's reward screen; its name shows while the pointer is over it.
class RewardObject : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::Schema<RewardObject>& type);

    void SetRewardItem(const std::shared_ptr<InventoryItem>& item, int amount);
    void ShowRewardName(bool show);

    /// Wires the entry in code (tests, tools); content sets the fields through the description.
    void Setup(Engine::Ref<Engine::Image> image, Engine::Ref<Engine::Label> text,
               Engine::Ref<Engine::Label> amount, Engine::Ref<Engine::Object> titleBox) {
        _image = image;
        _text = text;
        _amountText = amount;
        _titleBox = titleBox;
    }

    void OnPointerEnter() override { ShowRewardName(true); }
    void OnPointerExit() override { ShowRewardName(false); }

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Label> _amountText;
    Engine::Ref<Engine::Object> _titleBox;
};

}  // namespace Halvo::Inventory
