#pragma once
// Shuffling a set of objects over their own places, and filling numbered answer
// buttons. Both draw from the engine's one random source in a fixed order, so a
// seed always gives the same layout.
#include "engine/engine.h"
#include "engine/ui/widget.h"

#include <functional>
#include <string>
#include <vector>

namespace mechanics {

inline engine::GameObject* objectOf(const engine::Ref<engine::GameObject>& r) {
    return r.get();
}
template <class C> engine::GameObject* objectOf(const engine::Ref<C>& r) {
    C* c = r.get();
    return c ? &c->gameObject() : nullptr;
}

// Moves objects[0..n) onto a random arrangement of their own world positions:
// exactly n draws, the i-th from 0 to (places left) - 1. Grows newObjectPosition to n.
void shufflePositions(const std::vector<engine::GameObject*>& objects, size_t n,
                      std::vector<engine::Vec3>& positionsList, std::vector<engine::Vec3>& newObjectPosition);

template <class R>
void RandomizeObjectPositions(const std::vector<R>& objects, size_t n,
                              std::vector<engine::Vec3>& positionsList,
                              std::vector<engine::Vec3>& newObjectPosition) {
    std::vector<engine::GameObject*> raw;
    for (auto& r : objects)
        raw.push_back(objectOf(r));
    shufflePositions(raw, n, positionsList, newObjectPosition);
}

inline std::string decimal(int n) {
    return std::to_string(n);
}

// The candidate numbers 1..m, ascending.
std::vector<int> numberCandidates(int m);
// Removes the first entry equal to n, if any.
void removeNumber(std::vector<int>& list, int n);

// An answer label shows text(number); beside it, every object of its box (the
// label's siblings) that shows numbers as pictures gets "ShowNumber" too, so a
// child who cannot read sees the number as dots or a clock.
void setAnswer(const engine::Ref<engine::Label>& label, int number,
               const std::function<std::string(int)>& text = decimal);

// Labels 0..b-1 each get a number drawn (and removed) from candidates: one draw each, in label order.
void drawAnswerLabels(std::vector<int>& candidates, const std::vector<engine::Ref<engine::Label>>& labels,
                      size_t b, const std::function<std::string(int)>& text = decimal);

// The numbered answer buttons: candidates = 1..m without the winning number, b labels
// drawn from them, then label 0 shows the winning number. The caller draws the
// winning number and runs the position shuffle after.
void fillNumberedAnswers(std::vector<int>& candidates, int m, int winningNumber,
                         const std::vector<engine::Ref<engine::Label>>& labels, size_t b,
                         const std::function<std::string(int)>& text = decimal);

} // namespace mechanics

// A picture that shows a number: "ShowNumber" sets the picture `prefix` + the number.
class NumberPicture : public engine::Component {
  public:
    static void describe(engine::Describe<NumberPicture>& d);

    std::string prefix;

    void ShowNumber(int n);
};

// Shuffles a scene-given list of objects over their places when it starts.
class Custom_RandomOrder : public engine::Component {
  public:
    static void describe(engine::Describe<Custom_RandomOrder>& d);

    std::vector<engine::Ref<engine::GameObject>> objectsToMove;
    std::vector<engine::Vec3> positionsList;
    std::vector<engine::Vec3> newObjectPosition;
    bool randomizeNow = false;

    void Start() override;
    void RandomizeStart();
};
