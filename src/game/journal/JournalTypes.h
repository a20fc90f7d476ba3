#pragma once

namespace Morvanthel {

/// Registers the journal's record and its world tablet.
void RegisterJournalTypes();

}  // namespace Morvanthel
