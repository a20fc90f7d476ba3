#include "game/journal/InfoTablets.h"

#include "engine/physics/Collider2D.h"
#include "game/avatar/Player.h"

namespace Morvanthel {

namespace {

bool IsAvatar(Engine::Collider2D& other) { return other.GetObject().GetComponent<Player>() != nullptr; }

}  // namespace

void InfoTablets::Awake() { Show(); }

void InfoTablets::SetText(const std::string& text, glm::vec2 position) {
    SetText(text);
    GetObject().SetPosition({position.x, position.y, 0});
}

void InfoTablets::SetText(const std::string& text) {
    _text = text;
    Show();
}

void InfoTablets::Deactivate() {
    if (Engine::Object* box = _infoBox.Get()) box->SetActive(false);
}

void InfoTablets::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!IsAvatar(other)) return;
    if (Engine::Object* box = _infoBox.Get()) box->SetActive(true);
}

void InfoTablets::OnTriggerExit2D(Engine::Collider2D& other) {
    if (IsAvatar(other)) Deactivate();
}

void InfoTablets::Show() {
    Engine::WorldText* label = _textMesh.Get();
    if (!label) return;
    label->SetLiteral(true);
    label->SetText(_text);
}

}  // namespace Morvanthel
