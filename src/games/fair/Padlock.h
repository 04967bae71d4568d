#pragma once
// "Padlock": a magician is locked in one of two cages, drawn at the start. Six
// keys go onto the padlocks of their colour; each right key opens its padlock
// (both are gone) and its colour is said. The sixth throws a burst and the
// opening sound, the cage vanishes 0.7 s later, the magician smiles, and the
// dance follows.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

#include <string>

class PadlockEscape_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<PadlockEscape_Manager>& d);

    engine::Ref<engine::GameObject> uiroot; // the cage goes under it
    int score = 0;
    engine::Ref<engine::Picture> man;
    engine::Ref<engine::GameObject> particles; // inactive at load
    engine::Ref<engine::AudioSource> soundfx;  // the opening sound, its own clip
    engine::Ref<engine::AudioSource> narration;

    void Start() override;

    void CorrectMatch(std::string id);
    void CageUnlocked();
};

// A key: on the padlock of its id it tells the controller, then the padlock and
// the key are gone.
class Drag_Keys : public mechanics::IdMatchedDrag<Surface_Generic> {
  public:
    static void describe(engine::Describe<Drag_Keys>& d);

    void CorrectMatch(std::string matchedId) override;

  protected:
    void OnMatched(Surface_Generic& place) override {
        destroyObject(place.gameObject());
        destroyObject(gameObject());
    }
};
