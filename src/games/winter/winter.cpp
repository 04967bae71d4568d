#include "winter.h"

namespace winter {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    (void)r;
}

} // namespace winter
