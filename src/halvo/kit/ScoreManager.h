#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Halvo {

class LevelLoader;

/// The points of a cartridge game, worth more at a higher difficulty, with one checkpoint.
class ScoreManager : public Engine::Component {
public:
    static constexpr int NormalMultiplier = 3;
    static constexpr int HardMultiplier = 5;

    static void Describe(Engine::Schema<ScoreManager>& type);

    void Initialize(LevelLoader& loader);
    void ResetPoints();
    /// Adds points scaled by the difficulty, shows the total and a popup at a place.
    void AddPoints(int points, glm::vec3 pos);
    void SetSavedPoints() { _savedPoints = _points; }
    void ResetPointsToSaved();

    int Points() const { return _points; }

private:
    void Show() const;

    Engine::Ref<LevelLoader> _levelLoader;
    int _points = 0;
    int _savedPoints = 0;
};

}  // namespace Halvo
