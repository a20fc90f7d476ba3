#include "nft/NftTypes.h"

#include "nft/chains/wax/WaxRecords.h"
#include "nft/data/NFTTemplateInfo.h"
#include "nft/data/NftTemplateObject.h"

namespace NFT {

void RegisterNftTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Record<Wax::waxAssetData>("waxAssetData");
    TypeRegistry::Record<Wax::nftdata>("nftdata");
    TypeRegistry::Record<Wax::collection>("collection");
    TypeRegistry::Record<Wax::collectionData>("collectionData");
    TypeRegistry::Record<Wax::schema>("schema");
    TypeRegistry::Record<Wax::format>("format");
    TypeRegistry::Record<Wax::template_>("template");
    TypeRegistry::Record<Wax::backed_tokens>("backed_tokens");
    TypeRegistry::Record<Wax::AssetCount>("AssetCount");
    TypeRegistry::Record<Wax::AssetCountData>("AssetCountData");
    TypeRegistry::Record<response>("response");
    TypeRegistry::Record<collectionResponse>("collectionResponse");
    TypeRegistry::Record<collectionsResponse>("collectionsResponse");
    TypeRegistry::Record<PostData>("PostData");
    TypeRegistry::Record<AccountResult>("AccountResult");
    TypeRegistry::Record<rows>("rows");
    TypeRegistry::Record<ErrorResponse>("NFT::ErrorResponse");
    TypeRegistry::Record<NFTTemplateInfo>("NFTTemplateInfo");
    TypeRegistry::Record<AssetData>("AssetData");
    TypeRegistry::Record<NftTemplateObject>("NftTemplateObject");
}

}  // namespace NFT
