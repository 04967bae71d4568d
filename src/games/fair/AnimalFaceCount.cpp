/*
 * Runs the counting game across three classes. The manager puts a picture set under uiroot, the
 * set's controls say the colour counts, and each number tile reports to the manager. A pick-up
 * sends the tile's number by message to be spoken, and a right drop calls CorrectMatch directly,
 * which raises the score.
 */
#include "AnimalFaceCount.h"

#include "core/catalogue.h"

namespace {
constexpr int kTiles = 4;
constexpr const char* kSetPrefix = "Games/AnimalFaces/set_";

// Tiles "1" to "10" say their number; "11" and "12" pop.
bool isSpokenNumber(const std::string& id) {
    // Compares whole strings, so only the plain forms "1" to "10" pass; "01" or an empty id does
    // not.
    for (int n = 1; n <= 10; ++n)
        if (id == std::to_string(n)) return true;
    return false;
}
} // namespace

void AnimalFaceCount_Manager::describe(engine::Describe<AnimalFaceCount_Manager>& d) {
    d.field("score", &AnimalFaceCount_Manager::score)
        .field("narration", &AnimalFaceCount_Manager::narration)
        .field("uiroot", &AnimalFaceCount_Manager::uiroot)
        .op("AudioWhenDragged", &AnimalFaceCount_Manager::AudioWhenDragged)
        .op("CorrectMatch", &AnimalFaceCount_Manager::CorrectMatch);
}

void AnimalFaceCount_Manager::Start() {
    // The upper bound is not drawn: n is 1, 2 or 3, and a 2 loads "Games/AnimalFaces/set_2". A
    // fourth set needs a 5 here.
    const int n = engine().random().range(1, 4);
    uiroot.with(
        [&](engine::GameObject& root) { engine().instantiate(kSetPrefix + std::to_string(n), &root); },
        "uiroot");
}

// An id that is neither a spoken number nor "11" or "12" stays silent.
void AnimalFaceCount_Manager::AudioWhenDragged(std::string id) {
    if (isSpokenNumber(id))
        sayOver(narration, catalogue::key::NumbersFolder + id);
    else if (id == "11" || id == "12")
        sayOver(narration, "SoundFx/pop");
}

// Which tile it was does not matter: every right tile counts the same.
void AnimalFaceCount_Manager::CorrectMatch(std::string) {
    score += 1;
    fireworks();
    chime();
    // The fourth right tile gets the dance in place of the praise, so the two never follow the
    // same drop.
    if (score == kTiles)
        danceIn(0.5);
    else
        praiseIn(0.5);
}

void AnimalFaceCountSet_Controls::describe(engine::Describe<AnimalFaceCountSet_Controls>& d) {
    d.field("orangeCount", &AnimalFaceCountSet_Controls::orangeCount)
        .field("blueCount", &AnimalFaceCountSet_Controls::blueCount)
        .field("pinkCount", &AnimalFaceCountSet_Controls::pinkCount)
        .field("redCount", &AnimalFaceCountSet_Controls::redCount)
        .field("narration", &AnimalFaceCountSet_Controls::narration)
        .op("OrangeSpeaker", &AnimalFaceCountSet_Controls::OrangeSpeaker)
        .op("BlueSpeaker", &AnimalFaceCountSet_Controls::BlueSpeaker)
        .op("PinkSpeaker", &AnimalFaceCountSet_Controls::PinkSpeaker)
        .op("RedSpeaker", &AnimalFaceCountSet_Controls::RedSpeaker);
}

void Drag_AnimalFaceNum::describe(engine::Describe<Drag_AnimalFaceNum>& d) {
    using T = Drag_AnimalFaceNum;
    // A pointer to an inherited member has the base class's type, so id and startPos are cast to
    // members of this class. The cast on CorrectMatch picks the overload without arguments.
    d.base<engine::DragDropItem>()
        .field("id", static_cast<std::string T::*>(&T::id))
        .field("number", &T::number)
        .field("startPos", static_cast<engine::Vec3 T::*>(&T::startPos))
        .field("thisNum", &T::thisNum)
        .op("CorrectMatch", static_cast<void (T::*)()>(&T::CorrectMatch));
}

void Drag_AnimalFaceNum::Start() {
    startPos = gameObject().localPosition;
    // Without a label the error is reported and thisNum keeps its value, but the base Start still
    // runs, so the tile can be set up for dragging.
    if (auto* label = gameObject().getComponent<engine::Label>())
        thisNum = label->text;
    else
        engine().error(engine::typeNameOf(*this) + ": no label on '" + gameObject().path() + "'");
    DragDropItem::Start();
}

// Said at every pick-up, also after a wrong drop. A set shown outside its game
// (no controller at all) still plays, unsaid and uncounted.
void Drag_AnimalFaceNum::OnDragDropStart() {
    // The message carries number, the field set on the tile, not the label text in thisNum. The
    // string must stay the same as the op name in the manager's describe.
    if (engine::GameObject* controller = mechanics::gameController())
        engine().sendMessage(controller, "AudioWhenDragged", number);
    else
        engine().log(engine::typeNameOf(*this) + ": no game controller here, the number is not said");
    DragDropItem::OnDragDropStart();
}

void Drag_AnimalFaceNum::CorrectMatch() {
    // The first test keeps a set shown on its own down to a log line; sceneController is asked
    // only when a controller object exists. The tile is switched off in every case, counted or
    // not.
    if (!mechanics::gameController())
        engine().log(engine::typeNameOf(*this) + ": no game controller here, the tile is not counted");
    else if (auto* c = mechanics::sceneController<AnimalFaceCount_Manager>(engine::typeNameOf(*this).c_str()))
        c->CorrectMatch(thisNum);
    switchOff();
}
