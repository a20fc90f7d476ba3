#pragma once

namespace NFT {

/// The chains a wallet address or an NFT belongs to; stored as its number.
enum class Chain {
    Wax = 0,
    EOS = 1,
    Ethereum = 2,
    Tezos = 3,
    Polygon = 4,
    Polkadot = 5,
    Elrond = 6,
    BinanceChain = 7,
    Cardano = 8,
    Stellar = 9,
    Neo = 10,
    HyperledgerFabric = 11,
    Waves = 12,
    Cosmos = 13,
    Ripple = 14,
    Nem = 15,
    Solana = 16,
    Hive = 17,
    Phantom = 18,
    Flow = 19,
    ImmutableX = 20,
};

}  // namespace NFT
