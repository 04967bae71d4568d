/*
 * Fits igloo pieces onto their places and counts them. A matched piece looks up the scene's
 * controller, asks it whether the piece's id fits, moves itself if so, and then reports the match.
 * The controller celebrates the match and schedules the end on the fourth.
 */
#include "FixIgloo.h"

#include "engine/value.h"

#include <algorithm>

void FixIgloo_Manager::describe(engine::Describe<FixIgloo_Manager>& d) {
    d.field("score", &FixIgloo_Manager::score)
        .field("fittingIds", &FixIgloo_Manager::fittingIds)
        .required()
        .op("CorrectMatch", &FixIgloo_Manager::CorrectMatch)
        .op("EndGame", &FixIgloo_Manager::EndGame);
}

void FixIgloo_Manager::CorrectMatch() {
    score += 1;
    fireworks();
    chime();
    praise();
    if (score == 4) endGameIn(0.7);
}

bool FixIgloo_Manager::fits(const std::string& id) const {
    return std::find(fittingIds.begin(), fittingIds.end(), id) != fittingIds.end();
}

void FixIgloo_Manager::EndGame() {
    dance();
}

void Drag_IglooFix::describe(engine::Describe<Drag_IglooFix>& d) {
    mechanics::describeArglessMatch(d);
}

// Searches the piece's siblings and returns the first place with the same id, or null when there
// is no parent or no such place.
const engine::GameObject* Drag_IglooFix::placeOfItsId() const {
    const engine::GameObject* igloo = gameObject().parent();
    if (!igloo) return nullptr;
    for (const auto& child : igloo->children()) {
        const Surface_Generic* place = child->getComponent<Surface_Generic>();
        if (place && place->id == id) return child.get();
    }
    return nullptr;
}

// The igloo is laid out in the scene: a piece that fits takes its place's spot.
void Drag_IglooFix::CorrectMatch() {
    FixIgloo_Manager* igloo = mechanics::sceneController<FixIgloo_Manager>(engine::typeNameOf(*this).c_str());
    // Piece and place share a parent, so the local position can be copied as it is. A piece that
    // is not moved is still counted below.
    if (igloo && igloo->fits(id))
        if (const engine::GameObject* place = placeOfItsId())
            gameObject().localPosition = place->localPosition;
    if (igloo) igloo->CorrectMatch();
}
