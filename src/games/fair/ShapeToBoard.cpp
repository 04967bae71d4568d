/*
 * Counts shapes as they land on their outlines: a matched piece passes its id to the controller
 * found in the scene, which names the shape and either praises the child or, on the seventh,
 * starts the dance.
 */
#include "ShapeToBoard.h"

#include "engine/value.h"

namespace {
constexpr int kShapes = 7;
constexpr const char* kNames = "Lines/Misc/"; // + the shape's id
} // namespace

void ShapeToBoard_Manager::describe(engine::Describe<ShapeToBoard_Manager>& d) {
    d.field("score", &ShapeToBoard_Manager::score)
        .field("soundfx", &ShapeToBoard_Manager::soundfx)
        .field("narration", &ShapeToBoard_Manager::narration)
        .op("CorrectMatch", &ShapeToBoard_Manager::CorrectMatch);
}

void ShapeToBoard_Manager::CorrectMatch(std::string id) {
    score += 1;
    sound(soundfx);
    sayOver(narration, kNames + id);
    fireworks();
    chime();
    // The landing is counted before this test, so the seventh finds 7 and gets the dance instead
    // of the praise.
    if (score == kShapes)
        danceIn(0.5);
    else
        praiseIn(0.8);
}

void Drag_ShapesToBoard::describe(engine::Describe<Drag_ShapesToBoard>& d) {
    mechanics::describeIdMatched(d).op("CorrectMatch", &Drag_ShapesToBoard::CorrectMatch);
}

void Drag_ShapesToBoard::CorrectMatch(std::string matchedId) {
    if (auto* c = mechanics::sceneController<ShapeToBoard_Manager>(engine::typeNameOf(*this).c_str()))
        c->CorrectMatch(matchedId);
}
