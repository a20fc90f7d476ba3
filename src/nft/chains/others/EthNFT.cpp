/*
 * Supplies the user's Ethereum wallet, empty without a settings save or user, and passes balance
 * requests to the shared explorer call.
 */
#include "nft/chains/others/EthNFT.h"

#include "foundation/saving/SaveManager.h"

namespace NFT::Eth {

std::string EthNFT::RecordWallet() {
    auto* settings = Saving::SaveManager::SettingsSave();
    return settings && settings->_user ? settings->_user->ethWallet : std::string();
}

Engine::Task<float> EthNFT::GetBalance(std::string wallet) {
    return Aggregator::ExplorerBalance(std::move(wallet));
}

}  // namespace NFT::Eth
