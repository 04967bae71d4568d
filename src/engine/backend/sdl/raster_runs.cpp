/*
 * Packs a picture into one checksummed byte block of (count, pixel) runs and turns it back into
 * rows of ARGB8888. pack builds the block from a surface, and fromBytes accepts a block only after
 * checking it; both record size and opacity, so unpack can walk the runs without checking again.
 * Runs ignore row ends, so RunRows adds an index of where each row starts, which lets drawInto
 * paint a clipped part without reading from the first run.
 */
#include "raster_runs.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr char kMagic[8] = {'K', 'B', 'R', 'A', 'S', 'T', '0', '2'};
// 16 bytes before the runs (magic, width, height) and 8 after them for the checksum.
constexpr size_t kHeader = sizeof kMagic + 8, kTrailer = 8;

// Low byte first whatever the host's byte order, so get32 reads the same value back on any
// machine.
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A source pixel as ARGB8888, for the layouts rasters come in.
using Swizzle = uint32_t (*)(uint32_t);
uint32_t asIs(uint32_t p) {
    return p;
}
uint32_t fromXrgb(uint32_t p) {
    return p | 0xff000000u;
}
uint32_t fromAbgr(uint32_t p) {
    return (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
}

} // namespace

// The product wraps modulo 2^64. Changing either constant makes fromBytes refuse every block
// packed before.
uint64_t fnv1a(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

RasterRuns RasterRuns::pack(SDL_Surface* s) {
    if (!s || s->w <= 0 || s->h <= 0 || s->w > kMaxSide || s->h > kMaxSide) return {};
    Swizzle swizzle = nullptr;
    switch (s->format->format) {
    case SDL_PIXELFORMAT_ARGB8888:
        swizzle = asIs;
        break;
    case SDL_PIXELFORMAT_RGB888:
        swizzle = fromXrgb;
        break;
    case SDL_PIXELFORMAT_ABGR8888:
        swizzle = fromAbgr;
        break; // what the SVG rasteriser gives
    default: {
        // The converted copy is ARGB8888, so the recursion goes one level deep. If the conversion
        // fails, pack gets null and returns an empty raster.
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        RasterRuns r = pack(c);
        SDL_FreeSurface(c);
        return r;
    }
    }
    std::vector<uint32_t> runs; // count, pixel, ...
    runs.reserve(4096);
    bool opaque = true;
    uint32_t run = 0, last = 0;
    // Runs are compared as raw source pixels, so the swizzle and the alpha test happen once per
    // run, not once per pixel.
    auto flush = [&] {
        const uint32_t p = swizzle(last);
        opaque = opaque && p >> 24 == 0xffu;
        runs.push_back(run);
        runs.push_back(p);
    };
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) {
            // The run carries over from the previous row: a 4x2 surface of one colour becomes a
            // single run of 8.
            if (run > 0 && row[x] == last) {
                ++run;
                continue;
            }
            if (run > 0) flush();
            last = row[x];
            run = 1;
        }
    }
    SDL_UnlockSurface(s);
    // The last run is still open here; the size check at the top guarantees there is one.
    flush();

    RasterRuns r;
    r.bytes_.resize(kHeader + runs.size() * 4 + kTrailer);
    uint8_t* out = r.bytes_.data();
    std::memcpy(out, kMagic, sizeof kMagic);
    put32(out + 8, uint32_t(s->w));
    put32(out + 12, uint32_t(s->h));
    for (size_t i = 0; i < runs.size(); i += 2) {
        put32(out + kHeader + i * 4, runs[i]);
        put32(out + kHeader + i * 4 + 4, runs[i + 1]);
    }
    const size_t body = r.bytes_.size() - kTrailer;
    const uint64_t sum = fnv1a(out, body);
    put32(out + body, uint32_t(sum));
    put32(out + body + 4, uint32_t(sum >> 32));
    r.w_ = s->w;
    r.h_ = s->h;
    r.opaque_ = opaque;
    return r;
}

RasterRuns RasterRuns::fromBytes(std::vector<uint8_t> bytes) {
    // The smallest block is 32 bytes: header, one run and checksum.
    if (bytes.size() < kHeader + 8 + kTrailer || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return {};
    const size_t body = bytes.size() - kTrailer;
    const uint64_t sum = uint64_t(get32(&bytes[body])) | uint64_t(get32(&bytes[body + 4])) << 32;
    if (fnv1a(bytes.data(), body) != sum) return {};
    const uint32_t w = get32(&bytes[8]), h = get32(&bytes[12]);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || (body - kHeader) % 8 != 0) return {};
    // The runs must cover every pixel exactly, so unpacking never writes past the last row.
    const uint64_t total = uint64_t(w) * h;
    uint64_t at = 0;
    bool opaque = true;
    for (size_t p = kHeader; p < body; p += 8) {
        const uint32_t count = get32(&bytes[p]);
        // Subtracting keeps the test free of overflow, since at never exceeds total.
        if (count == 0 || count > total - at) return {};
        at += count;
        opaque = opaque && get32(&bytes[p + 4]) >> 24 == 0xffu;
    }
    if (at != total) return {};
    RasterRuns r;
    r.bytes_ = std::move(bytes);
    r.w_ = int(w);
    r.h_ = int(h);
    r.opaque_ = opaque;
    return r;
}

void RasterRuns::unpack(void* pixels, int pitch) const {
    if (empty()) return;
    auto* base = static_cast<uint8_t*>(pixels);
    const size_t body = bytes_.size() - kTrailer;
    int x = 0, y = 0;
    for (size_t p = kHeader; p < body; p += 8) {
        uint32_t count = get32(&bytes_[p]);
        const uint32_t pixel = get32(&bytes_[p + 4]);
        if (pitch == w_ * 4) {
            // Rows follow each other with no gap: a run is one fill.
            std::fill_n(reinterpret_cast<uint32_t*>(base) + size_t(y) * size_t(w_) + size_t(x), count, pixel);
            // Where the next run starts: with w_ 4, a run of 6 from x 3, y 0 gives at 9, so y 2, x
            // 1.
            const size_t at = size_t(y) * size_t(w_) + size_t(x) + count;
            y = int(at / size_t(w_));
            x = int(at % size_t(w_));
            continue;
        }
        while (count > 0) {
            // With padded rows a run is cut at each row end: 6 pixels from x 3 in a row of 4 go as
            // 1, 4 and 1.
            const uint32_t n = std::min(count, uint32_t(w_ - x));
            std::fill_n(reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(pitch)) + x, n, pixel);
            count -= n;
            x += int(n);
            if (x == w_) x = 0, ++y;
        }
    }
}

// Copies the runs, so r need not outlive this object. An empty raster leaves the size at 0, and
// drawInto then returns at once.
RunRows::RunRows(const RasterRuns& r) {
    if (r.empty()) return;
    const size_t body = r.bytes_.size() - kTrailer;
    runs_.reserve((body - kHeader) / 4);
    rowStart_.reserve(size_t(r.h_) * 2);
    const uint64_t w = uint64_t(r.w_);
    uint64_t at = 0; // pixels before the run
    for (size_t p = kHeader; p < body; p += 8) {
        const uint32_t count = get32(&r.bytes_[p]);
        // Every row that starts within this run.
        for (uint64_t row = (at + w - 1) / w; row * w < at + count; ++row) {
            // The run is appended only after this loop, so runs_.size() / 2 is its own index. With
            // w 4 and runs of 3 and 6, rows 1 and 2 both start in run 1, at offsets 1 and 5.
            rowStart_.push_back(uint32_t(runs_.size() / 2));
            rowStart_.push_back(uint32_t(row * w - at));
        }
        runs_.push_back(count);
        runs_.push_back(get32(&r.bytes_[p + 4]));
        at += count;
    }
    w_ = r.w_;
    h_ = r.h_;
}

// The clip must lie within the surface: writes are bounded only by it and the raster's own edges.
void RunRows::drawInto(void* pixels, int pitch, int x, int y, const SDL_Rect& clip) const {
    const int x0 = std::max(clip.x, x), x1 = std::min(clip.x + clip.w, x + w_);
    const int y0 = std::max(clip.y, y), y1 = std::min(clip.y + clip.h, y + h_);
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t from = uint32_t(x0 - x), to = uint32_t(x1 - x); // columns of the raster
    for (int sy = y0; sy < y1; ++sy) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(sy) * size_t(pitch)) + x;
        const size_t at = size_t(sy - y) * 2;
        size_t i = rowStart_[at] * 2;
        uint32_t col = 0, left = runs_[i] - rowStart_[at + 1]; // pixels of run i from col on
        // Skips runs that end at or before the first visible column, so col <= from < col + left
        // afterwards.
        while (col + left <= from) {
            col += left;
            i += 2;
            left = runs_[i];
        }
        for (uint32_t c = from; c < to;) {
            const uint32_t end = std::min(col + left, to);
            std::fill(row + c, row + end, runs_[i + 1]);
            c = end;
            // Moves on only while columns remain; after the raster's last run there is no further
            // count to read.
            if (c < to) {
                col += left;
                i += 2;
                left = runs_[i];
            }
        }
    }
}

} // namespace engine
