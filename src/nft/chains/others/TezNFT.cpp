#include "nft/chains/others/TezNFT.h"

#include "foundation/saving/SaveManager.h"
#include "nft/chains/others/Aggregator.h"
#include "nft/chains/others/OtherNFT.h"

namespace NFT::Tez {

std::string TezNFT::Account() {
    auto* settings = Saving::SaveManager::SettingsSave();
    if (!settings || !settings->_user) return account;
    return Aggregator::CachedWallet(account, settings->_user->tezWallet);
}

Engine::Task<std::optional<Engine::WebResponse>> TezNFT::GetRequest(std::string url, int, int) {
    return Aggregator::Get(FailureText, std::move(url));
}

Engine::Task<Templates> TezNFT::FetchAssets(NFTTemplateInfo info) {
    co_await Aggregator::SelectorRequest(FailureText, Account(), std::move(info));
    co_return std::nullopt;
}

Engine::Task<Templates> TezNFT::FetchAllAssets(std::string, std::string) { co_return std::nullopt; }

Engine::Task<Templates> TezNFT::FetchAllAssetsInWallet(std::string) { co_return std::nullopt; }

Engine::Task<std::optional<NftTemplateObject>> TezNFT::GetTemplate(int32_t templateId) {
    // The reply is released unread: there is no Tezos template record yet.
    co_await GetRequest(fmt::format("assets?template_id={0}&limit=100&order=desc&sort=asset_id", templateId));
    co_return std::nullopt;
}

Templates TezNFT::GetList(const response&) { return std::nullopt; }

Engine::Task<std::string> TezNFT::GetBalance(std::string symbol, std::string code) {
    return OtherNFT::TableBalance(Account(), std::move(symbol), std::move(code));
}

}  // namespace NFT::Tez
