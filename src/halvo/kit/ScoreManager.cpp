/*
 * Keeps a running score and a saved copy to return to, and pushes the total to the level's UI
 * whenever the running score changes. The UI is reached through the loader given to Initialize;
 * without either, scoring goes on undisplayed.
 */
#include "halvo/kit/ScoreManager.h"

#include "foundation/effects/EffectsManager.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/UI.h"

namespace Halvo {

void ScoreManager::Describe(Engine::Schema<ScoreManager>& type) {
    type.Field("_levelLoader", &ScoreManager::_levelLoader)
        .Field("_points", &ScoreManager::_points)
        .Field("_savedPoints", &ScoreManager::_savedPoints);
}

void ScoreManager::Initialize(LevelLoader& loader) {
    _levelLoader = loader;
    // Needs the loader set first, or the zero would not reach the UI. The saved score is
    // untouched.
    ResetPoints();
}

void ScoreManager::Show() const {
    if (LevelLoader* loader = _levelLoader.Get())
        if (UI* ui = loader->Ui()) ui->SetPoints(_points);
}

void ScoreManager::ResetPoints() {
    _points = 0;
    Show();
}

void ScoreManager::AddPoints(int points, glm::vec3 pos) {
    LevelLoader* loader = _levelLoader.Get();
    int difficulty = loader ? loader->Difficulty() : 0;
    // Ten points become 30 at difficulty 1 and 50 at 2; any other value, or no loader, leaves them
    // at 10. The popup shows the scaled number.
    if (difficulty == 1) points *= NormalMultiplier;
    if (difficulty == 2) points *= HardMultiplier;
    _points += points;
    Show();
    Effects::EffectsManager::SpawnScoreEffect(points, pos, {}, false, 0);
}

void ScoreManager::ResetPointsToSaved() {
    _points = _savedPoints;
    Show();
}

}  // namespace Halvo
