#pragma once
// A scene that shows where a window's picture lies: a green backdrop the size of the game's own
// and red markers in three corners of the 4:3 middle (1440x1080), the fourth corner, at
// (-680, 500), left for a button of the test's own.
#include <cstdint>
#include <cstdlib>
#include <string>

namespace testing_support {

inline std::string squareSvg(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)") +
           R"(<rect x="0" y="0" width="100" height="100" fill=")" + fill + R"("/></svg>)";
}

// The scene's text (pictures "Test/green" and "Test/red"), its last objects `more`, comma-separated.
inline std::string fitScene(const std::string& more) {
    return R"({"objects": [
  {"name": "Backdrop", "components": [{"type": "Picture", "picture": "Test/green", "size": [2400, 1080],
                                       "depth": -100}]},
  {"name": "TopRight", "position": [680, 500, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [60, 60]}]},
  {"name": "BottomLeft", "position": [-680, -500, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [60, 60]}]},
  {"name": "BottomRight", "position": [680, -500, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [60, 60]}]},
)" + more + R"(
]})";
}

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kYellow = 0xffff00;

// Whether a pixel is the colour wanted, give or take a rounding of its channels.
inline bool near(uint32_t got, uint32_t want) {
    for (int sh : {16, 8, 0})
        if (std::abs(int((got >> sh) & 0xff) - int((want >> sh) & 0xff)) > 8) return false;
    return true;
}

} // namespace testing_support
