#pragma once
// Entry points that feed one input to one loader. libFuzzer calls them through
// the per-target mains; the corpus replay test calls them on every file kept in
// fuzz/corpus/<target>/. Each returns 0; a crash, a hang or a sanitizer report is
// the failure.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

int sceneFile(const uint8_t* data, size_t size);
int templateFile(const uint8_t* data, size_t size);
int manifestFile(const uint8_t* data, size_t size);
int prefsFile(const uint8_t* data, size_t size);
int driverLines(const uint8_t* data, size_t size);
int settingsFile(const uint8_t* data, size_t size);

// By name, for the replay test and the fuzz mains.
using Target = int (*)(const uint8_t*, size_t);
Target byName(const std::string& name);

} // namespace fuzz
