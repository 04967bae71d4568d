#pragma once
// Vector pictures rasterised on worker threads, so a scene's first frame never waits a
// hundred milliseconds for its backdrop. A job reads the raster from the disk cache or
// rasterises it (and keeps it there), then lays it out as the texture will hold it; only
// the texture upload, which needs the renderer, is left to the main thread.
#include "raster_cache.h"

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class RasterPool {
  public:
    // workers 0: as many as the machine spares, at most a few.
    RasterPool(const RasterCache& cache, Uint32 opaqueFormat, int workers = 0);
    // Waits for the jobs under way (queued ones are dropped) and frees what nobody took.
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    struct Done {
        std::string key;
        int side = 0;                   // as the job was asked (negative: an exact size)
        uint64_t batch = 0;             // the batch it was asked in
        SDL_Surface* surface = nullptr; // in its texture's layout; the taker frees it
        bool opaque = false;
        std::string error; // set when there is no surface
    };
    // Rasterises `source` with its longest side `px` pixels; the result comes back from take().
    void ask(const std::string& key, int side, int px, std::shared_ptr<const std::vector<uint8_t>> source,
             uint64_t batch);
    // The jobs finished since the last call, in the order they finished.
    std::vector<Done> take();
    // Blocks until no job is queued or under way.
    void waitIdle();
    size_t busy() const;

  private:
    struct Job {
        std::string key;
        int side, px;
        std::shared_ptr<const std::vector<uint8_t>> source;
        uint64_t batch;
    };
    void work();
    Done run(const Job& j) const;

    const RasterCache& cache_;
    const Uint32 opaqueFormat_;
    mutable std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    int running_ = 0;
    bool stop_ = false;
    std::vector<SDL_PixelFormat*> formats_;
    std::vector<std::thread> threads_;
};

// `source` rasterised with its longest side `px` pixels (caller frees), or nullptr with why set.
SDL_Surface* rasteriseSvg(const std::vector<uint8_t>& source, int px, std::string& why);

// The raster laid out for a texture: ARGB8888 with alpha, or `opaqueFormat` when every pixel
// is opaque. Takes `s` (freed or returned); nullptr when no memory is left.
SDL_Surface* textureLayout(SDL_Surface* s, Uint32 opaqueFormat, bool& opaque);

} // namespace engine
