#include "foundation/addressables/AddressableLog.h"

#include "engine/host/Log.h"

namespace Addressable {

void WriteLog(std::string_view message) { Engine::Log::Info(message); }

}  // namespace Addressable
