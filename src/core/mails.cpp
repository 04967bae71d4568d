/*
 * Builds the subject, text and recipients of two mails and opens the support one through the
 * native services. The caller's store platform reaches the subject through platformTag, while
 * product name, version and address are read from the build settings at each call. The two
 * builders only return a value, apart from an error line when no address is set.
 */
#include "mails.h"

#include "core/MyLumenSingleton.h"
#include "engine/engine.h"
#include "platform/build_settings.h"
#include "platform/device.h"

namespace mails {

std::string storePlatform() {
    if (MyLumenSingleton* a = MyLumenSingleton::Instance()) return a->androidPlatform;
    return platform::buildSettings().store;
}

std::string platformTag(const std::string& androidPlatform) {
    return platform::isAndroid() ? androidPlatform : "GPlay";
}

namespace {

// No address gives an empty list, not a list holding an empty string; the mail is still built,
// with nobody in it.
std::vector<std::string> supportRecipients() {
    const std::string& to = platform::buildSettings().supportAddress;
    if (to.empty()) {
        engine::Engine::current().error("support mail: the build settings give no support address");
        return {};
    }
    return {to};
}

} // namespace

platform::Mail supportMail(const std::string& androidPlatform) {
    const platform::BuildSettings& s = platform::buildSettings();
    return {s.productName + " - " + platformTag(androidPlatform) + " " + s.version,
            "If you have any problems or suggestions feel free to let us know here!", supportRecipients()};
}

// The subject has no dash, unlike the support mail's: "P GPlay 1.2" here, "P - GPlay 1.2" there.
platform::Mail dislikeMail(const std::string& androidPlatform) {
    const platform::BuildSettings& s = platform::buildSettings();
    return {
        s.productName + " " + platformTag(androidPlatform) + " " + s.version,
        "Sorry to hear you did not like our app, please tell us why and we will do our best to resolve the "
        "issue in our next update!",
        supportRecipients()};
}

void sendSupportMail(std::function<void(const std::string& result)> onFinished) {
    engine::Engine& e = engine::Engine::current();
    platform::NativeServices& native = platform::nativeServices();
    const bool available = native.isMailAvailable();
    e.log(std::string("mail available: ") + (available ? "True" : "False"));
    // onFinished is not called on this path, so a caller cannot wait for it after every press.
    if (!available) {
        native.showAlert("Error", "No email account has been setup on this device", "OK");
        return;
    }
    // The lambda holds its own copy of onFinished, which stays valid after this function has
    // returned. An empty one is allowed.
    native.showMail(supportMail(storePlatform()), [onFinished](platform::MailResult r) {
        if (onFinished) onFinished(platform::mailResultName(r));
    });
}

} // namespace mails
