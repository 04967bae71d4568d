#pragma once
// The review prompt: like opens the store page, dislike a mail to the support
// address, later puts the question off.
#include "engine/engine.h"

#include <string>

class Review_Manager : public engine::Component {
  public:
    static void describe(engine::Describe<Review_Manager>& d);

    void LikeAppPressed();
    void DislikeAppPressed();
    void LaterPressed();
    void OnFinishedSharing(std::string result);
};
