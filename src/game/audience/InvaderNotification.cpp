/*
 * Shows one line of text and starts a timed task that destroys the notice's object; until Set is
 * called, no timer runs.
 */
#include "game/audience/InvaderNotification.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Label.h"

namespace Morvanthel {

namespace {

// Holds a Ref and looks it up again after the wait, because InvaderPanel may have destroyed the
// notice earlier to make room.
Engine::Task<void> RemoveAfter(Engine::Ref<Engine::Object> notice, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (auto* object = notice.Get()) Engine::Destroy(*object);
}

}  // namespace

void InvaderNotification::Describe(Engine::Schema<InvaderNotification>& type) {
    type.Field("_usernameText", &InvaderNotification::_usernameText);
}

void InvaderNotification::Set(const std::string& text) {
    if (auto* label = _usernameText.Get()) {
        label->SetLiteral(true);  // a chatter's name is shown as typed
        label->SetText(text);
    }
    Engine::Tasks::Adopt(RemoveAfter(GetObjectRef(), LifeSeconds), this);
}

}  // namespace Morvanthel
