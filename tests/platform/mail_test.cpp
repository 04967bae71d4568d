// The mailto: link of a mail: whatever the subject, body and addresses hold, the
// link has exactly one recipient list, a subject and a body, and each decodes
// back to what was written. The local services trace and open it.
#include "platform/native_services.h"
#include "support.h"

#include <map>

using namespace testing_support;

namespace {

// Takes mailto links apart again and compares the pieces with the mail they were made from. parse
// splits at the separators first and decodes each piece afterwards; the other way round, an
// escaped '&' inside a text would look like a field separator. This function turns each %XX into
// its byte and copies the rest, including a '%' with fewer than two characters behind it. The last
// two tests run the local services in a started engine and read their trace.
std::string decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string lf(std::string s) {
    // Searches from the start each time until no pair is left; a lone carriage return stays as it
    // is.
    for (size_t p; (p = s.find("\r\n")) != std::string::npos;)
        s.replace(p, 2, "\n");
    return s;
}

struct Parsed {
    std::string to;
    std::map<std::string, std::string> fields;
    // Counted apart from the map, where a repeated name would overwrite the first: two "body"
    // fields give one map entry but a count of 2.
    size_t fieldCount = 0;
};

// Splits the link the way a mail program does: at the first '?', then at every '&' and the first '='.
Parsed parse(const std::string& link) {
    Parsed p;
    EXPECT_EQ(link.rfind("mailto:", 0), 0u);
    const std::string rest = link.substr(7);
    const size_t q = rest.find('?');
    p.to = decode(rest.substr(0, q));
    EXPECT_EQ(rest.find('#'), std::string::npos) << link;
    if (q == std::string::npos) return p;
    std::string query = rest.substr(q + 1);
    size_t start = 0;
    while (start <= query.size()) {
        const size_t amp = query.find('&', start);
        // At the last field amp is npos, so the length is huge and substr stops at the end of the
        // query.
        const std::string part = query.substr(start, amp - start);
        const size_t eq = part.find('=');
        // Without an '=' eq is npos, and npos + 1 wraps to 0, so the whole part serves as both
        // name and value.
        p.fields[part.substr(0, eq)] = decode(part.substr(eq + 1));
        ++p.fieldCount;
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return p;
}

TEST(MailLink, EveryTextDecodesBackAndNothingChangesTheLink) {
    const struct {
        const char* subject;
        const char* body;
    } cases[] = {
        {"Kubiko - GPlay 1.31", "If you have any problems or suggestions feel free to let us know here!"},
        {"a&b=c?d#e%f", "line one\nline two\n\n&cc=evil@example.org&body=x"},
        {"100% sure?&bcc=x@y", "tabs\tand \"quotes\" and + plus, ü and ✓\r\nwindows line"},
        {"", "#start ?query &amp %25 %zz"},
        {"spaces   everywhere ", "\nleading and trailing\n"},
    };
    for (auto& c : cases) {
        platform::Mail m{c.subject, c.body, {"support@lumenkids.example"}};
        const std::string link = platform::mailtoLink(m);
        SCOPED_TRACE(link);
        const Parsed p = parse(link);
        EXPECT_EQ(p.to, "support@lumenkids.example");
        EXPECT_EQ(p.fieldCount, 2u);
        // Both sides go through lf because the link carries CRLF even where the text was written
        // with a bare line feed.
        EXPECT_EQ(lf(p.fields.at("subject")), lf(c.subject));
        EXPECT_EQ(lf(p.fields.at("body")), lf(c.body));
        // Line breaks travel as CRLF, as mail text has them.
        if (std::string(c.body).find('\n') != std::string::npos) {
            EXPECT_NE(link.find("%0D%0A"), std::string::npos);
        }
        EXPECT_EQ(link.find_first_of(" \n\r\t#"), std::string::npos);
    }
}

TEST(MailLink, AddressesCannotAddRecipientsOrFields) {
    // The second address holds '?', '=' and '&'. Left unescaped, its '?' would end the recipient
    // list early, and the query would split into cc, x and body: three fields instead of two.
    platform::Mail m{"s", "b", {"a@x.org", "b@y.org?cc=evil@z.org&x=1"}};
    const Parsed p = parse(platform::mailtoLink(m));
    EXPECT_EQ(p.to, "a@x.org,b@y.org?cc=evil@z.org&x=1");
    EXPECT_EQ(p.fieldCount, 2u);
    EXPECT_EQ(p.fields.count("cc"), 0u);
}

TEST(LocalNativeServices, MailIsTracedOnOneLineAndOpenedAsALink) {
    std::vector<std::string> events; // outlives the engine, which traces while torn down
    Harness h;
    h.scene("S", R"({"objects": []})");
    h.buildList({"S"});
    h.start();
    h.engine->traceLog().addSink([&](const std::string& l) { events.push_back(l); });
    std::string result;
    // The result is checked without running another frame, so the callback must come during this
    // call.
    platform::nativeServices().showMail({"Hi & bye", "one\ntwo", {"s@x.org"}}, [&](platform::MailResult r) {
        result = platform::mailResultName(r);
    });
    ASSERT_EQ(grep(events, " mail ").size(), 1u);
    // The trace writes the line break as a backslash and an n to stay on one line, while the link
    // below has it as %0D%0A.
    EXPECT_NE(events[0].find("mail Hi & bye | one\\ntwo | s@x.org"), std::string::npos) << events[0];
    ASSERT_EQ(grep(events, " url ").size(), 1u);
    EXPECT_NE(events[1].find("url mailto:s@x.org?subject=Hi%20%26%20bye&body=one%0D%0Atwo"),
              std::string::npos)
        << events[1];
    EXPECT_EQ(result, "Sent"); // handed over to the mail program

    // Drops the mail's lines, so the alert has to be the one event that follows.
    events.clear();
    platform::nativeServices().showAlert("Error", "No email account has been setup on this device", "OK");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("alert Error | No email account has been setup on this device | OK"),
              std::string::npos);
}

TEST(LocalNativeServices, MailAvailabilityHeadlessComesFromTheSettings) {
    for (const char* value : {"", "true", "false", "\"yes\""}) {
        Harness h;
        h.scene("S", R"({"objects": []})");
        h.buildList({"S"});
        // Must be written before start for the settings to count. The empty case writes just {},
        // without the key; the quoted "yes" is text where true or false belongs, so it adds one
        // error and mail still counts as available.
        h.dir.write("settings.json",
                    std::string("{") + (*value ? std::string("\"mailAvailable\": ") + value : "") + "}");
        h.start();
        const bool expected = std::string(value) != "false"; // unset or faulty: available headless
        EXPECT_EQ(platform::nativeServices().isMailAvailable(), expected) << value;
        EXPECT_EQ(h.engine->traceLog().errorCount(), std::string(value) == "\"yes\"" ? 1 : 0) << value;
    }
}

} // namespace
