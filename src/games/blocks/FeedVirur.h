#pragma once
// "FeedVirur": give Virur the drawn number of treats, 4 to 9; each one is
// counted aloud and on the counter, and the last starts the dance.
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

class FeedVirur_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<FeedVirur_Manager>& d);

    bool gameWin = false;
    int score = 0;
    int winningNumber = 0;
    engine::Ref<engine::Label> gameMessage;
    engine::Ref<engine::Label> counter;
    engine::Ref<engine::AudioSource> narration;
    engine::Ref<engine::AudioSource> soundfx;

    void Start() override;
    void PlayUserMessage();
    void CorrectMatch();

  private:
    engine::Sequence UserMessage();
};
