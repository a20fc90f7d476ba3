#pragma once

namespace Morvanthel {

/// Makes sure the program always begins in the title scene, whatever scene opens first.
class EntryPoint {
public:
    static constexpr const char* TitleScene = "Menu";
    /// Joins the world's start hook; runs before the objects of the first scene wake.
    static void Install();
    static void Init();
};

}  // namespace Morvanthel
