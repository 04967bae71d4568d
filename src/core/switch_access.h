#pragma once
// Switch access, set on the grown-ups' switches page and kept in the preferences:
// off (keys only), two switches (one steps the focus ring, one chooses) or one switch
// that chooses while the ring steps on its own; the two switch keys, which any key
// can be learnt for; and the scanning speed.
#include "engine/engine.h"
#include "engine/ui/widget.h"

#include <string>

// The saved switch settings applied to the engine's focus ring.
void applySwitchAccess(engine::Engine& e);

// A key's name as the page shows it ("Space", "Enter", "A", ...).
std::string switchKeyName(int code);

class SwitchSettings : public engine::Component {
  public:
    static void describe(engine::Describe<SwitchSettings>& d);
    engine::Ref<engine::Label> modeText;
    engine::Ref<engine::Label> stepKeyText;
    engine::Ref<engine::Label> chooseKeyText;
    engine::Ref<engine::Label> scanText;

    void Start() override;
    void NextMode();
    void LearnStepKey() { learn(true); }
    void LearnChooseKey() { learn(false); }
    void ScanSlower() { changeScan(+5); }
    void ScanFaster() { changeScan(-5); }

  private:
    void learn(bool step);
    void changeScan(int tenths);
    void show();
};
