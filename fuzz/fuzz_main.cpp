// libFuzzer entry: the target is chosen at build time (KUBIKO_FUZZ_TARGET).
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Target target = fuzz::byName(KUBIKO_FUZZ_TARGET);
    return target(data, size);
}
