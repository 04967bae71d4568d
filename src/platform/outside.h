#pragma once
// The app's ways out of itself: store links and quitting. Each leaves a trace
// event, so a headless run shows what a device would have done.
#include <string>

namespace platform {

// Opens a URL on the device ("url URL" in the trace).
void openUrl(const std::string& url);
// Ends the app ("quit" in the trace).
void quitApp();
// The store page of a package: Google Play for "google", the Amazon store for any other platform.
// Empty, with one error line, when the identifier is not a package identifier.
std::string storeLink(const std::string& platform, const std::string& package);

} // namespace platform
