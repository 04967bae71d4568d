#pragma once
// The spoken task of a game that asks for a drawn number: the first line, the
// number and the second line ("Put", 5, "marshmallows on the stick!"), said
// when the scene starts and again whenever the speaker is pressed, since the
// child cannot read the message. It sits on the controller's object after the
// controller, so the number has been drawn when it starts.
#include "games/shared/game_part.h"

namespace winter {

template <class Manager, int Manager::*Number> class CountedInstruction : public games::GamePart {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        d.field("voice", &CountedInstruction::voice)
            .op("PlayUserMessage", &CountedInstruction::PlayUserMessage);
    }

    engine::Ref<engine::AudioSource> voice;

    void Start() override { PlayUserMessage(); }
    void PlayUserMessage() {
        Manager* m = sceneController<Manager>();
        if (!m) return;
        sayAfresh(sayCount(voice, first_, m->*Number, second_));
    }

  protected:
    CountedInstruction(const char* first, const char* second) : first_(first), second_(second) {}

  private:
    const char* first_;
    const char* second_;
};

} // namespace winter
