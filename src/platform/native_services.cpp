/*
 * Gives the app mail and alerts through one replaceable NativeServices object, by default the
 * local one defined here. A mail is written to the trace as one line and then opened as a mailto:
 * link, built by percent-encoding its parts; an alert is traced and handed to the engine's
 * backend. Both call their callback before they return, so callers must be ready for it to run
 * inside the call.
 */
#include "native_services.h"

#include "device.h"
#include "engine/engine.h"
#include "local_settings.h"
#include "outside.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace platform {

const char* mailResultName(MailResult r) {
    switch (r) {
    case MailResult::Sent:
        return "Sent";
    case MailResult::Saved:
        return "Saved";
    case MailResult::Cancelled:
        return "Cancelled";
    case MailResult::Failed:
        return "Failed";
    }
    return "Failed";
}

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes, such
// as %C3%A9. The unsigned char keeps bytes from 128 up positive, so that both hex indexes stay
// within 0 to 15.
std::string percentEncode(const std::string& s, const char* alsoKeep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        // A zero byte is ruled out first because strchr() would match it with the end of alsoKeep.
        if (unreserved || (c && std::strchr(alsoKeep, c))) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

namespace {

// Any line break (CRLF, LF or a lone CR) as CRLF, the form a mail's text has.
std::string crlf(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += "\r\n";
            // Skips the LF of a pair already written, so CR LF LF gives two breaks, not three.
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (s[i] == '\n') {
            out += "\r\n";
        } else {
            out += s[i];
        }
    }
    return out;
}

// Writes line breaks as visible \n and \r, so that a text of several lines stays on one trace
// line.
std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Whether the desktop has a program for mailto: links.
bool desktopMailHandler() {
    FILE* p = popen("xdg-mime query default x-scheme-handler/mailto 2>/dev/null", "r");
    if (!p) return false;
    std::array<char, 256> buf{};
    std::string out;
    // fgets() gives at most 255 characters at a time, so a longer answer is joined from pieces.
    while (fgets(buf.data(), int(buf.size()), p))
        out += buf.data();
    pclose(p);
    // The printed text decides, not the exit status: blank output means there is no mail program.
    return out.find_first_not_of(" \t\r\n") != std::string::npos;
}

class LocalNativeServices : public NativeServices {
  public:
    bool isMailAvailable() override {
        // Headless, the settings decide (a scripted session sees the mail by default);
        // in a window, whether the desktop has a mail program, unless the settings say.
        return settingFlag("mailAvailable", windowed() ? desktopMailHandler() : true);
    }
    void showMail(const Mail& mail, std::function<void(MailResult)> done) override {
        engine::Engine::current().trace("mail", mailTraceText(mail));
        openUrl(mailtoLink(mail));
        // The mail program has the mail now; the app never learns what became of it.
        if (done) done(MailResult::Sent);
    }
    void showAlert(const std::string& title, const std::string& message, const std::string& button,
                   std::function<void()> done) override {
        engine::Engine& e = engine::Engine::current();
        e.trace("alert", oneLine(title) + " | " + oneLine(message) + " | " + oneLine(button));
        e.backend().showAlert(title, message, button);
        // The callback may be empty, and calling an empty std::function would throw.
        if (done) done();
    }
};

LocalNativeServices local;
// Null selects the local services. The pointer is not owned, so the object set must outlive its
// use.
NativeServices* active = nullptr;

} // namespace

NativeServices& nativeServices() {
    return active ? *active : local;
}
void setNativeServices(NativeServices* s) {
    active = s;
}

std::string mailTraceText(const Mail& mail) {
    std::string to;
    for (auto& r : mail.recipients)
        to += (to.empty() ? "" : ", ") + r;
    return oneLine(mail.subject) + " | " + oneLine(mail.body) + " | " + oneLine(to);
}

// Recipients are joined by bare commas, so a comma inside an address is escaped as %2C. In the
// subject and body an & becomes %26 and cannot start another field, and each line break becomes
// %0D%0A.
std::string mailtoLink(const Mail& mail) {
    std::string to;
    for (auto& r : mail.recipients)
        to += (to.empty() ? "" : ",") + percentEncode(r, "@");
    return "mailto:" + to + "?subject=" + percentEncode(crlf(mail.subject)) +
           "&body=" + percentEncode(crlf(mail.body));
}

} // namespace platform
