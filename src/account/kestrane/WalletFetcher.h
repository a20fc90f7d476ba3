#pragma once
#include <functional>
#include <string>

#include "account/kestrane/Chain.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// Asks the host's wallet provider for an address. This platform has no provider, so asking
/// does nothing; the receivers stand ready for a provider's answer.
class WalletFetcher : public Engine::Component {
public:
    static void Describe(Engine::Schema<WalletFetcher>&) {}
    using Completion = std::function<void(NFT::Chain, const std::string&)>;

    void GetWallet(NFT::Chain chain, int32_t walletProvider, const Completion& onComplete) {}
    void GotWaxWallet(const std::string& wallet) { Complete(NFT::Chain::Wax, wallet); }
    void GotEthWallet(const std::string& wallet) { Complete(NFT::Chain::Ethereum, wallet); }
    void GotTezWallet(const std::string& wallet) { Complete(NFT::Chain::Tezos, wallet); }

private:
    void Complete(NFT::Chain chain, const std::string& wallet) {
        if (_onComplete) _onComplete(chain, wallet);
    }

    Completion _onComplete;
};

}  // namespace Halvo
