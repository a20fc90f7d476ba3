#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Image;
}  // namespace Engine

namespace Morvanthel {

/// A box that shows what a villager says; the hub opens it on arrival and closes it on leaving.
class DialogueMenuBase : public Engine::Component {
public:
    static void Describe(Engine::Schema<DialogueMenuBase>& type);

    /// Shows the box.
    virtual void StartDialogue(const std::string& title, const std::string& text,
                               const std::shared_ptr<Engine::Sprite>& portrait);
    /// Hides the box.
    virtual void CloseDialogue();
};

/// The box floating in the world over the villager: name and line.
class DialogueMenu : public DialogueMenuBase {
public:
    static void Describe(Engine::Schema<DialogueMenu>& type);

    void StartDialogue(const std::string& title, const std::string& text,
                       const std::shared_ptr<Engine::Sprite>& portrait) override;

    /// Connects the labels in code (tools, tests); scenes set them through the description.
    void Bind(Engine::Label* titleText, Engine::Label* dialogueText);

private:
    Engine::Ref<Engine::Label> _titleText;
    Engine::Ref<Engine::Label> _dialogueText;
};

/// The box on the screen: name, line and the villager's portrait.
class DialogueMenuUI : public DialogueMenuBase {
public:
    static void Describe(Engine::Schema<DialogueMenuUI>& type);

    void StartDialogue(const std::string& title, const std::string& text,
                       const std::shared_ptr<Engine::Sprite>& portrait) override;

    /// Connects the widgets in code (tools, tests); scenes set them through the description.
    void Bind(Engine::Label* titleText, Engine::Label* dialogueText, Engine::Image* portrait);

private:
    Engine::Ref<Engine::Label> _titleText;
    Engine::Ref<Engine::Label> _dialogueText;
    Engine::Ref<Engine::Image> _portrait;
};

}  // namespace Morvanthel
