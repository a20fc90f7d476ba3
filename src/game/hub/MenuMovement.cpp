/*
 * Walks the player through the hub and decides which panel is open. Trigger events set
 * _currentPoi, DoAction enters that point and opens its panel, and ClosePoi undoes this. Two flags
 * hold the state: _isInPoi for an entered point or the options, _inMenu for the inventory grid;
 * Update walks only while both are false. Code that opens something has to stop the walker and set
 * its flag, and code that closes it has to clear the flag and give the focus back.
 */
#include "game/hub/MenuMovement.h"

#include <fmt/format.h>

#include <cmath>

#include "account/kestrane/VelkariApi.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Cursor.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "foundation/core/PauseManager.h"
#include "game/crafting/RecipeSelectMenu.h"
#include "game/dialogue/DialogueMenu.h"
#include "game/dialogue/DialogueTarget.h"
#include "game/hub/HubCamera.h"
#include "game/hub/HubLeaderboard.h"
#include "game/hub/OptionsScreen.h"
#include "game/hub/VillagerGift.h"
#include "game/inventory/InventoryMenu.h"
#include "game/session/GameManager.h"
#include "game/session/InputHandler.h"
#include "game/skins/SkinMenu.h"

namespace Morvanthel {

namespace {

// Switches an object that may be unset; an empty reference is passed over.
void Show(const Engine::Ref<Engine::Object>& object, bool on) {
    if (Engine::Object* target = object.Get()) target->SetActive(on);
}

}  // namespace

void MenuMovement::Describe(Engine::Schema<MenuMovement>& type) {
    type.Field("_sprite", &MenuMovement::_sprite)
        .Field("_sprite2", &MenuMovement::_sprite2)
        .Field("_rigid", &MenuMovement::_rigid)
        .Field("_anim", &MenuMovement::_anim)
        .Field("_anim2", &MenuMovement::_anim2)
        .Field("_input", &MenuMovement::_input)
        .Field("_camera", &MenuMovement::_camera)
        .Field("_menuOkClick", &MenuMovement::_menuOkClick)
        .Field("_menuAbortClick", &MenuMovement::_menuAbortClick)
        .Field("_loginText", &MenuMovement::_loginText)
        .Field("_highscores", &MenuMovement::_highscores)
        .Field("_options", &MenuMovement::_options)
        .Field("_skins", &MenuMovement::_skins)
        .Field("_skinSetters", &MenuMovement::_skinSetters)
        .Field("_tavern", &MenuMovement::_tavern)
        .Field("_dialogueMenu", &MenuMovement::_dialogueMenu)
        .Field("_cursorHand", &MenuMovement::_cursorHand)
        .Field("_corruptionPoints", &MenuMovement::_corruptionPoints)
        .Field("_storeMenu", &MenuMovement::_storeMenu)
        .Field("_weaponsmithMenu", &MenuMovement::_weaponsmithMenu)
        .Field("_armorsmithMenu", &MenuMovement::_armorsmithMenu)
        .Field("_summonerMenu", &MenuMovement::_summonerMenu)
        .Field("_deathPillarDialogue", &MenuMovement::_deathPillarDialogue)
        .Field("_gardenGates", &MenuMovement::_gardenGates)
        .Field("_deathText", &MenuMovement::_deathText)
        .Field("_goBtn", &MenuMovement::_goBtn)
        .Field("_goBtnText", &MenuMovement::_goBtnText)
        .Field("_recipes", &MenuMovement::_recipes)
        .Field("_inventoryMenu", &MenuMovement::_inventoryMenu)
        .Field("_postprocProbe", &MenuMovement::_postprocProbe)
        .Field("_menuCanvas", &MenuMovement::_menuCanvas)
        .Field("_controlsHint", &MenuMovement::_controlsHint)
        .Operation("DoAction", &MenuMovement::DoAction)
        .Operation("ClosePoi", &MenuMovement::ClosePoi)
        .Operation("OpenMenu", &MenuMovement::OpenMenu)
        .Operation("CloseMenu", &MenuMovement::CloseMenu)
        .Operation("OpenOptions", &MenuMovement::OpenOptions)
        .Operation("SetCorruptionPoints", &MenuMovement::SetCorruptionPoints)
        .Operation("BackToMenu", &MenuMovement::BackToMenu);
}

void MenuMovement::Awake() {
    GameManager* manager = GameManager::Instance();
    // Back from a run, ended or left: its progress is written before anything else happens.
    if (manager) manager->SaveProgress();
    Kestrane::VelkariApi* api = manager ? manager->Api() : nullptr;
    // Without a login the label keeps the text it has, as there is no name to put in.
    if (api && api->IsLoggedIn())
        if (Engine::Label* login = _loginText.Get()) login->SetText(api->AccountData()->user.userName);
    Engine::Cursor::SetVisible(true);
    if (_cursorHand) Engine::Cursor::SetImage(*_cursorHand, {0, 0});
    // The board needs the versions before its point is entered, because GetHighscores asks for the
    // last of them. Without a manager it gets an empty list.
    if (HubLeaderboard* board = _highscores.Get())
        board->SetVersions(manager ? manager->Versions()
                                   : std::vector<std::shared_ptr<Versioning::VersionData>>{});
    SetCorruptionPoints();
    // A probe set in the content wins; otherwise the vignette that is active now is used, if there
    // is one.
    Engine::Vignette* vignette = _postprocProbe ? _postprocProbe.Get() : Engine::Vignette::Active();
    if (vignette) vignette->SetIntensity(VignetteIntensity);
}

// Each handler added here has its Remove in OnDisable with the same method. The two lists must
// stay in step, or a disabled walker would still get input and a re-enabled one would be added
// again.
void MenuMovement::OnEnable() {
    if (InputHandler* input = _input.Get()) {
        input->_home.Add(this, &MenuMovement::DoAction);
        input->_menuBack.Add(this, &MenuMovement::ClosePoi);
        // Serves only the open panels; walking reads the input's Movement in Walk instead.
        input->_move.Add(this, &MenuMovement::MoveMenu);
        input->_select.Add(this, &MenuMovement::OpenMenu);
    }
}

void MenuMovement::OnDisable() {
    if (InputHandler* input = _input.Get()) {
        input->_home.Remove(this, &MenuMovement::DoAction);
        input->_menuBack.Remove(this, &MenuMovement::ClosePoi);
        input->_move.Remove(this, &MenuMovement::MoveMenu);
        input->_select.Remove(this, &MenuMovement::OpenMenu);
    }
}

void MenuMovement::Update() {
    ShowAccount();
    // The prompt offers the point only while walking; a panel stands in its place inside.
    if (Engine::Object* prompt = _goBtn.Get()) {
        const bool offered = _currentPoi && !_isInPoi && !_inMenu;
        // The state is compared first, so SetActive runs only on a change and not in every frame.
        if (prompt->ActiveSelf() != offered) prompt->SetActive(offered);
    }
    if (Engine::Object* hint = _controlsHint.Get()) {
        const bool walking = !_isInPoi && !_inMenu;
        if (hint->ActiveSelf() != walking) hint->SetActive(walking);
    }
    // Ends the frame here while walking, so the delay below counts down only inside a panel.
    if (!_inMenu && !_isInPoi) return Walk();
    const int kind = EnteredKind();
    // MoveMenu sets this delay after a step and refuses further steps until it has run out. It
    // matters just for the three panels that MoveMenu steers: the grid, the tavern and the skins.
    if ((_inMenu || kind == int(Kind::Tavern) || kind == int(Kind::Skins)) && _moveTimer > 0)
        _moveTimer -= Engine::Time::DeltaTime();
}

// Compares points and user name with the values last shown and writes the labels only on a
// difference. That way a login or a loaded save shows up without any call to this class.
void MenuMovement::ShowAccount() {
    GameManager* manager = GameManager::Instance();
    const int points = manager ? manager->SaveData._corruptionPoints : 0;
    if (points != _shownPoints) SetCorruptionPoints();
    Kestrane::VelkariApi* api = manager ? manager->Api() : nullptr;
    const std::string user = api && api->IsLoggedIn() ? api->AccountData()->user.userName : std::string();
    if (user == _shownUser) return;
    _shownUser = user;
    // An empty name is remembered but not written, so the next login counts as a change.
    if (Engine::Label* login = _loginText.Get(); login && !user.empty()) login->SetText(user);
}

void MenuMovement::Walk() {
    // Takes the focus back to the menu canvas whenever another canvas holds it during walking.
    if (Engine::Object* panels = _menuCanvas.Get())
        if (Engine::EventSystem::FocusedCanvas() != panels->GetComponent<Engine::Canvas>())
            ReleaseMenuFocus();
    InputHandler* input = _input.Get();
    // A missing input handler counts as no movement, so the body is told to stand still.
    const glm::vec2 m = input ? input->Movement() : glm::vec2(0);
    if (Engine::Rigidbody2D* body = _rigid.Get()) body->SetVelocity({m.x * WalkSpeed, 0});
    // The camera looks ahead by the walking speed, to the left for negative values, and returns to
    // the walker when the input is zero.
    if (HubCamera* camera = _camera.Get()) camera->SetLookAhead(m.x * WalkSpeed);
    // Within the threshold on either side nothing is called, so a standing walker keeps facing the
    // way it last went. Beyond it, right gives Flip(false) and left gives Flip(true).
    if (m.x > FlipThreshold || m.x < -FlipThreshold) Flip(m.x <= FlipThreshold);
    SetWalking(std::abs(m.x) > WalkingThreshold || std::abs(m.y) > WalkingThreshold);
}

void MenuMovement::SetWalking(bool on) {
    if (Engine::Animator* anim = _anim.Get()) anim->SetBool(Walking, on);
    if (Engine::Animator* anim = _anim2.Get()) anim->SetBool(Walking, on);
}

// Makes the touched point current and puts its title on the prompt. Colliders without a
// HubPointOfInterest are ignored. Where two areas overlap, the one entered last is current.
void MenuMovement::OnTriggerEnter2D(Engine::Collider2D& other) {
    auto* point = other.GetObject().GetComponent<HubPointOfInterest>();
    if (!point) return;
    point->Activate(true);
    _currentPoi = point;
    if (Engine::Label* text = _goBtnText.Get()) text->SetText(point->Title);
    Show(_goBtn, true);
}

void MenuMovement::OnTriggerExit2D(Engine::Collider2D& other) {
    auto* point = other.GetObject().GetComponent<HubPointOfInterest>();
    if (!point) return;
    point->Activate(false);
    // Only the current point is cleared: on entering B before leaving A, the exit from A leaves B
    // in place. The prompt hidden below then comes back in the next Update, still with B's title.
    if (_currentPoi.Get() == point) _currentPoi = nullptr;
    Show(_goBtn, false);
}

// Tells what is open as a number, with -1 for nothing, which no kind uses since they start at 0.
// The options can be opened by OpenOptions without a point, so their flag is asked before the
// point.
int MenuMovement::EnteredKind() const {
    if (!_isInPoi) return -1;
    if (_enteredOptions) return int(Kind::Options);
    const HubPointOfInterest* point = _enteredPoi.Get();
    return point ? int(point->Kind()) : -1;
}

// Handles the action button, on press and not on release. Inside the skins panel it selects the
// shown skin; otherwise it enters the current point, if there is one and none is entered yet.
void MenuMovement::DoAction(bool pressed) {
    if (!pressed || _inMenu) return;
    if (_isSettingSkin)
        if (Skins::SkinMenu* skins = _skins.Get()) skins->Select();
    HubPointOfInterest* point = _currentPoi.Get();
    if (_isInPoi || !point) return;
    // Comes before Enter so that _isInPoi is already set when the panel opens; EnteredKind and
    // ClosePoi depend on it.
    StopPlayer();
    Play(_menuOkClick);
    Enter(*point);
}

// Opens what belongs to the point's kind. HidePanel is the counterpart for closing, so a kind that
// opens a panel here needs its case there as well.
void MenuMovement::Enter(HubPointOfInterest& point) {
    // Kept apart from _currentPoi, which the triggers may still change while the panel is open;
    // closing has to hide the panel that was really opened.
    _enteredPoi = point;
    _enteredOptions = false;
    GameManager* manager = GameManager::Instance();
    switch (point.Kind()) {
        case Kind::PortalEndless:
        case Kind::PortalShort:
        case Kind::PortalLong:
            // Keeps a second entry from asking for the scene again once a load is under way.
            if (_isLoading) return;
            _isLoading = true;
            if (manager)
                manager->CurrentGameMode = point.Kind() == Kind::PortalEndless ? GameMode::Endless
                                           : point.Kind() == Kind::PortalShort ? GameMode::Short
                                                                               : GameMode::Long;
            Core::PauseManager::ResetPause();
            Engine::World::Get().LoadScene(RunBuildIndex);
            return;
        case Kind::Skins:
            // From here on DoAction passes its presses to the skin menu, until HidePanel clears
            // the flag.
            _isSettingSkin = true;
            if (Skins::SkinMenu* skins = _skins.Get()) skins->Populate(_skinSetters);
            return;
        case Kind::Highscores:
            if (HubLeaderboard* board = _highscores.Get()) {
                // The board is switched on before it is asked to fetch, and shows its loading text
                // until the reply comes.
                board->GetObject().SetActive(true);
                board->GetHighscores();
            }
            return;
        case Kind::Tavern:
            Show(_tavern, true);
            SetupTavern();
            return;
        case Kind::Options:
            if (OptionsScreen* options = _options.Get()) options->GetObject().SetActive(true);
            return;
        case Kind::Character:
            if (auto* target = point.GetComponent<DialogueTarget>()) {
                // StartDialogue prepares the line first, then the gift works on the same target,
                // and the box reads the line last. A line that Give puts on the target is
                // therefore the one shown.
                target->StartDialogue();
                if (auto* gift = point.GetComponent<VillagerGift>(); gift && gift->Give(*target))
                    SetCorruptionPoints();
                if (DialogueMenuBase* box = _dialogueMenu.Get())
                    box->StartDialogue(target->Title(), target->CurrentDialouge(), target->Portrait());
            }
            return;
        case Kind::Store:
            return Show(_storeMenu, true);
        case Kind::Weaponsmith:
            return Show(_weaponsmithMenu, true);
        case Kind::Armorsmith:
            return Show(_armorsmithMenu, true);
        case Kind::Summoner:
            return Show(_summonerMenu, true);
        case Kind::Gates:
            return Show(_gardenGates, true);
        case Kind::DeathPillar:
            if (Engine::Label* text = _deathText.Get())
                text->SetText(fmt::format(fmt::runtime(DeathText), manager ? manager->SaveData._deaths : 0));
            return Show(_deathPillarDialogue, true);
        case Kind::Covenant:
        case Kind::MessageBoard:
            return;
    }
}

// Goes back one step at a time: a text field being edited keeps the press, then an options
// sub-panel closes, and only after that the grid, the options and the entered point.
void MenuMovement::ClosePoi(bool pressed) {
    if (!pressed) return;
    // Back while typing belongs to the text field.
    if (Engine::EventSystem::Editing()) return;
    // A panel opened from the options panel goes first, and the options stay open.
    if (OptionsScreen* options = _options.Get(); options && options->CloseSubPanel()) return;
    if (_inMenu) CloseMenu();
    if (OptionsScreen* options = _options.Get()) options->Close();
    // Closing the grid ends here, because OpenMenu refuses to open it inside a point.
    if (!_isInPoi) return;
    // Has to be read before the flags are cleared, since EnteredKind returns -1 as soon as
    // _isInPoi is false and the panel would then stay open.
    const int kind = EnteredKind();
    _isInPoi = false;
    _enteredPoi = nullptr;
    _enteredOptions = false;
    Play(_menuAbortClick);
    if (kind >= 0) HidePanel(static_cast<Kind>(kind));
    ReleaseMenuFocus();
}

// Closes the panel that Enter opened for this kind. Portals have nothing to hide, as entering one
// loads a scene.
void MenuMovement::HidePanel(Kind kind) {
    switch (kind) {
        case Kind::Skins:
            if (Skins::SkinMenu* skins = _skins.Get()) skins->Close();
            // Without this, DoAction would go on selecting skins after the panel has closed.
            _isSettingSkin = false;
            return;
        case Kind::Highscores:
            if (HubLeaderboard* board = _highscores.Get()) board->GetObject().SetActive(false);
            return;
        case Kind::Tavern:
            return Show(_tavern, false);
        case Kind::Options:
            if (OptionsScreen* options = _options.Get()) options->Close();
            return;
        case Kind::Character:
            if (DialogueMenuBase* box = _dialogueMenu.Get()) box->CloseDialogue();
            return;
        case Kind::Store:
            return Show(_storeMenu, false);
        case Kind::Weaponsmith:
            return Show(_weaponsmithMenu, false);
        case Kind::Armorsmith:
            return Show(_armorsmithMenu, false);
        case Kind::Summoner:
            return Show(_summonerMenu, false);
        case Kind::Gates:
            return Show(_gardenGates, false);
        case Kind::DeathPillar:
            return Show(_deathPillarDialogue, false);
        case Kind::PortalEndless:
        case Kind::PortalShort:
        case Kind::PortalLong:
        case Kind::Covenant:
        case Kind::MessageBoard:
            return;
    }
}

// Opens the inventory grid, unless a point or the options are open. The walker is stopped by hand
// instead of through StopPlayer, which would also set _isInPoi and make the grid look like an
// entered point.
void MenuMovement::OpenMenu(bool pressed) {
    if (!pressed || _isInPoi) return;
    // The grid holds the walker still, as a point does.
    if (Engine::Rigidbody2D* body = _rigid.Get()) body->SetVelocity({0, 0});
    if (HubCamera* camera = _camera.Get()) camera->SetLookAhead(0);
    SetWalking(false);
    GameManager* manager = GameManager::Instance();
    if (Halvo::Inventory::InventoryMenu* grid = _inventoryMenu.Get()) {
        // The grid is filled before it is switched on; without a manager it gets an empty
        // reference.
        grid->Populate(manager ? manager->Inventory : Engine::Ref<Halvo::Inventory::Inventory>{});
        grid->GetObject().SetActive(true);
    }
    _inMenu = true;
}

void MenuMovement::CloseMenu() {
    if (Halvo::Inventory::InventoryMenu* grid = _inventoryMenu.Get()) grid->Close();
    _inMenu = false;
    ReleaseMenuFocus();
}

// Turns the move input into single steps of the open panel. After a step, MenuMoveDelay must pass
// before the next, so a held stick moves at a steady pace and not once per event.
void MenuMovement::MoveMenu(glm::vec2 m) {
    if (_moveTimer > 0) return;
    bool moved = false;
    const int kind = EnteredKind();
    if (_inMenu) {
        Halvo::Inventory::InventoryMenu* grid = _inventoryMenu.Get();
        int x = 0, y = 0;
        // Sideways input is tested first and only one axis is used: when both are past the
        // threshold to the right and up, the step is (1, 0) and not (1, 1).
        if (m.x > MenuMoveThreshold)
            x = 1;
        else if (m.x < -MenuMoveThreshold)
            x = -1;
        else if (m.y > MenuMoveThreshold)
            y = 1;
        else if (m.y < -MenuMoveThreshold)
            y = -1;
        // Leaves before the delay is set, so a weak push does not hold up the next real one.
        if (x == 0 && y == 0) return;
        if (grid) grid->Move(x, y);
        moved = true;
    } else if (kind == int(Kind::Tavern) || kind == int(Kind::Skins)) {
        // The tavern and the skins are rows, so only the sideways part counts here.
        if (m.x <= MenuMoveThreshold && m.x >= -MenuMoveThreshold) return;
        const bool right = m.x > MenuMoveThreshold;
        // The recipe menu takes the direction as a bool, the skin menu as 1 or -1.
        if (kind == int(Kind::Tavern)) {
            if (Engine::Object* tavern = _tavern.Get())
                if (auto* menu = tavern->GetComponent<Halvo::Construct::RecipeSelectMenu>())
                    menu->Move(right);
        } else if (Skins::SkinMenu* skins = _skins.Get()) {
            skins->Move(right ? 1 : -1);
        }
        moved = true;
    }
    // Input during walking or in another panel ends here, without sound or delay.
    if (!moved) return;
    _moveTimer = MenuMoveDelay;
    Play(_menuOkClick);
}

// Opens the options without a point in the village. It leaves the same state as an entered point,
// so the walker stands still and ClosePoi closes the panel in the usual way.
void MenuMovement::OpenOptions() {
    if (_inMenu || _isInPoi) return;
    StopPlayer();
    _enteredPoi = nullptr;
    // Stands in for the missing point: EnteredKind reports the options because of it.
    _enteredOptions = true;
    Play(_menuOkClick);
    if (OptionsScreen* options = _options.Get()) options->GetObject().SetActive(true);
}

void MenuMovement::SetCorruptionPoints() {
    GameManager* manager = GameManager::Instance();
    // Remembers the number shown, which ShowAccount compares in each frame to notice a change.
    _shownPoints = manager ? manager->SaveData._corruptionPoints : 0;
    if (Engine::Label* label = _corruptionPoints.Get()) label->SetText(std::to_string(_shownPoints));
}

// Fills the tavern's recipe menu on each visit, so it starts from the present inventories.
void MenuMovement::SetupTavern() {
    Engine::Object* tavern = _tavern.Get();
    auto* menu = tavern ? tavern->GetComponent<Halvo::Construct::RecipeSelectMenu>() : nullptr;
    if (!menu) return;
    GameManager* manager = GameManager::Instance();
    const ID::IdCategoryList* list = _recipes ? _recipes->GetCategory(0) : nullptr;
    Engine::Ref<Halvo::Inventory::Inventory> items =
        manager ? manager->Inventory : Engine::Ref<Halvo::Inventory::Inventory>{};
    Engine::Ref<Halvo::Inventory::Inventory> food =
        manager ? manager->FoodInventory : Engine::Ref<Halvo::Inventory::Inventory>{};
    // Without a recipe list the menu is still filled, with no recipes. The item inventory is
    // passed twice, and the food inventory comes last.
    menu->Populate(list ? list->GetArray() : std::vector<std::shared_ptr<ID::IdObject>>{}, items, items,
                   food);
}

// Velocity and look-ahead have to be zeroed here: once _isInPoi is set, Update no longer calls
// Walk, and the walker would keep its last speed.
void MenuMovement::StopPlayer() {
    if (Engine::Rigidbody2D* body = _rigid.Get()) body->SetVelocity({0, 0});
    if (HubCamera* camera = _camera.Get()) camera->SetLookAhead(0);
    _isInPoi = true;
    SetWalking(false);
}

// Both sprites are mirrored together, as both animators are in SetWalking, so the two layers stay
// matched.
void MenuMovement::Flip(bool flip) {
    if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetFlipX(flip);
    if (Engine::SpriteRenderer* sprite = _sprite2.Get()) sprite->SetFlipX(flip);
}

void MenuMovement::BackToMenu() { Engine::World::Get().LoadScene(RunBuildIndex); }

// Gives the focus to the menu canvas with nothing selected on it. If the object or its Canvas is
// missing, the focus stays where it is.
void MenuMovement::ReleaseMenuFocus() {
    Engine::Object* canvasObject = _menuCanvas.Get();
    auto* canvas = canvasObject ? canvasObject->GetComponent<Engine::Canvas>() : nullptr;
    if (!canvas) return;
    Engine::EventSystem::SetFocusedCanvas(canvas);
    canvas->SetSelected(nullptr);
}

// An unset sound is passed over in silence.
void MenuMovement::Play(const Engine::Ref<Engine::AudioSource>& sound) {
    if (Engine::AudioSource* source = sound.Get()) source->Play();
}

}  // namespace Morvanthel
