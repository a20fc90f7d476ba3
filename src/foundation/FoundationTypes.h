#pragma once

/// Registers the foundation's components, records and data assets under their content names,
/// the asset loader's included.
void RegisterFoundationTypes();
