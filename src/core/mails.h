#pragma once
// The two mails to the support address: the contact button's support mail and the
// mail that an answer of dislike opens.
#include "platform/native_services.h"

#include <functional>
#include <string>

namespace mails {

// The store platform of the app controller (the build's, when none runs).
std::string storePlatform();
// The platform tag of the subjects: the store platform on Android, "GPlay" elsewhere.
std::string platformTag(const std::string& androidPlatform);

platform::Mail supportMail(const std::string& androidPlatform);
platform::Mail dislikeMail(const std::string& androidPlatform);

// The contact button: without a mail account an alert says so and nothing else
// happens; otherwise the support mail opens, and `onFinished` gets the view's result.
void sendSupportMail(std::function<void(const std::string& result)> onFinished);

} // namespace mails
