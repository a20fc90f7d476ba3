/*
 * Fills a version label and runs a changelog panel over one shared list and one index into it.
 * Initialize supplies the list and so belongs before the panel is opened; opening puts the index
 * on the last entry, moving steps it, and both end in SetVersionLog, which draws the entry at that
 * index.
 */
#include "foundation/versions/ChangelogMenu.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Versioning {

void ChangelogMenu::Describe(Engine::Schema<ChangelogMenu>& type) {
    type.Field("_versionText", &ChangelogMenu::_versionText)
        .Field("_changelogPanel", &ChangelogMenu::_changelogPanel)
        .Field("_changelogText", &ChangelogMenu::_changelogText)
        .Field("_textParent", &ChangelogMenu::_textParent)
        .Field("_onCloseAction", &ChangelogMenu::_onCloseAction)
        .Field("_firstActive", &ChangelogMenu::_firstActive)
        .Operation("OpenVersionLog", &ChangelogMenu::OpenVersionLog)
        .Operation("MoveVersionLog", &ChangelogMenu::MoveVersionLog)
        .Operation("OnCloseVersionLog", &ChangelogMenu::OnCloseVersionLog);
}

// The list is kept in any case; when it is empty or its last entry is null, the label keeps the
// text it had.
void ChangelogMenu::Initialize(std::vector<std::shared_ptr<VersionData>> versions) {
    _versions = std::move(versions);
    if (_versions.empty() || !_versions.back()) return;
    if (auto* label = _versionText.Get()) label->SetText("v" + _versions.back()->Version);
}

void ChangelogMenu::OpenVersionLog() {
    // With three versions this gives 2, the newest. With none it gives -1, which SetVersionLog
    // turns away. The cast comes before the subtraction, so the unsigned size cannot wrap around.
    _currentChangeLog = static_cast<int>(_versions.size()) - 1;
    if (auto* panel = _changelogPanel.Get()) panel->SetActive(true);
    if (auto* first = _firstActive.Get())
        if (auto* selectable = first->GetComponent<Engine::Selectable>())
            if (auto* canvas = selectable->GetCanvas()) canvas->SetSelected(selectable);
    SetVersionLog();
}

void ChangelogMenu::MoveVersionLog(int direction) {
    int count = static_cast<int>(_versions.size());
    if (count > 0) {
        // With three entries, a step forward from 2 lands on 0, and a step back from 0 lands on 2.
        if (direction == 1) _currentChangeLog = _currentChangeLog + 1 >= count ? 0 : _currentChangeLog + 1;
        if (direction == -1)
            _currentChangeLog = _currentChangeLog - 1 < 0 ? count - 1 : _currentChangeLog - 1;
    }
    SetVersionLog();
}

void ChangelogMenu::OnCloseVersionLog() {
    // Hidden before the event is raised, so listeners find the panel already closed.
    if (auto* panel = _changelogPanel.Get()) panel->SetActive(false);
    _onCloseAction.Raise();
}

void ChangelogMenu::SetVersionLog() {
    if (_currentChangeLog < 0 || _currentChangeLog >= static_cast<int>(_versions.size())) return;
    auto* label = _changelogText.Get();
    if (!label || !_versions[_currentChangeLog]) return;
    label->SetText(_versions[_currentChangeLog]->Changelog);
    // Done after SetText, because the preferred height depends on the new text. The width stays; a
    // text 250 high gives a parent 350 high.
    if (auto* parent = _textParent.Get()) {
        glm::vec2 size = parent->LayoutRect().size;
        parent->SetSize({size.x, label->PreferredHeight() + TextParentMargin});
    }
}

}  // namespace Versioning
