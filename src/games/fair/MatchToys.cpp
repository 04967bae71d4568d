/*
 * Routes a dropped toy to its sound and counts it. The drag item passes its matched id to toyIn,
 * which picks a handler; each handler goes through animal, and that plays the sound and calls
 * CorrectMatch. Scoring is thus part of every handler, and calling CorrectMatch as well would
 * count a toy twice.
 */
#include "MatchToys.h"

#include "engine/value.h"

#include <algorithm>

namespace {
constexpr int kToys = 10;
} // namespace

void MatchToys_Manager::describe(engine::Describe<MatchToys_Manager>& d) {
    d.field("score", &MatchToys_Manager::score)
        .field("soundfx", &MatchToys_Manager::soundfx)
        .field("animalIds", &MatchToys_Manager::animalIds)
        .required()
        .op("Rabbit", &MatchToys_Manager::Rabbit)
        .op("Dog", &MatchToys_Manager::Dog)
        .op("Cat", &MatchToys_Manager::Cat)
        .op("Panda", &MatchToys_Manager::Panda)
        .op("Duck", &MatchToys_Manager::Duck)
        .op("CorrectMatch", &MatchToys_Manager::CorrectMatch)
        .op("EndGame", &MatchToys_Manager::EndGame);
}

void MatchToys_Manager::Rabbit() {
    animal("SoundFx/rabbit");
}
void MatchToys_Manager::Dog() {
    animal("SoundFx/dogBark");
}
void MatchToys_Manager::Cat() {
    animal("SoundFx/cat");
}
void MatchToys_Manager::Panda() {
    animal("SoundFx/giggle");
}
void MatchToys_Manager::Duck() {
    animal("SoundFx/duck");
}

void MatchToys_Manager::CorrectMatch() {
    fireworks();
    chime();
    score += 1;
    // Tested after the increment, so the tenth call, going from 9 to 10, ends the game instead of
    // praising.
    if (score == kToys)
        endGameIn(0.7);
    else
        praiseIn(0.7);
}

// Four animals have a sound of their own; every other toy giggles.
void MatchToys_Manager::toyIn(const std::string& id) {
    // The position in animalIds picks the case, and an id not found gives the list's size. With
    // four ids that is 4, the default; with only two it would be 2 and bark, so the list needs at
    // least four.
    switch (std::find(animalIds.begin(), animalIds.end(), id) - animalIds.begin()) {
    case 0:
        return Rabbit();
    case 1:
        return Cat();
    case 2:
        return Dog();
    case 3:
        return Duck();
    default:
        return Panda();
    }
}

void MatchToys_Manager::EndGame() {
    danceZozez();
}

// Each sound mixes in over the one before, so quick drops never cut an animal off.
void MatchToys_Manager::animal(const char* sound) {
    sayOver(soundfx, sound);
    CorrectMatch();
}

void Drag_MatchToys::describe(engine::Describe<Drag_MatchToys>& d) {
    mechanics::describeIdMatched(d).op("CorrectMatch", &Drag_MatchToys::CorrectMatch);
}

void Drag_MatchToys::CorrectMatch(std::string matchedId) {
    auto* c = mechanics::sceneController<MatchToys_Manager>(engine::typeNameOf(*this).c_str());
    if (c) c->toyIn(matchedId);
}
