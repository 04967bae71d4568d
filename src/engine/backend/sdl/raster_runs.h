#pragma once
// A raster kept as runs of one pixel: flat cartoon colours make a 2400x1080 backdrop a few
// hundred kilobytes where its pixels take ten megabytes. The disk cache keeps rasters so, the
// workers hand them over so, and they are unpacked straight into their texture, so no
// full-size copy of a picture lives beside it, nor is made on the way.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class RasterRuns {
  public:
    RasterRuns() = default;
    // The pixels of a surface as ARGB8888 runs; empty when it has none or no memory is left.
    static RasterRuns pack(SDL_Surface* s);
    // Runs as bytes() gave them, or empty unless they are whole and add up.
    static RasterRuns fromBytes(std::vector<uint8_t> bytes);
    // Magic, width, height, (count, pixel) runs, then a checksum of all before it.
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    bool empty() const { return w_ == 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool opaque() const { return opaque_; } // every pixel's alpha is full
    // Writes every pixel as ARGB8888 into rows `pitch` bytes apart.
    void unpack(void* pixels, int pitch) const;

    static constexpr int kMaxSide = 8192;
    // The most bytes the runs of a w x h raster take: a run for every pixel.
    static uint64_t mostBytes(int w, int h) { return uint64_t(w) * uint64_t(h) * 8 + 32; }

  private:
    std::vector<uint8_t> bytes_;
    int w_ = 0, h_ = 0;
    bool opaque_ = false;
    friend class RunRows;
};

// Runs found by row, to write any part of the raster straight into a screen's rows: an opaque
// backdrop is drawn from these, a few hundred kilobytes, where its texture would be ten megabytes
// made, cleared and unpacked before the first frame it shows in.
class RunRows {
  public:
    explicit RunRows(const RasterRuns& r);
    int width() const { return w_; }
    int height() const { return h_; }
    size_t bytes() const { return runs_.size() * 4 + rowStart_.size() * 8; }
    // Writes the raster placed with its top left at (x, y), as ARGB8888, into the pixels of a
    // 32-bit surface `pitch` bytes a row, only inside `clip` (in the surface's own pixels).
    void drawInto(void* pixels, int pitch, int x, int y, const SDL_Rect& clip) const;

  private:
    std::vector<uint32_t> runs_;     // count, pixel, ...
    std::vector<uint32_t> rowStart_; // by row: the run holding its first pixel, and how far into it
    int w_ = 0, h_ = 0;
};

// FNV-1a: the runs' checksum, and how the disk cache names a picture file's rasters.
uint64_t fnv1a(const uint8_t* p, size_t n);

} // namespace engine
