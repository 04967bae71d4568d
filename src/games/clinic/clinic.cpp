#include "clinic.h"

#include "Dropper.h"
#include "Spot.h"
#include "SprayCast.h"
#include "Thermometer.h"

namespace clinic {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<Dropper_Manager>("Dropper_Manager");
    r.add<SpotObject>("SpotObject");
    r.add<Spot_Manager>("Spot_Manager");
    r.add<SprayCast_Manager>("SprayCast_Manager");
    r.add<Thermometer_Manager>("Thermometer_Manager");
}

} // namespace clinic
