#pragma once
// What a frame shows and where the screen must be drawn again. Each item is given a number for
// what it shows; one whose number has stayed the same for a few frames keeps the box it was last
// drawn in, so an unchanged frame needs no drawing and a changed one only the rectangles where
// something changed.
#include "engine/ui/draw_list.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

// What of the screen must be drawn again: nothing, everything, or some rectangles.
struct FramePlan {
    enum Kind { Nothing, Everything, Parts } kind = Nothing;
    std::vector<SDL_Rect> rects;
};

class FramePlanner {
  public:
    struct Item {
        DrawItem what;
        uint64_t look; // what it shows, as a number
        SDL_FRect box; // the screen pixels it covers
    };
    // Gathers what a frame of w x h pixels shows; two frames with the same number look the same.
    uint64_t collect(const Engine& e, int w, int h);
    std::vector<Item>& items() { return items_; }
    // What must be drawn again since the last paint. `measure` is the box an item's drawing
    // covers, with nothing drawn; parts only where `partsKept` (the last frame's pixels stay).
    using Measure = std::function<SDL_FRect(Item&)>;
    FramePlan plan(int w, int h, bool everything, bool partsKept, const Measure& measure);
    // A whole paint of w x h pixels begins; an item of it was drawn within its box.
    void paintingWhole(int w, int h);
    void drawnWhole(const Item& it);
    // Pictures came back from being rasterised: the next frame is drawn whole.
    void mustPaintAll() { arrived_ = true; }
    // The lowest item was drawn; whether it covered the whole screen, opaque.
    void noteBackdrop(const Item& it, bool coversScreen);
    // Whether the lowest item is a backdrop that covers the whole screen.
    bool behindBackdrop() const;

    // A box's whole pixels on a w x h screen.
    static SDL_Rect onScreen(const SDL_FRect& r, int w, int h);
    // Whether two rectangles overlap, or come within `gap` pixels of each other.
    static bool meets(const SDL_Rect& a, const SDL_Rect& b, int gap = 0);

  private:
    static uint64_t lookOf(const DrawItem& d);
    struct Shown { // an item as the screen shows it
        uint64_t look;
        SDL_FRect box;
        int quiet; // frames it has looked the same
    };
    std::vector<DrawItem> list_;
    std::vector<Item> items_;
    std::unordered_map<const Component*, Shown> shown_, shownNext_;
    int shownW_ = 0, shownH_ = 0;
    uint64_t sincePaintAll_ = 0;
    bool arrived_ = false;
    const Component* backdrop_ = nullptr;
};

} // namespace engine
