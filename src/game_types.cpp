#include "game_types.h"

#include "ads/MyAdManager.h"
#include "core/LevelLoader.h"
#include "core/MyLumenSingleton.h"
#include "core/menus.h"
#include "core/small_behaviours.h"
#include "engine/types.h"
#include "games/blocks/AddArmour.h"
#include "games/blocks/BreakBlocks.h"
#include "games/blocks/BreakByColour.h"
#include "games/blocks/CubesToChests.h"
#include "games/blocks/CubesToFurnaces.h"
#include "games/blocks/FeedChickens.h"
#include "games/blocks/FeedDog.h"
#include "games/blocks/FeedVirur.h"
#include "games/blocks/FixAnimals.h"
#include "games/blocks/FixHouse.h"
#include "games/blocks/GridCopy.h"
#include "games/blocks/MatchBlocks.h"
#include "games/blocks/ShapeBoard.h"
#include "games/blocks/SheepShear.h"
#include "games/blocks/Torches.h"
#include "gate/ParentGate.h"
#include "gate/Review_Manager.h"
#include "mechanics/custom_drag.h"
#include "mechanics/fixed_target_drag.h"
#include "mechanics/shuffle.h"
#include "platform/ads/local_ads.h"

// One list, sorted by name; every game type is named here and nowhere else.
void registerGameTypes(engine::Registry& r) {
    r.add<platform::ads::AdOverlay>("AdOverlay");
    r.add<platform::ads::AdPanel>("AdPanel");
    r.add<AddArmour_Manager>("AddArmour_Manager");
    r.addPlain<ApplySettings>("ApplySettings");
    r.add<AudioSettings>("AudioSettings");
    r.addPlain<AutoLoad_MainMenu>("AutoLoad_MainMenu");
    r.add<BlockTapColor>("BlockTapColor");
    r.add<BlockTapped>("BlockTapped");
    r.add<BreakBlock_Manager>("BreakBlock_Manager");
    r.add<BreakByColor_Manager>("BreakByColor_Manager");
    r.add<CopyGrid_Manager>("CopyGrid_Manager");
    r.addPlain<CountStars>("CountStars");
    r.add<CubeFurnace_Manager>("CubeFurnace_Manager");
    r.add<CubesToChests>("CubesToChests");
    r.add<Custom_Drag>("Custom_Drag");
    r.add<Custom_RandomOrder>("Custom_RandomOrder");
    r.addPlain<DestoryFireworks>("DestoryFireworks");
    r.add<FeedChickens_Manager>("FeedChickens_Manager");
    r.add<FeedDog_Manager>("FeedDog_Manager");
    r.add<FeedVirur_Manager>("FeedVirur_Manager");
    r.add<FixAnimals>("FixAnimals");
    r.add<FixHouse_Manager>("FixHouse_Manager");
    r.addPlain<HideOnAndroid>("HideOnAndroid");
    r.add<LevelLoader>("LevelLoader");
    r.add<MatchBlock_Block>("MatchBlock_Block");
    r.add<MatchBlocks_Manager>("MatchBlocks_Manager");
    r.add<MoreAppsList>("MoreAppsList");
    r.add<MyAdManager>("MyAdManager");
    r.add<MyLumenSingleton>("MyLumenSingleton");
    r.add<Note>("Note");
    r.add<OpenScene>("OpenScene");
    r.add<ParentGate>("ParentGate");
    r.add<Review_Manager>("Review_Manager");
    r.add<Rollacoaster_Particles>("Rollacoaster_Particles");
    r.add<ScreenSpaceTest>("ScreenSpaceTest");
    r.add<ShapeBoard_Manager>("ShapeBoard_Manager");
    r.add<SheepShear_Manager>("SheepShear_Manager");
    r.add<SheepTapped>("SheepTapped");
    r.add<ShowAd>("ShowAd");
    r.add<SlotID>("SlotID");
    r.add<Speaker_UserMessage>("Speaker_UserMessage");
    r.addPlain<Surface_Cookie>("Surface_Cookie");
    r.addPlain<Surface_Ears>("Surface_Ears");
    r.add<Surface_Generic>("Surface_Generic");
    r.add<Testing_Levels>("Testing_Levels");
    r.add<ThemeMenu>("ThemeMenu");
    r.add<Torch_Manager>("Torch_Manager");
    r.add<Torch_On>("Torch_On");
    // The statics the core keeps start afresh with each engine.
    r.onEngineStart(&MyLumenSingleton::ResetStatics);
    r.onEngineStart([] { ShowAd::firstStartInRun = true; });
}

void registerAllTypes(engine::Registry& r) {
    engine::registerEngineTypes(r);
    registerGameTypes(r);
    r.finalize();
}
