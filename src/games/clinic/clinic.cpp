/*
 * Enters the component types of the clinic games in the registry under string names. It holds no
 * state, and the single function makes one registry call per type, for controllers, drag pieces
 * and surfaces alike.
 */
#include "clinic.h"

#include "Chairs.h"
#include "DizzyStars.h"
#include "Dropper.h"
#include "FeedSweet.h"
#include "Healthy.h"
#include "HeartBeat.h"
#include "LeftRight.h"
#include "MedicKit.h"
#include "Ordering.h"
#include "Spot.h"
#include "SprayCast.h"
#include "Thermometer.h"
#include "Xray.h"

namespace clinic {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<Chair_Manager>("Chair_Manager");
    r.add<DizzyStars>("DizzyStars");
    r.add<DizzyStars_Instruction>("DizzyStars_Instruction");
    // Sorted by character code, where capitals come before the underscore: DragBeaker_Small
    // precedes Drag_Cookie because 'B' is 66 and '_' is 95.
    r.add<DragBeaker_Biggest>("DragBeaker_Biggest");
    r.add<DragBeaker_Small>("DragBeaker_Small");
    r.add<Drag_Cookie>("Drag_Cookie");
    // Drag_Cupcake, Drag_Donut and Drag_Man inherit their describe from XrayPiece, a template over
    // the described type, so each is still registered as its own class. Drag_Cookie has another
    // base and brings its own describe.
    r.add<Drag_Cupcake>("Drag_Cupcake");
    r.add<Drag_Donut>("Drag_Donut");
    r.add<Drag_Ears>("Drag_Ears");
    r.add<Drag_Healthy>("Drag_Healthy");
    r.add<Drag_LeftArm>("Drag_LeftArm");
    r.add<Drag_LeftLeg>("Drag_LeftLeg");
    r.add<Drag_Man>("Drag_Man");
    r.add<Drag_Needle>("Drag_Needle");
    r.add<Drag_Reflex>("Drag_Reflex");
    r.add<Drag_RightArm>("Drag_RightArm");
    r.add<Drag_RightLeg>("Drag_RightLeg");
    r.add<Drag_Steth>("Drag_Steth");
    r.add<Drag_Sweets>("Drag_Sweets");
    r.add<Drag_Tounges>("Drag_Tounges");
    r.add<Drag_Unhealthy>("Drag_Unhealthy");
    r.add<Dropper_Manager>("Dropper_Manager");
    r.add<FeedSweet_Instruction>("FeedSweet_Instruction");
    r.add<FeedSweet_Manager>("FeedSweet_Manager");
    r.add<Healthy_Manager>("Healthy_Manager");
    r.add<HeartBeat>("HeartBeat");
    r.add<LeastFull_Manager>("LeastFull_Manager");
    r.add<LeftRight_Manager>("LeftRight_Manager");
    r.add<MedicKit_Manager>("MedicKit_Manager");
    r.add<MostFull_manager>("MostFull_manager");
    r.add<SpotObject>("SpotObject");
    r.add<Spot_Manager>("Spot_Manager");
    r.add<SprayCast_Manager>("SprayCast_Manager");
    // Types such as Surface_Cupcake are empty markers with no describe of their own, so they go in
    // through addPlain. A marker that gains fields to describe needs a describe and add instead.
    r.addPlain<Surface_Cupcake>("Surface_Cupcake");
    r.addPlain<Surface_Donut>("Surface_Donut");
    r.addPlain<Surface_LeftArm>("Surface_LeftArm");
    r.addPlain<Surface_LeftLeg>("Surface_LeftLeg");
    r.addPlain<Surface_Man>("Surface_Man");
    r.addPlain<Surface_Needle>("Surface_Needle");
    r.addPlain<Surface_Pot>("Surface_Pot");
    r.addPlain<Surface_Reflex>("Surface_Reflex");
    r.addPlain<Surface_RightArm>("Surface_RightArm");
    r.addPlain<Surface_RightLeg>("Surface_RightLeg");
    r.addPlain<Surface_Steth>("Surface_Steth");
    r.addPlain<Surface_Sweets>("Surface_Sweets");
    r.add<Thermometer_Manager>("Thermometer_Manager");
    r.add<Tounges_Manager>("Tounges_Manager");
    r.add<Xray_Manager>("Xray_Manager");
}

} // namespace clinic
