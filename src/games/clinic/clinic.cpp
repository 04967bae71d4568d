#include "clinic.h"

#include "Dropper.h"
#include "Thermometer.h"

namespace clinic {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<Dropper_Manager>("Dropper_Manager");
    r.add<Thermometer_Manager>("Thermometer_Manager");
}

} // namespace clinic
