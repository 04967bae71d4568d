#pragma once
#include "engine/registry.h"

namespace winter {

// Registers the component types of the winter and kitchen games.
void registerTypes(engine::Registry& r);

} // namespace winter
