// The handheld: opens the window on the console, which boots its intro and home menu.
#include "game/session/Game.h"

int main() {
    Morvanthel::BootOptions options;
    options.program = "halvo";
    if (!Morvanthel::Boot(options)) return 1;
    int code = Morvanthel::Run();
    Morvanthel::Shutdown();
    return code;
}
