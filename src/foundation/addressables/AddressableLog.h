#pragma once
#include <string_view>

namespace Addressable {

/// Every line of the asset loader and the audio master goes out here, in the log group
/// `Addressable`, without a sender.
void WriteLog(std::string_view message);

}  // namespace Addressable
