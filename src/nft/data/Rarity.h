#pragma once

namespace Core {

/// How rare a collectible is; faceplates and skin cards carry it, stored as its number.
enum class Rarity {
    Infinite = 0,
    Promo = 1,
    Common = 2,
    Scarce = 3,
    Rare = 4,
    Epic = 5,
    Legendary = 6,
    Mythical = 7,
};

}  // namespace Core
