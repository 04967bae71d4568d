#include "fair.h"

#include "AlphabetBears.h"
#include "Balloons.h"
#include "ClockCards.h"
#include "CottonCandy.h"
#include "FixClock.h"
#include "KnockDuck.h"
#include "MakeClown.h"
#include "Stuntman.h"
#include "WhatTime.h"

namespace fair {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<AlphabetBears_Manager>("AlphabetBears_Manager");
    r.add<Balloon_Manager>("Balloon_Manager");
    r.add<Clock_buttonSelection>("Clock_buttonSelection");
    r.add<CottonCandy_Drag>("CottonCandy_Drag");
    r.add<CottonCandy_Manager>("CottonCandy_Manager");
    r.add<Drag_Stuntman>("Drag_Stuntman");
    r.add<Duck_Delay>("Duck_Delay");
    r.add<FixClock_Manager>("FixClock_Manager");
    r.add<KnockDuck_Manager>("KnockDuck_Manager");
    r.add<KnockDuck_Tapped>("KnockDuck_Tapped");
    r.add<MakeClown_Manager>("MakeClown_Manager");
    r.add<Stuntman_Manager>("Stuntman_Manager");
    r.add<WhatTime>("WhatTime");
    r.add<WhatTime_Manager>("WhatTime_Manager");
}

} // namespace fair
