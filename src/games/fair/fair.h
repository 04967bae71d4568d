#pragma once
#include "engine/registry.h"

namespace fair {

// Registers the component types of the fair and learning games.
void registerTypes(engine::Registry& r);

} // namespace fair
