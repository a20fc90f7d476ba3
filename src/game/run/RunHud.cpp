/*
 * Sends each call to the HUD's real type, found by dynamic_cast: RunHud is tried first, then GUI.
 * A null HUD or one of another type fails both casts, so the show calls do nothing.
 */
#include "game/run/RunHud.h"

#include "game/ui/GUI.h"

namespace Morvanthel::RunHudCalls {

void ShowWinScreen(AvatarHud* hud, bool show, const std::string& name) {
    if (auto* run = dynamic_cast<RunHud*>(hud))
        run->ShowWinScreen(show, name);
    else if (auto* gui = dynamic_cast<GUI*>(hud))
        gui->ShowWinScreen(show, name);
}

void ShowRewardScreen(AvatarHud* hud, bool show) {
    if (auto* run = dynamic_cast<RunHud*>(hud))
        run->ShowRewardScreen(show);
    else if (auto* gui = dynamic_cast<GUI*>(hud))
        gui->ShowRewardScreen(show);
}

void ShowTimer(AvatarHud* hud, const std::string& text) {
    if (auto* run = dynamic_cast<RunHud*>(hud))
        run->ShowTimer(text);
    else if (auto* gui = dynamic_cast<GUI*>(hud))
        gui->ShowTimer(text);
}

std::string FinalMessage(const AvatarHud* hud) {
    if (auto* run = dynamic_cast<const RunHud*>(hud)) return run->FinalMessage();
    if (auto* gui = dynamic_cast<const GUI*>(hud)) return gui->FinalMessage();
    // An empty string also stands for a missing or unknown HUD, so callers cannot tell that from a
    // player who typed nothing.
    return {};
}

}  // namespace Morvanthel::RunHudCalls
