#include "Ordering.h"

namespace clinic {

// The grid lays the pieces out once it is on.
void OrderingGame::Start() {
    myGrid.with([](engine::Grid& g) { g.setEnabled(true); }, "myGrid");
}

// Runs in the piece's release, before the grid lays the row out again: the
// piece just dropped is judged where it was let go. The first right row is the
// answer: a later one praises no more and asks for no second completion.
void OrderingGame::CheckPositions() {
    sound(soundfx);
    if (answered_ || !inOrder()) return;
    answered_ = true;
    praise();
    endGameIn(0.5);
}

void OrderingGame::EndGame() {
    complete();
}

// Strictly, in list order: two pieces at the same x are not yet in order.
bool OrderingGame::inOrder() {
    if (beaker.size() < size_t(rules_.pieces)) {
        engine().error(typeName() + ": beaker lists " + std::to_string(beaker.size()) +
                       " pieces, the game needs " + std::to_string(rules_.pieces));
        return false;
    }
    std::vector<float> x;
    for (int k = 0; k < rules_.pieces; ++k) {
        engine::GameObject* piece = beaker[size_t(k)].get();
        if (!piece) {
            engine().error(typeName() + ": piece " + std::to_string(k) + " is not there");
            return false;
        }
        x.push_back(piece->worldPosition().x);
    }
    for (size_t k = 0; k + 1 < x.size(); ++k)
        if (rules_.xFalls ? !(x[k] > x[k + 1]) : !(x[k] < x[k + 1])) return false;
    return true;
}

} // namespace clinic

void Drag_Tounges::describe(engine::Describe<Drag_Tounges>& d) {
    d.base<engine::DragDropItem>().field("toungeRef", &Drag_Tounges::toungeRef);
}

void Drag_Tounges::callController() {
    toungeRef.with([](Tounges_Manager& m) { m.CheckPositions(); }, "toungeRef");
}

void DragBeaker_Biggest::describe(engine::Describe<DragBeaker_Biggest>& d) {
    d.base<engine::DragDropItem>().field("mostFullRef", &DragBeaker_Biggest::mostFullRef);
}

void DragBeaker_Biggest::callController() {
    mostFullRef.with([](MostFull_manager& m) { m.CheckPositions(); }, "mostFullRef");
}

void DragBeaker_Small::describe(engine::Describe<DragBeaker_Small>& d) {
    d.base<engine::DragDropItem>().field("leastFullRef", &DragBeaker_Small::leastFullRef);
}

void DragBeaker_Small::callController() {
    leastFullRef.with([](LeastFull_Manager& m) { m.CheckPositions(); }, "leastFullRef");
}
