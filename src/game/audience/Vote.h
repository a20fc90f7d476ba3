#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/audience/IGameCommand.h"

namespace Engine {
class AudioSource;
}

namespace Morvanthel {

class SkillData;

/// "!vote" / "!v": every `_requiredVotes` different voters grant the avatar a random special
/// skill it has not learned. A completed ballot waits out a pause and grants on the first
/// frame after it; once as many ballots as skills are done, votes are refused.
class Vote : public Engine::Component, public IGameCommand {
public:
    static void Describe(Engine::Schema<Vote>& type);

    std::string CommandString() const override { return "vote"; }
    std::string ShortString() const override { return "v"; }
    bool Execute(const std::string& user, const std::vector<std::string>& arguments,
                 TwitchManager& manager) override;

    const std::vector<std::string>& Voters() const { return _voters; }
    int SkillsAcquired() const { return _skillsAquired; }
    int RequiredVotes() const { return _requiredVotes; }

    bool SkillReady = false;

protected:
    void Start() override;
    void Update() override;

private:
    /// Grants the completed ballot's skill and starts the next ballot.
    void Grant();
    /// Empties the panel's vote bar and, given the granted skill's title (empty for none), tells of it.
    void ResetPanel(const std::string* granted);

    std::vector<std::shared_ptr<SkillData>> _skills;
    int _requiredVotes = 10;
    std::vector<std::string> _voters;
    int _skillsAquired = 0;
    Engine::Ref<Engine::AudioSource> _voteSound;  ///< Heard for every counted vote.
};

}  // namespace Morvanthel
