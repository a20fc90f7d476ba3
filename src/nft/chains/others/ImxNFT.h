#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace NFT {

/// ImmutableX NFTs: nothing is offered for this chain yet.
class ImxNFT : public Engine::Component {
public:
    static void Describe(Engine::Schema<ImxNFT>&) {}
};

}  // namespace NFT
