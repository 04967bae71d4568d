// The parental gate and the review prompt on their real scenes, inside the app:
// the sum and its answers as drawn, a wrong tap, the gated grown-up scenes, and
// the three answers of the prompt with the store links and the mails.
#include "core/core_world.h"
#include "core/mails.h"
#include "gate/ParentGate.h"
#include "platform/device.h"
#include "platform/doubles.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace core_testing;
using namespace platform_testing;

namespace {

// The path is taken relative to the source assets directory. The stream buffer is copied whole, so
// line breaks survive; a file that cannot be opened yields an empty string here and no error.
std::string readSource(const std::string& rel) {
    std::ifstream in(std::string(KUBIKO_SOURCE_ASSETS) + "/" + rel);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The app with the real gate, review scene and popup in place of the core's stubs.
struct GateWorld : CoreWorld {
    // Everything is registered before a test calls startInMenu, so the first run already sees the
    // real scenes. The prefs path points into the harness's own directory, next to the settings
    // copied there.
    GateWorld() {
        h.scene("ParentGate", readSource("scenes/ParentGate.json"));
        h.scene("Review", readSource("scenes/Review.json"));
        h.templ("Prefabs/Review_Popup", readSource("templates/Prefabs/Review_Popup.json"));
        h.dir.write("settings.json", readSource("settings.json"));
        h.options.prefsFile = h.dir.file("prefs.json");
    }
    // Usable only while the scene with _Gate is loaded: neither the object nor the component is
    // checked before it is dereferenced. The reference belongs to that scene, so fetch it again
    // after a load.
    ParentGate& gate() { return *h.engine->findPath("_Gate")->getComponent<ParentGate>(); }
    std::string label(const std::string& path) {
        return h.engine->findPath(path)->getComponent<engine::Label>()->text;
    }
    // Starts at 2 because Answer1 holds the right sum. The labels come back in slot order, which
    // lets a test compare them with the order of the draws.
    std::vector<std::string> wrongLabels() {
        std::vector<std::string> out;
        for (int i = 2; i <= 6; ++i)
            out.push_back(label("UI Root/Answers/Answer" + std::to_string(i) + "/Number"));
        return out;
    }
    // The target is set before the load, so it is in place when the gate scene comes up. This goes
    // around LevelLoader, so a test can pick a target without calling the menu's own operations.
    void openGateFor(const std::string& target) {
        app().parentGateSceneToLoad = target;
        ok("load ParentGate");
    }
    // Position in the event log to hand to since() later, so that a test searches only the lines
    // written after this point.
    size_t mark() const { return events.size(); }
};

// A missing line gives lines.size(), which compares as later than every real hit. An order check
// alone can therefore pass when its later line is absent; assert that line's index is below size()
// first.
size_t indexOf(const std::vector<std::string>& lines, const std::string& needle) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(needle) != std::string::npos) return i;
    return lines.size();
}

// ---------------------------------------------------------------- the gate

TEST(ParentGate, DrawsTheSumThenFiveDistinctWrongAnswersInOrder) {
    GateWorld w;
    w.startInMenu();
    w.openGateFor("settings_temp");
    bool saw16 = false, saw7 = false;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        // Reseeding right before the call makes PopulateBoxes start from the same state as the
        // local generator below. An extra or reordered draw on either side would break the
        // comparison.
        w.h.engine->random().reseed(seed);
        w.gate().PopulateBoxes();
        // The same draws by hand: two addends from 1 to 8, then one index per wrong label.
        engine::Random r(seed);
        // The upper bound is exclusive, so 9 allows addends up to 8. The declarators run left to
        // right: a is the first draw and must be the left number of the question.
        const int a = r.range(1, 9), b = r.range(1, 9), sum = a + b;
        std::vector<int> numbers;
        for (int n = 1; n <= 10; ++n)
            if (n != sum) numbers.push_back(n);
        std::vector<std::string> wrong;
        for (int k = 0; k < 5; ++k) {
            // The bound shrinks with the list, since each pick is erased. With sum 7 the list is
            // 1-6, 8, 9, 10: index 6 picks 8, then 9 moves down to index 6 and the next draw is
            // below 8. This is what keeps the five labels distinct.
            const int i = r.range(0, int(numbers.size()));
            wrong.push_back(std::to_string(numbers[size_t(i)]));
            numbers.erase(numbers.begin() + i);
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(w.label("UI Root/Question"), std::to_string(a) + "+" + std::to_string(b) + "=  ?");
        ASSERT_EQ(w.label("UI Root/Answers/Answer1/Number"), std::to_string(sum));
        ASSERT_EQ(w.wrongLabels(), wrong);
        // The gate's list must hold what the five picks left over, in order: four numbers when the
        // sum is 10 or less, five when it is larger.
        EXPECT_EQ(w.gate().numberList, numbers);
        const std::set<std::string> distinct(wrong.begin(), wrong.end());
        EXPECT_EQ(distinct.size(), 5u);
        for (auto& n : wrong) {
            EXPECT_NE(n, std::to_string(sum));
            EXPECT_GE(std::stoi(n), 1);
            EXPECT_LE(std::stoi(n), 10);
        }
        // Collected over all seeds so that the checks after the loop prove both special sums
        // really came up, rather than passing because they were never drawn.
        saw16 |= sum == 16;
        saw7 |= sum == 7;
    }
    EXPECT_TRUE(saw16); // 8+8: nothing removed from 1..10, five of them shown
    EXPECT_TRUE(saw7);  // 7 removed, never shown as a wrong answer
    EXPECT_TRUE(w.errors().empty());
}

TEST(ParentGate, WrongTapAsksANewSumBeforeTheSoundAndARightTapOpensTheTarget) {
    GateWorld w;
    w.startInMenu();
    w.openGateFor("MoreApps");
    for (int round = 0; round < 3; ++round) {
        const size_t from = w.mark();
        // Rounds 0, 1 and 2 tap Answer2, Answer3 and Answer4, each against the sum left by the
        // round before.
        w.ok("tap \"UI Root/Answers/Answer" + std::to_string(2 + round) + "\"");
        const auto out = w.since(from);
        const size_t question = indexOf(out, "label UI Root/Question ");
        const size_t sound = indexOf(out, "audio _Gate play SoundFx/wrong");
        ASSERT_LT(question, out.size()); // written again even when the addends repeat
        ASSERT_LT(sound, out.size());
        EXPECT_LT(question, sound);
        // Needs no check of its own for a missing label: the index would then be out.size(), which
        // is not below sound.
        EXPECT_LT(indexOf(out, "label UI Root/Answers/Answer1/Number "), sound);
        EXPECT_EQ(w.scene(), "ParentGate");
    }
    w.ok("tap \"UI Root/Answers/Answer1\"");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MoreApps");
}

TEST(ParentGate, HomeButtonGoesStraightHome) {
    GateWorld w;
    w.startInMenu();
    // A target is pending here, so ending in the menu shows that Home ignores it.
    w.openGateFor("Review");
    w.ok("tap \"UI Root/Home\"");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MainMenu");
}

// Through the driver, as a grown-up would: each grown-up scene waits behind the gate.
TEST(ParentGate, GrownUpScenesOpenOnlyAfterARightSum) {
    GateWorld w;
    w.startInMenu();
    // Precondition for the rows: with the gate switched off these operations would not stop at it.
    ASSERT_TRUE(w.app().isParentGateActive);
    const struct {
        const char* op;
        const char* target;
    } rows[] = {
        {"LoadSettings", "settings_temp"}, {"ShowMoreApps", "MoreApps"}, {"ReviewAppPressed", "Review"}};
    for (auto& r : rows) {
        SCOPED_TRACE(r.op);
        // The previous row ended in its target scene, so each row starts over from the menu.
        w.ok("load MainMenu");
        w.ok(std::string("call _LevelLoader LevelLoader.") + r.op);
        w.ok("frames 2");
        ASSERT_EQ(w.scene(), "ParentGate");
        // All five wrong slots are tried in turn. Each tap draws a new sum, yet Answer1 stays the
        // right one for the tap after the loop.
        for (int i = 2; i <= 6; ++i) {
            w.ok("tap \"UI Root/Answers/Answer" + std::to_string(i) + "\"");
            w.ok("frames 2");
            EXPECT_EQ(w.scene(), "ParentGate");
        }
        w.ok("tap \"UI Root/Answers/Answer1\"");
        w.ok("frames 2");
        EXPECT_EQ(w.scene(), r.target);
    }
}

// ---------------------------------------------------------------- the review prompt

TEST(Review, LikeRecordsTheAnswerThenOpensTheStorePageOfThePlatform) {
    const struct {
        const char* platform;
        const char* link;
    } rows[] = {{"google", "url market://details?id=com.lumenkids.kubiko"},
                {"amazon", "url amzn://apps/android?p=com.lumenkids.kubiko.amazon"},
                {"other", "url amzn://apps/android?p=com.lumenkids.kubiko.amazon"}};
    for (auto& r : rows) {
        SCOPED_TRACE(r.platform);
        // A new world for each platform, so the stored answer of one row cannot reach the next.
        GateWorld w;
        w.startInMenu();
        w.app().androidPlatform = r.platform;
        w.ok("load Review");
        const size_t from = w.mark();
        w.ok("tap \"UI Root/Prompt/Like\"");
        w.ok("frames 1");
        const auto out = w.since(from);
        const size_t closed = indexOf(out, "active UI Root/Prompt false");
        const size_t pref = indexOf(out, "pref reviewed 1");
        const size_t url = indexOf(out, r.link);
        ASSERT_LT(url, out.size());
        // Together with the assert on url this proves all three lines exist: closed < pref < url <
        // out.size(). The prompt closes first, the answer is stored next, and the store opens
        // last.
        EXPECT_LT(closed, pref);
        EXPECT_LT(pref, url);
        EXPECT_EQ(w.scene(), "MainMenu");
    }
}

TEST(Review, LaterTwiceThenStraightHomeAndAgainAfterARestart) {
    GateWorld w;
    w.startInMenu();
    // With the gate off, the way home leads straight to the Review scene instead of stopping at
    // the sum.
    w.app().isParentGateActive = false;
    for (int answer = 1; answer <= 2; ++answer) {
        w.ok("call _LevelLoader LevelLoader.MainMenu");
        w.ok("frames 1");
        ASSERT_EQ(w.scene(), "Review");
        const size_t from = w.mark();
        w.ok("tap \"UI Root/Prompt/Later\"");
        w.ok("frames 1");
        EXPECT_EQ(grep(w.since(from), "play Lines/generic/reviewNextTime").size(), 1u);
        EXPECT_EQ(w.app().reviewCounter, answer);
        EXPECT_EQ(w.scene(), "MainMenu");
    }
    // The counter stands at 2 now, so the third way home skips the prompt. Later leaves no stored
    // answer, as the missing pref shows.
    w.ok("call _LevelLoader LevelLoader.MainMenu");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MainMenu");
    EXPECT_FALSE(w.h.engine->prefs().has("reviewed"));

    // The counter is not stored: the next run asks again (through the gate, as built).
    w.startInMenu();
    EXPECT_EQ(w.app().reviewCounter, 0);
    w.ok("call _LevelLoader LevelLoader.MainMenu");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "ParentGate");
    EXPECT_EQ(w.app().parentGateSceneToLoad, "Review");
}

TEST(Review, DislikeThenCancelledMailKeepsReviewed) {
    // Declared before the world, so it is destroyed after it and stays available for the world's
    // whole life.
    ScriptedNativeServices native;
    GateWorld w;
    w.startInMenu();
    w.ok("load Review");
    w.ok("tap \"UI Root/Prompt/Dislike\"");
    ASSERT_EQ(native.mails.size(), 1u);
    EXPECT_EQ(native.mails[0].subject, "Kubiko GPlay 1.31");
    EXPECT_EQ(native.mails[0].body,
              "Sorry to hear you did not like our app, please tell us why and we will do our "
              "best to resolve the issue in our next update!");
    EXPECT_EQ(native.mails[0].recipients, std::vector<std::string>{"support@lumenkids.example"});
    // The answer is already stored while the mail is still open. Its result, delivered by
    // finishMail, must not undo that.
    EXPECT_EQ(w.h.engine->prefs().get("reviewed"), 1);
    native.finishMail(platform::MailResult::Cancelled);
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MainMenu");
    EXPECT_EQ(w.h.engine->prefs().get("reviewed"), 1);
    // Answered for good: neither the way home nor the end scene asks again.
    w.ok("call _LevelLoader LevelLoader.MainMenu");
    w.ok("frames 1");
    EXPECT_EQ(w.scene(), "MainMenu");
}

TEST(Review, PopupOverTheSceneWhenTheGateIsOff) {
    GateWorld w;
    w.startInMenu();
    w.app().isParentGateActive = false;
    const size_t from = w.mark();
    w.ok("call _LevelLoader LevelLoader.ReviewAppPressed");
    EXPECT_EQ(w.scene(), "MainMenu");
    EXPECT_EQ(grep(w.since(from), "play Lines/generic/TheKingAndQueenRequestAReview").size(), 1u);
    ASSERT_NE(w.h.engine->findPath("UI Root/Review_Popup"), nullptr);
    w.ok("tap \"UI Root/Review_Popup/Later\"");
    // Later in the popup raises the same counter as Later in the Review scene.
    EXPECT_EQ(w.app().reviewCounter, 1);
    EXPECT_TRUE(w.errors().empty());
}

// ---------------------------------------------------------------- the mails

TEST(SupportMail, SubjectsCarryGPlayOffAndroidAndTheStoreOnAndroid) {
    GateWorld w;
    w.startInMenu();
    // The Android switch outlives a single call, so the destructor turns it off however the test
    // ends, including an early return from a failed assertion.
    struct Reset {
        ~Reset() { platform::setAndroidForTest(false); }
    } reset;
    // Off Android the store name is ignored and both rows read GPlay; on Android the name passed
    // in appears as given. Only the support subject has the dash.
    const struct {
        bool android;
        const char* platform;
        const char* support;
        const char* dislike;
    } rows[] = {{false, "google", "Kubiko - GPlay 1.31", "Kubiko GPlay 1.31"},
                {false, "amazon", "Kubiko - GPlay 1.31", "Kubiko GPlay 1.31"},
                {true, "google", "Kubiko - google 1.31", "Kubiko google 1.31"},
                {true, "amazon", "Kubiko - amazon 1.31", "Kubiko amazon 1.31"}};
    for (auto& r : rows) {
        platform::setAndroidForTest(r.android);
        EXPECT_EQ(mails::supportMail(r.platform).subject, r.support);
        EXPECT_EQ(mails::dislikeMail(r.platform).subject, r.dislike);
    }
    EXPECT_EQ(mails::supportMail("google").body,
              "If you have any problems or suggestions feel free to let us know here!");
}

TEST(SupportMail, ContactUsWithoutAMailAccountShowsTheAlertOnly) {
    ScriptedNativeServices native;
    // Set before the first call, which must then show the alert and send nothing. The same world
    // is used again below with mail available, where the alert count staying at 1 proves no second
    // alert.
    native.mailAvailable = false;
    GateWorld w;
    w.startInMenu();
    const size_t from = w.mark();
    w.ok("call _LevelLoader LevelLoader.ContactUs");
    EXPECT_EQ(native.alerts,
              std::vector<std::string>{"Error | No email account has been setup on this device | OK"});
    EXPECT_TRUE(native.mails.empty());
    EXPECT_EQ(grep(w.since(from), "log mail available: False").size(), 1u);

    native.mailAvailable = true;
    w.ok("call _LevelLoader LevelLoader.ContactUs");
    ASSERT_EQ(native.mails.size(), 1u);
    EXPECT_EQ(native.mails[0].subject, "Kubiko - GPlay 1.31");
    EXPECT_EQ(native.alerts.size(), 1u);
    native.finishMail(platform::MailResult::Sent);
    EXPECT_EQ(w.scene(), "MainMenu"); // the scene stays
}

TEST(SupportMail, LocalServicesTraceTheMailAndItsLink) {
    GateWorld w;
    w.startInMenu();
    const size_t from = w.mark();
    w.ok("call _LevelLoader LevelLoader.ContactUs");
    const auto out = w.since(from);
    // The bracket ties the match to the event's kind, so a log line that merely mentions mail is
    // not counted.
    ASSERT_EQ(grep(out, "] mail ").size(), 1u);
    EXPECT_NE(grep(out, "] mail ")[0].find(
                  "mail Kubiko - GPlay 1.31 | If you have any problems or suggestions feel "
                  "free to let us know here! | support@lumenkids.example"),
              std::string::npos);
    // Only the start of the link is compared, up to the first words of the body. Spaces must be
    // written as %20, while the dash and the dot stay as they are.
    EXPECT_EQ(
        grep(out, "] url mailto:support@lumenkids.example?subject=Kubiko%20-%20GPlay%201.31&body=If%20you")
            .size(),
        1u);
}

} // namespace
