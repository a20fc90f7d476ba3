#pragma once
#include <string>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// A message one player leaves in the run's world for others: its words and where it lies.
struct JournalMessage {
    static void Describe(Engine::Schema<JournalMessage>& type) {
        type.Field("title", &JournalMessage::title)
            .Field("message", &JournalMessage::message)
            .Field("posX", &JournalMessage::posX)
            .Field("posY", &JournalMessage::posY);
    }
    JournalMessage() = default;
    JournalMessage(std::string title_, std::string message_, float x, float y)
        : title(std::move(title_)), message(std::move(message_)), posX(x), posY(y) {}

    /// The title, a newline and the message.
    std::string ToString() const { return title + "\n" + message; }

    std::string title;
    std::string message;
    float posX = 0;
    float posY = 0;
};

}  // namespace Morvanthel
