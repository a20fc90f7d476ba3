#pragma once

namespace Saving {
/// Registers the local save store's components and records.
void RegisterSavingTypes();
}  // namespace Saving
