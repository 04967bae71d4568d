#pragma once
// A button: calls its bindings when clicked. A switched-off button takes no taps.
#include "binding.h"
#include "pointer.h"
#include "widget.h"

namespace engine {

class Button : public Component, public PointerHandler {
  public:
    static void describe(Describe<Button>& d);

    std::vector<Binding> onClick;
    bool isEnabled = true;
    float pressScale = 0.92f; // squashes a little while held; 1 turns it off

    void setButtonEnabled(bool on) { isEnabled = on; }
    void OnPress(bool down) override;
    void OnClick() override;
    bool takesTaps() const override { return isEnabled; }

  private:
    Vec3 restScale_{};
    bool held_ = false;
};

} // namespace engine
