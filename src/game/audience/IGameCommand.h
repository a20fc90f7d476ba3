#pragma once
#include <string>
#include <vector>

namespace Morvanthel {

class TwitchManager;

/// A chat command that viewers type ("!invade", "!i"): the audience manager runs every command
/// component of its object whose long or short word matches.
class IGameCommand {
public:
    virtual ~IGameCommand() = default;
    virtual std::string CommandString() const = 0;
    virtual std::string ShortString() const = 0;
    /// True when the command took effect; a refused command does nothing and shows nothing.
    virtual bool Execute(const std::string& user, const std::vector<std::string>& arguments,
                         TwitchManager& manager) = 0;
};

}  // namespace Morvanthel
