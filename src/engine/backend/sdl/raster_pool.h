#pragma once
// Vector pictures rasterised on worker threads, so a scene's first frame never waits a
// hundred milliseconds for its backdrop. A job reads the raster's runs from the disk cache or
// rasterises and packs it (and keeps it there); only unpacking the runs into a texture, which
// needs the renderer, is left to the main thread.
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

// `source` rasterised with its longest side `px` pixels, or empty with why set. With a cache, a
// raster kept there is read back, and a new one is kept there.
RasterRuns rasteriseSvg(const std::vector<uint8_t>& source, int px, std::string& why,
                        const RasterCache* cache = nullptr);

// Why `source` is not to be rasterised at `px` pixels for its dashes (a pattern finer than
// kMinDashPixels, which the rasteriser would draw dash by dash for ever), or empty.
inline constexpr double kMinDashPixels = 0.1;
std::string tooFineDashes(const std::vector<uint8_t>& source, int px);

class RasterPool {
  public:
    using Rasterise = RasterRuns (*)(const std::vector<uint8_t>& source, int px, std::string& why,
                                     const RasterCache* cache);
    // workers 0: as many as the machine spares, at most a few. `rasterise` makes each raster.
    explicit RasterPool(const RasterCache& cache, int workers = 0, Rasterise rasterise = rasteriseSvg);
    // Queued jobs are dropped and jobs under way are waited for a moment only: a picture that takes
    // long to rasterise never holds up quitting. A worker still busy then is let go; it frees what
    // it holds once its job is done, and the result is thrown away.
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    struct Done {
        std::string key;
        int side = 0;       // as the job was asked (negative: an exact size)
        uint64_t batch = 0; // the batch it was asked in
        RasterRuns raster;
        std::string error; // set when there is no raster
    };
    // Rasterises `source` with its longest side `px` pixels, `bytes` of pixels when made (0: as
    // if square); the result comes back from take().
    void ask(const std::string& key, int side, int px, std::shared_ptr<const std::vector<uint8_t>> source,
             uint64_t batch, size_t bytes = 0);
    // The jobs finished since the last call, in the order they finished.
    std::vector<Done> take();
    // Blocks until no job is queued or under way.
    void waitIdle();
    // Drops the jobs not yet started; the keys they were asked for.
    std::vector<std::string> dropQueued();
    // Blocks until the job for `key` has finished (it is among those take() gives next), or
    // none is left, or `ms` have passed; whether it has.
    bool waitDone(const std::string& key, int ms);
    size_t busy() const;
    // Workers let go of by a pool that is gone, still on their last job.
    static int strays();

    static constexpr int kQuitWaitMs = 100;
    // A raster being made is all its pixels in memory, ten megabytes for a full-screen one: a
    // full-screen raster is made with no other of a megabyte or more beside it, and those of a
    // megabyte or more only while what is being made stays within kMostBytesAtOnce (a few
    // panels; one is always let through). One read back from the disk cache needs no such
    // buffer, so it goes ahead at once; so do small pictures.
    static constexpr int kBigSide = 2048, kMostBigAtOnce = 1;
    static constexpr size_t kCappedBytes = size_t(1) << 20, kMostBytesAtOnce = size_t(14) << 20;

  private:
    struct Job {
        std::string key;
        int side, px;
        std::shared_ptr<const std::vector<uint8_t>> source;
        uint64_t batch;
        size_t bytes;
        bool notOnDisk = false; // found missing from the disk cache, waiting its turn to be made
    };
    // What the workers share, kept alive by each of them: a worker let go of outlives the pool.
    struct State {
        explicit State(const RasterCache& c, Rasterise r) : cache(c), rasterise(r) {}
        ~State();
        // The first queued job a worker may take now, or the end of the queue.
        std::deque<Job>::iterator next();
        RasterCache cache;
        Rasterise rasterise;
        std::mutex m;
        std::condition_variable wake, idle, finished;
        std::deque<Job> queue;
        std::vector<Done> done;
        int running = 0, bigRunning = 0;
        size_t bytesMaking = 0; // of the rasters being made from their pictures now
        bool stop = false;
        bool letGo = false; // the pool went with jobs under way
        std::vector<SDL_PixelFormat*> formats;
    };
    static void work(const std::shared_ptr<State>& s);
    static bool big(const Job& j) { return j.px >= kBigSide; }
    static bool capped(const Job& j) { return big(j) || j.bytes >= kCappedBytes; }

    std::shared_ptr<State> state_;
    std::vector<std::thread> threads_;
};

} // namespace engine
