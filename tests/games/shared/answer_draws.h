#pragma once
// What a number-answer game draws as it starts with a seed, drawn in the same
// order from a fresh source: the number from lo to hi, one number per answer
// label from what is left of 1 to 10 (label 0 shows the number), and, where the
// buttons are shuffled, the place of each.
#include "engine/random.h"
#include "game_fixture.h"
#include "mechanics/shuffle.h"

#include <functional>
#include <map>
#include <set>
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

// The first seed from 1 on whose game draws `n` (from lo to hi), or -1.
inline int seedDrawing(int lo, int hi, int n, bool shuffled = true) {
    for (int seed = 1; seed < 500; ++seed)
        if (answerDraws(seed, lo, hi, shuffled).winning == n) return seed;
    return -1;
}

// The row of answer buttons of games started under many seeds, each held to its
// draws: button i shows the number drawn for it (as `shows` writes it) and stands
// where button from[i] stood in the scene, and nothing else is drawn. Over all
// the seeds, every number from lo to hi comes up and each button lands on every place.
class AnswerRowCheck {
  public:
    using Shows = std::function<std::string(int)>;
    AnswerRowCheck(
        int lo, int hi, Shows shows = [](int n) { return std::to_string(n); })
        : lo_(lo), hi_(hi), shows_(std::move(shows)) {}

    AnswerDraws draws(int seed) const { return answerDraws(seed, lo_, hi_); }

    void check(Game& g, AnswerDraws d) {
        drawn_.insert(d.winning);
        std::vector<engine::Vec3> places(4);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(text(g.h, std::string(kAnswerButtons[i]) + "/Label", "Label.text"),
                      shows_(d.numbers[i]))
                << "label " << i;
            places[d.from[i]] = standsAt(g, kAnswerButtons[i]);
            placesOfButton_[i].insert(d.from[i]);
        }
        if (scenePlaces_.empty()) scenePlaces_ = places;
        for (size_t p = 0; p < 4; ++p)
            EXPECT_EQ(places[p], scenePlaces_[p]) << "place " << p;
        EXPECT_EQ(g.h.engine->random().next(), d.after.next()) << "nothing else was drawn";
    }

    void expectEverythingCameUp() const {
        EXPECT_EQ(drawn_.size(), size_t(hi_ - lo_ + 1))
            << "every number from " << lo_ << " to " << hi_ << " comes up";
        for (size_t i = 0; i < 4; ++i) {
            auto at = placesOfButton_.find(i);
            EXPECT_EQ(at == placesOfButton_.end() ? 0 : at->second.size(), 4u)
                << "button " << i << " lands on every place";
        }
    }
    // Where the scene stands the buttons, as the first game read them.
    const std::vector<engine::Vec3>& scenePlaces() const { return scenePlaces_; }

  private:
    int lo_, hi_;
    Shows shows_;
    std::set<int> drawn_;
    std::map<size_t, std::set<size_t>> placesOfButton_;
    std::vector<engine::Vec3> scenePlaces_;
};

} // namespace game_test
