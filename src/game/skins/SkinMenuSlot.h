#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/skins/SkinCard.h"

namespace Engine {
class Image;
class Label;
class SpriteRenderer;
}  // namespace Engine

namespace Skins {

/// A cell of the skin carousel: the card it shows and the highlight of the centred cell.
class SkinMenuSlotBase : public Engine::Component {
public:
    static void Describe(Engine::Schema<SkinMenuSlotBase>& type);

    virtual void Set(const std::shared_ptr<SkinCard>& card) { (void)card; }
    void Activate(bool on);
    const std::shared_ptr<SkinCard>& Skin() const { return _skin; }

protected:
    Engine::Ref<Engine::Object> _activeFrame;
    bool _simpleSetup = false;  ///< The cell shows the sprite only.
    std::shared_ptr<SkinCard> _skin;
};

/// A cell standing in the world: labels over a sprite.
class SkinMenuSlot : public SkinMenuSlotBase {
public:
    static void Describe(Engine::Schema<SkinMenuSlot>& type);
    void Set(const std::shared_ptr<SkinCard>& card) override;

private:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Label> _cardIdText;
    Engine::Ref<Engine::SpriteRenderer> _icon;
};

/// A cell on the screen: labels over an image.
class SkinMenuSlotUI : public SkinMenuSlotBase {
public:
    static void Describe(Engine::Schema<SkinMenuSlotUI>& type);
    void Set(const std::shared_ptr<SkinCard>& card) override;

private:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Label> _cardIdText;
    Engine::Ref<Engine::Image> _icon;
};

}  // namespace Skins
