#pragma once
// A scripted player for the block games of the play cycle. It finishes a scene
// the way a child would: it reads what the screen shows (the instruction text,
// the pieces and their pictures, through the driver's find and get) and plays
// only through real taps. It stops after the move that reaches the target; the
// caller waits for the dance, the completion and the next scene.
//
//   game_test::startIn(h, "Torches", 3);   // app controller, then the scene
//   ASSERT_TRUE(blocks_player::playScene(h, "Torches"));
#include "games/shared/driver_steps.h"

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace blocks_player {

using namespace game_test;

// The colour word the instruction shouts ("Tap the RED Blocks..." -> "red"), or "".
inline std::string shoutedColour(const std::string& s) {
    std::istringstream in(s);
    for (std::string w; in >> w;) {
        bool upper = w.size() > 1;
        for (char c : w)
            upper = upper && std::isupper(static_cast<unsigned char>(c));
        if (!upper || w == "TAP") continue;
        for (char& c : w)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return w;
    }
    return "";
}

inline bool tapEach(Harness& h, const std::vector<std::string>& paths, size_t count, int tapsEach) {
    if (paths.size() < count) {
        ADD_FAILURE() << "the scene shows " << paths.size() << " pieces, the target is " << count;
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        for (int k = 0; k < tapsEach; ++k)
            if (!tap(h, paths[i])) return false;
    return true;
}

inline bool playBreakBlocks(Harness& h) {
    return tapEach(h, values(h, "find BlockTapped"), 5, 3);
}

// The colour whose instruction the message shows; the shouted word where the assets carry
// no instructions.
inline std::string colourAsked(Harness& h, const std::string& message) {
    const std::string c = nameOfText(h, "Text/BreakByColour/", message);
    return c.empty() ? shoutedColour(message) : c;
}

inline bool playBreakByColour(Harness& h) {
    const std::string colour = colourAsked(h, text(h, "UI Root/GameMessage", "Label.text"));
    if (colour.empty()) return false;
    return tapEach(h, values(h, "find BlockTapColor id=" + colour), 3, 3);
}

inline bool playCounting(Harness& h, const std::string& pieceType, const std::string& message) {
    const int n = numberIn(text(h, message, "Label.text"));
    if (n <= 0) return false;
    return tapEach(h, values(h, "find " + pieceType), size_t(n), 1);
}

// Pairs by their picture, as a child matches them by eye.
inline bool playMatchBlocks(Harness& h) {
    std::map<std::string, std::vector<std::string>> byPicture;
    for (auto& p : values(h, "find MatchBlock_Block"))
        byPicture[text(h, p, "Picture.picture")].push_back(p);
    int pairs = 0;
    for (auto& [picture, blocks] : byPicture)
        for (size_t i = 0; i + 1 < blocks.size() && pairs < 8; i += 2, ++pairs)
            if (!tap(h, blocks[i]) || !tap(h, blocks[i + 1])) return false;
    if (pairs < 8) ADD_FAILURE() << "only " << pairs << " pairs on the board";
    return pairs == 8;
}

} // namespace blocks_player

#include "player_feeding.h"
#include "player_placing.h"

namespace blocks_player {

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playScene(Harness& h, const std::string& scene) {
    if (!game_test::onScene(h, scene)) return false;
    if (scene == "BreakBlocks") return playBreakBlocks(h);
    if (scene == "BreakByColour") return playBreakByColour(h);
    if (scene == "Torches") return playCounting(h, "Torch_On", "UI Root/GameMessage");
    if (scene == "SheepShear") return playCounting(h, "SheepTapped", "UI Root/GameMessage");
    if (scene == "MatchBlocks") return playMatchBlocks(h);
    if (scene == "FeedVirur") return playFeedVirur(h);
    if (scene == "DogFood") return playDogFood(h);
    if (scene == "FeedChickens") return playFeedChickens(h);
    if (isPlacingScene(scene)) return playPlacingScene(h, scene);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace blocks_player
