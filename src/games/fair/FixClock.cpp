/*
 * Keeps the score as number tiles return to a clock face, setting off effects for each and ending
 * with the dance in place of praise.
 */
#include "FixClock.h"

namespace {
constexpr int kNumbers = 12;

// Compares whole strings, so "07", "13" and an empty id all fail, and the std::stoi in
// AudioWhenDragged gets only text it can parse.
bool isClockNumber(const std::string& id) {
    for (int n = 1; n <= kNumbers; ++n)
        if (id == std::to_string(n)) return true;
    return false;
}
} // namespace

void FixClock_Manager::describe(engine::Describe<FixClock_Manager>& d) {
    d.field("narration", &FixClock_Manager::narration)
        .field("score", &FixClock_Manager::score)
        .op("CorrectMatch", &FixClock_Manager::CorrectMatch)
        .op("AudioWhenDragged", &FixClock_Manager::AudioWhenDragged);
}

void FixClock_Manager::CorrectMatch(std::string) {
    score += 1;
    fireworks();
    chime();
    if (score == kNumbers)
        danceIn(0.5);
    else
        praise();
}

// Only the clock's own numbers are said, eleven and twelve too.
void FixClock_Manager::AudioWhenDragged(std::string id) {
    if (isClockNumber(id)) sayOver(narration, games::numberLine(std::stoi(id)));
}
