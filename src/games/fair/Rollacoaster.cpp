#include "Rollacoaster.h"

#include "mechanics/feedback.h"

namespace {
constexpr const char* kCarFolder = "Games/RollacoasterKids/";
} // namespace

void Rollacoaster_Manager::describe(engine::Describe<Rollacoaster_Manager>& d) {
    d.field("narration", &Rollacoaster_Manager::narration)
        .required()
        .field("currentNumber", &Rollacoaster_Manager::currentNumber)
        .field("winningNumber", &Rollacoaster_Manager::winningNumber)
        .field("oneToTenList", &Rollacoaster_Manager::oneToTenList)
        .field("numberLabels", &Rollacoaster_Manager::numberLabels)
        .required()
        .field("gameWin", &Rollacoaster_Manager::gameWin)
        .field("rootParent", &Rollacoaster_Manager::rootParent)
        .required()
        .op("CorrectAnswerPressed", &Rollacoaster_Manager::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &Rollacoaster_Manager::WrongAnswerPressed)
        .op("Narration", &Rollacoaster_Manager::Narration);
}

// The number of children and the three other numbers (the buttons keep their
// places), then the fireworks points and the car of that many children.
void Rollacoaster_Manager::Awake() {
    engine::Engine& e = engine();
    winningNumber = e.random().range(4, 11);
    drawAnswers(winningNumber);
    const std::string n = std::to_string(winningNumber);
    e.instantiate(kCarFolder + std::string("Rollacoaster_particles_") + n);
    rootParent.with([&](engine::GameObject& root) { e.instantiate(kCarFolder + n + "_Kids", &root); },
                    "rootParent");
}

// Once: later right taps do nothing, and the count stops at its next step.
void Rollacoaster_Manager::CorrectAnswerPressed() {
    if (gameWin) return;
    const std::string said = games::numberLine(winningNumber);
    if (engine().assets().peek(said)) sayOver(narration, said);
    gameWin = true;
    fireworks();
    chime();
    danceIn(0.8);
}

void Rollacoaster_Manager::Narration() {
    sayOver(narration, games::numberLine(currentNumber));
}

void Custom_ShowNumberBoxes::describe(engine::Describe<Custom_ShowNumberBoxes>& d) {
    d.field("objectsToCount", &Custom_ShowNumberBoxes::objectsToCount)
        .field("rollacoasterRef", &Custom_ShowNumberBoxes::rollacoasterRef)
        .field("particleRef", &Custom_ShowNumberBoxes::particleRef)
        .field("startButtonTween", &Custom_ShowNumberBoxes::startButtonTween)
        .op("StartButtonPressed", &Custom_ShowNumberBoxes::StartButtonPressed)
        .op("CallScaleTeeth", &Custom_ShowNumberBoxes::CallScaleTeeth);
}

// A car shown outside its game (no controller, no fireworks points) still shows
// its children with the chime, uncounted.
void Custom_ShowNumberBoxes::Start() {
    engine::GameObject* controller = mechanics::gameController();
    rollacoasterRef = controller ? controller->getComponent<Rollacoaster_Manager>() : nullptr;
    engine::GameObject* points = engine().findWithTag("ParticlePositions");
    particleRef = points ? points->getComponent<Rollacoaster_Particles>() : nullptr;
    if (!rollacoasterRef)
        engine().log(typeName() + ": no roller coaster game here, the children are not counted");
    if (!particleRef) engine().log(typeName() + ": no fireworks points here");
}

void Custom_ShowNumberBoxes::StartButtonPressed() {
    engine().stopSequences(this);
    startButtonTween.with([](engine::TweenScale& t) { t.setEnabled(false); }, "startButtonTween");
    CallScaleTeeth();
}

void Custom_ShowNumberBoxes::CallScaleTeeth() {
    engine().startSequence(this, ScaleTeeth());
}

// One child every 2 s; after the right answer the rest are passed over unshown.
engine::Sequence Custom_ShowNumberBoxes::ScaleTeeth() {
    for (size_t i = 0; i < objectsToCount.size(); ++i) {
        Rollacoaster_Manager* m = rollacoasterRef.get();
        if (m && m->gameWin) continue;
        showChild(i);
        if (m) {
            m->currentNumber = int(i) + 1;
            m->Narration();
        }
        co_await engine::wait(2);
    }
}

// The child, and fireworks at its point (the point's local coordinates are a world place).
void Custom_ShowNumberBoxes::showChild(size_t i) {
    objectsToCount[i].with([](engine::GameObject& o) { o.setActive(true); }, "objectsToCount");
    if (Rollacoaster_Particles* p = particleRef.get()) {
        engine::GameObject* point = i < p->particles.size() ? p->particles[i].get() : nullptr;
        if (point)
            engine().instantiateAt(catalogue::key::Fireworks, point->localPosition);
        else
            engine().error(typeName() + ": no fireworks point for child " + std::to_string(i + 1));
    }
    chime();
}
