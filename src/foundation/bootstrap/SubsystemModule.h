#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Core {

/// One module of an application that the bootstrap creates; it hears of scene changes and
/// restarts. Every step does nothing here; modules override what they need.
class SubsystemModule : public Engine::Component {
public:
    static void Describe(Engine::Schema<SubsystemModule>& type) {
        type.Field("_useDebug", &SubsystemModule::_useDebug);
    }
    virtual void Initialize() {}
    virtual void SceneChange() {}
    virtual void LeaveScene() {}
    virtual void UpdateSettings() {}
    virtual void RestartApp() {}

protected:
    bool _useDebug = false;
};

}  // namespace Core
