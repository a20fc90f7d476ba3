/*
 * Passes each message on to the debug log under the Addressable group.
 */
#include "foundation/addressables/AddressableLog.h"

#include "foundation/debugtool/Log.h"

namespace Addressable {

void WriteLog(std::string_view message) {
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Addressable, message);
}

}  // namespace Addressable
