#pragma once
// The spoken task of a game that asks for a drawn number: the first line, the
// number and the second line ("Put", 5, "marshmallows on the stick!"), said when
// the scene starts and again whenever the speaker is pressed, since the child
// cannot read the message. The number is read once the first words are said,
// when the game has surely drawn it, wherever in the scene this component sits.
#include "game_part.h"

namespace games {

template <class Manager, int Manager::*Number> class CountedInstruction : public GamePart {
  public:
    template <class T> static void describe(engine::Describe<T>& d) {
        d.field("voice", &CountedInstruction::voice)
            .op("Play_UserMessage", &CountedInstruction::Play_UserMessage);
    }

    engine::Ref<engine::AudioSource> voice;

    void Start() override { Play_UserMessage(); }
    void Play_UserMessage() { sayAfresh(message()); }

  protected:
    CountedInstruction(const char* first, const char* second) : first_(first), second_(second) {}

  private:
    engine::Sequence message() {
        say(voice, first_);
        co_await engine::wait(engine().assets().clipLength(first_));
        Manager* m = sceneController<Manager>();
        if (!m) co_return;
        const std::string number = numberLine(m->*Number);
        say(voice, number);
        co_await engine::wait(engine().assets().clipLength(number));
        say(voice, second_);
    }

    const char* first_;
    const char* second_;
};

} // namespace games
