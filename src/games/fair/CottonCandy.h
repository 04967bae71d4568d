#pragma once
// "CottonCandy": eight cotton candy tops go onto the sticks of their colour. A
// right drop sets off fireworks and the chime, and a moment later a "yummy" word
// is said; the eighth brings the dance.
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

class CottonCandy_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<CottonCandy_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> narration;

    void CorrectMatch();
    void YummyAudio();
};

// A cotton candy top: on the stick of its id it tells the controller and is
// gone; the stick shows the candy in its place.
class CottonCandy_Drag : public mechanics::ArglessMatchDrag<CottonCandy_Drag> {
  public:
    static void describe(engine::Describe<CottonCandy_Drag>& d);

    void CorrectMatch();

  protected:
    void OnMatched(Surface_Generic& place) override {
        place.answerMatch();
        destroyObject(gameObject());
    }
};
