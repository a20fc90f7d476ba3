#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Object;
class Slider;
class Template;
}  // namespace Engine

namespace Morvanthel {

/// The audience part of the run's HUD: how many invaders and allies live, the vote bar, and a
/// short notice for every invasion, assist, kill and vote. Hidden while audience play is off.
class InvaderPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<InvaderPanel>& type);

    /// Notices in view at most; a new one beyond them takes the place of the oldest.
    static constexpr size_t MaxNotices = 6;

    /// The panel of the current run's HUD (run → avatar → HUD), or null.
    static InvaderPanel* OfRun();

    void OnSpawnInvader(const std::string& name);
    void OnKillInvader(const std::string& name);
    void OnSpawnAlly(const std::string& name);
    void OnKillAlly(const std::string& name);
    void OnVote(const std::string& name, int votes, int required);
    void ResetVote(int votes, int required);
    /// A notice of what a completed ballot gave the avatar ("" for nothing).
    void OnVoteGranted(const std::string& skill);

    int CurrentInvaders() const { return _currentInvaders; }
    int CurrentAllies() const { return _currentAllies; }

protected:
    void Awake() override;

private:
    void Notify(const std::string& text);
    void ShowVotes(int votes, int required);

    std::shared_ptr<Engine::Template> _invaderNotification;
    Engine::Ref<Engine::Object> _invaderNotificationParent;
    Engine::Ref<Engine::Label> _currentInvadersText;
    Engine::Ref<Engine::Label> _currentAlliesText;
    Engine::Ref<Engine::Label> _currentVotesText;
    Engine::Ref<Engine::Slider> _voteSlider;
    int _currentInvaders = 0;
    int _currentAllies = 0;
    int _currentVotes = 0;
};

}  // namespace Morvanthel
