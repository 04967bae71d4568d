/*
 * Deals objects over the places they already occupy, and distinct numbers over answer labels. Both
 * draw an index from the engine's random source and erase what was drawn, so nothing is dealt
 * twice, and the order of draws decides the layout for a given seed. For answers,
 * fillNumberedAnswers builds the candidates, drawAnswerLabels deals from them, and label 0 is then
 * overwritten with the winning number. setAnswer also passes each number to components beside the
 * label, such as NumberPicture, through the "ShowNumber" operation.
 */
#include "shuffle.h"

#include "engine/ui/widget.h"

#include <algorithm>

namespace mechanics {

void shufflePositions(const std::vector<engine::GameObject*>& objects, size_t n,
                      std::vector<engine::Vec3>& positionsList,
                      std::vector<engine::Vec3>& newObjectPosition) {
    engine::Engine& e = engine::Engine::current();
    // The size test comes first because the search over n entries would run past the end of a
    // shorter list.
    if (objects.size() < n ||
        std::find(objects.begin(), objects.begin() + long(n), nullptr) != objects.begin() + long(n)) {
        e.error("position shuffle: " + std::to_string(n) +
                " objects needed, some are missing; nothing moved");
        return;
    }
    positionsList.clear();
    for (size_t k = 0; k < n; ++k)
        positionsList.push_back(objects[k]->worldPosition());
    if (newObjectPosition.size() < n) newObjectPosition.resize(n);
    // Three places A, B, C with draws 1, 1, 0 give B, C, A: once B is gone the list is A, C, so
    // index 1 is C.
    for (size_t i = 0; i < n; ++i) {
        const int r = e.random().range(0, int(positionsList.size()));
        const engine::Vec3 p = positionsList[size_t(r)];
        newObjectPosition[i] = p;
        // The first equal place goes: two objects on one place stay two places.
        auto it = std::find_if(positionsList.begin(), positionsList.end(),
                               [&](const engine::Vec3& q) { return q.x == p.x && q.y == p.y && q.z == p.z; });
        positionsList.erase(it);
    }
    // Moving starts only after every place was read, since moving a parent could shift a listed
    // child's world position.
    for (size_t i = 0; i < n; ++i)
        objects[i]->setWorldPosition(newObjectPosition[i]);
}

std::vector<int> numberCandidates(int m) {
    std::vector<int> list;
    for (int k = 1; k <= m; ++k)
        list.push_back(k);
    return list;
}

void removeNumber(std::vector<int>& list, int n) {
    if (auto it = std::find(list.begin(), list.end(), n); it != list.end()) list.erase(it);
}

void setAnswer(const engine::Ref<engine::Label>& label, int number,
               const std::function<std::string(int)>& text) {
    label.with(
        [&](engine::Label& l) {
            l.setText(text(number));
            engine::GameObject* box = l.gameObject().parent();
            if (!box) return;
            for (auto& o : box->children())
                for (auto& c : o->components())
                    if (c->type().op("ShowNumber")) {
                        engine::Engine::current().sendMessage(o.get(), "ShowNumber", number);
                        // One message per object, even when several of its components list the
                        // operation.
                        break;
                    }
        },
        "answer label");
}

void drawAnswerLabels(std::vector<int>& candidates, const std::vector<engine::Ref<engine::Label>>& labels,
                      size_t b, const std::function<std::string(int)>& text) {
    engine::Engine& e = engine::Engine::current();
    for (size_t i = 0; i < b; ++i) {
        if (candidates.empty()) {
            e.error("answer labels: no candidate numbers left for label " + std::to_string(i));
            return;
        }
        const int r = e.random().range(0, int(candidates.size()));
        const int number = candidates[size_t(r)];
        // Removed before the label is looked up, so a missing label still uses up its draw and
        // later labels keep their numbers for a seed.
        candidates.erase(candidates.begin() + r);
        if (i < labels.size())
            setAnswer(labels[i], number, text);
        else
            e.error("answer labels: no label " + std::to_string(i));
    }
}

void fillNumberedAnswers(std::vector<int>& candidates, int m, int winningNumber,
                         const std::vector<engine::Ref<engine::Label>>& labels, size_t b,
                         const std::function<std::string(int)>& text) {
    candidates = numberCandidates(m);
    removeNumber(candidates, winningNumber);
    // Label 0 takes part in the draw although its number is replaced below. With m = 5, winning
    // number 3 and b = 3, three of 1, 2, 4, 5 are drawn and one stays in candidates.
    drawAnswerLabels(candidates, labels, b, text);
    if (labels.empty())
        engine::Engine::current().error("answer labels: no label 0 for the winning number");
    else
        setAnswer(labels[0], winningNumber, text);
}

} // namespace mechanics

void NumberPicture::describe(engine::Describe<NumberPicture>& d) {
    // setAnswer finds the component by this operation name, so the two must stay the same.
    d.field("prefix", &NumberPicture::prefix).op("ShowNumber", &NumberPicture::ShowNumber);
}

void NumberPicture::ShowNumber(int n) {
    // Prefix "dots" and 4 ask for the picture "dots4".
    if (auto* p = gameObject().getComponent<engine::Picture>())
        p->setPicture(prefix + std::to_string(n));
    else
        engine().error("NumberPicture: no picture on '" + gameObject().path() + "'");
}

void Custom_RandomOrder::describe(engine::Describe<Custom_RandomOrder>& d) {
    d.field("objectsToMove", &Custom_RandomOrder::objectsToMove)
        .field("positionsList", &Custom_RandomOrder::positionsList)
        .field("newObjectPosition", &Custom_RandomOrder::newObjectPosition)
        .field("randomizeNow", &Custom_RandomOrder::randomizeNow)
        .op("RandomizeStart", &Custom_RandomOrder::RandomizeStart);
}

void Custom_RandomOrder::Start() {
    if (randomizeNow) RandomizeStart();
}

void Custom_RandomOrder::RandomizeStart() {
    // The whole list counts, so one empty reference in it leaves every object in place.
    mechanics::RandomizeObjectPositions(objectsToMove, objectsToMove.size(), positionsList,
                                        newObjectPosition);
}
