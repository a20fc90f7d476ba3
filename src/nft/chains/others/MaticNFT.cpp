#include "nft/chains/others/MaticNFT.h"

#include "foundation/saving/SaveManager.h"
#include "nft/chains/others/Aggregator.h"

namespace NFT {

std::string MaticNFT::Account() {
    auto* settings = Saving::SaveManager::SettingsSave();
    if (!settings || !settings->_user) return account;
    return Aggregator::CachedWallet(account, settings->_user->ethWallet);
}

Engine::Task<std::optional<Engine::WebResponse>> MaticNFT::GetRequest(std::string url, int, int) {
    return Aggregator::Get(FailureText, std::move(url));
}

Engine::Task<MaticNFT::Templates> MaticNFT::FetchAssets(NFTTemplateInfo info) {
    co_await Aggregator::SelectorRequest(FailureText, Account(), std::move(info));
    co_return std::nullopt;
}

Engine::Task<MaticNFT::Templates> MaticNFT::FetchAllAssets(std::string) { co_return std::nullopt; }

Engine::Task<MaticNFT::Templates> MaticNFT::FetchAllAssetsInWallet(std::string) { co_return std::nullopt; }

Engine::Task<std::optional<NftTemplateObject>> MaticNFT::GetTemplate(int32_t) { co_return std::nullopt; }

MaticNFT::Templates MaticNFT::GetList(const response&) { return std::nullopt; }

Engine::Task<float> MaticNFT::GetBalance() { return Aggregator::ExplorerBalance(Account()); }

}  // namespace NFT
