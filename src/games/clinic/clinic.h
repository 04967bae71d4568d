#pragma once
#include "engine/registry.h"

namespace clinic {

// Registers the component types of the clinic games (caring for patients).
void registerTypes(engine::Registry& r);

} // namespace clinic
