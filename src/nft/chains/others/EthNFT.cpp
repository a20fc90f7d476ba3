#include "nft/chains/others/EthNFT.h"

#include "foundation/saving/SaveManager.h"
#include "nft/chains/others/Aggregator.h"

namespace NFT::Eth {

std::string EthNFT::Account() {
    auto* settings = Saving::SaveManager::SettingsSave();
    if (!settings || !settings->_user) return account;
    return Aggregator::CachedWallet(account, settings->_user->ethWallet);
}

Engine::Task<std::optional<Engine::WebResponse>> EthNFT::GetRequest(std::string url, int, int) {
    return Aggregator::Get(FailureText, std::move(url));
}

Engine::Task<Templates> EthNFT::FetchAssets(NFTTemplateInfo info) {
    co_await Aggregator::SelectorRequest(FailureText, Account(), std::move(info));
    co_return std::nullopt;
}

Engine::Task<Templates> EthNFT::FetchAllAssets(std::string, std::string) { co_return std::nullopt; }

Engine::Task<Templates> EthNFT::FetchAllAssetsInWallet(std::string) { co_return std::nullopt; }

Engine::Task<std::optional<NftTemplateObject>> EthNFT::GetTemplate(int32_t) { co_return std::nullopt; }

Templates EthNFT::GetList(const response&) { return std::nullopt; }

Engine::Task<float> EthNFT::GetBalance(std::string wallet) {
    return Aggregator::ExplorerBalance(std::move(wallet));
}

}  // namespace NFT::Eth
