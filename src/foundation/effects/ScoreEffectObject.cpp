/*
 * Runs a score popup from its placement to its kill action. Initialize resets the timer, text and
 * alpha, after which each Update moves the object, works out the alpha from the time left and
 * redraws the label. Once the timer is at or below zero, Update calls the kill action instead of
 * counting down, and a new Initialize makes the same object ready again.
 */
#include "foundation/effects/ScoreEffectObject.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Effects {

void ScoreEffectObject::Describe(Engine::Schema<ScoreEffectObject>& type) {
    type.Field("_killTime", &ScoreEffectObject::_killTime)
        .Field("_scoreText", &ScoreEffectObject::_scoreText)
        .Field("_speed", &ScoreEffectObject::_speed)
        .Field("_anim", &ScoreEffectObject::_anim)
        .Operation("OnKill", &ScoreEffectObject::OnKill);
}

void ScoreEffectObject::Initialize(int score, glm::vec3 position, KillAction onKill, bool critical,
                                   int rank) {
    GetObject().SetPosition(position);
    _onKill = std::move(onKill);
    _timer = _killTime;
    _alpha = 1;
    _text = std::to_string(score);
    ShowLabel();
    if (auto* animator = _anim.Get()) {
        animator->SetBool(CriticalParameter, critical);
        animator->SetInteger(RankParameter, rank);
    }
}

Engine::WorldText* ScoreEffectObject::Label() {
    if (auto* label = _scoreText.Get()) return label;
    return GetObject().GetComponentInChildren<Engine::WorldText>(true);
}

void ScoreEffectObject::ShowLabel() {
    auto* label = Label();
    // A popup without any world text still moves, counts down and ends; just the drawing is
    // skipped.
    if (!label) return;
    label->SetText(_text);
    label->SetColor(Engine::Color{1, 1, 1, _alpha});
}

void ScoreEffectObject::OnKill() {
    if (_onKill) _onKill();
}

void ScoreEffectObject::Update() {
    auto& object = GetObject();
    object.SetPosition(object.Position() + object.Up() * _speed);
    // With a kill time of 3, a timer at 1.5 gives (3 - 1.5) / 3 = 0.5, so alpha 0.5. With a kill
    // time of 5 the clamp holds alpha at 0 for the last two seconds.
    float fade = std::clamp((_killTime - _timer) / FadeSeconds, 0.0f, 1.0f);
    _alpha = 1 - fade;
    ShowLabel();
    if (_timer > 0)
        _timer -= Engine::Time::DeltaTime();
    else
        OnKill();
}

}  // namespace Effects
