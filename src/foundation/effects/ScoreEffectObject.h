#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class WorldText;
}  // namespace Engine

namespace Effects {

/// A rising, fading number for damage and points, taken from the score pool.
class ScoreEffectObject : public Engine::Component {
public:
    using KillAction = std::function<void()>;
    static constexpr float DefaultKillTime = 3;
    /// Seconds over which the label fades out, whatever the kill time.
    static constexpr float FadeSeconds = 3;
    static constexpr const char* CriticalParameter = "Critical";
    static constexpr const char* RankParameter = "Rank";

    static void Describe(Engine::Schema<ScoreEffectObject>& type);

    /// Places the popup, shows the score in opaque white and tells the animator its look.
    virtual void Initialize(int score, glm::vec3 position, KillAction onKill, bool critical, int rank);
    /// Runs the kill action at once (for animation events).
    void OnKill();

    /// What the label shows and its colour's alpha (white throughout).
    const std::string& Text() const { return _text; }
    float Alpha() const { return _alpha; }
    float Timer() const { return _timer; }

protected:
    void Update() override;

private:
    void ShowLabel();
    /// `_scoreText`, or else the first world text on the popup or its children.
    Engine::WorldText* Label();

    float _killTime = DefaultKillTime;
    Engine::Ref<Engine::WorldText> _scoreText;
    float _speed = 0;                     ///< Distance per frame along the popup's own up axis.
    Engine::Ref<Engine::Animator> _anim;  ///< Optional; its "Critical" and "Rank" pick the look.
    KillAction _onKill;
    float _timer = 0;
    std::string _text;
    float _alpha = 1;
};

}  // namespace Effects
