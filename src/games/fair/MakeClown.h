#pragma once
// "MakeClown": eight parts of a clown's face are dragged onto the face; each
// right drop sets off fireworks and the chime, and a part that is a shape is
// named aloud. The eighth part hides the separate parts, shows the finished
// clown spinning, plays the circus music and a laugh, and brings the dance.
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class MakeClown_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<MakeClown_Manager>& d);

    int score = 0;
    engine::Ref<engine::AudioSource> soundfx; // its own clip is the laugh
    engine::Ref<engine::AudioSource> shapeAudio;
    engine::Ref<engine::Picture> clown;
    engine::Ref<engine::TweenRotation> clownTween;
    std::vector<engine::Ref<engine::GameObject>> faceParts;

    // From the parts' generic drag items, with the part's id.
    void CorrectMatch(std::string id);
    void PlayLaugh();
};
