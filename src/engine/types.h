#pragma once
#include "registry.h"

namespace engine {
// Registers every component type of the engine and its UI toolkit.
void registerEngineTypes(Registry& r);
} // namespace engine
