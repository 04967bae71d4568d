/*
 * Blends textures into the window's surface directly when SDL's software renderer would draw to
 * the same place. A direct draw tests texture and target first and answers false before it writes
 * a pixel, so the caller can still go through the renderer. It then flushes, locks the texture,
 * blends and unlocks. Locking needs a streaming texture, which lendable() and toLendable() make.
 * Spans are cached by texture pointer, stamped with the shared frame counter and let go by
 * sweep().
 */
#include "soft_blit.h"

#include <cmath>
#include <cstring>

namespace engine {

// Format and access are tested before the lock, since SDL locks streaming textures only. RGB888
// has the same four bytes a texel but no alpha, which px.alpha tells.
bool SoftBlit::lockPixels(SDL_Texture* t, Texels& px) const {
    Uint32 format = 0;
    int access = 0;
    if (!software_ || !t || SDL_QueryTexture(t, &format, &access, &px.w, &px.h) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888))
        return false;
    void* pixels = nullptr;
    if (SDL_LockTexture(t, nullptr, &pixels, &px.pitch) != 0) return false;
    px.pixels = static_cast<const uint8_t*>(pixels);
    px.alpha = format == SDL_PIXELFORMAT_ARGB8888;
    return true;
}

SDL_Surface* SoftBlit::directTarget(SDL_Rect& clip) const {
    if (!software_ || SDL_GetRenderTarget(r_)) return nullptr;
    SDL_Window* w = SDL_RenderGetWindow(r_);
    SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
    if (!s || s->format->BytesPerPixel != 4 ||
        (s->format->format != SDL_PIXELFORMAT_RGB888 && s->format->format != SDL_PIXELFORMAT_ARGB8888))
        return nullptr;
    SDL_Rect view{0, 0, 0, 0};
    SDL_RenderGetViewport(r_, &view);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    if (view.x != 0 || view.y != 0 || view.w != s->w || view.h != s->h || sx != 1 || sy != 1) return nullptr;
    clip = {0, 0, s->w, s->h};
    if (SDL_RenderIsClipEnabled(r_)) {
        SDL_Rect c{0, 0, 0, 0};
        SDL_RenderGetClipRect(r_, &c);
        // A clip rectangle off the surface is no failure: the clip becomes empty, and the copy in
        // blendDirect() then writes nothing and still reports success.
        if (!SDL_IntersectRect(&c, &clip, &clip)) clip = {0, 0, 0, 0};
    }
    return s;
}

bool SoftBlit::blendScaledDirect(SDL_Texture* t, const SDL_Rect& to, Color c) {
    if (!software_ || !t) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_GetTextureBlendMode(t, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureScaleMode(t, &scale) != 0 || scale == SDL_ScaleModeNearest ||
        SDL_QueryTexture(t, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || tw < 2 || th < 2 || to.w > 0xffff || to.h > 0xffff)
        return false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Surface* screen = directTarget(clip);
    if (!screen) return false;
    // SDL may hold back earlier draws; run later, they would land on top of this one.
    SDL_RenderFlush(r_);
    Texels px;
    if (!lockPixels(t, px)) return false;
    blendScaled(screen, clip, px.pixels, px.pitch, px.w, px.h, &spansFor(t, px), to, c);
    SDL_UnlockTexture(t);
    return true;
}

const Spans& SoftBlit::spansFor(SDL_Texture* t, const Texels& px) {
    // Kept with the texture: a texture made later at the same address has no user data of ours.
    auto& sp = spans_[t];
    // A fresh texture has null user data, which differs from any kept Spans pointer, so stale
    // spans are replaced.
    if (!sp || SDL_GetTextureUserData(t) != sp.get()) {
        sp = std::make_unique<Spans>(Spans::of(px.pixels, px.pitch, px.w, px.h));
        SDL_SetTextureUserData(t, sp.get());
    }
    sp->used = frame_;
    return *sp;
}

// Two routes: a row copy for an unblended, untinted picture, a span blend for ARGB8888. The size
// must match once truncated: a width of 100.7 fits a texture 100 wide, 99.9 becomes 99 and is
// refused. The negated test refuses NaN too.
bool SoftBlit::blendDirect(SDL_Texture* t, const SDL_FRect& rect, Color c) {
    if (!software_ || !t) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_GetTextureBlendMode(t, &mode) != 0 || SDL_QueryTexture(t, &format, &access, &tw, &th) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    // An opaque picture (a backdrop) is copied as it is, row by row, when it has the screen's layout.
    const bool copy = mode == SDL_BLENDMODE_NONE && colourByte(c.r) == 255 && colourByte(c.g) == 255 &&
                      colourByte(c.b) == 255 && colourByte(c.a) == 255;
    if (!copy && (mode != SDL_BLENDMODE_BLEND || format != SDL_PIXELFORMAT_ARGB8888)) return false;
    // Where the software renderer puts a copy: each float truncated to an int.
    if (!(std::fabs(rect.x) < 1e8f && std::fabs(rect.y) < 1e8f && rect.w < 1e8f && rect.h < 1e8f) ||
        int(rect.w) != tw || int(rect.h) != th)
        return false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Surface* screen = directTarget(clip);
    if (!screen || (copy && screen->format->format != format)) return false;
    SDL_RenderFlush(r_); // what is queued lands first
    Texels px;
    if (!lockPixels(t, px)) return false;
    if (copy) {
        // A picture 100 wide at x = -10 meets a clip starting at 0 in 90 columns: in.x - to.x is
        // 10, so each row is read from its byte 40.
        SDL_Rect to{int(rect.x), int(rect.y), tw, th}, in{0, 0, 0, 0};
        if (SDL_IntersectRect(&to, &clip, &in)) {
            SDL_LockSurface(screen);
            for (int y = in.y; y < in.y + in.h; ++y)
                std::memcpy(static_cast<uint8_t*>(screen->pixels) + size_t(y) * size_t(screen->pitch) +
                                size_t(in.x) * 4,
                            px.pixels + size_t(y - to.y) * size_t(px.pitch) + size_t(in.x - to.x) * 4,
                            size_t(in.w) * 4);
            SDL_UnlockSurface(screen);
        }
        SDL_UnlockTexture(t);
        return true;
    }
    blendSpans(screen, clip, px.pixels, px.pitch, spansFor(t, px), int(rect.x), int(rect.y), c);
    SDL_UnlockTexture(t);
    return true;
}

SDL_Texture* SoftBlit::lendable(SDL_Surface* s) {
    if (!software_ || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    if (!t) return nullptr;
    if (SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

// A render target cannot be locked, so its pixels are read back through the renderer into a new
// texture. The caller must go on with the returned pointer: on success `t` is destroyed, on
// failure `t` itself comes back.
SDL_Texture* SoftBlit::toLendable(SDL_Texture* t) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (!software_ || SDL_QueryTexture(t, &format, nullptr, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return t;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return t;
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    SDL_Texture* out = nullptr;
    if (SDL_SetRenderTarget(r_, t) == 0 &&
        SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
        out = lendable(s);
    SDL_SetRenderTarget(r_, previous);
    SDL_FreeSurface(s);
    if (!out) return t;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t, &mode);
    SDL_SetTextureBlendMode(out, mode);
    SDL_DestroyTexture(t);
    return out;
}

// With frames = 60, spans last used at frame 100 stay through frame 160 and go at 161. The
// texture's user data then dangles, but spansFor() tests for missing spans first and only compares
// that pointer.
void SoftBlit::sweep(uint64_t frames) {
    for (auto it = spans_.begin(); it != spans_.end();)
        it = it->second->used + frames < frame_ ? spans_.erase(it) : std::next(it);
}

} // namespace engine
