#pragma once
// The textures the renderer keeps between frames, within a memory budget: pictures rasterised at
// the sizes they are shown, text, and copies made to draw faster (tinted in advance; scaled,
// turned or mirrored in advance). What is not drawn for a while goes, and past the budget the
// least recently drawn go first, copies before the rasters they are made from.
#include "raster_runs.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class TextureCache {
  public:
    struct Cached {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
        bool opaque = false; // drawn without blending when not faded
        // An opaque raster kept as runs, drawn from them straight into the screen; its texture
        // (tex) is made only for the draws the runs cannot serve, and let go when unused.
        std::shared_ptr<const RunRows> rows;
        uint64_t texUsed = 0; // when tex was last drawn, for a picture kept as runs
        size_t bytes() const { return (tex ? size_t(w) * size_t(h) * 4 : 0) + (rows ? rows->bytes() : 0); }
    };
    // A texture made from another to be drawn as it is: with a colour already multiplied in, or
    // already scaled, turned or mirrored to the size and angle it is drawn at.
    struct Copy {
        SDL_Texture* tex = nullptr; // none yet: a tint asked once so far
        uint64_t used = 0;
        size_t bytes = 0;
        int w = 0, h = 0;
    };

    // `frame`: the frame being drawn, to know what was drawn lately.
    TextureCache(size_t budget, const uint64_t& frame) : budget_(budget), frame_(frame) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Picture key and size: 0 a bitmap's own size, a bucket, or minus an exact size.
    std::map<std::pair<std::string, int>, Cached> pictures;
    std::map<std::tuple<std::string, int, bool, int, int>, Cached> texts; // text, px, bold, wrap, align
    std::map<std::pair<SDL_Texture*, Uint32>, Copy> tints;                // source, 0xRRGGBB
    // Source, whole degrees clockwise, flip, drawn width, drawn height.
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, Copy> turns;

    size_t count() const { return pictures.size() + texts.size() + tints.size() + turns.size(); }
    size_t bytes() const { return bytes_; }
    // A texture of `n` bytes was put in one of the maps.
    void grow(size_t n) { bytes_ += n; }
    // A raster being made on a worker thread is its full size in memory until it is packed, and
    // a new scene's are made together: room is made for them before the workers fill it, by
    // letting go of what was drawn longest ago, never of what was drawn in frame `keepFrom` or
    // since (what is on screen). Released when they arrive, or are no longer wanted.
    void reserve(size_t n, uint64_t keepFrom) {
        reserved_ += n;
        evict(0, true, std::min(keepFrom, frame_));
    }
    void unreserve(size_t n) { reserved_ -= std::min(n, reserved_); }
    size_t reserved() const { return reserved_; }

    // Destroys a cached texture (its entry is the caller's to erase) and every copy made from it.
    void release(const Cached& c);
    // A picture kept as runs lets go of its texture.
    void releaseTexture(Cached& c);
    // Drops the tinted and turned copies made from `t`.
    void dropCopies(SDL_Texture* t);
    // Drops the turned copies made from `t`.
    void dropTurns(SDL_Texture* t);
    // When a picture this big arrives over the budget, the least recently drawn sized raster of
    // the same size and layout, which the budget would let go, is taken out of the cache to be
    // filled again: a full-screen texture made anew costs its megabytes cleared and faulted
    // in, a visible part of the frame it arrives in, and old and new are never held at once. One drawn
    // within the last second is kept: the scene just left may be shown again. `last` is cleared
    // when it is the entry taken.
    static constexpr size_t kRefillBytes = size_t(1) << 20;
    static constexpr uint64_t kRefillUnusedFrames = 60;
    SDL_Texture* takeForRefill(Uint32 format, int w, int h, Cached*& last);
    // Rasters of a size (every picture but bitmaps), for a window that changed size.
    void dropSized();
    // Other sizes of a picture just given a raster of its exact size, not drawn this frame.
    void dropOtherSizes(const std::string& key);
    // What was not drawn for a while.
    void evictUnused();
    // Keeps within the budget, least recently drawn first, with room for `incoming` bytes more.
    void evictOverBudget(size_t incoming = 0) { evict(incoming, false, frame_); }
    void clear();

    // Text textures and copies not drawn for this many frames are let go.
    static constexpr uint64_t kUnusedFrames = 180;
    // Sized rasters stay longer: the next scenes mostly show the same backgrounds and characters.
    static constexpr uint64_t kKeepRasterFrames = 900;

  private:
    // Least recently drawn first, until `incoming` more (and what is reserved, if `reserved`) fit;
    // nothing drawn in frame `keepFrom` or since goes.
    void evict(size_t incoming, bool reserved, uint64_t keepFrom);
    size_t budget_;
    const uint64_t& frame_;
    size_t bytes_ = 0;
    size_t reserved_ = 0;
};

} // namespace engine
