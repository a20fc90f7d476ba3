// The avatar's pause and end-of-run operations.
#include <chrono>
#include <random>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "game/avatar/AvatarCompanions.h"
#include "game/avatar/Player.h"
#include "game/avatar/TopDownMovement.h"
#include "game/run/RoundManager.h"
#include "game/run/RunHud.h"
#include "game/run/RunLinks.h"
#include "game/skills/SkillManager.h"

namespace Morvanthel {

namespace {

constexpr int AvatarNameLength = 8;
constexpr float PausedMusicVolume = 0.25f;
constexpr float MusicVolume = 0.5f;
/// Final words are kept only for deaths this far from the world origin.
constexpr float FinalWordsDistance = 10;

/// Sets the pause whatever it was, so that no end of the run can resume play.
void HoldPause(TopDownMovement* movement) {
    // Pause and GetRewards depend on this: the end-of-run branches in Pause are taken only while
    // the global pause is on. The movement is told in either case, since it is paused separately
    // from the global flag.
    if (!Core::PauseManager::Pause) Core::PauseManager::SetPause(true);
    if (movement) movement->SetPause(true);
}

}  // namespace

// Seeds a new generator from the clock on each call, cut to 32 bits, so two calls on the same
// clock tick give the same text. The distribution includes both ends, hence the size minus 1. A
// length of 0 or less gives an empty string.
std::string Player::RandomString(int length) {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 generator(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<size_t> pick(0, Alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) text += Alphabet[pick(generator)];
    return text;
}

void Player::DropSkillScreens() {
    if (Morvanthel::SkillManager* skills = _skillManager.Get()) skills->DropScreens();
    if (AvatarHud* hud = _gui.Get()) hud->HideSkillScreens();
    if (Engine::Object* beam = _levelUpBeam.Get()) beam->SetActive(false);
}

void Player::Die() {
    HoldPause(_movement.Get());
    DropSkillScreens();
    SetCursor();
    // Drawn before the screen opens, which shows it, and kept in the member because RestartGame
    // signs the final words with the same name.
    _brelkasName = RandomString(AvatarNameLength);
    if (AvatarHud* hud = _gui.Get()) hud->ShowGameOver(true, _brelkasName);
    _gameState = GameState::Dead;
    PlayEffect(_deathData);
    if (RoundManager* run = RoundManager::Instance()) run->SendHighscore();
    if (Engine::Animator* anim = _anim.Get()) anim->SetTrigger("Die");
    if (Engine::AudioSource* sound = _deathSfx.Get()) sound->Play();
    if (Engine::AudioSource* music = _bgm.Get()) music->Stop();
    IsDead = true;
    if (RunServices* run = RunServices::Current()) run->AvatarDied();
}

void Player::Win() {
    HoldPause(_movement.Get());
    DropSkillScreens();
    SetCursor();
    _brelkasName = RandomString(AvatarNameLength);
    RunHudCalls::ShowWinScreen(_gui.Get(), true, _brelkasName);
    _gameState = GameState::Won;
    if (RoundManager* run = RoundManager::Instance()) run->SendHighscore();
    if (Engine::AudioSource* music = _bgm.Get()) music->Stop();
    // Set after a win too: here the flag means that the run is over, and HideSkills tests it to
    // keep the end screen and the pause.
    IsDead = true;
}

// Sets neither the game state nor the pause itself; HideSkills puts the state back to Playing.
void Player::FinishLevelUp() {
    // The beam stays up while another level-up waits its turn.
    Morvanthel::SkillManager* skills = _skillManager.Get();
    if (Engine::Object* beam = _levelUpBeam.Get(); beam && !(skills && skills->LevelUpWaiting()))
        beam->SetActive(false);
    // Takes the highlighted card; a second call during the closing animation is ignored.
    if (AvatarHud* hud = _gui.Get()) hud->ShowLevelUp(false);
}

// Does not lift the pause, so Pause calls LeaveSkillScreen right after it.
void Player::FinishGettingSpecialSkill() {
    if (AvatarHud* hud = _gui.Get()) hud->ShowSpecialSkill(false, nullptr);
    _gameState = GameState::Playing;
    if (Knockbacker* pulse = _knockbacker.Get()) pulse->SetKnockbacker();
}

void Player::LeaveSkillScreen() {
    if (Morvanthel::SkillManager* skills = _skillManager.Get())
        skills->CloseScreen();
    else if (Core::PauseManager::Pause)
        Core::PauseManager::SetPause(false);
    // Read only after the branch above, because closing the screen can change the flag. The
    // movement must follow the result, or the avatar and the game would disagree about being
    // paused.
    bool pause = Core::PauseManager::Pause;
    if (AvatarHud* hud = _gui.Get()) hud->ShowPauseScreen(false);
    if (TopDownMovement* movement = _movement.Get()) movement->SetPause(pause);
    SetCursor();
}

// One input serves every screen, and the state picks its meaning. After a death the first call
// opens the rewards, which sets the state to Reward, and the second leaves the run. While playing,
// the last branch simply toggles the pause. The flag is read once at the top, so a branch that
// changes it cannot lead into another.
void Player::Pause(bool started) {
    if (!started) return;
    bool paused = Core::PauseManager::Pause;
    if (_gameState == GameState::Leveling && paused) {
        FinishLevelUp();
    } else if (_gameState == GameState::GetSkill && paused) {
        FinishGettingSpecialSkill();
        LeaveSkillScreen();
    } else if ((_gameState == GameState::Dead || _gameState == GameState::Won) && paused) {
        GetRewards();
    } else if (_gameState == GameState::Reward && paused) {
        RestartGame();
        return;  // leaving the run leaves the time scale at 1
    } else {
        bool pause = !paused;
        Core::PauseManager::SetPause(pause);
        if (AvatarHud* hud = _gui.Get()) hud->ShowPauseScreen(pause);
        if (TopDownMovement* movement = _movement.Get()) movement->SetPause(pause);
        SetCursor();
    }
    // Tests the flag afresh, since the branches above may have changed it. The end-of-run screens
    // keep the pause, so the time scale is not touched for them.
    if (!Core::PauseManager::Pause) Engine::Time::SetTimeScale(ResumeTimeScale);
}

// Toggles the pause without asking for the pause screen or setting the time scale. When paused in
// the Dead or Reward state it returns before the toggle, so the pause holds while the end screens
// advance.
void Player::SilentPause() {
    bool paused = Core::PauseManager::Pause;
    if (_gameState == GameState::Dead && paused) {
        GetRewards();
        return;
    }
    if (_gameState == GameState::Reward && paused) {
        RestartGame();
        return;
    }
    bool pause = !paused;
    Core::PauseManager::SetPause(pause);
    if (TopDownMovement* movement = _movement.Get()) movement->SetPause(pause);
    if (_gameState == GameState::Leveling && !pause) FinishLevelUp();
    if (_gameState == GameState::Dead && !pause) GetRewards();
    SetCursor();
}

void Player::HideSkills() {
    // A run that has ended keeps its pause and its end screens.
    if (IsDead || _gameState == GameState::Reward) return;
    // Set before the screen is left, so that a state set while it closes is not overwritten.
    _gameState = GameState::Playing;
    LeaveSkillScreen();
    bool pause = Core::PauseManager::Pause;
    // Uses the pause as LeaveSkillScreen left it: the music stays at 0.25 if the game is still
    // paused and returns to 0.5 otherwise.
    if (Engine::AudioSource* music = _bgm.Get()) music->SetVolume(pause ? PausedMusicVolume : MusicVolume);
    Engine::Time::SetTimeScale(ResumeTimeScale);
}

void Player::GetRewards() {
    // This state makes the next call of Pause or SilentPause restart the game instead of opening
    // the rewards again. The pause stays on, as both need it for that step.
    _gameState = GameState::Reward;
    RunHudCalls::ShowRewardScreen(_gui.Get(), true);
}

void Player::RestartGame() {
    // The position and the typed words are read before LeaveRun, while the avatar and its screen
    // are still at hand.
    glm::vec3 where = GetObject().Position();
    std::string words = RunHudCalls::FinalMessage(_gui.Get());
    // The distance must exceed 10: a death at (6, 8, 0) lies at exactly 10 and posts nothing,
    // while (6, 9, 0), at about 10.8, does. The hook is tested as well, because calling an
    // unconnected one would fail. Whatever the outcome, the run is left straight afterwards.
    if (glm::length(where) > FinalWordsDistance && !words.empty() && RunLinks::SignedIn() &&
        RunLinks::SendJournalMessage)
        RunLinks::SendJournalMessage("Brelka-" + _brelkasName, words, where.x, where.y);
    RoundManager::LeaveRun();
}

}  // namespace Morvanthel
