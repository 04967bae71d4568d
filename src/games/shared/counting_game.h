#pragma once
// The games that count right moves to a target: every right move brings
// fireworks, the game's sound and the chime, then praise, or the dance at the
// target. A game of the family is its rules and its name:
//
//   class FixHouse_Manager : public games::CountingGame<FixHouse_Manager> {
//   public:
//       static constexpr games::CountingRules rules{.target = 6, .danceAfter = 0.5};
//   };
#include "game_part.h"

#include <string>

namespace games {

struct CountingRules {
    int target = 0;                   // right moves that finish the game
    double danceAfter = 0.5;          // seconds from the last move to the dance
    const char* pieceLines = nullptr; // folder of the lines that name a piece when it is picked up
    const char* soundOver = nullptr;  // played over the effect player instead of its own clip
};

template <class Game> class CountingGame : public GamePart {
  public:
    // narration (games that name their pieces), soundfx, score; CorrectMatch, AudioWhenDragged.
    static void describe(engine::Describe<Game>& d) {
        if constexpr (Game::rules.pieceLines != nullptr)
            d.field("narration", &CountingGame::narration).required();
        d.field("soundfx", &CountingGame::soundfx)
            .required()
            .field("score", &CountingGame::score)
            .op("CorrectMatch", &CountingGame::CorrectMatch);
        if constexpr (Game::rules.pieceLines != nullptr)
            d.op("AudioWhenDragged", &CountingGame::AudioWhenDragged);
    }

    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    // A right move: counted first, then compared with the target.
    void CorrectMatch() {
        score += 1;
        fireworks();
        if constexpr (Game::rules.soundOver != nullptr)
            sayOver(soundfx, Game::rules.soundOver);
        else
            sound(soundfx);
        chime();
        if (score == Game::rules.target)
            danceIn(Game::rules.danceAfter);
        else
            praise();
    }

    // Names the piece in the child's hand, over whatever is being said.
    void AudioWhenDragged(std::string id) { sayOver(narration, std::string(Game::rules.pieceLines) + id); }
};

} // namespace games
