#pragma once
// The world pickup is the cartridge kit's: one class serves the levels and the game's runs.
#include "halvo/kit/Pickup.h"
