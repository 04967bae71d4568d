/*
 * Turns a matched ice cube into its frozen twin in the tray. The cube hands its id to cubeIn,
 * which finds the colour's handler; that handler goes through frozen, which shows the twin and
 * calls the controller's CorrectMatch to celebrate and count. The sixth count schedules the end.
 */
#include "IceTray.h"

#include "engine/value.h"

#include <algorithm>

void IceTray_Manager::describe(engine::Describe<IceTray_Manager>& d) {
    d.field("darkBlue", &IceTray_Manager::darkBlue)
        .field("lightBlue", &IceTray_Manager::lightBlue)
        .field("green", &IceTray_Manager::green)
        .field("yellow", &IceTray_Manager::yellow)
        .field("red", &IceTray_Manager::red)
        .field("orange", &IceTray_Manager::orange)
        .field("score", &IceTray_Manager::score)
        .field("soundfx", &IceTray_Manager::soundfx)
        .field("cubeIds", &IceTray_Manager::cubeIds)
        .required()
        .op("DarkBlue", &IceTray_Manager::DarkBlue)
        .op("LightBlue", &IceTray_Manager::LightBlue)
        .op("Green", &IceTray_Manager::Green)
        .op("Yelllow", &IceTray_Manager::Yelllow)
        .op("Red", &IceTray_Manager::Red)
        .op("Orange", &IceTray_Manager::Orange)
        .op("CorrectMatch", &IceTray_Manager::CorrectMatch)
        .op("EndGame", &IceTray_Manager::EndGame);
}

// The colour handlers share this step, so showing a cube and counting it stay together.
void IceTray_Manager::frozen(engine::Ref<engine::GameObject>& cube) {
    cube.with([](engine::GameObject& o) { o.setActive(true); }, "frozen cube");
    CorrectMatch();
}

// Fireworks and the tray's own sound, no chime; the praise follows a moment later.
void IceTray_Manager::CorrectMatch() {
    fireworks();
    score += 1;
    sound(soundfx);
    praiseIn(0.7);
    if (score == 6) endGameIn(0.7);
}

void IceTray_Manager::cubeIn(const std::string& id) {
    // The position in cubeIds picks the handler, so the list needs six ids in the order of the
    // cases. The third id gives 2 and runs Green; an unlisted id gives the end position, 6, and
    // reaches the default.
    switch (std::find(cubeIds.begin(), cubeIds.end(), id) - cubeIds.begin()) {
    case 0:
        return DarkBlue();
    case 1:
        return LightBlue();
    case 2:
        return Green();
    case 3:
        return Yelllow();
    case 4:
        return Red();
    case 5:
        return Orange();
    default:
        return; // a colour the tray has no place for
    }
}

void IceTray_Manager::EndGame() {
    danceZozez();
}

void Drag_IceCube::describe(engine::Describe<Drag_IceCube>& d) {
    mechanics::describeArglessMatch(d);
}

// A cube of a colour the tray has no place for counts for nothing.
void Drag_IceCube::CorrectMatch() {
    IceTray_Manager* tray = mechanics::sceneController<IceTray_Manager>(engine::typeNameOf(*this).c_str());
    if (tray) tray->cubeIn(id);
}
