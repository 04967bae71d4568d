/*
 * Fills a registry with the game's component types and hooks up the resets to run at engine start.
 * The shared types are added here one by one, while the four worlds add their own to the same
 * registry. registerAllTypes() puts the engine's types in first and finalizes last.
 */
#include "game_types.h"

#include "ads/MyAdManager.h"
#include "core/LevelLoader.h"
#include "core/MyLumenSingleton.h"
#include "core/menus.h"
#include "core/small_behaviours.h"
#include "core/switch_access.h"
#include "engine/types.h"
#include "games/blocks/blocks.h"
#include "games/clinic/clinic.h"
#include "games/fair/fair.h"
#include "games/winter/winter.h"
#include "gate/ParentGate.h"
#include "gate/Review_Manager.h"
#include "mechanics/custom_drag.h"
#include "mechanics/fixed_target_drag.h"
#include "mechanics/shuffle.h"
#include "platform/ads/local_ads.h"

// The shared types in one list, sorted by name, then each world's own list.
// Every game type is named once, here or in its world's list.
void registerGameTypes(engine::Registry& r) {
    // The string is the name the type is registered under, given separately from the C++ type:
    // here it drops the namespace. Renaming a class therefore does not change its registered name
    // unless the string is edited too.
    r.add<platform::ads::AdOverlay>("AdOverlay");
    r.add<platform::ads::AdPanel>("AdPanel");
    r.addPlain<ApplySettings>("ApplySettings");
    r.add<AudioSettings>("AudioSettings");
    r.addPlain<AutoLoad_MainMenu>("AutoLoad_MainMenu");
    r.addPlain<CountStars>("CountStars");
    r.add<Custom_Drag>("Custom_Drag");
    r.add<Custom_RandomOrder>("Custom_RandomOrder");
    r.addPlain<DestoryFireworks>("DestoryFireworks");
    r.addPlain<HideOnAndroid>("HideOnAndroid");
    r.add<LanguageFlag>("LanguageFlag");
    r.add<LevelLoader>("LevelLoader");
    r.add<MoreAppsList>("MoreAppsList");
    r.add<MyAdManager>("MyAdManager");
    r.add<MyLumenSingleton>("MyLumenSingleton");
    r.add<Note>("Note");
    r.add<NumberPicture>("NumberPicture");
    r.add<OpenScene>("OpenScene");
    r.add<ParentGate>("ParentGate");
    r.add<Review_Manager>("Review_Manager");
    r.add<Rollacoaster_Particles>("Rollacoaster_Particles");
    r.add<ScreenSpaceTest>("ScreenSpaceTest");
    r.add<ShowAd>("ShowAd");
    r.add<Speaker_UserMessage>("Speaker_UserMessage");
    r.addPlain<Surface_Cookie>("Surface_Cookie");
    r.addPlain<Surface_Ears>("Surface_Ears");
    r.add<Surface_Generic>("Surface_Generic");
    r.add<SwitchSettings>("SwitchSettings");
    r.add<Testing_Levels>("Testing_Levels");
    r.add<ThemeMenu>("ThemeMenu");

    blocks::registerTypes(r);
    clinic::registerTypes(r);
    fair::registerTypes(r);
    winter::registerTypes(r);

    // The statics the core keeps start afresh with each engine.
    r.onEngineStart(&MyLumenSingleton::ResetStatics);
    // A static outlives the engine that changed it, so a second engine in the same process would
    // otherwise begin with the flag as the first one left it. Any new static that holds state for
    // a run needs a reset here as well.
    r.onEngineStart([] { ShowAd::firstStartInRun = true; });
}

// registerGameTypes() does not finalize, so further registrations belong before the last call
// here.
void registerAllTypes(engine::Registry& r) {
    engine::registerEngineTypes(r);
    registerGameTypes(r);
    r.finalize();
}
