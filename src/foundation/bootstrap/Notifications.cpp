/*
 * Matches each send against the list by id, updating a known entry in place or appending a new
 * one, and then raises newNotification if it has listeners.
 */
#include "foundation/bootstrap/Notifications.h"

#include "engine/scene/World.h"

namespace Core {

void Notifications::Awake() {
    if (Instance && Instance.Get() != this) {
        Engine::World::Get().Destroy(*this);
        return;
    }
    Instance = this;
    notifications.clear();
}

void Notifications::SendNotification(const std::string& id, const std::string& text,
                                     std::shared_ptr<Engine::Sprite> icon) {
    bool found = false;
    for (auto& notification : notifications) {
        if (notification.ID != id) continue;
        found = true;
        notification.Message = text;
        notification.Icon = icon;
        ++notification.Number;
        if (!newNotification.Empty()) newNotification.Raise(notification);
    }
    if (found) return;
    // The count starts at 1, so sending the same id three times leaves one entry with Number 3.
    notifications.push_back({id, text, 1, std::move(icon)});
    if (!newNotification.Empty()) newNotification.Raise(notifications.back());
}

}  // namespace Core
