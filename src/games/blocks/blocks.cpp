/*
 * Ties the component classes of the block games to the names they are registered under. Each name
 * repeats its class name exactly, and one header may supply several entries, as MatchBlocks.h does
 * with its manager and its block.
 */
#include "blocks.h"

#include "AddArmour.h"
#include "BreakBlocks.h"
#include "BreakByColour.h"
#include "CubesToChests.h"
#include "CubesToFurnaces.h"
#include "FeedChickens.h"
#include "FeedDog.h"
#include "FeedVirur.h"
#include "FixAnimals.h"
#include "FixHouse.h"
#include "GridCopy.h"
#include "MatchBlocks.h"
#include "ShapeBoard.h"
#include "SheepShear.h"
#include "Torches.h"

namespace blocks {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    // A new component needs its header included above and its own line here, put in by character
    // code.
    r.add<AddArmour_Manager>("AddArmour_Manager");
    r.add<BlockTapColor>("BlockTapColor");
    r.add<BlockTapped>("BlockTapped");
    r.add<BreakBlock_Manager>("BreakBlock_Manager");
    r.add<BreakByColor_Manager>("BreakByColor_Manager");
    r.add<CopyGrid_Manager>("CopyGrid_Manager");
    r.add<CubeFurnace_Manager>("CubeFurnace_Manager");
    r.add<CubesToChests>("CubesToChests");
    r.add<FeedChickens_Manager>("FeedChickens_Manager");
    r.add<FeedDog_Manager>("FeedDog_Manager");
    r.add<FeedVirur_Manager>("FeedVirur_Manager");
    r.add<FixAnimals>("FixAnimals");
    r.add<FixHouse_Manager>("FixHouse_Manager");
    // The underscore sorts before a small s, which puts MatchBlock_Block ahead of
    // MatchBlocks_Manager.
    r.add<MatchBlock_Block>("MatchBlock_Block");
    r.add<MatchBlocks_Manager>("MatchBlocks_Manager");
    r.add<ShapeBoard_Manager>("ShapeBoard_Manager");
    r.add<SheepShear_Manager>("SheepShear_Manager");
    r.add<SheepTapped>("SheepTapped");
    r.add<SlotID>("SlotID");
    r.add<Torch_Manager>("Torch_Manager");
    r.add<Torch_On>("Torch_On");
}

} // namespace blocks
