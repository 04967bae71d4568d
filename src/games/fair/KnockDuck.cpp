#include "KnockDuck.h"

#include "engine/ui/animator.h"

namespace {
// Draw 0 to 2 -> the colour (whose text is the instruction), how many of it to knock down,
// and the line that says it.
struct Target {
    const char* colour;
    int score;
    const char* clip;
};
constexpr Target kTargets[] = {
    {"red", 5, "Lines/UserMessages/5_2_RedDucks"},
    {"yellow", 5, "Lines/UserMessages/5_3_YellowDucks"},
    {"green", 4, "Lines/UserMessages/5_1_GreenDucks"},
};
} // namespace

void KnockDuck_Manager::describe(engine::Describe<KnockDuck_Manager>& d) {
    d.field("winningColour", &KnockDuck_Manager::winningColour)
        .field("winningScore", &KnockDuck_Manager::winningScore)
        .field("score", &KnockDuck_Manager::score)
        .field("gameMessages", &KnockDuck_Manager::gameMessages)
        .field("soundfx", &KnockDuck_Manager::soundfx)
        .field("userMessage", &KnockDuck_Manager::userMessage)
        .field("gamewin", &KnockDuck_Manager::gamewin)
        .op("CheckScore", &KnockDuck_Manager::CheckScore);
}

void KnockDuck_Manager::Start() {
    const Target& t = kTargets[engine().random().range(0, 3)];
    winningColour = t.colour;
    winningScore = t.score;
    gameMessages.with(
        [&](engine::Label& l) { l.setText(engine().text(std::string("Text/KnockDuck/") + t.colour)); },
        "gameMessages");
    say(userMessage, t.clip);
}

// A right duck: fireworks and the knock now, the chime a little later; praise,
// or the dance for the last one needed.
void KnockDuck_Manager::CheckScore() {
    score += 1;
    fireworks();
    sound(soundfx);
    chimeIn(0.5);
    if (score != winningScore) {
        praiseIn(0.8);
    } else {
        danceIn(0.8);
        gamewin = true;
    }
}

void KnockDuck_Tapped::describe(engine::Describe<KnockDuck_Tapped>& d) {
    d.field("myColour", &KnockDuck_Tapped::myColour).op("DuckTapped", &KnockDuck_Tapped::DuckTapped);
}

void KnockDuck_Tapped::DuckTapped() {
    KnockDuck_Manager* m = sceneController<KnockDuck_Manager>();
    if (!m || m->gamewin) return;
    if (myColour != m->winningColour) {
        tryAgain();
        return;
    }
    m->CheckScore();
    engine().destroy(&gameObject());
}

void Duck_Delay::describe(engine::Describe<Duck_Delay>& d) {
    d.field("randomTime", &Duck_Delay::randomTime)
        .field("startingPositionSet", &Duck_Delay::startingPositionSet)
        .op("StartAnimation", &Duck_Delay::StartAnimation)
        .op("StopAnimation", &Duck_Delay::StopAnimation);
}

void Duck_Delay::Start() {
    randomTime = engine().random().range(0.1f, 2.0f);
    StartAnimation();
    engine().startSequence(this, WaitForRandomTime());
}

void Duck_Delay::StartAnimation() {
    setAnimation(true);
}

void Duck_Delay::StopAnimation() {
    setAnimation(false);
    // Drops a pause still running, so its StartAnimation cannot cut the new pause short.
    engine().stopSequences(this);
    engine().startSequence(this, WaitForRandomTime());
}

// The first run only lets the animation show its first pose; every later one is the pause.
engine::Sequence Duck_Delay::WaitForRandomTime() {
    if (!startingPositionSet) {
        co_await engine::wait(0.1);
        // Must be set before StopAnimation, whose new run reads it to take the other branch; left
        // false, the duck would never move again. With randomTime 1.3 the duck moves for 0.1 s,
        // stands for 1.3 s and then moves on.
        startingPositionSet = true;
        StopAnimation();
    } else {
        co_await engine::wait(randomTime);
        StartAnimation();
    }
}

void Duck_Delay::setAnimation(bool on) {
    if (auto* a = gameObject().getComponent<engine::Animator>())
        a->setEnabled(on);
    else
        engine().error(gameObject().path() + ": no Animator for Duck_Delay to switch " + (on ? "on" : "off"));
}
