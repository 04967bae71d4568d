#pragma once
// Settings of the local outside services (mail, ad networks), optional keys of the
// build settings file. A missing key gives the caller's default; a key of the
// wrong kind gives the default and one error line.
#include <string>

namespace platform {

// "mailAvailable": true or false.
bool settingFlag(const char* key, bool fallback);
// A key inside an object: "adverts": {"first": {"loadDelay": 1.5}} is ("adverts", "first", "loadDelay").
double settingNumber(const char* section, const char* sub, const char* key, double fallback);
std::string settingText(const char* section, const char* sub, const char* key, const std::string& fallback);
// A fill: "always" (1), "never" (0) or a probability from 0 to 1.
double settingFill(const char* section, const char* sub, double fallback);

} // namespace platform
