#include "outside.h"

#include "engine/engine.h"
#include "platform/build_settings.h"

namespace platform {

void openUrl(const std::string& url) {
    engine::Engine& e = engine::Engine::current();
    if (url.empty()) {
        e.error("openUrl: no URL to open");
        return;
    }
    e.trace("url", url);
    e.backend().openUrl(url);
}

void quitApp() {
    engine::Engine::current().quit();
}

std::string storeLink(const std::string& platform, const std::string& package) {
    // The identifier comes from a settings file; it must not be able to change what the link does.
    if (!platform::validPackage(package)) {
        engine::Engine::current().error("store link refused: '" + package + "' is not a package identifier");
        return "";
    }
    return (platform == "google" ? "market://details?id=" : "amzn://apps/android?p=") + package;
}

} // namespace platform
