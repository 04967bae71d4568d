// The settings page's row of flags: a tap makes the flag's language the game's, says the
// language's name in it, turns the page's texts and is kept for the next run; the flag of
// the language spoken stands out.
#include "core_world.h"

using namespace core_testing;

namespace {

float flagScale(CoreWorld& w, const std::string& code) {
    engine::GameObject* o = w.h.engine->findPath("UI Root/Languages/Flag_" + code);
    return o ? o->localScale.x : 0;
}

TEST(SettingsPage, AFlagSpeaksItsLanguageTurnsThePageAndIsKept) {
    CoreWorld w;
    w.h.options.prefsFile = w.h.dir.file("prefs.json");
    w.h.dir.write("settings.json", R"({"parentGate": false})");
    w.startInMenu();
    w.ok("load settings_temp");
    w.ok("frames 1");
    EXPECT_GT(flagScale(w, "en"), flagScale(w, "fr")) << "nothing chosen: English is spoken and stands out";

    auto out = w.ok("tap \"UI Root/Languages/Flag_fr\"");
    EXPECT_EQ(grep(out, "pref language 2").size(), 1u) << ::testing::PrintToString(out);
    EXPECT_EQ(grep(out, "audio UI Root/Languages oneshot Lines/Language").size(), 1u);
    EXPECT_EQ(w.h.engine->assets().get("Lines/Language", "audio")->text, "Français");
    EXPECT_EQ(grep(out, "label UI Root/Panel/MusicLabel \"Musique\"").size(), 1u);
    EXPECT_EQ(grep(out, "label UI Root/Panel/Contact/Text \"Contact\"").size(), 1u);
    EXPECT_GT(flagScale(w, "fr"), flagScale(w, "en"));

    // The next run speaks French from the start.
    w.startInMenu();
    EXPECT_EQ(w.h.engine->language(), "fr");
    w.ok("load settings_temp");
    w.ok("frames 1");
    EXPECT_EQ(w.h.value("get UI Root/Panel/SoundLabel Label.text"), "\"Son\"");
    w.ok("tap \"UI Root/Languages/Flag_en\"");
    EXPECT_EQ(w.h.value("get UI Root/Panel/SoundLabel Label.text"), "\"Sound\"");
}

} // namespace
