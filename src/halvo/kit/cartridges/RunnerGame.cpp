/*
 * Carries a level from its start banner through pickups to a death or the goal. LevelStarted
 * resets the per-level state and the screen, Collect updates coins, gems and points, and
 * PlayerDied and LevelComplete each start a timed task that reloads the level or ends it. Those
 * tasks look the LevelLoader up after their wait instead of holding it across. _coins and _cleared
 * are not reset here, so they carry over from one level to the next.
 */
#include "halvo/kit/cartridges/RunnerGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "halvo/kit/Level.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/Pickup.h"
#include "halvo/kit/ScoreManager.h"
#include "halvo/kit/UI.h"
#include "halvo/kit/cartridges/LevelProps.h"
#include "halvo/kit/cartridges/Runner.h"

namespace Halvo {

void RunnerGame::Describe(Engine::Schema<RunnerGame>& type) {
    type.Field("_music", &RunnerGame::_music)
        .Field("_coinSfx", &RunnerGame::_coinSfx)
        .Field("_gemSfx", &RunnerGame::_gemSfx)
        .Field("_clearSfx", &RunnerGame::_clearSfx)
        .Field("_coinPoints", &RunnerGame::_coinPoints)
        .Field("_gemPoints", &RunnerGame::_gemPoints)
        .Field("_bootsPoints", &RunnerGame::_bootsPoints)
        .Field("_bannerSeconds", &RunnerGame::_bannerSeconds)
        .Field("_restartSeconds", &RunnerGame::_restartSeconds)
        .Field("_finishSeconds", &RunnerGame::_finishSeconds);
}

// Looked up anew on each call and may be null, so callers test it before use.
LevelLoader* RunnerGame::Loader() const { return GetComponent<LevelLoader>(); }

void RunnerGame::OnEnable() {
    Core::PauseManager::OnPause.Add(this, &RunnerGame::OnPause);
    Core::PauseManager::OnUnpause.Add(this, &RunnerGame::OnUnpause);
}

// Mirrors OnEnable pair for pair, so a disabled component no longer reacts to pauses.
void RunnerGame::OnDisable() {
    Core::PauseManager::OnPause.Remove(this, &RunnerGame::OnPause);
    Core::PauseManager::OnUnpause.Remove(this, &RunnerGame::OnUnpause);
}

void RunnerGame::OnPause() {
    if (Engine::AudioSource* music = _music.Get()) music->Pause();
}

void RunnerGame::OnUnpause() {
    if (Engine::AudioSource* music = _music.Get()) music->UnPause();
}

void RunnerGame::LevelStarted(Runner& runner) {
    LevelLoader* loader = Loader();
    if (!loader) return;
    // Has to be cleared for each level, or LevelComplete would turn the next goal away.
    _finishing = false;
    _gems.assign(GemCount, false);
    loader->ResetLevels();
    // Sets the mark that RestartLevel goes back to with ResetPointsToSaved.
    if (ScoreManager* points = loader->ScoreManager()) points->SetSavedPoints();
    if (UI* ui = loader->Ui()) {
        ui->SetLife(runner.HP());
        ui->SetCoins(_coins);
        ui->SetCollectable(_gems);
        ui->SetPowerup(-1);
        ui->TriggerGameOverScreen(false);
        const auto& data = loader->CurrentLevelData();
        ui->TriggerStartScreen(true, data ? data->_levelName : "");
    }
    if (Engine::AudioSource* music = _music.Get()) {
        music->Play();
        // A level can start during a pause, when OnPause has already fired; the new music is held
        // here and OnUnpause resumes it.
        if (Core::PauseManager::Pause) music->Pause();
    }
    Run(HideStartBanner());
}

Engine::Task<void> RunnerGame::HideStartBanner() {
    co_await Engine::WaitSeconds(_bannerSeconds);
    if (LevelLoader* loader = Loader())
        if (UI* ui = loader->Ui()) ui->TriggerStartScreen(false, "");
}

// Score, UI and sound are guarded separately, so a pickup still counts when one of them is absent.
// An id outside 0 to 4 does nothing.
void RunnerGame::Collect(Runner& runner, Pickup& pickup) {
    LevelLoader* loader = Loader();
    ScoreManager* points = loader ? loader->ScoreManager() : nullptr;
    UI* ui = loader ? loader->Ui() : nullptr;
    glm::vec3 at = pickup.GetObject().Position();
    int id = pickup.PickupId();
    if (id == Coin) {
        _coins += 1;
        if (ui) ui->SetCoins(_coins);
        if (points) points->AddPoints(_coinPoints, at);
        if (Engine::AudioSource* sfx = _coinSfx.Get()) sfx->Play();
    } else if (id >= FirstGem && id < FirstGem + GemCount) {
        // Gem ids 1 to 3 map to slots 0 to 2, so id 2 sets _gems[1]. The range test above keeps
        // the index within the GemCount slots.
        _gems[id - FirstGem] = true;
        if (ui) ui->SetCollectable(_gems);
        if (points) points->AddPoints(_gemPoints, at);
        if (Engine::AudioSource* sfx = _gemSfx.Get()) sfx->Play();
    } else if (id == Boots) {
        runner.SetBoots(true);
        if (ui) ui->SetPowerup(0);
        if (points) points->AddPoints(_bootsPoints, at);
        if (Engine::AudioSource* sfx = _gemSfx.Get()) sfx->Play();
    }
}

void RunnerGame::PlayerDied() {
    if (LevelLoader* loader = Loader())
        if (UI* ui = loader->Ui()) ui->TriggerGameOverScreen(true);
    Run(RestartLevel());
}

Engine::Task<void> RunnerGame::RestartLevel() {
    co_await Engine::WaitSeconds(_restartSeconds);
    // A pause that is still on when the delay ends holds the restart back until play resumes.
    co_await Engine::WaitUntil([] { return !Core::PauseManager::Pause; });
    LevelLoader* loader = Loader();
    if (!loader) co_return;
    if (ScoreManager* points = loader->ScoreManager()) points->ResetPointsToSaved();
    // A fallen hero is not raised: the level starts over with a new one.
    if (Engine::Object* player = loader->Player()) Engine::Destroy(*player);
    // One frame passes between destroying the player and switching the level. The loader is
    // fetched again afterwards because it may be gone by then.
    co_await Engine::NextFrame();
    if (LevelLoader* still = Loader()) still->SwitchLevel(still->CurrentLevelId(), 0);
}

void RunnerGame::LevelComplete(Runner& runner, GoalFlag& goal) {
    // Touching the goal again must not start a second FinishLevel: _finishing guards the whole
    // level, Reached the single flag.
    if (_finishing || goal.Reached()) return;
    _finishing = true;
    goal.SetReached();
    runner.SetIgnoreMovement(true);
    if (Engine::AudioSource* music = _music.Get()) music->Stop();
    if (Engine::AudioSource* sfx = _clearSfx.Get()) sfx->Play();
    if (LevelLoader* loader = Loader()) {
        // A set, so clearing the same level again leaves one entry.
        _cleared.insert(loader->CurrentLevelId());
        if (UI* ui = loader->Ui())
            if (Engine::Object* screen = ui->LevelEndScreen()) screen->SetActive(true);
    }
    Run(FinishLevel());
}

Engine::Task<void> RunnerGame::FinishLevel() {
    co_await Engine::WaitSeconds(_finishSeconds);
    co_await Engine::WaitUntil([] { return !Core::PauseManager::Pause; });
    LevelLoader* loader = Loader();
    if (!loader) co_return;
    if (UI* ui = loader->Ui())
        if (Engine::Object* screen = ui->LevelEndScreen()) screen->SetActive(false);
    loader->EndLevel();
}

}  // namespace Halvo
