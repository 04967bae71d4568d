#include "fair.h"

namespace fair {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    (void)r;
}

} // namespace fair
