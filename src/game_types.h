#pragma once
#include "engine/registry.h"

// Registers every component type of the game and its mini-games.
void registerGameTypes(engine::Registry& r);
// Engine and game types together, finalized: what the app and the tests use.
void registerAllTypes(engine::Registry& r);
