#pragma once
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"
#include "halvo/kit/LevelLoader.h"

namespace Engine {
class AudioSource;
class WorldText;
}  // namespace Engine

namespace Halvo {

class LevelLoader;

/// A row of choices on a cartridge screen: the stick moves between them, jump takes one. It
/// listens only while shown, and not while the console's home menu is open.
class Chooser : public Engine::Component {
public:
    static void Describe(Engine::Schema<Chooser>& type);

    int Selected() const { return _selected; }
    void Select(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// How many choices can be reached now.
    virtual int Reachable() const { return int(_choices.size()); }
    virtual void Choose(int index) = 0;
    virtual void Shown() {}
    LevelLoader* Loader() const { return _loader.Get(); }

    std::vector<Engine::Ref<Engine::Object>> _choices;

private:
    void Jump(bool started);
    void Highlight();

    Engine::Ref<LevelLoader> _loader;
    Engine::Ref<Engine::Object> _cursor;  ///< Moved onto the selected choice.
    glm::vec2 _cursorOffset{0, 1};
    Engine::Ref<Engine::AudioSource> _moveSfx;
    Engine::Ref<Engine::AudioSource> _chooseSfx;
    Engine::Color _selectedColor{1, 0.85f, 0.35f, 1};
    Engine::Color _idleColor{0.75f, 0.75f, 0.8f, 1};
    int _selected = 0;
    int _lastStep = 0;  ///< The stick's last direction, so that holding it moves once.
};

/// The screen between the title and the first level: picks the difficulty and starts the game.
/// It stays the loader's loading screen for the rest of the game, so jump presses during play
/// open nothing.
class DifficultyScreen : public Chooser {
public:
    static void Describe(Engine::Schema<DifficultyScreen>& type);

protected:
    void Choose(int index) override;
};

/// A map of the levels: cleared ones are marked, the next one is open, jump enters the level.
class MapScreen : public Chooser {
public:
    static void Describe(Engine::Schema<MapScreen>& type);

protected:
    int Reachable() const override;
    void Choose(int index) override;
    void Shown() override;

private:
    std::vector<Engine::Ref<Engine::Object>> _clearedMarks;  ///< One per level, shown once cleared.
};

}  // namespace Halvo
