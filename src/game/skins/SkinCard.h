#pragma once
#include "halvo/kit/SkinCard.h"

namespace Skins {

/// One skin as a collectible card, the same record the handheld's kit reads. The carousel shows
/// its title, number and sprite; the rest is card data kept for the collection.
using SkinCard = Halvo::SkinCard;

}  // namespace Skins
