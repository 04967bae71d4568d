/*
 * Registers the winter games' component types with the engine under their class names. The
 * includes bring in the class definitions the template calls need, so a new type needs its header
 * above and a line in registerTypes. Controllers, draggable items and the outlines they are
 * matched against share the one list.
 */
#include "winter.h"

#include "Blender.h"
#include "CampFire.h"
#include "Fish.h"
#include "FixIgloo.h"
#include "FreeDragItems.h"
#include "IceCrystal.h"
#include "IceTray.h"
#include "LolliesFlavour.h"
#include "MakeDrink.h"
#include "Marshmellow.h"
#include "PaintIgloo.h"
#include "PolarBear.h"
#include "Skate.h"
#include "SnowFlake.h"
#include "SnowMachine.h"
#include "SnowmanBuild.h"

namespace winter {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    // The order is by character code: capitals come before the underscore and the underscore
    // before small letters. So DragFireLog stands before Drag_Feet, and the drag_ and surface_
    // names follow all the capitalised ones.
    r.add<Blender_DragAndDrop_Item>("Blender_DragAndDrop_Item");
    r.add<Blender_Manager>("Blender_Manager");
    r.add<Blender_RecipePicture>("Blender_RecipePicture");
    r.add<CampFire_Instruction>("CampFire_Instruction");
    r.add<CampFire_Manager>("CampFire_Manager");
    r.add<DestroySnowFlake>("DestroySnowFlake");
    r.add<DragFireLog>("DragFireLog");
    r.add<Drag_Feet>("Drag_Feet");
    r.add<Drag_IceCrystals>("Drag_IceCrystals");
    r.add<Drag_IceCube>("Drag_IceCube");
    r.add<Drag_IglooFix>("Drag_IglooFix");
    r.add<Drag_Marshmellow>("Drag_Marshmellow");
    r.add<Drag_OffSet>("Drag_OffSet");
    // Differs from Drag_IceCube in one letter's case, yet it is a separate type; both lines are
    // needed.
    r.add<Drag_iceCube>("Drag_iceCube");
    // The Drag_snow_ classes have empty bodies and inherit describe from SnowMachinePart, a
    // template that binds snowRef for whichever part is being described.
    r.add<Drag_snow_antena>("Drag_snow_antena");
    r.add<Drag_snow_base>("Drag_snow_base");
    r.add<Drag_snow_main>("Drag_snow_main");
    r.add<Drag_snow_pipePointy>("Drag_snow_pipePointy");
    r.add<Drag_snow_pipeRound>("Drag_snow_pipeRound");
    r.add<Drag_snow_speaker>("Drag_snow_speaker");
    r.add<Fish_Manager>("Fish_Manager");
    r.add<FixIgloo_Manager>("FixIgloo_Manager");
    r.add<IceCrystal_Manager>("IceCrystal_Manager");
    r.add<IceTray_Manager>("IceTray_Manager");
    r.add<LolliesFlavour_Manager>("LolliesFlavour_Manager");
    r.add<MakeDrink_Instruction>("MakeDrink_Instruction");
    r.add<MakeDrink_Manager>("MakeDrink_Manager");
    r.add<Marshmellow_Instruction>("Marshmellow_Instruction");
    r.add<Marshmellow_Manager>("Marshmellow_Manager");
    r.addPlain<MyDragAndDropManager_surface>("MyDragAndDropManager_surface");
    r.add<PaintIgloo_Manager>("PaintIgloo_Manager");
    r.add<PolarBearManager>("PolarBearManager");
    r.add<ScaleWhenMoved>("ScaleWhenMoved");
    r.add<Skate_Manager>("Skate_Manager");
    r.add<SnowFlake_Instruction>("SnowFlake_Instruction");
    r.add<SnowFlake_Manager>("SnowFlake_Manager");
    r.add<SnowMachine_Manager>("SnowMachine_Manager");
    r.add<SnowmanBuild_Manager>("SnowmanBuild_Manager");
    // Goes through add despite its prefix, so choose between add and addPlain by the class itself,
    // not by its name.
    r.add<Surface_IceSlot>("Surface_IceSlot");
    // The outline classes of SnowMachine.h and SnowmanBuild.h are empty and have no describe of
    // their own, so they use addPlain.
    r.addPlain<Surface_antena>("Surface_antena");
    r.addPlain<Surface_base>("Surface_base");
    r.addPlain<Surface_main>("Surface_main");
    r.addPlain<Surface_pipePointy>("Surface_pipePointy");
    // Spelled as the class is; this is the outline that Drag_snow_pipeRound takes as its marker.
    r.addPlain<Surface_popeRound>("Surface_popeRound");
    r.addPlain<Surface_speaker>("Surface_speaker");
    // The snowman pieces inherit describe from SnowmanPiece, and their constructors take no
    // arguments because each one fixes its own spot.
    r.add<drag_Lhand>("drag_Lhand");
    r.add<drag_Rhand>("drag_Rhand");
    r.add<drag_bottom>("drag_bottom");
    r.add<drag_face>("drag_face");
    r.add<drag_hat>("drag_hat");
    r.add<drag_torso>("drag_torso");
    r.addPlain<surface_Lhand>("surface_Lhand");
    r.addPlain<surface_Rhand>("surface_Rhand");
    r.addPlain<surface_face>("surface_face");
    r.addPlain<surface_feet>("surface_feet");
    r.addPlain<surface_hat>("surface_hat");
    r.addPlain<surface_snowBottom>("surface_snowBottom");
    r.addPlain<surface_torso>("surface_torso");
}

} // namespace winter
