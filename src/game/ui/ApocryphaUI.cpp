/*
 * Switches one panel of a list on or off; an index outside the list or an empty slot is silently
 * ignored.
 */
#include "game/ui/ApocryphaUI.h"

#include "engine/scene/Object.h"

namespace Morvanthel {

void ApocryphaUI::Describe(Engine::Schema<ApocryphaUI>& type) {
    type.Field("_apocrypha", &ApocryphaUI::_apocrypha);
}

void ApocryphaUI::EnableApocrypha(int index, bool on) {
    if (index < 0 || size_t(index) >= _apocrypha.size()) return;
    if (Engine::Object* entry = _apocrypha[size_t(index)].Get()) entry->SetActive(on);
}

}  // namespace Morvanthel
