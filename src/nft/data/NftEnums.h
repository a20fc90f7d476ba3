#pragma once
#include <string_view>

#include "account/kestrane/Chain.h"

namespace NFT {

/// The kind of media an NFT shows.
enum class NFTType { Image = 0, Model = 1, Audio = 2, Video = 3, Book = 4 };

/// How authored NFT content behaves once placed.
enum class NFTAction { Display = 0, Follow = 1, FollowAnimated = 2, Spin = 3, Randomize = 4, Equipment = 5 };

/// Where authored NFT content may be placed.
enum class NFTPlacement { Anywhere = 0, Horizontal = 1, Vertical = 2 };

/// Sort key of an asset listing.
enum class AssetSort { AssetId = 0, Minted = 1, Updated = 2, Transferred = 3, TemplateMint = 4, Name = 5 };

/// The word an asset query sends for a sort key.
constexpr std::string_view AssetSortWord(AssetSort sort) {
    switch (sort) {
        case AssetSort::AssetId:
            return "asset_id";
        case AssetSort::Minted:
            return "minted";
        case AssetSort::Updated:
            return "updated";
        case AssetSort::Transferred:
            return "transferred";
        case AssetSort::TemplateMint:
            return "template_mint";
        case AssetSort::Name:
            return "name";
    }
    return "asset_id";
}

/// Sort key of a collection listing.
enum class CollectionSort { Created = 0, CollectionName = 1 };

}  // namespace NFT
