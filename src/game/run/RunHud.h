#pragma once
#include <string>

#include "game/avatar/RunInterfaces.h"

namespace Morvanthel {

/// The run HUD as the run's close and the score clock use it, on top of what the avatar writes.
class RunHud : public AvatarHud {
public:
    virtual void ShowWinScreen(bool show, const std::string& name) = 0;
    virtual void ShowRewardScreen(bool show) = 0;
    /// Writes the timer label.
    virtual void ShowTimer(const std::string& text) = 0;
    /// The final words the player typed on the loss screen.
    virtual std::string FinalMessage() const = 0;
    /// Shows or hides the boss bar, full, with the boss's name.
    virtual void SetEnemyHPBar(bool show, const std::string& name) {}
    virtual void SetEnemyHP(float fraction) {}
};

/// The run's calls on whichever HUD the scene gives it: a `RunHud`, or the game's `GUI`.
namespace RunHudCalls {
void ShowWinScreen(AvatarHud* hud, bool show, const std::string& name);
void ShowRewardScreen(AvatarHud* hud, bool show);
void ShowTimer(AvatarHud* hud, const std::string& text);
std::string FinalMessage(const AvatarHud* hud);
}  // namespace RunHudCalls

}  // namespace Morvanthel
