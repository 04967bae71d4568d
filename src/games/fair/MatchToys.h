#pragma once
// "MatchToys": ten toy animals go back onto their places on the shelf. A right
// drop makes the animal's sound, fireworks and the chime, and a praise line a
// moment later; the tenth toy brings Zozez's dance instead.
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

#include <string>
#include <vector>

class MatchToys_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<MatchToys_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> soundfx; // the animal sounds
    // The ids of the toys with a sound of their own, in the order of their
    // handlers Rabbit, Cat, Dog, Duck; the scene names its toys.
    std::vector<std::string> animalIds;

    void Rabbit();
    void Dog();
    void Cat();
    void Panda();
    void Duck();
    void CorrectMatch();
    void EndGame();
    // The toy of `id` is in: its own sound, a giggle for any id not listed.
    void toyIn(const std::string& id);

  private:
    void animal(const char* sound);
};

// A toy: on the place of its id it makes its animal's sound and is gone; the
// place may show the toy sitting there (its onMatch).
class Drag_MatchToys : public mechanics::IdMatchedDrag<Surface_Generic> {
  public:
    static void describe(engine::Describe<Drag_MatchToys>& d);

    void CorrectMatch(std::string matchedId) override;

  protected:
    void OnMatched(Surface_Generic& place) override {
        place.answerMatch();
        destroyObject(gameObject());
    }
};
