/*
 * Sets up a counting question and plays the count. Start hides a random number of teeth, keeps the
 * others in teeth and draws the answers around how many are left. The count is a sequence that
 * walks teeth; StartButtonPressed begins it, CallScaleTeeth begins it afresh, and
 * CorrectAnswerPressed stops it before the number is said. The shuffle of the answers and the
 * reply to a wrong one are inherited.
 */
#include "PolarBear.h"

namespace {
constexpr size_t kTeeth = 7;

// A tooth without a TweenScale is left as it is; ScaleTeeth still counts it aloud.
void switchTween(engine::GameObject& tooth, bool on) {
    if (auto* t = tooth.getComponent<engine::TweenScale>()) t->setEnabled(on);
}
} // namespace

void PolarBearManager::describe(engine::Describe<PolarBearManager>& d) {
    d.field("teethTween", &PolarBearManager::teethTween)
        .field("teeth", &PolarBearManager::teeth)
        .field("teethGameObjects", &PolarBearManager::teethGameObjects)
        .required()
        .field("soundfx", &PolarBearManager::soundfx)
        .required()
        .field("winningNum", &PolarBearManager::winningNum)
        .field("teethToRemove", &PolarBearManager::teethToRemove);
    describeAnswers(d)
        .field("narration", &PolarBearManager::narration)
        .required()
        .field("startButton", &PolarBearManager::startButton)
        .required()
        .op("StartButtonPressed", &PolarBearManager::StartButtonPressed)
        .op("CallScaleTeeth", &PolarBearManager::CallScaleTeeth)
        .op("CorrectAnswerPressed", &PolarBearManager::CorrectAnswerPressed)
        .op("WrongAnswerPressed", &PolarBearManager::WrongAnswerPressed)
        .op("RandomizeObjectPositions", &PolarBearManager::RandomizeObjectPositions);
}

// 7 - a teeth stay, a from 1 to 5; the answers are drawn, then shuffled.
void PolarBearManager::Start() {
    if (teethGameObjects.size() < kTeeth) {
        engine().error(typeName() + ": " + std::to_string(kTeeth) + " teeth needed, the scene gives " +
                       std::to_string(teethGameObjects.size()));
        return;
    }
    teeth.assign(teethGameObjects.begin(), teethGameObjects.begin() + long(kTeeth));
    const int a = engine().random().range(1, 6);
    // With a = 3 the first three teeth are switched off, teeth keeps the last four and the right
    // answer is 4.
    winningNum = 7 - a;
    teethToRemove = a;
    drawAnswers(winningNum);
    for (int k = 0; k < teethToRemove; ++k)
        teeth[size_t(k)].with([](engine::GameObject& t) { t.setActive(false); }, "tooth");
    // Switching a tooth off does not take it out of teeth, and ScaleTeeth would still count it, so
    // the hidden ones are erased here.
    for (size_t k = 0; k < kTeeth - 1; ++k) {
        engine::GameObject* t = teethGameObjects[k].get();
        if (t && !t->activeSelf())
            std::erase_if(teeth, [&](const engine::Ref<engine::GameObject>& r) { return r.get() == t; });
    }
    RandomizeObjectPositions();
}

void PolarBearManager::StartButtonPressed() {
    if (engine::GameObject* b = startButton.get()) engine().destroy(b);
    engine().startSequence(this, ScaleTeeth());
}

// Each tooth in turn grows, chimes and is counted aloud, 2 s apart.
engine::Sequence PolarBearManager::ScaleTeeth() {
    // The sequence pauses at each tooth, so it walks its own copy of the list, and it looks the
    // tooth up again after the wait because the object may be gone by then.
    const std::vector<engine::Ref<engine::GameObject>> shown = teeth;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (engine::GameObject* t = shown[i].get()) switchTween(*t, true);
        chime();
        sayOver(soundfx, games::numberLine(int(i) + 1));
        co_await engine::wait(2);
        if (engine::GameObject* t = shown[i].get()) switchTween(*t, false);
    }
}

// Counting again from the first tooth, every tooth back at rest first.
void PolarBearManager::CallScaleTeeth() {
    // A count stopped during its wait does not reach the line that switches the tween off, so the
    // tweens are put to rest here.
    for (auto& tween : teethTween)
        tween.with(
            [](engine::TweenScale& t) {
                t.resetToBeginning();
                t.setEnabled(false);
            },
            "teethTween");
    const engine::Vec3 rest[] = {{1.3f, 1.3f, 1.3f}, {1.75f, 1.75f, 1.75f}, {-1.75f, 1.75f, 1.75f},
                                 {1.3f, 1.3f, 1.3f}, {1.3f, 1.3f, 1.3f},    {1.3f, 1.3f, 1.3f},
                                 {1.3f, 1.3f, 1.3f}};
    for (size_t i = 0; i < teeth.size() && i < kTeeth; ++i)
        if (engine::GameObject* t = teeth[i].get()) t->localScale = rest[i];
    // Without the stop an earlier count would run on beside the new one, both speaking through
    // soundfx.
    engine().stopSequences(this);
    engine().startSequence(this, ScaleTeeth());
}

void PolarBearManager::CorrectAnswerPressed() {
    engine().stopSequences(this);
    praiseIn(1);
    sayOver(narration, games::numberLine(winningNum));
    fireworks();
    chime();
    danceIn(1.8);
    // The child may answer without pressing start; a button left standing could then begin a count
    // after the answer.
    if (engine::GameObject* b = startButton.get()) engine().destroy(b);
    restAnswers();
}
