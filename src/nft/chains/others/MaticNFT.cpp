/*
 * Uses the same ethWallet field as the Ethereum client, and asks the explorer for the cached
 * wallet's balance.
 */
#include "nft/chains/others/MaticNFT.h"

#include "foundation/saving/SaveManager.h"

namespace NFT {

std::string MaticNFT::RecordWallet() {
    auto* settings = Saving::SaveManager::SettingsSave();
    return settings && settings->_user ? settings->_user->ethWallet : std::string();
}

Engine::Task<float> MaticNFT::GetBalance() { return Aggregator::ExplorerBalance(Account()); }

}  // namespace NFT
