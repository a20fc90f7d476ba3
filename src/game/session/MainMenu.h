#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Label;
struct Sprite;
class VideoPlayer;
}  // namespace Engine

namespace Versioning {
class ChangelogMenu;
}

namespace Morvanthel {

class AccountUI;

/// The title screen: the intro clip and then the looping one, the version, a wait while a
/// sign-in or a cloud load runs, and the start prompt that leads to the hub.
class MainMenu : public Engine::Component {
public:
    static void Describe(Engine::Schema<MainMenu>& type);

    /// Shows who is signed in ("Log in" when nobody is) and loads that user's save.
    void OnLogin();
    void OnLogout();
    /// End of the intro clip: the looping clip's object takes the intro's place.
    void EndReached(Engine::Ref<Engine::VideoPlayer> player);
    /// Leaves the title for the hub, once, when nothing is loading and no dialog is open.
    void StartGame();

    static constexpr int HubBuildIndex = 1;
    static constexpr const char* LogInText = "Log in";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Task<void> TitleSequence();
    bool IsLoggingIn() const;
    void ShowUser();

    Engine::Ref<Engine::VideoPlayer> _player;
    Engine::Ref<Engine::VideoPlayer> _playerLoop;
    Engine::Ref<Versioning::ChangelogMenu> _changelog;
    std::shared_ptr<Engine::Sprite> _cursorHand;
    Engine::Ref<Engine::Object> _loadIcon;
    Engine::Ref<Engine::Object> _startIcon;
    Engine::Ref<Engine::Label> _loginText;
    Engine::Ref<AccountUI> _accountScreen;  ///< The account dialog whose events this screen follows.
    Engine::Ref<AccountUI> _accountUI;      ///< The account dialog whose state allows a start.
    bool _isLoading = false;
};

}  // namespace Morvanthel
