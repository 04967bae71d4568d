#include "clinic.h"

#include "Chairs.h"
#include "DizzyStars.h"
#include "Dropper.h"
#include "HeartBeat.h"
#include "Spot.h"
#include "SprayCast.h"
#include "Thermometer.h"

namespace clinic {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<Chair_Manager>("Chair_Manager");
    r.add<DizzyStars>("DizzyStars");
    r.add<DizzyStars_Instruction>("DizzyStars_Instruction");
    r.add<Dropper_Manager>("Dropper_Manager");
    r.add<HeartBeat>("HeartBeat");
    r.add<SpotObject>("SpotObject");
    r.add<Spot_Manager>("Spot_Manager");
    r.add<SprayCast_Manager>("SprayCast_Manager");
    r.add<Thermometer_Manager>("Thermometer_Manager");
}

} // namespace clinic
