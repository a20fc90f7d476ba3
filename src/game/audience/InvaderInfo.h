#pragma once
#include <string>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// One chatter's part in a run, as the reward screen lists it.
struct InvaderInfo {
    static void Describe(Engine::Schema<InvaderInfo>& type) {
        type.Field("_userName", &InvaderInfo::_userName)
            .Field("_timesInvaded", &InvaderInfo::_timesInvaded)
            .Field("_arguments", &InvaderInfo::_arguments);
    }

    /// "name, times, message".
    std::string ToString() const {
        return _userName + ", " + std::to_string(_timesInvaded) + ", " + _arguments;
    }

    std::string _userName;
    int _timesInvaded = 1;   ///< Successful invasions and assists.
    std::string _arguments;  ///< The message word of the first participation.
};

}  // namespace Morvanthel
