#pragma once

namespace Skins {

/// Registers the skin cards, the carousel and the characters' skin setters.
void RegisterSkinTypes();

}  // namespace Skins
