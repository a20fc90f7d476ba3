#pragma once

namespace NFT {

/// Registers the NFT module's records.
void RegisterNftTypes();

}  // namespace NFT
