#pragma once
// "AlphabetBears": sixteen bears hold the letters A to H and a to h. The child
// taps a big-letter bear and a little-letter bear; each tap shakes the bear and
// says its letter. The same letter twice: fireworks at both taps, the chime, and
// both bears go; otherwise the shakes stop and the try-again line follows 1 s
// later. Eight pairs, then the dance.
#include "engine/ui/tween.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class AlphabetBears_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<AlphabetBears_Manager>& d);

    // One shake per bear, in the index order the letter handlers name.
    std::vector<engine::Ref<engine::TweenRotation>> tweenRotations;
    std::vector<engine::Ref<engine::GameObject>> cards;
    std::string slot1; // the big-letter bear's letter; empty while none is chosen
    std::string slot2; // the little-letter bear's letter
    int itemsSelected = 0;
    engine::Vec3 fingerPos_Upper{};
    engine::Vec3 fingerPos_Lower{};
    engine::Ref<engine::AudioSource> soundfx;
    engine::Ref<engine::AudioSource> narration;
    int score = 0;

    void Start() override;

    // The bears' buttons: side, letter, shake index.
    void Upper_a() { letterTapped(true, "a", 1); }
    void Lower_a() { letterTapped(false, "a", 11); }
    void Upper_b() { letterTapped(true, "b", 12); }
    void Lower_b() { letterTapped(false, "b", 4); }
    void Upper_c() { letterTapped(true, "c", 14); }
    void Lower_c() { letterTapped(false, "c", 6); }
    void Upper_d() { letterTapped(true, "d", 5); }
    void Lower_d() { letterTapped(false, "d", 15); }
    void Upper_e() { letterTapped(true, "e", 10); }
    void Lower_e() { letterTapped(false, "e", 2); }
    void Upper_f() { letterTapped(true, "f", 13); }
    void Lower_f() { letterTapped(false, "f", 8); }
    void Upper_g() { letterTapped(true, "g", 3); }
    void Lower_g() { letterTapped(false, "g", 9); }
    void Upper_h() { letterTapped(true, "h", 7); }
    void Lower_h() { letterTapped(false, "h", 0); }

    // A chosen letter into its side's slot; a filled slot keeps its letter.
    // Two arguments, so code calls it, not a button.
    void FillSlot(const std::string& color, bool left);
    void CheckIfMatch();
    void StopShake();
    void EndGame();

  private:
    void letterTapped(bool upper, const char* letter, int shake);
};
