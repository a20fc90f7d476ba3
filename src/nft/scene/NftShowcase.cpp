/*
 * Turns the assets of one wallet into a text listing and a set of placed objects. Start launches
 * the fetch, and its callback hands the result to Show or writes a failure line instead. Show
 * writes the listing first, then walks the stands in order and gives each usable one the first
 * template of its media kind that no earlier stand has taken. Progress, failure and listing all go
 * to the same label through SetStatus.
 */
#include "nft/scene/NftShowcase.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "nft/hub/NFT.h"
#include "nft/scene/NFTObject.h"

namespace NFT {
namespace {

// Keys are lowered on a copy, so "Video" and "VIDEO" both match "video". The name itself is
// compared as it stands and must be passed in lower case.
bool HasAttribute(const NftTemplateObject& nftTemplate, std::string_view name) {
    for (const auto& [key, value] : nftTemplate.Data) {
        std::string lower = key;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower == name) return true;
    }
    return false;
}

}  // namespace

void ShowcaseStand::Describe(Engine::Schema<ShowcaseStand>& type) {
    type.Field("_mediaType", &ShowcaseStand::_mediaType)
        .Field("_place", &ShowcaseStand::_place)
        .Field("_nftObject", &ShowcaseStand::_nftObject)
        .Field("_size", &ShowcaseStand::_size)
        .Field("_actions", &ShowcaseStand::_actions);
}

void NftShowcase::Describe(Engine::Schema<NftShowcase>& type) {
    type.Field("_wallet", &NftShowcase::_wallet)
        .Field("_listing", &NftShowcase::_listing)
        .Field("_viewer", &NftShowcase::_viewer)
        .Field("_stands", &NftShowcase::_stands);
}

// The order of the tests settles templates that name several kinds: one with both "audio" and
// "video" counts as Video. The value behind the key plays no part.
NFTType NftShowcase::MediaTypeOf(const NftTemplateObject& nftTemplate) {
    if (HasAttribute(nftTemplate, "video")) return NFTType::Video;
    if (HasAttribute(nftTemplate, "model")) return NFTType::Model;
    if (HasAttribute(nftTemplate, "audio")) return NFTType::Audio;
    return NFTType::Image;
}

// The mint comes from the first asset alone, and the supply is left out unless it is above zero.
// Title "Sun", collection "Sky", mint 3 and supply 50 give "Sun - Sky, mint 3 of 50".
std::string NftShowcase::ListingLine(const NftTemplateObject& nftTemplate) {
    std::string line = nftTemplate.Title.empty() ? "(untitled)" : nftTemplate.Title;
    if (!nftTemplate.CollectionName.empty()) line += " - " + nftTemplate.CollectionName;
    if (!nftTemplate.assets.empty()) {
        const AssetData& first = nftTemplate.assets.front();
        line += fmt::format(", mint {}", first.mint);
        if (first.issuedSupply > 0) line += fmt::format(" of {}", first.issuedSupply);
    }
    return line;
}

void NftShowcase::SetStatus(const std::string& text) {
    if (Engine::Label* label = _listing.Get()) label->SetText(text);
}

void NftShowcase::Start() {
    SetStatus(fmt::format("Reading the wallet {}...", _wallet));
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before use instead of capturing this.
    Engine::Ref<NftShowcase> self(this);
    NFT::FetchAllAssets(
        Chain::Wax,
        [self](const NFT::Templates& assets) {
            NftShowcase* showcase = self.Get();
            if (!showcase) return;
            if (!assets) {
                showcase->SetStatus(fmt::format("The wallet {} could not be read.", showcase->_wallet));
                return;
            }
            showcase->Show(*assets);
        },
        "", _wallet);
}

void NftShowcase::Show(const std::vector<NftTemplateObject>& templates) {
    std::string text = fmt::format("Wallet {}: {} NFTs", _wallet, templates.size());
    for (const auto& nftTemplate : templates) text += "\n" + ListingLine(nftTemplate);
    SetStatus(text);
    // Runs parallel to templates, so that two stands of one kind get different NFTs. With
    // templates Image, Video, Image and two Image stands, the stands take indexes 0 and 2.
    std::vector<bool> used(templates.size(), false);
    for (const ShowcaseStand& stand : _stands) {
        Engine::Object* place = stand._place.Get();
        if (!place || !stand._nftObject) continue;
        for (size_t i = 0; i < templates.size(); ++i) {
            if (used[i] || MediaTypeOf(templates[i]) != stand._mediaType) continue;
            used[i] = true;
            // The list is const, so the media kind is set on a copy, which is then moved into the
            // new object.
            NftTemplateObject shown = templates[i];
            shown.MediaType = stand._mediaType;
            Engine::Object& object =
                Engine::Content::Instantiate(*stand._nftObject, nullptr, place->Position());
            object.SetRotation(place->Rotation());
            if (auto* nft = object.GetComponent<NFTObject>()) {
                nft->Initialize(std::move(shown), _viewer.Get(), stand._size, false, stand._actions);
                _shown.emplace_back(nft);
            }
            break;
        }
    }
}

}  // namespace NFT
