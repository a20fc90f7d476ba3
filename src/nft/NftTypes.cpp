/*
 * Enters the NFT module's types in the engine's TypeRegistry, each under a text name and as one of
 * three kinds: Record, Component or Asset. One call to RegisterNftTypes does it all, navigation
 * types included. The text names are given by hand and do not follow the C++ names, so renaming a
 * class leaves its registered name as it was, and a new type needs a line of its own here.
 */
#include "nft/NftTypes.h"

#include "engine/navigation/NavMesh.h"
#include "nft/chains/others/ChainRecords.h"
#include "nft/chains/others/EthNFT.h"
#include "nft/chains/others/ImxNFT.h"
#include "nft/chains/others/MaticNFT.h"
#include "nft/chains/others/OtherNFT.h"
#include "nft/chains/others/TezNFT.h"
#include "nft/chains/wax/WaxNFT.h"
#include "nft/chains/wax/WaxRecords.h"
#include "nft/data/NFTTemplateInfo.h"
#include "nft/data/NftTemplateObject.h"
#include "nft/hub/NFT.h"
#include "nft/minting/NFTMinting.h"
#include "nft/scene/NFTObject.h"
#include "nft/scene/NftActionAsset.h"
#include "nft/scene/NftShowcase.h"

namespace NFT {

// Beyond plain records this also covers the scene components and the action assets. The kind is
// chosen by the function called, so a type that changes from record to component must change its
// call as well.
void RegisterNftTypes() {
    using Engine::TypeRegistry;
    Engine::RegisterNavigationTypes();
    // The Wax qualifier is left out of the registered names, as are Eth and Tez further down.
    TypeRegistry::Record<Wax::waxAssetData>("waxAssetData");
    TypeRegistry::Record<Wax::nftdata>("nftdata");
    TypeRegistry::Record<Wax::collection>("collection");
    TypeRegistry::Record<Wax::collectionData>("collectionData");
    TypeRegistry::Record<Wax::schema>("schema");
    TypeRegistry::Record<Wax::format>("format");
    // The C++ type ends in an underscore because template is a keyword; the registered name has no
    // such limit and goes without it.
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
    // Here the namespace is part of the registered name, as with Credentials and UserData below;
    // most of the other names leave it out.
    TypeRegistry::Record<ErrorResponse>("NFT::ErrorResponse");
    TypeRegistry::Record<NFTTemplateInfo>("NFTTemplateInfo");
    TypeRegistry::Record<AssetData>("AssetData");
    TypeRegistry::Record<NftTemplateObject>("NftTemplateObject");
    TypeRegistry::Component<Wax::WaxNFT>("WaxNFT");
    TypeRegistry::Component<Eth::EthNFT>("EthNFT");
    TypeRegistry::Component<Tez::TezNFT>("TezNFT");
    TypeRegistry::Component<MaticNFT>("MaticNFT");
    TypeRegistry::Component<OtherNFT>("OtherNFT");
    TypeRegistry::Component<ImxNFT>("ImxNFT");
    // The Ethereum and Polygon balance replies have the same fields but are separate types, so
    // each has its own entry.
    TypeRegistry::Record<Eth::EthBalanceResponse>("EthBalanceResponse");
    TypeRegistry::Record<MaticBalanceResponse>("MaticBalanceResponse");
    TypeRegistry::Record<NFTRequest>("NFTRequest");
    // Inside namespace NFT the bare name means the class NFT::NFT.
    TypeRegistry::Component<NFT>("NFT");
    TypeRegistry::Record<CoinGeckoCoinValue>("CoinGeckoCoinValue");
    TypeRegistry::Component<NFTMinting>("NFTMinting");
    TypeRegistry::Record<Mintable>("Mintable");
    TypeRegistry::Record<Auth>("Auth");
    TypeRegistry::Record<MintResponse>("MintResponse");
    TypeRegistry::Record<Credentials>("NFT::Credentials");
    TypeRegistry::Record<UserData>("NFT::UserData");
    TypeRegistry::Asset<NftActionAsset>("NftActionAsset");
    TypeRegistry::Record<NftActionParameters>("NftActionParameters");
    TypeRegistry::Asset<NftActionTween>("NftActionTween");
    TypeRegistry::Asset<NftActionLookAtTarget>("NftActionLookAtTarget");
    TypeRegistry::Asset<NftActionPosition>("NftActionPosition");
    TypeRegistry::Asset<NftActionRotation>("NftActionRotation");
    TypeRegistry::Asset<NftActionScale>("NftActionScale");
    TypeRegistry::Asset<NftActionsList>("NftActionsList");
    TypeRegistry::Record<NftActionGroup>("NftActionGroup");
    TypeRegistry::Component<NFTObject>("NFTObject");
    TypeRegistry::Component<NFTRandomizer>("NFTRandomizer");
    TypeRegistry::Record<ShowcaseStand>("ShowcaseStand");
    TypeRegistry::Component<NftShowcase>("NftShowcase");
}

}  // namespace NFT
