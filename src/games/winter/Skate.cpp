/*
 * Judges skates two taps at a time. Each button handler calls take, which stores the colour in the
 * slot of its side, remembers the touch, lights the skate's cell and hands over to CheckIfMatch.
 * The second tap compares the slots: a match destroys the objects tagged with the colour and
 * scores, and either outcome goes through RemoveGridHighlight, which readies the slots and the tap
 * count for the next attempt.
 */
#include "Skate.h"

void Skate_Manager::describe(engine::Describe<Skate_Manager>& d) {
    d.field("highlight", &Skate_Manager::highlight)
        .required()
        .field("cells", &Skate_Manager::cells)
        .required()
        .field("highlightTexture", &Skate_Manager::highlightTexture)
        .field("slot1", &Skate_Manager::slot1)
        .field("slot2", &Skate_Manager::slot2)
        .field("itemsSelected", &Skate_Manager::itemsSelected)
        .field("fingerPos_L", &Skate_Manager::fingerPos_L)
        .field("fingerPos_R", &Skate_Manager::fingerPos_R)
        .field("soundfx", &Skate_Manager::soundfx)
        .field("score", &Skate_Manager::score)
        .op("L_Orange", &Skate_Manager::L_Orange)
        .op("R_Orange", &Skate_Manager::R_Orange)
        .op("L_Red", &Skate_Manager::L_Red)
        .op("R_Red", &Skate_Manager::R_Red)
        .op("L_Green", &Skate_Manager::L_Green)
        .op("R_Green", &Skate_Manager::R_Green)
        .op("L_Violet", &Skate_Manager::L_Violet)
        .op("R_Violet", &Skate_Manager::R_Violet)
        .op("L_Blue", &Skate_Manager::L_Blue)
        .op("R_Blue", &Skate_Manager::R_Blue)
        .op("L_Pink", &Skate_Manager::L_Pink)
        .op("R_Pink", &Skate_Manager::R_Pink)
        .op("L_Yellow", &Skate_Manager::L_Yellow)
        .op("R_Yellow", &Skate_Manager::R_Yellow)
        .op("L_Brown", &Skate_Manager::L_Brown)
        .op("R_Brown", &Skate_Manager::R_Brown)
        .op("CheckIfMatch", &Skate_Manager::CheckIfMatch)
        .op("RemoveGridHighlight", &Skate_Manager::RemoveGridHighlight)
        .op("EndGame", &Skate_Manager::EndGame);
}

void Skate_Manager::Start() {
    // The slots are registered fields and may arrive filled, and FillSlot would then refuse the
    // first colour tapped.
    slot1.clear();
    slot2.clear();
}

void Skate_Manager::take(const char* color, bool left, size_t skate) {
    FillSlot(color, left);
    (left ? fingerPos_L : fingerPos_R) = touchPoint();
    // The sign is tested before the cast, as a negative cell would turn into a huge index. With
    // cells[5] = 9 the right green skate lights highlight cell 9; a skate without a cell is
    // reported, yet its tap still counts.
    if (skate < cells.size() && cells[skate] >= 0)
        showInCell(static_cast<size_t>(cells[skate]), highlightTexture);
    else
        engine().error(typeName() + ": no cell for skate " + std::to_string(skate) + " (the scene gives " +
                       std::to_string(cells.size()) + ")");
    // This comes last because the second tap clears the slots and the highlights that the steps
    // above have just set.
    CheckIfMatch();
}

void Skate_Manager::FillSlot(const std::string& color, bool left) {
    std::string& slot = left ? slot1 : slot2;
    if (slot.empty()) slot = color;
}

// Every tap sounds; the second tap of an attempt decides it.
void Skate_Manager::CheckIfMatch() {
    sound(soundfx);
    itemsSelected += 1;
    if (itemsSelected != 2) return;
    // Two taps on the same side cannot match: left red then left blue leaves slot1 at "red" and
    // slot2 empty, so the attempt ends in a try-again.
    if (slot1 == slot2) {
        fireworksAt(fingerPos_L);
        fireworksAt(fingerPos_R);
        chime();
        // The colour doubles as the scene tag. The search has to come before RemoveGridHighlight,
        // which empties slot1.
        for (engine::GameObject* o : engine().findAllWithTag(slot1))
            engine().destroy(o);
        RemoveGridHighlight();
        score += 1;
        praise();
        if (score == 8) endGameIn(0.7);
    } else {
        RemoveGridHighlight();
        tryAgain();
    }
}

void Skate_Manager::RemoveGridHighlight() {
    itemsSelected = 0;
    slot1.clear();
    slot2.clear();
    // The whole board is cleared, not just the two lit cells, so there is no need to remember
    // which ones the attempt used.
    for (size_t cell = 0; cell < highlight.size(); ++cell)
        showInCell(cell, "");
}

void Skate_Manager::EndGame() {
    dance();
}

// A cell with no picture shows nothing at all (an empty picture would draw as a plain tile).
void Skate_Manager::showInCell(size_t cell, const std::string& picture) {
    if (cell >= highlight.size()) {
        engine().error(typeName() + ": no highlight cell " + std::to_string(cell) + " (the scene gives " +
                       std::to_string(highlight.size()) + ")");
        return;
    }
    highlight[cell].with(
        [&](engine::Picture& p) {
            if (picture.empty()) {
                p.picture.clear();
                p.setEnabled(false);
            } else {
                p.setPicture(picture);
                // A cleared cell was switched off, so setting the picture alone would not bring it
                // back.
                p.setEnabled(true);
            }
        },
        "highlight");
}
