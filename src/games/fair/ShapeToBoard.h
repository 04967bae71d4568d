#pragma once
// "ShapeToBoard": seven shapes go onto their outlines on a board, where they
// stay; each is named as it lands. The seventh brings the dance.
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

#include <string>

class ShapeToBoard_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<ShapeToBoard_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> soundfx; // the placing sound, its own clip
    engine::Ref<engine::AudioSource> narration;

    void CorrectMatch(std::string id);
};

// A shape: on the outline of its id it tells the controller and sits there for
// good. The outline is not marked, so shapes on one board need ids of their own.
class Drag_ShapesToBoard : public mechanics::IdMatchedDrag<Surface_Generic> {
  public:
    static void describe(engine::Describe<Drag_ShapesToBoard>& d);

    void CorrectMatch(std::string matchedId) override;

  protected:
    void OnMatched(Surface_Generic& place) override {
        switchOff();
        snapOnto(place);
    }
};
