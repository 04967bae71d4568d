#pragma once
// "AnimalFaces": one of three picture sets, drawn at random, shows animal faces
// in four colours with a speaker per colour that says how many there are. The
// child drags number tiles onto the colour groups: a tile is said when it is
// picked up; on its group it stays with fireworks and the chime, elsewhere it
// goes back with the try-again line. Four right tiles bring the dance.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

#include <string>

class AnimalFaceCount_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<AnimalFaceCount_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::GameObject> uiroot; // the picture set goes under it

    void Start() override;
    void AudioWhenDragged(std::string id);
    void CorrectMatch(std::string num);
};

// On each picture set: how many faces of each colour it shows, said by the
// colour's speaker button.
class AnimalFaceCountSet_Controls : public games::GamePart {
  public:
    static void describe(engine::Describe<AnimalFaceCountSet_Controls>& d);

    int orangeCount = 0;
    int blueCount = 0;
    int pinkCount = 0;
    int redCount = 0;
    engine::Ref<engine::AudioSource> narration;

    void OrangeSpeaker() { sayCount(orangeCount); }
    void BlueSpeaker() { sayCount(blueCount); }
    void PinkSpeaker() { sayCount(pinkCount); }
    void RedSpeaker() { sayCount(redCount); }

  private:
    void sayCount(int n) { sayOver(narration, games::numberLine(n)); }
};

// A number tile, beside its label: said at every pick-up; on its group it tells
// the controller the number it shows and stays there for good.
class Drag_AnimalFaceNum : public mechanics::ArglessMatchDrag<Drag_AnimalFaceNum> {
  public:
    static void describe(engine::Describe<Drag_AnimalFaceNum>& d);

    std::string number;  // said when picked up
    std::string thisNum; // the label's text, read at start

    void Start() override;
    void OnDragDropStart() override;
    void CorrectMatch();

  protected:
    // No occupied mark: the place keeps its id.
    void OnMatched(Surface_Generic& place) override { snapOnto(place); }
};
