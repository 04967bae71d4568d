/*
 * Enters the component types of these games into the engine's registry, each paired with a name
 * string. Controllers, draggable pieces and small helper components share the one list, and the
 * includes must bring in the header of every type named in it. registerTypes keeps no state of its
 * own; the entries go into the registry passed in.
 */
#include "fair.h"

#include "AlphabetBears.h"
#include "AnimalFaceCount.h"
#include "Balloons.h"
#include "ClockCards.h"
#include "CompanionDrag.h"
#include "CottonCandy.h"
#include "FixClock.h"
#include "HauntedHouse.h"
#include "KnockDuck.h"
#include "MakeClown.h"
#include "MatchCards.h"
#include "MatchToys.h"
#include "Padlock.h"
#include "Rollacoaster.h"
#include "ShapeToBoard.h"
#include "Stuntman.h"
#include "ToyGrid.h"
#include "WhatTime.h"

namespace fair {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    // The name is a plain string beside the type, and nothing here checks that the two agree, so
    // renaming a class does not rename its entry.
    r.add<AlphabetBears_Manager>("AlphabetBears_Manager");
    // The order is by character code: a capital S sorts before an underscore, which puts this
    // entry ahead of AnimalFaceCount_Manager.
    r.add<AnimalFaceCountSet_Controls>("AnimalFaceCountSet_Controls");
    r.add<AnimalFaceCount_Manager>("AnimalFaceCount_Manager");
    r.add<Balloon_Manager>("Balloon_Manager");
    r.add<Clock_buttonSelection>("Clock_buttonSelection");
    r.add<CottonCandy_Drag>("CottonCandy_Drag");
    r.add<CottonCandy_Manager>("CottonCandy_Manager");
    r.add<Custom_ShowNumberBoxes>("Custom_ShowNumberBoxes");
    r.add<Drag_AnimalFaceNum>("Drag_AnimalFaceNum");
    r.add<Drag_Keys>("Drag_Keys");
    r.add<Drag_MatchToys>("Drag_MatchToys");
    r.add<Drag_Offset>("Drag_Offset");
    r.add<Drag_ShapesToBoard>("Drag_ShapesToBoard");
    r.add<Drag_Stuntman>("Drag_Stuntman");
    r.add<Duck_Delay>("Duck_Delay");
    r.add<FixClock_Manager>("FixClock_Manager");
    r.add<HauntedHouse_Manager>("HauntedHouse_Manager");
    r.add<KnockDuck_Manager>("KnockDuck_Manager");
    r.add<KnockDuck_Tapped>("KnockDuck_Tapped");
    r.add<MakeClown_Manager>("MakeClown_Manager");
    r.add<MatchCard_Properties>("MatchCard_Properties");
    r.add<MatchCards_Manager>("MatchCards_Manager");
    r.add<MatchToys_Manager>("MatchToys_Manager");
    r.add<PadlockEscape_Manager>("PadlockEscape_Manager");
    r.add<Rollacoaster_Manager>("Rollacoaster_Manager");
    r.add<ShapeToBoard_Manager>("ShapeToBoard_Manager");
    r.add<Stuntman_Manager>("Stuntman_Manager");
    r.add<ToyGrid_Manager>("ToyGrid_Manager");
    r.add<ToyGrid_Properties>("ToyGrid_Properties");
    r.add<WhatTime>("WhatTime");
    // A type apart from WhatTime; it is not declared in WhatTime.h but comes from another of the
    // included headers.
    r.add<WhatTime_Manager>("WhatTime_Manager");
}

} // namespace fair
