#pragma once
// What a number-answer game draws as it starts with a seed, drawn in the same
// order from a fresh source: the number from lo to hi, one number per answer
// label from what is left of 1 to 10 (label 0 shows the number), and, where the
// buttons are shuffled, the place of each.
#include "engine/random.h"
#include "mechanics/shuffle.h"

#include <string>
#include <vector>

namespace game_test {

struct AnswerDraws {
    int winning = 0;
    std::vector<int> numbers; // label k's number
    std::vector<size_t> from; // button k lands on the place where button from[k] stood
    engine::Random after;     // the source once they are drawn
};

inline AnswerDraws answerDraws(int seed, int lo, int hi, bool shuffled = true) {
    AnswerDraws d;
    d.after.reseed(uint64_t(seed));
    engine::Random& m = d.after;
    d.winning = m.range(lo, hi + 1);
    std::vector<int> left = mechanics::numberCandidates(10);
    mechanics::removeNumber(left, d.winning);
    for (int i = 0; i < 4; ++i) {
        const int r = m.range(0, int(left.size()));
        d.numbers.push_back(i == 0 ? d.winning : left[size_t(r)]);
        left.erase(left.begin() + r);
    }
    std::vector<size_t> places = {0, 1, 2, 3};
    for (int i = 0; shuffled && i < 4; ++i) {
        const int r = m.range(0, int(places.size()));
        d.from.push_back(places[size_t(r)]);
        places.erase(places.begin() + r);
    }
    return d;
}

} // namespace game_test
