#include "clinic.h"

#include "Thermometer.h"

namespace clinic {

// One list, sorted by name.
void registerTypes(engine::Registry& r) {
    r.add<Thermometer_Manager>("Thermometer_Manager");
}

} // namespace clinic
