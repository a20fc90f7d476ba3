#pragma once

namespace Core {

enum class Tool { None = 0, Pickaxe = 1, Axe = 2, Shovel = 3, FishingRod = 4, Bugnet = 5 };

/// Something the player can use a tool on.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact(Tool tool, int toolLevel) = 0;
};

}  // namespace Core
