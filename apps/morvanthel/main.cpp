#include "engine/host/Log.h"

int main() {
    Engine::Log::Info("Morvanthel " MORVANTHEL_VERSION);
    return 0;
}
