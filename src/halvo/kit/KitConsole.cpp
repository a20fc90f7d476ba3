/*
 * Keeps the registered console as a component reference and answers static queries through it,
 * with neutral values when there is none.
 */
#include "halvo/kit/KitConsole.h"

namespace Halvo {

// The cast also yields null for a component that does not implement KitConsole.
KitConsole* KitConsole::Current() { return dynamic_cast<KitConsole*>(_current.Get()); }

void KitConsole::SetCurrent(Engine::Component& owner) { _current = Engine::Ref<Engine::Component>(owner); }

bool KitConsole::IsHomeMenuOpen() {
    KitConsole* console = Current();
    return console && console->HomeMenuOpen();
}

glm::vec2 KitConsole::CurrentMovement() {
    KitConsole* console = Current();
    return console ? console->Movement() : glm::vec2(0);
}

Engine::Camera* KitConsole::CurrentCamera() {
    KitConsole* console = Current();
    return console ? console->GameCamera() : nullptr;
}

}  // namespace Halvo
