#include "halvo/HalvoTypes.h"

#include "engine/data/Schema.h"
#include "halvo/items/Pickup.h"

namespace Halvo {

void RegisterHalvoTypes() { Engine::TypeRegistry::Component<Pickup>("Pickup"); }

}  // namespace Halvo
