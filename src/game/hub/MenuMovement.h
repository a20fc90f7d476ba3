#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/idsystem/IdGroup.h"
#include "game/hub/HubPointOfInterest.h"

class InputHandler;

namespace Engine {
class AudioSource;
class Label;
class Rigidbody2D;
class SpriteRenderer;
class Vignette;
}  // namespace Engine

namespace Halvo::Inventory {
class InventoryMenu;
}
namespace Skins {
class SkinMenu;
class SkinSetter;
}  // namespace Skins

namespace Morvanthel {

class DialogueMenuBase;
class HubCamera;
class HubLeaderboard;
class OptionsScreen;

/// The walker of the hub village and the hub's controller: it walks left and right, offers the
/// point it stands in on a prompt, enters it with the action input (a portal starts a run, the
/// others open their panel), leaves it with the back input, and opens the item grid with the
/// select input while walking.
class MenuMovement : public Engine::Component {
public:
    using Kind = HubPointOfInterest::PointsOfInterest;
    static void Describe(Engine::Schema<MenuMovement>& type);

    void DoAction(bool pressed);
    void ClosePoi(bool pressed);
    void OpenMenu(bool pressed);
    void CloseMenu();
    void MoveMenu(glm::vec2 move);
    /// The on-screen options button: opens the options panel while walking.
    void OpenOptions();
    void SetCorruptionPoints();
    void SetupTavern();
    /// Stops the walker where it stands and marks it inside a point.
    void StopPlayer();
    void Flip(bool flip);
    void BackToMenu();

    bool InMenu() const { return _inMenu; }
    bool IsInPoi() const { return _isInPoi; }
    bool IsLoading() const { return _isLoading; }
    bool IsSettingSkin() const { return _isSettingSkin; }
    /// The point whose area the walker stands in, or null.
    HubPointOfInterest* CurrentPoi() const { return _currentPoi.Get(); }

    static constexpr float WalkSpeed = 5;
    static constexpr float FlipThreshold = 0.02f;
    static constexpr float WalkingThreshold = 0.01f;
    static constexpr float MenuMoveThreshold = 0.2f;
    static constexpr float MenuMoveDelay = 0.3f;
    static constexpr float VignetteIntensity = 0.3f;
    static constexpr int RunBuildIndex = 2;
    static constexpr const char* DeathText = "You have died {0} times...";
    /// The animator parameter id of "Walking".
    static inline const int Walking = Engine::Animator::StringToHash("Walking");

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    void Walk();
    /// Keeps the purse and the signed-in name in step with the session.
    void ShowAccount();
    void SetWalking(bool on);
    void Enter(HubPointOfInterest& point);
    void HidePanel(Kind kind);
    /// The kind of the entered point, or -1 while none is entered.
    int EnteredKind() const;
    /// Navigation goes to the panels' canvas, which offers nothing while no panel is open.
    void ReleaseMenuFocus();
    void Play(const Engine::Ref<Engine::AudioSource>& sound);

    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::SpriteRenderer> _sprite2;
    Engine::Ref<Engine::Rigidbody2D> _rigid;
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Engine::Animator> _anim2;
    Engine::Ref<InputHandler> _input;
    Engine::Ref<HubCamera> _camera;
    Engine::Ref<Engine::AudioSource> _menuOkClick;
    Engine::Ref<Engine::AudioSource> _menuAbortClick;
    Engine::Ref<Engine::Label> _loginText;
    Engine::Ref<HubLeaderboard> _highscores;
    Engine::Ref<OptionsScreen> _options;
    Engine::Ref<Skins::SkinMenu> _skins;
    std::vector<Engine::Ref<Skins::SkinSetter>> _skinSetters;
    Engine::Ref<Engine::Object> _tavern;
    Engine::Ref<DialogueMenuBase> _dialogueMenu;
    std::shared_ptr<Engine::Sprite> _cursorHand;
    Engine::Ref<Engine::Label> _corruptionPoints;
    Engine::Ref<Engine::Object> _storeMenu;
    Engine::Ref<Engine::Object> _weaponsmithMenu;
    Engine::Ref<Engine::Object> _armorsmithMenu;
    Engine::Ref<Engine::Object> _summonerMenu;
    Engine::Ref<Engine::Object> _deathPillarDialogue;
    Engine::Ref<Engine::Object> _gardenGates;
    Engine::Ref<Engine::Label> _deathText;
    Engine::Ref<Engine::Object> _goBtn;
    Engine::Ref<Engine::Label> _goBtnText;
    std::shared_ptr<ID::IdGroup> _recipes;
    Engine::Ref<Halvo::Inventory::InventoryMenu> _inventoryMenu;
    Engine::Ref<Engine::Vignette> _postprocProbe;
    Engine::Ref<Engine::Object> _menuCanvas;  ///< The canvas of the panels.
    /// The walking controls' line: shown only while walking, since a panel or the grid has its own.
    Engine::Ref<Engine::Object> _controlsHint;
    bool _inMenu = false;
    bool _isInPoi = false;
    Engine::Ref<HubPointOfInterest> _currentPoi;
    Engine::Ref<HubPointOfInterest> _enteredPoi;
    bool _enteredOptions = false;  ///< Inside by the options button, wherever the walker stands.
    bool _isLoading = false;
    float _moveTimer = 0;
    bool _isSettingSkin = false;
    int _shownPoints = 0;
    std::string _shownUser;
};

}  // namespace Morvanthel
