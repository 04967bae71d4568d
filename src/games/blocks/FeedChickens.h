#pragma once
// "FeedChickens": seven pieces of feed for the chickens, each one clucked over
// whatever is playing; the seventh starts the dance.
#include "app_feedback.h"

class FeedChickens_Manager : public engine::Component {
  public:
    static void describe(engine::Describe<FeedChickens_Manager>& d);

    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void CorrectMatch();
};
