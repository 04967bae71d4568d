#include "clinic.h"

namespace clinic {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    (void)r;
}

} // namespace clinic
