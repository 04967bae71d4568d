#pragma once
// The device's native services that the grown-up pages use: whether mail can be
// sent, a prefilled mail view, and a one-button alert. The local services hand a
// mail to the desktop's mail program through a mailto: link; a test puts a
// scripted double in their place.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Mail {
    std::string subject;
    std::string body;
    std::vector<std::string> recipients;
};

enum class MailResult { Sent, Saved, Cancelled, Failed };
const char* mailResultName(MailResult r);

class NativeServices {
  public:
    virtual ~NativeServices() = default;
    // True when the device can send mail.
    virtual bool isMailAvailable() = 0;
    // Opens a mail view prefilled with the mail. Returns at once; `done` comes when
    // the view has closed (or the mail has been handed over to the mail program).
    virtual void showMail(const Mail& mail, std::function<void(MailResult)> done) = 0;
    // A dialog with one button; `done` (optional) comes when it closes.
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& button,
                           std::function<void()> done = {}) = 0;
};

// The services in use: a test's double when one is set, else the local ones.
NativeServices& nativeServices();
// nullptr puts the local services back.
void setNativeServices(NativeServices* s);

// The trace line of a mail: "SUBJECT | BODY | RECIPIENTS", line breaks written as \n.
std::string mailTraceText(const Mail& mail);
// Every byte but the unreserved characters of RFC 3986 as %XX.
std::string percentEncode(const std::string& s, const char* alsoKeep = "");
// mailto:TO?subject=...&body=... (RFC 6068). Every text is percent-encoded, so no
// subject, body or address can add a header, a recipient or end the link; line
// breaks are written as CRLF (%0D%0A) as the RFC asks.
std::string mailtoLink(const Mail& mail);

} // namespace platform
