#include "clinic.h"

#include "Chairs.h"
#include "DizzyStars.h"
#include "Dropper.h"
#include "FeedSweet.h"
#include "Healthy.h"
#include "HeartBeat.h"
#include "Ordering.h"
#include "Spot.h"
#include "SprayCast.h"
#include "Thermometer.h"

namespace clinic {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<Chair_Manager>("Chair_Manager");
    r.add<DizzyStars>("DizzyStars");
    r.add<DizzyStars_Instruction>("DizzyStars_Instruction");
    r.add<DragBeaker_Biggest>("DragBeaker_Biggest");
    r.add<DragBeaker_Small>("DragBeaker_Small");
    r.add<Drag_Healthy>("Drag_Healthy");
    r.add<Drag_Sweets>("Drag_Sweets");
    r.add<Drag_Tounges>("Drag_Tounges");
    r.add<Drag_Unhealthy>("Drag_Unhealthy");
    r.add<Dropper_Manager>("Dropper_Manager");
    r.add<FeedSweet_Instruction>("FeedSweet_Instruction");
    r.add<FeedSweet_Manager>("FeedSweet_Manager");
    r.add<Healthy_Manager>("Healthy_Manager");
    r.add<HeartBeat>("HeartBeat");
    r.add<LeastFull_Manager>("LeastFull_Manager");
    r.add<MostFull_manager>("MostFull_manager");
    r.add<SpotObject>("SpotObject");
    r.add<Spot_Manager>("Spot_Manager");
    r.add<SprayCast_Manager>("SprayCast_Manager");
    r.addPlain<Surface_Pot>("Surface_Pot");
    r.addPlain<Surface_Sweets>("Surface_Sweets");
    r.add<Thermometer_Manager>("Thermometer_Manager");
    r.add<Tounges_Manager>("Tounges_Manager");
}

} // namespace clinic
