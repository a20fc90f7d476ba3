#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/data/Schema.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "game/run/RunLinks.h"

namespace Morvanthel {

/// A tablet in the run's world that shows a journal message; standing on it opens its text box.
/// Players' words are shown literally, never read as markup.
class InfoTablets : public JournalTablet {
public:
    static void Describe(Engine::Schema<InfoTablets>& type) {
        type.Field("_infoBox", &InfoTablets::_infoBox)
            .Field("_textMesh", &InfoTablets::_textMesh)
            .Field("_text", &InfoTablets::_text)
            .Operation("Deactivate", &InfoTablets::Deactivate);
    }

    const std::string& Text() const { return _text; }

    /// Shows the text and moves the tablet to (x, y, 0).
    void SetText(const std::string& text, glm::vec2 position) override;
    /// Hides the text box.
    void Deactivate();

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    void Show();

    Engine::Ref<Engine::Object> _infoBox;
    Engine::Ref<Engine::WorldText> _textMesh;
    std::string _text;
};

}  // namespace Morvanthel
