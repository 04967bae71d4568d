#include "game_types.h"

#include "engine/types.h"

// One list, sorted by name; every game type is named here and nowhere else.
void registerGameTypes(engine::Registry&) {}

void registerAllTypes(engine::Registry& r) {
    engine::registerEngineTypes(r);
    registerGameTypes(r);
    r.finalize();
}
