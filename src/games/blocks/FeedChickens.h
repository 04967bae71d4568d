#pragma once
// "FeedChickens": seven pieces of feed for the chickens, each one clucked over
// whatever is playing; the seventh starts the dance.
#include "games/shared/counting_game.h"

class FeedChickens_Manager : public games::CountingGame<FeedChickens_Manager> {
  public:
    static constexpr games::CountingRules rules{
        .target = 7, .danceAfter = 0.6, .soundOver = "SoundFx/chicken"};
};
