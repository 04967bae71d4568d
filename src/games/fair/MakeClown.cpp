/*
 * Counts face parts as they are dropped and names those listed in kShapes. The drop that brings
 * the score to kParts swaps the loose parts for one finished picture and starts the closing sounds
 * and spin; the drops before it ask for praise.
 */
#include "MakeClown.h"

namespace {
constexpr int kParts = 8;

// The parts that are shapes, and the line that names each.
struct Shape {
    const char* id;
    const char* line;
};
constexpr Shape kShapes[] = {
    {"triangle", "Lines/Misc/triangle"},   {"circle", "Lines/Misc/circle"}, {"oval", "Lines/Misc/oval"},
    {"rectangle", "Lines/Misc/rectangle"}, {"square", "Lines/Misc/square"}, {"heart", "Lines/Misc/heart"},
};
} // namespace

void MakeClown_Manager::describe(engine::Describe<MakeClown_Manager>& d) {
    d.field("score", &MakeClown_Manager::score)
        .field("soundfx", &MakeClown_Manager::soundfx)
        .field("shapeAudio", &MakeClown_Manager::shapeAudio)
        .field("clown", &MakeClown_Manager::clown)
        .field("clownTween", &MakeClown_Manager::clownTween)
        .field("faceParts", &MakeClown_Manager::faceParts)
        .op("CorrectMatch", &MakeClown_Manager::CorrectMatch)
        .op("PlayLaugh", &MakeClown_Manager::PlayLaugh);
}

// The finished clown is its own reward: the last part gets no praise line.
void MakeClown_Manager::CorrectMatch(std::string id) {
    score += 1;
    fireworks();
    chime();
    // An id not in the list, such as "nose", matches nothing: the part still counts but is not
    // named.
    for (const Shape& s : kShapes)
        if (id == s.id) sayOver(shapeAudio, s.line);
    if (score == kParts) {
        for (auto& part : faceParts)
            part.with([](engine::GameObject& o) { o.setActive(false); }, "faceParts");
        clown.with([](engine::Picture& p) { p.setPicture("Games/MakeClown/clown_complete"); }, "clown");
        clownTween.with([](engine::TweenRotation& t) { t.playForward(); }, "clownTween");
        // The music is given by path while PlayLaugh uses the source's own clip, so both go
        // through soundfx, the laugh 0.25 s later.
        sayOver(soundfx, "SoundFx/circus");
        invoke("PlayLaugh", 0.25);
        danceIn(1);
    } else {
        praiseIn(1);
    }
}

void MakeClown_Manager::PlayLaugh() {
    sound(soundfx);
}
