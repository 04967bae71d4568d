#include "CottonCandy.h"

namespace {
constexpr int kPieces = 8;
// Draw 1 to 3 -> the word said after a right drop.
constexpr const char* kYummy[] = {"Lines/Misc/delicous", "Lines/Misc/yummy", "Lines/Misc/yummyTummy"};
} // namespace

void CottonCandy_Manager::describe(engine::Describe<CottonCandy_Manager>& d) {
    d.field("score", &CottonCandy_Manager::score)
        .field("narration", &CottonCandy_Manager::narration)
        .op("CorrectMatch", &CottonCandy_Manager::CorrectMatch)
        .op("YummyAudio", &CottonCandy_Manager::YummyAudio);
}

// The "yummy" word stands in for praise, so no praise line is asked for.
void CottonCandy_Manager::CorrectMatch() {
    score += 1;
    fireworks();
    chime();
    invoke("YummyAudio", 0.8);
    if (score == kPieces) danceIn(1.8);
}

void CottonCandy_Manager::YummyAudio() {
    sayOver(narration, kYummy[engine().random().range(1, 4) - 1]);
}

void CottonCandy_Drag::describe(engine::Describe<CottonCandy_Drag>& d) {
    mechanics::describeArglessMatch(d);
}

void CottonCandy_Drag::CorrectMatch() {
    if (auto* c = mechanics::sceneController<CottonCandy_Manager>(engine::typeNameOf(*this).c_str()))
        c->CorrectMatch();
}
