/*
 * Supplies the Tezos client's wallet lookup, a template request whose result is always absent, and
 * a balance read handed on to OtherNFT.
 */
#include "nft/chains/others/TezNFT.h"

#include <fmt/format.h>

#include "foundation/saving/SaveManager.h"
#include "nft/chains/others/OtherNFT.h"

namespace NFT::Tez {

std::string TezNFT::RecordWallet() {
    auto* settings = Saving::SaveManager::SettingsSave();
    // Missing settings or a missing user give an empty text instead of a null access.
    return settings && settings->_user ? settings->_user->tezWallet : std::string();
}

Engine::Task<std::optional<NftTemplateObject>> TezNFT::GetTemplate(int32_t templateId) {
    co_await GetRequest(fmt::format("assets?template_id={0}&limit=100&order=desc&sort=asset_id", templateId));
    co_return std::nullopt;
}

Engine::Task<std::string> TezNFT::GetBalance(std::string symbol, std::string code) {
    return OtherNFT::TableBalance(Account(), std::move(symbol), std::move(code));
}

}  // namespace NFT::Tez
