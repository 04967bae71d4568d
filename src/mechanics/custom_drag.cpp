/*
 * Supplies the flag-driven parts of an id-matched drag: a message at pick-up, a message for a
 * right drop, and what then happens to piece and place. The base release calls CorrectMatch before
 * OnMatched, so the controller hears of the match before this class destroys, moves or relabels
 * either object.
 */
#include "custom_drag.h"

void Surface_Generic::describe(engine::Describe<Surface_Generic>& d) {
    d.field("id", &Surface_Generic::id).field("onMatch", &Surface_Generic::onMatch);
}

void Custom_Drag::describe(engine::Describe<Custom_Drag>& d) {
    mechanics::describeIdMatched(d)
        .field("destroyMe", &Custom_Drag::destroyMe)
        .field("destroyOther", &Custom_Drag::destroyOther)
        .field("matchPosition", &Custom_Drag::matchPosition)
        .field("sendID", &Custom_Drag::sendID)
        .field("audioWhenDragged", &Custom_Drag::audioWhenDragged)
        .field("sendGameObject", &Custom_Drag::sendGameObject)
        .op("CorrectMatch", &Custom_Drag::CorrectMatch);
}

void Custom_Drag::OnDragDropStart() {
    // Lets the controller say the piece's name at every pick-up.
    if (audioWhenDragged) engine().sendMessage(mechanics::gameController(), "AudioWhenDragged", id);
    DragDropItem::OnDragDropStart();
}

void Custom_Drag::CorrectMatch(std::string matchedId) {
    engine::GameObject* controller = mechanics::gameController();
    // sendGameObject wins over sendID when both are set; with neither, the message carries no
    // argument.
    if (sendGameObject)
        engine().sendMessage(controller, "CorrectMatch", &gameObject());
    else if (sendID)
        engine().sendMessage(controller, "CorrectMatch", matchedId);
    else
        engine().sendMessage(controller, "CorrectMatch");
}

void Custom_Drag::OnMatched(Surface_Generic& place) {
    place.answerMatch();
    if (destroyOther) destroyObject(place.gameObject());
    if (destroyMe) destroyObject(gameObject());
    if (matchPosition) {
        snapOnto(place);
        // Another piece with the same id dropped here later fails the id comparison and counts as
        // a mistake.
        markOccupied(place);
        switchOff();
    }
}
