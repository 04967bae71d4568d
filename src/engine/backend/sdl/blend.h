#pragma once
// Pixel loops that draw pictures straight into a 32-bit software surface. SDL's software
// renderer blends a scaled, tinted or turned texture through a fresh copy on every call;
// these draw into the screen in one pass. Unscaled and scaled, the pixels are SDL's own;
// turned, each pixel mixes the four texels about its centre, so edges stay smooth.
#include "engine/types.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

// A colour channel, 0..1, as the byte SDL is given.
inline Uint8 colourByte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Where a picture lands on screen: its rectangle, turned clockwise by `angle` degrees about the
// rectangle's centre (as SDL turns), mirrored by `flip`.
struct Placement {
    SDL_FRect rect;
    float angle;
    SDL_RendererFlip flip;
};

// A texture's pixels, 32-bit, alpha in the top byte when `alpha`.
struct Texels {
    const uint8_t* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    bool alpha = true;
};

// Where a texture's texels are clear, solid or in between, row by row: an unscaled blend
// skips the clear runs, copies the solid ones and blends only the rest.
struct Spans {
    struct Run {
        int x, n;
        bool solid;
    };
    std::vector<size_t> rows; // h + 1 offsets into runs
    std::vector<Run> runs;
    int w = 0, h = 0;
    uint64_t used = 0; // the frame it was last drawn in, for whoever keeps it
    static Spans of(const uint8_t* pixels, int pitch, int w, int h);
};

// `src` (ARGB8888, its spans `sp`) blended unscaled with its top left at (x, y) into `dst`
// (32-bit RGB, with or without alpha) within `clip`, tinted by `c`: the pixels SDL's own
// blit gives into a surface without alpha.
void blendSpans(SDL_Surface* dst, const SDL_Rect& clip, const uint8_t* src, int pitch, const Spans& sp, int x,
                int y, Color c);

// `src` (ARGB8888, w x h, at least 2 x 2) stretched to `to` as SDL's linear stretch does, then
// blended as blendSpans does, within `clip`: the pixels of a scaled copy drawn unscaled. With
// its spans, the clear ends of its rows are skipped.
void blendScaled(SDL_Surface* dst, const SDL_Rect& clip, const uint8_t* src, int pitch, int w, int h,
                 const Spans* spans, const SDL_Rect& to, Color c);

// `src` turned, scaled, mirrored, tinted and blended into `dst` within `clip` as `at` places it,
// each pixel the four texels about its centre mixed by how near they are, the texels beyond the
// picture's edge clear. The top byte of a surface without alpha is left as it was.
void blendTurned(SDL_Surface* dst, const SDL_Rect& clip, const Texels& src, const Placement& at, Color c);

} // namespace engine
