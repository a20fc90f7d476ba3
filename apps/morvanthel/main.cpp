// The game: opens the window on the title screen and runs until the player quits.
#include "game/session/Game.h"

int main() {
    Morvanthel::BootOptions options;
    if (!Morvanthel::Boot(options)) return 1;
    int code = Morvanthel::Run();
    Morvanthel::Shutdown();
    return code;
}
