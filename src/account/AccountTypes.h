#pragma once

/// Registers the account client's components and records.
void RegisterAccountTypes();
