#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "halvo/kit/Level.h"

namespace Engine {
class AudioSource;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Halvo {

class ItemSpawner;

/// A block that throws out an item when knocked from below, once until the level resets; a
/// recharging spawner gives its item whenever it is ready.
class BumpBlock : public LevelObject {
public:
    static void Describe(Engine::Schema<BumpBlock>& type);

    void Bump();
    void Reset() override;
    bool Used() const { return _used; }
    /// Opened by walking into it rather than by a knock from below.
    bool ByTouch() const { return _byTouch; }

private:
    Engine::Ref<ItemSpawner> _spawner;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::shared_ptr<Engine::Sprite> _fullSprite;
    std::shared_ptr<Engine::Sprite> _usedSprite;
    Engine::Ref<Engine::AudioSource> _bumpSfx;
    bool _reusable = false;  ///< Throws again at every knock.
    bool _byTouch = false;
    bool _used = false;
};

/// The end of a level: touching it finishes the level.
class GoalFlag : public LevelObject {
public:
    static void Describe(Engine::Schema<GoalFlag>& type);

    bool Reached() const { return _reached; }
    void SetReached() { _reached = true; }
    void Reset() override { _reached = false; }

private:
    bool _reached = false;
};

/// Shows and hides an object from designer-wired events (a pickup taken and put back, a shrine
/// that is ready).
class Presence : public Engine::Component {
public:
    static void Describe(Engine::Schema<Presence>& type);

    void Show() { Set(true); }
    void Hide() { Set(false); }

private:
    void Set(bool shown);

    Engine::Ref<Engine::Object> _target;  ///< Absent: this object.
};

}  // namespace Halvo
