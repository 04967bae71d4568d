// Every game in each language the game speaks besides English, on the built assets.
//
// Tested: the sixteen games of a play cycle, then every game on its own, played by the
// scripted child with the game set to the language. End state: no clip and no text stood
// in for the language's own (the engine says each stand-in in a log line), and no text
// the games set on screen is one of the English texts that the language writes otherwise.
#include "cycle.h"
#include "engine/language.h"
#include "games/any_player.h"

#include <set>

using namespace blocks_test;

namespace {

// Every text of the Text/ keys in one language, with any count from 0 to 20 in it.
std::set<std::string> textsIn(engine::Engine& e, const std::string& code) {
    std::set<std::string> out;
    for (const auto& [key, info] : e.assets().all()) {
        if (key.rfind("Text/", 0) != 0) continue;
        const auto* own = e.assets().peek(engine::AssetStore::keyIn(code, key));
        for (int n = 0; n <= 20; ++n)
            out.insert(engine::language::format(code, own ? own->text : info.text, n));
    }
    return out;
}

// The stand-ins and the English-only texts among the lines of a run's transcript.
void expectNothingEnglish(engine::Engine& e, const std::vector<std::string>& lines) {
    std::set<std::string> englishOnly = textsIn(e, "en");
    for (const auto& t : textsIn(e, e.language()))
        englishOnly.erase(t);
    for (const auto& l : lines) {
        EXPECT_EQ(l.find(" lacks "), std::string::npos) << l;
        if (l.find("] label ") == std::string::npos) continue;
        const size_t q = l.find('"');
        const std::string shown = q == std::string::npos ? "" : l.substr(q + 1, l.size() - q - 2);
        EXPECT_EQ(englishOnly.count(shown), 0u) << l;
    }
}

engine::EngineOptions speaking(const std::string& code) {
    engine::EngineOptions o;
    o.language = code;
    return o;
}

TEST(PlayCycleInEachLanguage, SpeaksAndShowsNothingInEnglish) {
    ASSERT_TRUE(missingScenes().empty()) << "game scenes not built yet: " << missingScenes();
    for (const std::string& code : engine::language::codes()) {
        if (code == engine::language::kEnglish) continue;
        SCOPED_TRACE(code);
        Harness h{{}, KUBIKO_BUILT_ASSETS, speaking(code)};
        h.failOnUndeclaredErrors();
        h.start();
        ASSERT_EQ(h.engine->language(), code);
        fixLineLengths(h);
        transcript().clear();
        run(h, "wait 1.1");
        run(h, "seed 7");
        ASSERT_EQ(playCycle(h).order.size(), 16u);

        expectNothingEnglish(*h.engine, transcript());
    }
}

TEST(EveryGameInEachLanguage, IsPlayedToItsWinWithNothingInEnglish) {
    for (const std::string& code : engine::language::codes()) {
        if (code == engine::language::kEnglish) continue;
        for (const auto& [scene, play] : any_player::players()) {
            SCOPED_TRACE(code + " " + scene);
            Harness h{{}, KUBIKO_BUILT_ASSETS, speaking(code)};
            h.failOnUndeclaredErrors();
            startIn(h, scene, 5);
            ASSERT_TRUE(play(h, scene, 5));
            run(h, "wait 3");
            expectNothingEnglish(*h.engine, transcript());
        }
    }
}

} // namespace
