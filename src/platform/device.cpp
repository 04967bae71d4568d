/*
 * Answers from a process-wide flag and the running engine's backend; with no engine running,
 * windowed() is false.
 */
#include "device.h"

#include "engine/engine.h"

namespace platform {

namespace {
bool pretendAndroid = false;
}

bool isAndroid() {
    return pretendAndroid;
}
void setAndroidForTest(bool on) {
    pretendAndroid = on;
}

bool windowed() {
    return engine::Engine::running() && engine::Engine::current().backend().windowed();
}

} // namespace platform
