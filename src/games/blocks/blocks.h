#pragma once
#include "engine/registry.h"

namespace blocks {

// Registers the component types of the block games of the play cycle.
void registerTypes(engine::Registry& r);

} // namespace blocks
