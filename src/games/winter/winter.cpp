#include "winter.h"

#include "PaintIgloo.h"
#include "PolarBear.h"
#include "Skate.h"

namespace winter {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<PaintIgloo_Manager>("PaintIgloo_Manager");
    r.add<PolarBearManager>("PolarBearManager");
    r.add<Skate_Manager>("Skate_Manager");
}

} // namespace winter
