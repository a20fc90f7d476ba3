#pragma once
#include <string>

#include "account/highscores/HighScore.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Highscores {

/// One row of the leaderboard: rank, the value of the chosen score type, player and version.
class ScoreObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<ScoreObject>& type);

    /// Fills the row; `type` is "score", "kills" or "time", anything else is refused.
    void Set(int32_t pos, const HighScore& score, const std::string& type);

private:
    Engine::Ref<Engine::Label> _rank;
    Engine::Ref<Engine::Label> _score;
    Engine::Ref<Engine::Label> _player;
    Engine::Ref<Engine::Label> _version;
    Engine::Ref<Engine::Image> _avatarImage;
};

}  // namespace Highscores
