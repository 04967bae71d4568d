#pragma once
// The row of four sprays or droppers that three clinic games share: each stands
// at its own place in the row; the one in the child's hand moves out of it, and
// choosing another puts every one back first.
#include "engine/object.h"

namespace clinic {

struct SprayRow {
    float restY, chosenY;
    float redX, greenX, yellowX, blueX;

    // Every spray back at its place in the row.
    void rest(engine::Ref<engine::GameObject>& red, engine::Ref<engine::GameObject>& green,
              engine::Ref<engine::GameObject>& yellow, engine::Ref<engine::GameObject>& blue) const {
        at(red, redX, restY, "redSpray");
        at(green, greenX, restY, "greenSpray");
        at(yellow, yellowX, restY, "yellowSpray");
        at(blue, blueX, restY, "blueSpray");
    }
    // The chosen spray out of the row, above its own place.
    void hold(engine::Ref<engine::GameObject>& spray, float x) const { at(spray, x, chosenY, "spray"); }

  private:
    static void at(engine::Ref<engine::GameObject>& spray, float x, float y, const char* what) {
        spray.with([&](engine::GameObject& o) { o.localPosition = {x, y, 0}; }, what);
    }
};

} // namespace clinic
