#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class TextField;
}  // namespace Engine

namespace Morvanthel {

/// What the feedback panel sends.
struct FeedbackData {
    static void Describe(Engine::Schema<FeedbackData>& type) {
        type.Field("title", &FeedbackData::title).Field("feedback", &FeedbackData::feedback);
    }
    std::string title;
    std::string feedback;
};

/// The feedback panel: a subject and a text, sent to the feedback service and not waited for.
class FeedbackScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<FeedbackScreen>& type);

    void SendFeedback();
    /// The record the panel would send now.
    FeedbackData Compose() const;

    static constexpr const char* TitlePrefix = "Feedback Morvanthel: ";
    static constexpr const char* UrlSetting = "feedback_url";
    static constexpr const char* Route = "user/feedback";
    static constexpr int TimeoutSeconds = 30;
    static constexpr const char* SentText = "Thank you! Your words are on their way.";

private:
    Engine::Ref<Engine::TextField> _subject;
    Engine::Ref<Engine::TextField> _details;
    Engine::Ref<Engine::Label> _status;  ///< Tells the player that the words were sent.
};

/// The about panel's links, opened in the system browser.
class AboutPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<AboutPanel>& type);
    void OpenUrl(const std::string& url);
};

/// Hides its object from players without a linked WAX wallet.
class HasWalletCheck : public Engine::Component {
public:
    static void Describe(Engine::Schema<HasWalletCheck>&) {}

protected:
    void Awake() override;
};

/// Shows or hides one panel from a button.
class PanelOpener : public Engine::Component {
public:
    static void Describe(Engine::Schema<PanelOpener>& type);
    void Open();
    void Close();

private:
    Engine::Ref<Engine::Object> _panel;
};

}  // namespace Morvanthel
