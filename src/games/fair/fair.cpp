#include "fair.h"

#include "AlphabetBears.h"

namespace fair {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<AlphabetBears_Manager>("AlphabetBears_Manager");
}

} // namespace fair
