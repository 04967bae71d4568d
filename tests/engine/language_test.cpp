// The languages: each one's rules for locales, hours, numbers and plurals, and the engine
// taking clips and texts in the language spoken, the English ones standing in for what
// a language lacks; which language a run speaks (--lang, the preferences, the locale).
#include "engine/audio.h"
#include "engine/language.h"
#include "engine/ui/widget.h"
#include "support.h"

using namespace testing_support;
namespace language = engine::language;

namespace {

// Calls the language functions directly, with no engine started. The tables are walked in order
// and the streamed input names the row that failed.
TEST(Language, LocalesHoursNumbersAndPluralsFollowEachLanguagesOwnRules) {
    // The code is taken from the front of the name in lower case, whatever follows: "es_MX@euro"
    // loses territory and modifier and gives "es", "IT_it" gives "it".
    const std::pair<const char*, const char*> locales[] = {
        {"de_DE.UTF-8", "de"}, {"fr", "fr"}, {"es_MX@euro", "es"}, {"IT_it", "it"}, {"en_GB.UTF-8", "en"},
        {"pt_BR.UTF-8", ""},   {"C", ""},    {"POSIX", ""},        {"", ""},        {"d", ""}};
    for (auto [locale, code] : locales)
        EXPECT_EQ(language::fromLocale(locale), code) << locale;

    struct Hour {
        const char* code;
        int hour;
        const char* phrase;
    };
    // The number can change the words around it, so one and a larger hour are both tried: French
    // goes from "heure" to "heures", Italian from "L'una" to "Le undici". The unknown code "xx"
    // gets the English phrase.
    const Hour hours[] = {{"en", 1, "One O'Clock"}, {"en", 11, "Eleven O'Clock"}, {"de", 1, "Ein Uhr"},
                          {"de", 7, "Sieben Uhr"},  {"fr", 1, "Une heure"},       {"fr", 2, "Deux heures"},
                          {"es", 1, "La una"},      {"es", 3, "Las tres"},        {"it", 1, "L'una"},
                          {"it", 11, "Le undici"},  {"xx", 2, "Two O'Clock"}};
    for (const Hour& h : hours)
        EXPECT_EQ(language::hourPhrase(h.code, h.hour), h.phrase) << h.code << " " << h.hour;

    struct Format {
        const char* code;
        const char* pattern;
        int n;
        const char* shown;
    };
    // {n} becomes the figure and {a|b} takes its first or second form by the language's own rule.
    // The same 0 gives "mouton" in French but "ovejas" in Spanish. A {word} is spelled out with a
    // capital, 16 in Italian giving "Sedici".
    const Format formats[] = {
        {"de", "Tippe auf {n} {Schaf|Schafe}", 1, "Tippe auf 1 Schaf"},
        {"de", "Tippe auf {n} {Schaf|Schafe}", 4, "Tippe auf 4 Schafe"},
        {"en", "{n} {sheep|sheep}", 0, "0 sheep"},
        {"fr", "{n} {mouton|moutons}", 0, "0 mouton"}, // French counts nought as one
        {"es", "{n} {oveja|ovejas}", 0, "0 ovejas"},
        {"it", "{word}", 16, "Sedici"},
        {"de", "{word}", 21, "21"},                                // past the words: figures
        {"en", "Logs added: {n} {x} {", 3, "Logs added: 3 {x} {"}, // not ours: as written
    };
    for (const Format& f : formats)
        EXPECT_EQ(language::format(f.code, f.pattern, f.n), f.shown) << f.code << " " << f.pattern;
}

// English keys and a German table lacking one line and one text.
const char* kManifest = R"({"assets": {
    "Lines/hello": {"kind": "audio", "file": "", "length": 1, "text": "Hello"},
    "Lines/bye": {"kind": "audio", "file": "", "length": 1, "text": "Bye"},
    "SoundFx/pop": {"kind": "audio", "file": "", "length": 0.5},
    "Text/title": {"kind": "text", "text": "Grown-ups only"},
    "Text/count": {"kind": "text", "text": "TAP {n} Sheep"},
    "Lang/de/Lines/hello": {"kind": "audio", "file": "", "length": 2.5, "text": "Hallo"},
    "Lang/de/Text/title": {"kind": "text", "text": "Nur für Erwachsene"}}})";
// The label holds a key and no text, so what it shows must come from the manifest. The AudioSource
// has no clip because the test names its clips in PlayOneShot.
const char* kScene = R"({"objects": [
    {"name": "Title", "components": [{"type": "Label", "key": "Text/title"}]},
    {"name": "Voice", "components": [{"type": "AudioSource"}]}]})";

// One run of the game over the manifest and scene above. Giving two runs the same prefsFile lets
// the second see what the first stored.
struct Game {
    Harness h;
    explicit Game(engine::EngineOptions o = {}, const std::string& prefsFile = "") : h({}, {}, o) {
        // The preferences path, manifest, scene and build list must all be in place before
        // start(), which chooses the language and loads the scene.
        h.options.prefsFile = prefsFile;
        h.dir.write("manifest.json", kManifest);
        h.scene("S", kScene);
        h.buildList({"S"});
        h.start();
    }
    std::string title() { return h.engine->findPath("Title")->getComponent<engine::Label>()->text; }
};

TEST(Language, ClipsAndTextsComeInTheLanguageAndEnglishStandsInForWhatItLacks) {
    {
        // The block ends the English run before the German one starts.
        Game en;
        EXPECT_EQ(en.title(), "Grown-ups only");
        EXPECT_EQ(en.h.engine->text("Text/count", 5), "TAP 5 Sheep");
        EXPECT_EQ(en.h.engine->assets().clipLength("Lines/hello"), 1);
    }

    engine::EngineOptions o;
    o.language = "de";
    Game de(o);
    engine::Engine& e = *de.h.engine;
    EXPECT_EQ(de.title(), "Nur für Erwachsene");
    // The key asked for stays "Lines/hello"; the engine finds the Lang/de entry itself, so callers
    // never build language keys.
    EXPECT_EQ(e.assets().clipLength("Lines/hello"), 2.5); // the German clip, its own length
    EXPECT_EQ(e.assets().clipLength("SoundFx/pop"), 0.5); // effects have no languages
    auto* voice = e.findPath("Voice")->getComponent<engine::AudioSource>();
    voice->PlayOneShot("Lines/bye");
    voice->PlayOneShot("Lines/bye");
    EXPECT_EQ(e.text("Text/count", 5), "TAP 5 Sheep");
    EXPECT_EQ(e.text("Text/count", 6), "TAP 6 Sheep");
    // Each stand-in is said once, as a log line, never as an error.
    const auto out = de.h.ok("frames 0");
    // Four requests fell back to English but only two keys did, hence 2. SoundFx/pop has no German
    // entry either, and this total shows that it is not reported as lacking.
    EXPECT_EQ(grep(out, " lacks ").size(), 2u);
    EXPECT_EQ(grep(out, "de lacks Lines/bye: the English clip plays").size(), 1u);
    EXPECT_EQ(grep(out, "de lacks Text/count: the English text shows").size(), 1u);
    EXPECT_TRUE(grep(out, "] error ").empty());
}

TEST(Language, TheChosenLanguageIsKeptAndOnlyLangOverridesIt) {
    // Declared outside the blocks so that the folder outlives each run that shares the file.
    TempDir prefs;
    const std::string file = prefs.file("prefs.json");
    engine::EngineOptions locale;
    locale.language = "fr"; // as the locale would give it
    {
        // With no stored choice yet, the language in the options is used.
        Game first(locale, file);
        EXPECT_EQ(first.h.engine->language(), "fr");
        first.h.engine->setLanguage("de", true); // the settings page's choice
    }
    {
        // The options still say "fr", so "de" can only have come from the preferences file.
        Game again(locale, file);
        EXPECT_EQ(again.h.engine->language(), "de");
        EXPECT_EQ(again.title(), "Nur für Erwachsene");
    }

    engine::EngineOptions lang;
    lang.language = "en";
    // Without this flag the stored "de" would win over "en", just as it won over "fr" above.
    lang.languageFixed = true;
    Game fixed(lang, file);
    EXPECT_EQ(fixed.h.engine->language(), "en");
}

TEST(Language, AnUnknownLanguageOrAPreferenceNamingNoneIsOneErrorAndEnglish) {
    engine::EngineOptions o;
    o.language = "tlh";
    {
        Game unknown(o);
        EXPECT_EQ(unknown.h.engine->language(), "en");
        // "frames 0" collects the lines logged since start-up, where the language was refused.
        EXPECT_EQ(grep(unknown.h.ok("frames 0"), "] error language 'tlh' is not one the game speaks").size(),
                  1u);
    }

    TempDir prefs;
    // 42 is a whole number, which the preferences accept as a value, so the file itself loads
    // without a fault. The error comes from matching the number to a language.
    prefs.write("prefs.json", R"({"language": 42})");
    Game badPref({}, prefs.file("prefs.json"));
    EXPECT_EQ(badPref.h.engine->language(), "en");
    EXPECT_EQ(grep(badPref.h.ok("frames 0"), "] error preference language 42 names no language").size(), 1u);
}

} // namespace
