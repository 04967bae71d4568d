#pragma once
// Pictures drawn straight into SDL's software renderer's own surface, from the pixels their
// textures lend: SDL blends a scaled, tinted or turned texture through a fresh copy on every
// call, and a turned one nearest-texel. Each texture's spans of clear and solid texels are kept
// beside it, so an unscaled blend skips the clear ones and copies the solid ones.
#include "blend.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class SoftBlit {
  public:
    // `frame`: the frame being drawn, to know which spans are still used.
    SoftBlit(SDL_Renderer* r, bool software, const uint64_t& frame)
        : r_(r), software_(software), frame_(frame) {}

    // SDL's software renderer: colour modulation and turning are slow, pixels can be lent.
    bool software() const { return software_; }
    // The pixels of a picture raster in software, locked (SDL_UnlockTexture after); false if none.
    bool lockPixels(SDL_Texture* t, Texels& px) const;
    // The software renderer's own surface, when drawing into it directly lands where the
    // renderer would draw (no target texture, viewport or scale), and the clip in force.
    SDL_Surface* directTarget(SDL_Rect& clip) const;
    // Draws `t` unscaled at `rect` straight into the software renderer's surface, from its spans;
    // false when it is not drawn so (another renderer, a scaled draw, a texture without alpha).
    bool blendDirect(SDL_Texture* t, const SDL_FRect& rect, Color c);
    // The same for `t` scaled to the whole-pixel rectangle `to`, as a scaled copy of it would be drawn.
    bool blendScaledDirect(SDL_Texture* t, const SDL_Rect& to, Color c);
    // A texture made in software as one whose pixels can be lent for drawing (streaming), from
    // `s`; nullptr if it cannot be.
    SDL_Texture* lendable(SDL_Surface* s);
    // A render-target texture's pixels moved into a lendable texture of the same look; `t` goes.
    SDL_Texture* toLendable(SDL_Texture* t);

    // `t` is to hold other pixels: its spans are made again when next asked.
    void forget(SDL_Texture* t) { spans_.erase(t); }
    // Spans not drawn for `frames` frames are let go.
    void sweep(uint64_t frames);
    void clear() { spans_.clear(); }

  private:
    // The spans of `t`, whose pixels are `px`, made when first asked.
    const Spans& spansFor(SDL_Texture* t, const Texels& px);

    SDL_Renderer* r_;
    bool software_;
    const uint64_t& frame_;
    std::unordered_map<SDL_Texture*, std::unique_ptr<Spans>> spans_;
};

} // namespace engine
