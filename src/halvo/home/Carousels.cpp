/*
 * Lets the player leaf through cartridges or faceplates in a row of three models, with the current
 * item in the middle. Carousel holds the shared course: Open loads the items, restores the stored
 * choice, makes the slots and takes over the input; Move steps; Confirm and DoClose both end in
 * Close. The two selectors supply the items, positions, camera and stored key through overrides.
 * Close gives the input back and destroys the slots, and a frame later Closed tells the home menu.
 */
#include "halvo/home/Carousels.h"

#include "engine/data/Content.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "halvo/core/Cartridge.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/faceplates/ConsoleController.h"
#include "halvo/faceplates/FaceplateSetter.h"
#include "halvo/home/HomeController.h"

namespace Halvo {
namespace {

HalvoController* Shell() { return HalvoController::Instance.Get(); }

}  // namespace

void Carousel::Open() {
    MoveCamera();
    Join(true);
    _open = true;
    _openedFrame = Engine::Time::FrameCount();
    LoadItems();
    _current = StoredIndex();
    // A stored index can point past a list that has become shorter: with 3 items, a stored 5
    // becomes 0. This check needs LoadItems to have run first.
    if (_current < 0 || _current >= ItemCount()) _current = 0;
    DestroySlots();
    OnOpened();
    // Three slots are made even for one or two items; Refresh hides the spare ones. An empty list
    // gets no slots.
    if (ItemCount() > 0 && !TemplateKey().empty()) {
        auto positions = SlotPositions();
        for (size_t i = 0; i < 3; ++i)
            _objects[i] = Engine::Ref<Engine::Object>(
                &Engine::Content::Instantiate(TemplateKey(), nullptr, positions[i]));
    }
    if (auto* home = Home()) home->PlaySelect();
    Refresh();
}

void Carousel::Join(bool on) {
    auto* shell = Shell();
    InputController* input = shell ? shell->Input() : nullptr;
    if (!input) return;
    // Old handlers go first, so joining twice does not make one press count twice, and leaving
    // twice does no harm.
    input->OnMove().RemoveAll(this);
    input->OnJump().RemoveAll(this);
    input->OnRun().RemoveAll(this);
    if (!on) return;
    input->OnMove().Add(this, [this](glm::vec2 v) { Move(v); });
    input->OnJump().Add(this, [this](bool started) { Confirm(started); });
    input->OnRun().Add(this, [this](bool started) { DoClose(started); });
}

bool Carousel::JustOpened() const {
    // A press is seen by the interface before the frame begins and by the input hub within it.
    return Engine::Time::FrameCount() <= _openedFrame + 1;
}

void Carousel::Refresh() {
    int count = ItemCount();
    for (size_t i = 0; i < 3; ++i) {
        Engine::Object* slot = _objects[i].Get();
        if (!slot) continue;
        // Slots 0, 1 and 2 show the items before, at and after _current. At item 0 the left slot
        // would be -1 and is hidden: the row itself does not wrap, although Move does.
        int item = _current + int(i) - 1;
        bool shown = item >= 0 && item < count;
        slot->SetActive(shown);
        if (shown) InitializeSlot(*slot, item);
    }
}

void Carousel::Update() {
    if (_selectTimer > 0) _selectTimer -= Engine::Time::DeltaTime();
}

void Carousel::Move(glm::vec2 v) {
    // Update runs this timer down, so a held stick steps once per RepeatDelay and not with every
    // move event.
    if (_selectTimer > 0) return;
    int count = ItemCount();
    if (count > 0) {
        // Stepping wraps at both ends: with 4 items, left from 0 goes to 3 and right from 3 goes
        // to 0.
        if (v.x < -StepThreshold) _current = _current == 0 ? count - 1 : _current - 1;
        if (v.x > StepThreshold) _current = _current == count - 1 ? 0 : _current + 1;
    }
    _selectTimer = RepeatDelay;
    if (auto* home = Home()) home->PlayMove();
    Refresh();
}

void Carousel::Confirm(bool started) {
    if (!started || ItemCount() == 0 || JustOpened()) return;
    // Chosen comes before Close because it stores _current and applies the choice while the
    // carousel is still open.
    Chosen();
    Close();
}

void Carousel::DoClose(bool started) {
    if (!started || JustOpened()) return;
    if (Engine::EventSystem::Editing()) return;  // Typing (a capital's shift) is not back.
    if (auto* home = Home()) home->PlayBack();
    Close();
}

void Carousel::Close() {
    // A second call returns here, so the closing hooks and Closed run once for each opening.
    if (!_open) return;
    _open = false;
    Join(false);
    if (auto* shell = Shell()) shell->UpdateVisualSettings();
    OnClosing();
    DestroySlots();
    Run(FinishClose());
}

void Carousel::DestroySlots() {
    for (auto& slot : _objects)
        if (auto* object = slot.Get()) Engine::World::Get().Destroy(*object);
}

// Closed runs in the next frame, after Close and whatever called it have finished.
Engine::Task<void> Carousel::FinishClose() {
    co_await Engine::NextFrame();
    _objects = {};
    Closed();
}

// Gives up the input even when the object is disabled without a Close.
void Carousel::OnDisable() { Join(false); }

void CartridgeSelector::Describe(Engine::Schema<CartridgeSelector>& type) {
    type.Field("_cartridgeObjectTemplate", &CartridgeSelector::_cartridgeObjectTemplate)
        .Field("_home", &CartridgeSelector::_home);
}

HomeController* CartridgeSelector::Home() const { return _home.Get(); }

void CartridgeSelector::MoveCamera() {
    if (auto* shell = Shell()) shell->SetCameraToCartridgeSelect();
}

void CartridgeSelector::LoadItems() {
    auto* shell = Shell();
    // Without a shell the list is empty: no slots appear and Confirm does nothing, but the
    // carousel can still be closed.
    _cartridges = shell ? shell->Cartridges() : std::vector<std::shared_ptr<Cartridge>>{};
}

int CartridgeSelector::StoredIndex() const {
    return std::max(0, Engine::Preferences::GetInt(HalvoController::CartridgeKey, 0));
}

std::array<glm::vec3, 3> CartridgeSelector::SlotPositions() const {
    return {glm::vec3(-18, -12, 0), glm::vec3(0, -12, 0), glm::vec3(18, -12, 0)};
}

void CartridgeSelector::InitializeSlot(Engine::Object& slot, int item) {
    // An entry of the list may be null; its slot then keeps the look of the template. The index is
    // in range because Refresh checks it.
    if (auto* model = slot.GetComponentInChildren<CartridgeObject>(true); model && _cartridges[size_t(item)])
        model->Initialize(*_cartridges[size_t(item)]);
}

void CartridgeSelector::Chosen() {
    // The choice is stored before the home menu is told, so code reading the key from there finds
    // the new index.
    Engine::Preferences::SetInt(HalvoController::CartridgeKey, _current);
    Engine::Preferences::Save();
    if (auto* home = Home()) home->SetCurrentCartridge();
}

void CartridgeSelector::Closed() {
    if (auto* home = Home()) home->TriggerCartridgeSelect(false);
}

void FaceplateSelector::Describe(Engine::Schema<FaceplateSelector>& type) {
    type.Field("_faceplateObjectTemplate", &FaceplateSelector::_faceplateObjectTemplate)
        .Field("_home", &FaceplateSelector::_home);
}

HomeController* FaceplateSelector::Home() const { return _home.Get(); }

void FaceplateSelector::MoveCamera() {
    if (auto* shell = Shell()) shell->SetCameraToFaceplateSelect();
}

void FaceplateSelector::LoadItems() {
    auto* shell = Shell();
    ConsoleController* console = shell ? shell->Console() : nullptr;
    _facePlates.clear();
    if (console) {
        const auto& plates = console->Faceplates();
        if (plates) _facePlates = *plates;
    }
}

int FaceplateSelector::StoredIndex() const {
    // Negative values pass through here; Open turns them into 0.
    return Engine::Preferences::GetInt(ConsoleController::FaceplateKey, 0);
}

std::array<glm::vec3, 3> FaceplateSelector::SlotPositions() const {
    return {glm::vec3(-27, 0, 0), glm::vec3(0, 0, 0), glm::vec3(27, 0, 0)};
}

void FaceplateSelector::InitializeSlot(Engine::Object& slot, int item) {
    if (auto* model = slot.GetComponentInChildren<FaceplateObject>(true))
        model->Initialize(_facePlates[size_t(item)]);
}

// The matching HideConsole(false) is in OnClosing, which Close runs after a choice and after a
// cancel alike.
void FaceplateSelector::OnOpened() {
    if (auto* shell = Shell(); shell && shell->Console()) shell->Console()->HideConsole(true);
}

void FaceplateSelector::OnClosing() {
    if (auto* shell = Shell(); shell && shell->Console()) shell->Console()->HideConsole(false);
}

void FaceplateSelector::Chosen() {
    Engine::Preferences::SetInt(ConsoleController::FaceplateKey, _current);
    Engine::Preferences::Save();
    if (auto* shell = Shell(); shell && shell->Console()) shell->Console()->UpdateFaceplate();
}

void FaceplateSelector::Closed() {
    if (auto* home = Home()) home->TriggerFaceplateSelect(false);
}

void CartridgeObject::Describe(Engine::Schema<CartridgeObject>& type) {
    type.Field("_sticker", &CartridgeObject::_sticker);
}

void CartridgeObject::Initialize(const Cartridge& cartridge) {
    auto* sticker = _sticker.Get();
    if (!sticker) return;
    // Material 1 takes the cartridge's colour and material 2 its image. A model with fewer
    // materials, or an empty one, simply misses that part.
    auto& materials = sticker->Materials();
    if (materials.size() > 2 && materials[2]) materials[2]->SetTexture("_Albedo", cartridge._cartridgeImage);
    if (materials.size() > 1 && materials[1]) materials[1]->SetColor("_Color", cartridge._cartridgeColor);
}

void FaceplateObject::Describe(Engine::Schema<FaceplateObject>& type) {
    type.Field("_faceplate", &FaceplateObject::_faceplate);
}

// Stepping reuses the same three models, so a slot may get a new plate while the last one's
// texture still loads; the setter then drops the earlier one.
void FaceplateObject::Initialize(const FaceplateData& faceplate) {
    if (auto* setter = _faceplate.Get()) setter->SetFaceplate(faceplate);
}

void ThemeOrganizer::Describe(Engine::Schema<ThemeOrganizer>& type) {
    type.Field("_currentTheme", &ThemeOrganizer::_currentTheme)
        .Field("_default", &ThemeOrganizer::_default)
        .Field("_defaultBlue", &ThemeOrganizer::_defaultBlue)
        .Field("_defaultGreen", &ThemeOrganizer::_defaultGreen)
        .Field("_defaultRed", &ThemeOrganizer::_defaultRed)
        .Field("_defaultYellow", &ThemeOrganizer::_defaultYellow);
}

void ThemeOrganizer::Awake() {
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    if (!renderer) return;
    // The order is a rule: the numeric value of _currentTheme is the position in this table, so 1
    // picks _defaultBlue. A value outside 0 to 4 leaves the sprite as it is.
    const std::shared_ptr<Engine::Sprite>* sprites[] = {&_default, &_defaultBlue, &_defaultGreen,
                                                        &_defaultRed, &_defaultYellow};
    int theme = int(_currentTheme);
    if (theme >= 0 && theme < 5) renderer->SetSprite(*sprites[theme]);
}

}  // namespace Halvo
