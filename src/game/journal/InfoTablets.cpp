#include "game/journal/InfoTablets.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/text/TextLayout.h"
#include "game/avatar/Player.h"

namespace Morvanthel {

namespace {

/// The page above the tablet holds a title line and a wrapped paragraph of about this many
/// characters; a longer message is cut, so that no server's words run out of the page.
constexpr size_t MaxShownCharacters = 340;
constexpr const char* CutMark = "...";

bool IsAvatar(Engine::Collider2D& other) { return other.GetObject().GetComponent<Player>() != nullptr; }

/// The text as the page shows it: the first line break (after the title) is kept, later ones
/// become blanks, and the whole is cut to what the page holds.
std::string Fitted(const std::string& text) {
    std::u32string chars = Engine::DecodeUtf8(text);
    bool firstBreak = true;
    for (char32_t& c : chars) {
        if (c != U'\n' && c != U'\r') continue;
        if (c == U'\n' && firstBreak)
            firstBreak = false;
        else
            c = U' ';
    }
    if (chars.size() <= MaxShownCharacters) return Engine::EncodeUtf8(chars);
    chars.resize(MaxShownCharacters);
    return Engine::EncodeUtf8(chars) + CutMark;
}

}  // namespace

void InfoTablets::Awake() { Show(); }

void InfoTablets::SetText(const std::string& text, glm::vec2 position) {
    _text = text;
    Show();
    GetObject().SetPosition({position.x, position.y, 0});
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
    label->SetText(Fitted(_text));
}

}  // namespace Morvanthel
