/*
 * Builds a cage at random, counts the keys matched to its padlocks and frees the man at the sixth.
 * Drag_Keys passes the matched id to the manager's CorrectMatch, which praises until the count is
 * full and then leaves the ending to CageUnlocked.
 */
#include "Padlock.h"

#include "engine/value.h"

namespace {
// Either cage needs at least this many padlocks, or the score never gets here and the cage stays.
constexpr int kPadlocks = 6;
constexpr const char* kNames = "Lines/Misc/"; // + the key's colour
} // namespace

void PadlockEscape_Manager::describe(engine::Describe<PadlockEscape_Manager>& d) {
    d.field("uiroot", &PadlockEscape_Manager::uiroot)
        .field("score", &PadlockEscape_Manager::score)
        .field("man", &PadlockEscape_Manager::man)
        .field("particles", &PadlockEscape_Manager::particles)
        .field("soundfx", &PadlockEscape_Manager::soundfx)
        .field("narration", &PadlockEscape_Manager::narration)
        .op("CorrectMatch", &PadlockEscape_Manager::CorrectMatch)
        .op("CageUnlocked", &PadlockEscape_Manager::CageUnlocked);
}

// One cage of the two, with its padlocks and keys.
void PadlockEscape_Manager::Start() {
    // The upper bound is exclusive: 1 or 2, giving Cage_1 or Cage_2.
    const int n = engine().random().range(1, 3);
    uiroot.with(
        [&](engine::GameObject& root) {
            engine().instantiate("Games/Padlock/Cage_" + std::to_string(n), &root);
        },
        "uiroot");
}

void PadlockEscape_Manager::CorrectMatch(std::string id) {
    // The id doubles as the clip's name, so "red" plays Lines/Misc/red.
    sayOver(narration, std::string(kNames) + id);
    score += 1;
    fireworks();
    chime();
    if (score != kPadlocks) {
        praiseIn(1);
        return;
    }
    particles.with([](engine::GameObject& p) { p.setActive(true); }, "particles");
    sound(soundfx);
    invoke("CageUnlocked", 0.7);
}

void PadlockEscape_Manager::CageUnlocked() {
    particles.with([](engine::GameObject& p) { p.setActive(true); }, "particles");
    sound(soundfx);
    // Start keeps no reference to the cage it made, so it is looked up by tag; if none is found,
    // the error is logged and the happy picture and dance still follow.
    if (engine::GameObject* cage = engine().findWithTag("cage"))
        engine().destroy(cage);
    else
        engine().error(typeName() + ": no object tagged \"cage\"");
    man.with([](engine::Picture& p) { p.setPicture("Games/Padlock/magician_happy"); }, "man");
    danceIn(0.5);
}

void Drag_Keys::describe(engine::Describe<Drag_Keys>& d) {
    mechanics::describeIdMatched(d).op("CorrectMatch", &Drag_Keys::CorrectMatch);
}

void Drag_Keys::CorrectMatch(std::string matchedId) {
    if (auto* c = mechanics::sceneController<PadlockEscape_Manager>(engine::typeNameOf(*this).c_str()))
        c->CorrectMatch(matchedId);
}
