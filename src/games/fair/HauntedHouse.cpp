#include "HauntedHouse.h"

namespace {
void setActive(engine::Ref<engine::GameObject>& o, bool on, const char* what) {
    o.with([&](engine::GameObject& g) { g.setActive(on); }, what);
}
} // namespace

void HauntedHouse_Manager::describe(engine::Describe<HauntedHouse_Manager>& d) {
    d.field("counter", &HauntedHouse_Manager::counter)
        .field("winningNumber", &HauntedHouse_Manager::winningNumber)
        .field("lightTex", &HauntedHouse_Manager::lightTex)
        .required()
        .field("soundfx", &HauntedHouse_Manager::soundfx)
        .required()
        .field("narration", &HauntedHouse_Manager::narration)
        .required()
        .field("startButton", &HauntedHouse_Manager::startButton)
        .required()
        .field("startTween", &HauntedHouse_Manager::startTween)
        .required();
    describeAnswers(d)
        .op("StartPressed", &HauntedHouse_Manager::StartPressed)
        .op("NoseFlash", &HauntedHouse_Manager::NoseFlash)
        .op("FlashOff", &HauntedHouse_Manager::FlashOff)
        .op("ActivateUserButtons", &HauntedHouse_Manager::ActivateUserButtons)
        .op("CorrectAnswerPressed", &HauntedHouse_Manager::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &HauntedHouse_Manager::WrongAnswerPressed)
        .op("RandomizeObjectPositions", &HauntedHouse_Manager::RandomizeObjectPositions);
}

// The number of flashes, then the other three numbers, then the places of the buttons.
void HauntedHouse_Manager::Start() {
    winningNumber = engine().random().range(3, 11);
    drawAnswers(winningNumber);
    RandomizeObjectPositions();
}

void HauntedHouse_Manager::StartPressed() {
    // Starting from 0 again lets the same number be counted afresh once ActivateUserButtons has
    // brought the start button back.
    counter = 0;
    setActive(lightTex, false, "lightTex");
    startTween.with([](engine::TweenScale& t) { t.setEnabled(false); }, "startTween");
    // Hidden during the count, since a second press would start another NoseFlash chain on the
    // same counter.
    setActive(startButton, false, "startButton");
    invoke("NoseFlash", 0.5);
}

// A flash every 2 s, each lit for 1 s; the last one stays lit and the buttons follow.
void HauntedHouse_Manager::NoseFlash() {
    counter += 1;
    setActive(lightTex, true, "lightTex");
    sound(soundfx);
    sayOver(narration, games::numberLine(counter));
    if (counter == winningNumber) {
        // With winningNumber 3, flashes come 0.5, 2.5 and 4.5 s after the press, and the buttons
        // at 5.5 s.
        invoke("ActivateUserButtons", 1);
    } else {
        invoke("FlashOff", 1);
        invoke("NoseFlash", 2);
    }
}

void HauntedHouse_Manager::FlashOff() {
    setActive(lightTex, false, "lightTex");
}

void HauntedHouse_Manager::ActivateUserButtons() {
    setActive(startButton, true, "startButton");
    for (auto& o : numberObjects)
        setActive(o, true, "numberObjects");
}

// The right number's button goes quiet, so a second tap cannot bring a second dance.
// A count asked for again stops here: no more flashes or numbers, and the start
// button does not come back at its end. The light of a flash still goes out.
void HauntedHouse_Manager::CorrectAnswerPressed() {
    const std::string said = games::numberLine(winningNumber);
    if (engine().assets().peek(said)) sayOver(narration, said);
    cancelInvoke("NoseFlash");
    cancelInvoke("ActivateUserButtons");
    setActive(startButton, false, "startButton");
    restRightAnswer();
    fireworks();
    chime();
    danceIn(0.5);
}
