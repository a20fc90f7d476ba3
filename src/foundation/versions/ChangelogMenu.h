#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "foundation/versions/VersionData.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Versioning {

/// Shows "v" and the newest version on a label, and on request a panel that pages through the
/// versions' changelogs with wrap-around.
class ChangelogMenu : public Engine::Component {
public:
    static void Describe(Engine::Schema<ChangelogMenu>& type);

    /// Keeps the versions (newest last, at least one) and shows the newest on the label.
    void Initialize(std::vector<std::shared_ptr<VersionData>> versions);
    void OpenVersionLog();
    /// 1 shows the next entry, -1 the previous one, wrapping at both ends; other values stay.
    void MoveVersionLog(int direction);
    void OnCloseVersionLog();
    void SetVersionLog();

    Engine::Event<>& OnCloseAction() { return _onCloseAction; }

    /// Added to the label's preferred height to give the text's scroll area its height.
    static constexpr float TextParentMargin = 100;

private:
    Engine::Ref<Engine::Label> _versionText;
    Engine::Ref<Engine::Object> _changelogPanel;
    Engine::Ref<Engine::Label> _changelogText;
    Engine::Ref<Engine::RectTransform> _textParent;
    Engine::Event<> _onCloseAction;
    Engine::Ref<Engine::Object> _firstActive;
    int _currentChangeLog = 0;
    std::vector<std::shared_ptr<VersionData>> _versions;
};

}  // namespace Versioning
