/*
 * Formats an asset as readable text, using its own template id when it carries no template object.
 */
#include "nft/chains/wax/WaxRecords.h"

#include <fmt/format.h>

namespace NFT::Wax {

std::string waxAssetData::ToString() const {
    return fmt::format("Contract: {}\nAssetID: {}\nOwner: {}\nName: {}\nTemplate: {}", contract, asset_id,
                       owner, name, template_ ? template_->template_id : template_id);
}

}  // namespace NFT::Wax
