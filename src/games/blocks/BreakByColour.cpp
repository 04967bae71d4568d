/*
 * Plays a round around one string, winningColour, drawn in Start() and used for the label, the
 * spoken line and the swatch. A tapped block compares its id with it before the tap counts, then
 * reports its third tap to the manager through blocks::breakStep().
 */
#include "BreakByColour.h"

namespace {
// Draw 1 to 5 -> colour; the instruction is the text of that colour.
constexpr const char* kColours[] = {"red", "black", "blue", "green", "yellow"};
} // namespace

void BreakByColor_Manager::describe(engine::Describe<BreakByColor_Manager>& d) {
    d.field("soundfx", &BreakByColor_Manager::soundfx)
        .field("narration", &BreakByColor_Manager::narration)
        .field("score", &BreakByColor_Manager::score)
        .field("winningColour", &BreakByColor_Manager::winningColour)
        .field("gameMessage", &BreakByColor_Manager::gameMessage)
        .field("swatch", &BreakByColor_Manager::swatch)
        .op("HitSound", &BreakByColor_Manager::HitSound)
        .op("ScoredAPoint", &BreakByColor_Manager::ScoredAPoint)
        .op("PlayGameMessage", &BreakByColor_Manager::PlayGameMessage);
}

void BreakByColor_Manager::Start() {
    // The draw is 1 to 5 and the index 0 to 4, so 3 gives "blue". A colour added to kColours needs
    // the 6 raised too.
    winningColour = kColours[engine().random().range(1, 6) - 1];
    gameMessage.with(
        [&](engine::Label& l) { l.setText(engine().text("Text/BreakByColour/" + winningColour)); },
        "gameMessage");
    games::showColour(swatch, winningColour);
    PlayGameMessage();
}

void BreakByColor_Manager::PlayGameMessage() {
    // The colour name ends the key, as in "14_black", so each entry in kColours needs a spoken
    // line as well as a text.
    say(narration, "Lines/UserMessages/14_" + winningColour);
}

void BreakByColor_Manager::HitSound() {
    sound(soundfx);
}

// A block of the drawn colour has broken: chime, and praise it, or dance at the third.
void BreakByColor_Manager::ScoredAPoint(std::string id) {
    // Blocks filter by colour before they break, but this is also an operation callable by name
    // with any id.
    if (id != winningColour) return;
    score += 1;
    chime();
    // An exact match, so a fourth matching block would be praised and not start a second dance.
    if (score == 3)
        dance();
    else
        praiseIn(0.5);
}

void BlockTapColor::describe(engine::Describe<BlockTapColor>& d) {
    d.field("tapCounter", &BlockTapColor::tapCounter)
        .field("thisTexture", &BlockTapColor::thisTexture)
        .field("managerRef", &BlockTapColor::managerRef)
        .field("id", &BlockTapColor::id)
        .field("particles", &BlockTapColor::particles)
        .op("BlockTappedButton", &BlockTapColor::BlockTappedButton);
}

void BlockTapColor::Start() {
    // Replaces whatever the fields held before; id is not set here and must be spelled as in
    // kColours.
    thisTexture = gameObject().getComponent<engine::Picture>();
    managerRef = sceneController<BreakByColor_Manager>();
}

// A block of another colour is a wrong answer and stays whole.
void BlockTapColor::BlockTappedButton() {
    BreakByColor_Manager* m = managerRef.get();
    // A wrong tap returns before tapCounter moves, so it adds no crack. With no manager the colour
    // is not checked and the tap counts.
    if (m && id != m->winningColour) {
        tryAgain();
        return;
    }
    // Kept last, because the third tap destroys this block's object.
    blocks::breakStep(*this);
}
