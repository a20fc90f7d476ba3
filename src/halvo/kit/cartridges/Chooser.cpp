/*
 * Runs selection screens in which the stick moves a highlight along a row and jump confirms it.
 * Chooser holds the selection and input handling, while subclasses decide through Reachable how
 * far it may go, through Shown what to prepare, and through Choose what a confirmed index does.
 * DifficultyScreen passes the index to the loader as the difficulty and starts the game; MapScreen
 * opens levels one after another as RunnerGame reports them cleared.
 */
#include "halvo/kit/cartridges/Chooser.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "halvo/kit/KitConsole.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/UI.h"
#include "halvo/kit/cartridges/RunnerGame.h"

namespace Halvo {
namespace {

/// How far the stick must lean to move the selection.
constexpr float StickStep = 0.5f;

}  // namespace

void Chooser::Describe(Engine::Schema<Chooser>& type) {
    type.Field("_choices", &Chooser::_choices)
        .Field("_loader", &Chooser::_loader)
        .Field("_cursor", &Chooser::_cursor)
        .Field("_cursorOffset", &Chooser::_cursorOffset)
        .Field("_moveSfx", &Chooser::_moveSfx)
        .Field("_chooseSfx", &Chooser::_chooseSfx)
        .Field("_selectedColor", &Chooser::_selectedColor)
        .Field("_idleColor", &Chooser::_idleColor);
}

void Chooser::OnEnable() {
    if (KitConsole* console = KitConsole::Current()) console->JumpInput().Add(this, &Chooser::Jump);
    _lastStep = 0;
    // Shown runs first so that a subclass can set the selection; the Select after it keeps that
    // choice within reach, or at 0 when nothing is reachable.
    Shown();
    Select(std::min(_selected, std::max(Reachable() - 1, 0)));
}

void Chooser::OnDisable() {
    if (KitConsole* console = KitConsole::Current()) console->JumpInput().Remove(this, &Chooser::Jump);
}

void Chooser::Update() {
    if (KitConsole::IsHomeMenuOpen()) return;
    float x = KitConsole::CurrentMovement().x;
    // Only a change of direction moves the selection, so a stick held at 0.8 steps once. Leaning
    // at exactly 0.5 still counts as centred, and swinging straight from right to left steps
    // again.
    int step = x > StickStep ? 1 : x < -StickStep ? -1 : 0;
    if (step != 0 && step != _lastStep) {
        int next = std::clamp(_selected + step, 0, std::max(Reachable() - 1, 0));
        if (next != _selected) {
            Select(next);
            if (Engine::AudioSource* sfx = _moveSfx.Get()) sfx->Play();
        }
    }
    _lastStep = step;
}

void Chooser::Select(int index) {
    _selected = index;
    Highlight();
}

void Chooser::Highlight() {
    for (size_t i = 0; i < _choices.size(); ++i) {
        Engine::Object* choice = _choices[i].Get();
        if (!choice) continue;
        Engine::Color color = int(i) == _selected ? _selectedColor : _idleColor;
        if (auto* text = choice->GetComponent<Engine::WorldText>()) text->SetColor(color);
        if (auto* sprite = choice->GetComponent<Engine::SpriteRenderer>()) sprite->SetColor(color);
        if (int(i) == _selected)
            if (Engine::Object* cursor = _cursor.Get())
                cursor->SetPosition(choice->Position() + glm::vec3(_cursorOffset, 0));
    }
}

void Chooser::Jump(bool started) {
    // The last test also covers an empty row, where 0 is not below a reach of 0.
    if (!started || KitConsole::IsHomeMenuOpen() || _selected >= Reachable()) return;
    if (Engine::AudioSource* sfx = _chooseSfx.Get()) sfx->Play();
    Choose(_selected);
}

void DifficultyScreen::Describe(Engine::Schema<DifficultyScreen>& type) { type.Base<Chooser>(); }

void DifficultyScreen::Choose(int index) {
    LevelLoader* loader = Loader();
    if (!loader) return;
    loader->SetDifficulty(index);
    GetObject().SetActive(false);
    loader->StartGame();
}

void MapScreen::Describe(Engine::Schema<MapScreen>& type) {
    type.Base<Chooser>().Field("_clearedMarks", &MapScreen::_clearedMarks);
}

int MapScreen::Reachable() const {
    LevelLoader* loader = Loader();
    RunnerGame* game = loader ? loader->GetComponent<RunnerGame>() : nullptr;
    // The first level is open from the start, and the count stops at the first uncleared one: with
    // five choices and levels 0 and 1 cleared, it gives 3. An empty row gives 0.
    int open = 1;
    while (game && open < int(_choices.size()) && game->Cleared(open - 1)) ++open;
    return std::min(open, int(_choices.size()));
}

void MapScreen::Shown() {
    LevelLoader* loader = Loader();
    if (!loader) return;
    if (UI* ui = loader->Ui()) ui->TriggerMenuScreen(false);
    RunnerGame* game = loader->GetComponent<RunnerGame>();
    for (size_t i = 0; i < _clearedMarks.size(); ++i)
        if (Engine::Object* mark = _clearedMarks[i].Get()) mark->SetActive(game && game->Cleared(int(i)));
    // After a cleared level the next one is offered.
    Select(std::max(Reachable() - 1, 0));
}

void MapScreen::Choose(int index) {
    LevelLoader* loader = Loader();
    // A level already loaded or on its way isn't started over by another press.
    if (!loader || loader->LevelLoaded() || loader->LoadingLevel()) return;
    GetObject().SetActive(false);
    loader->StartLevel(index);
}

}  // namespace Halvo
