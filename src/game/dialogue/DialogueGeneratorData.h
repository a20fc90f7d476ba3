/*
 * Holds the small-talk arrays as data, which DialogueGenerator copies into its shared table under
 * the matching personality.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// The lines each of the six NPC personalities may say, one array per personality.
class DialogueGeneratorData {
public:
    static void Describe(Engine::Schema<DialogueGeneratorData>& type) {
        // A new personality needs its array described here, and also an enumerator, a name and a
        // copy in DialogueGenerator.
        type.Field("_personalityFriendly", &DialogueGeneratorData::_personalityFriendly)
            .Field("_personalityGrumpy", &DialogueGeneratorData::_personalityGrumpy)
            .Field("_personalityCurious", &DialogueGeneratorData::_personalityCurious)
            .Field("_personalityLazy", &DialogueGeneratorData::_personalityLazy)
            .Field("_personalityAdventurous", &DialogueGeneratorData::_personalityAdventurous)
            .Field("_personalityWise", &DialogueGeneratorData::_personalityWise);
    }

    // An array may stay empty: its personality then says an empty line. Changes made after the
    // copy show only once InitializeDialogueOptions runs again.
    std::vector<std::string> _personalityFriendly;
    std::vector<std::string> _personalityGrumpy;
    std::vector<std::string> _personalityCurious;
    std::vector<std::string> _personalityLazy;
    std::vector<std::string> _personalityAdventurous;
    std::vector<std::string> _personalityWise;
};

}  // namespace Morvanthel
