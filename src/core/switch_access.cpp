/*
 * Turns the saved switch settings into settings of the engine's focus ring and runs the page that
 * edits them. Each edit takes the same path: write the preferences, call applySwitchAccess to read
 * them into the ring, then show() to redraw. show() reads the two keys back from the ring, so it
 * must come last. Learning a key is split in two, as the edit happens in a callback when the key
 * arrives.
 */
#include "switch_access.h"

#include "catalogue.h"

#include "engine/ui/focus.h"

#include <algorithm>
#include <cstdio>

namespace {

using engine::FocusSystem;

// 1.5 seconds a step.
constexpr int kDefaultScanTenths = 15;

// Limits the value on reading as well, so a saved number outside the engine's range still gives a
// speed it accepts.
int scanTenths(engine::Engine& e) {
    return std::clamp(e.prefs().get(catalogue::pref::ScanTenths, kDefaultScanTenths),
                      int(FocusSystem::kMinScanSeconds * 10), int(FocusSystem::kMaxScanSeconds * 10));
}

int switchKey(engine::Engine& e, const char* pref, int fallback) {
    const int code = e.prefs().get(pref, fallback);
    // Codes from 1 to 511 are taken; 0, a negative number or 512 gives the fallback.
    return code > 0 && code < 512 ? code : fallback;
}

} // namespace

void applySwitchAccess(engine::Engine& e) {
    FocusSystem& f = e.focus();
    const int mode = e.prefs().get(catalogue::pref::SwitchAccess, 0);
    // Numbers other than 1 and 2 select Keys, so an absent setting leaves switch access off.
    f.setMode(mode == 1   ? FocusSystem::Mode::TwoSwitches
              : mode == 2 ? FocusSystem::Mode::Scanning
                          : FocusSystem::Mode::Keys);
    f.setSwitchKeys(switchKey(e, catalogue::pref::StepKey, engine::key::Space),
                    switchKey(e, catalogue::pref::ChooseKey, engine::key::Enter));
    // Dividing by 10.0 keeps the fraction: 15 tenths become 1.5 seconds.
    f.setScanSeconds(scanTenths(e) / 10.0);
}

// Letters, digits and function keys lie in unbroken runs of codes, so their names are counted out:
// 4 is "A", 29 is "Z", 30 is "1", 58 is "F1" and 69 is "F12". Zero follows nine in the codes and
// needs its own line. A code without a name here shows its number, such as "Key 100".
std::string switchKeyName(int code) {
    using namespace engine::key;
    if (code >= 4 && code <= 29) return std::string(1, char('A' + code - 4));
    if (code >= 30 && code <= 38) return std::string(1, char('1' + code - 30));
    if (code == 39) return "0";
    if (code >= 58 && code <= 69) return "F" + std::to_string(code - 57);
    switch (code) {
    case Enter:
        return "Enter";
    case Escape:
        return "Escape";
    case Tab:
        return "Tab";
    case Space:
        return "Space";
    case Right:
        return "Right";
    case Left:
        return "Left";
    case Down:
        return "Down";
    case Up:
        return "Up";
    case KeypadEnter:
        return "Keypad Enter";
    case Back:
        return "Back";
    default:
        return "Key " + std::to_string(code);
    }
}

void SwitchSettings::describe(engine::Describe<SwitchSettings>& d) {
    d.field("modeText", &SwitchSettings::modeText)
        .field("stepKeyText", &SwitchSettings::stepKeyText)
        .field("chooseKeyText", &SwitchSettings::chooseKeyText)
        .field("scanText", &SwitchSettings::scanText)
        .op("NextMode", &SwitchSettings::NextMode)
        .op("LearnStepKey", &SwitchSettings::LearnStepKey)
        .op("LearnChooseKey", &SwitchSettings::LearnChooseKey)
        .op("ScanSlower", &SwitchSettings::ScanSlower)
        .op("ScanFaster", &SwitchSettings::ScanFaster);
}

void SwitchSettings::Start() {
    show();
}

void SwitchSettings::NextMode() {
    engine::Engine& e = engine();
    // Goes round from off to two switches to one switch and back to off: 0, 1, 2, 0.
    e.prefs().set(catalogue::pref::SwitchAccess, (e.prefs().get(catalogue::pref::SwitchAccess, 0) + 1) % 3);
    applySwitchAccess(e);
    show();
}

// Returns at once with the prompt on the label; the prompt stays until the callback has a key and
// show() replaces it.
void SwitchSettings::learn(bool step) {
    engine::Ref<engine::Label>& text = step ? stepKeyText : chooseKeyText;
    text.with([](engine::Label& l) { l.setText("Press a key"); }, step ? "stepKeyText" : "chooseKeyText");
    // The key may come after the page is closed, so the callback holds a Ref that it can test, not
    // a bare `this`.
    engine::Ref<SwitchSettings> self(this);
    engine().focus().learnNextKey([self, step](int code) {
        SwitchSettings* me = self.get();
        if (!me) return; // the page has gone: nothing is learnt
        engine::Engine& e = me->engine();
        const char* mine = step ? catalogue::pref::StepKey : catalogue::pref::ChooseKey;
        const char* other = step ? catalogue::pref::ChooseKey : catalogue::pref::StepKey;
        // Both keys are read from the ring before anything is saved, so they are the ones in
        // force, fallbacks included. With Space to step and Enter to choose, learning Enter for
        // stepping saves Space for choosing and Enter for stepping.
        const int had = step ? e.focus().stepKey() : e.focus().chooseKey();
        const int theirs = step ? e.focus().chooseKey() : e.focus().stepKey();
        // One key cannot both step and choose: the other switch takes this one's old key.
        if (code == theirs) e.prefs().set(other, had);
        e.prefs().set(mine, code);
        applySwitchAccess(e);
        me->show();
    });
}

void SwitchSettings::changeScan(int tenths) {
    engine::Engine& e = engine();
    // Starts from the limited value, so one press always counts from a speed in range: +5 takes 15
    // to 20, or 2.0 seconds, and at either limit the value stays there.
    e.prefs().set(catalogue::pref::ScanTenths,
                  std::clamp(scanTenths(e) + tenths, int(FocusSystem::kMinScanSeconds * 10),
                             int(FocusSystem::kMaxScanSeconds * 10)));
    applySwitchAccess(e);
    show();
}

void SwitchSettings::show() {
    engine::Engine& e = engine();
    const int mode = e.prefs().get(catalogue::pref::SwitchAccess, 0);
    const char* const kModes[] = {"Off", "Two switches", "One switch"};
    // The clamp keeps a saved number outside 0 to 2 from reading past the three names.
    modeText.with([&](engine::Label& l) { l.setText(kModes[std::clamp(mode, 0, 2)]); }, "modeText");
    stepKeyText.with([&](engine::Label& l) { l.setText(switchKeyName(e.focus().stepKey())); }, "stepKeyText");
    chooseKeyText.with([&](engine::Label& l) { l.setText(switchKeyName(e.focus().chooseKey())); },
                       "chooseKeyText");
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f s", scanTenths(e) / 10.0);
    scanText.with([&](engine::Label& l) { l.setText(buf); }, "scanText");
}
