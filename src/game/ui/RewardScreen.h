#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Object;
class Template;
}  // namespace Engine
namespace Halvo::Inventory {
class RewardObject;
}

namespace Morvanthel {

struct AudienceEntry;

/// The last screen of a run: what it earned, the items it paid out, who hurt the avatar and,
/// with audience play, the chatters' results and a drawn winner.
class RewardScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<RewardScreen>& type);

    void ShowScreen(bool show);
    /// Draws a chatter, each as likely as the times they invaded.
    void PickWinner();
    void CopyTwitchRewards();
    void CopyTwitchWinner();

    const std::vector<Engine::Ref<Halvo::Inventory::RewardObject>>& RewardObjects() const {
        return _rewardObjects;
    }
    const std::string& Winner() const { return _winner; }
    /// The draw behind PickWinner: one entry per invasion; null when nobody invaded.
    static const AudienceEntry* DrawWinner(const std::vector<AudienceEntry>& entries);

private:
    Engine::Ref<Engine::Label> _rewardText;
    Engine::Ref<Engine::Label> _rewardWinText;
    Engine::Ref<Engine::Object> _rewardPanel;
    std::shared_ptr<Engine::Template> _rewardObject;  ///< One reward entry, with a reward object.
    Engine::Ref<Engine::Object> _rewardParent;
    Engine::Ref<Engine::Object> _twitchResults;
    Engine::Ref<Engine::Label> _twitchUsers;
    Engine::Ref<Engine::Label> _damagers;
    std::vector<Engine::Ref<Halvo::Inventory::RewardObject>> _rewardObjects;
    Engine::Ref<Engine::Object> _pickAWinnerPanel;
    Engine::Ref<Engine::Label> _pickAWinnerText;
    std::string _winner;
};

}  // namespace Morvanthel
