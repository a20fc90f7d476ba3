/*
 * Declares the notification record and the shared component that stores the records and announces
 * them, both described to the schema.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Core {

struct Notification {
    static void Describe(Engine::Schema<Notification>& type) {
        type.Field("ID", &Notification::ID)
            .Field("Message", &Notification::Message)
            .Field("Number", &Notification::Number)
            .Field("Icon", &Notification::Icon);
    }
    std::string ID;
    std::string Message;
    // Times this id has been sent since the list was last emptied.
    int Number = 0;
    std::shared_ptr<Engine::Sprite> Icon;
};

/// A keyed list of notifications: sending one with a known id updates and counts it up.
class Notifications : public Engine::Component {
public:
    static void Describe(Engine::Schema<Notifications>& type) {
        type.Field("notifications", &Notifications::notifications)
            .Field("newNotification", &Notifications::newNotification);
    }
    static inline Engine::Ref<Notifications> Instance;

    void SendNotification(const std::string& id, const std::string& text,
                          std::shared_ptr<Engine::Sprite> icon);
    // Drops the entries without raising newNotification, so listeners are not told; an id sent
    // again counts from 1.
    void ClearNotifications() { notifications = {}; }

    // Stays in order of first sending, since an update does not move its entry.
    std::vector<Notification> notifications;
    Engine::Event<Notification> newNotification;

protected:
    void Awake() override;
};

}  // namespace Core
