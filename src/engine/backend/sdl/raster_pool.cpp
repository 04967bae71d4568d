#include "raster_pool.h"

#include <SDL_image.h>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

RasterRuns rasteriseSvg(const std::vector<uint8_t>& source, int px, std::string& why,
                        const RasterCache* cache) {
    if (cache) {
        RasterRuns kept = cache->load(source, px);
        if (!kept.empty()) return kept;
    }
    // SDL_image leaks a little on every file it fails to parse: what has no <svg in its first
    // kilobytes is turned away before it.
    const size_t head = std::min<size_t>(source.size(), 4096);
    static const char kTag[] = "<svg";
    if (std::search(source.begin(), source.begin() + long(head), kTag, kTag + 4) ==
        source.begin() + long(head)) {
        why = "not an SVG picture";
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, px, px) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        why = IMG_GetError();
        return {};
    }
    RasterRuns r = RasterRuns::pack(s);
    SDL_FreeSurface(s);
    if (r.empty()) {
        why = "out of memory";
        return r;
    }
    if (cache) cache->store(source, px, r);
    return r;
}

RasterPool::RasterPool(const RasterCache& cache, int workers) : cache_(cache) {
    // The layouts the workers make surfaces in, set up before they start: SDL shares one
    // description of each layout between surfaces.
    for (Uint32 f : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_ABGR8888)})
        if (SDL_PixelFormat* pf = SDL_AllocFormat(f)) formats_.push_back(pf);
    if (workers <= 0) {
        // One core left to the main thread; more than a few only fight over memory bandwidth.
        const int cores = int(std::thread::hardware_concurrency());
        workers = std::clamp(cores - 1, 1, 4);
    }
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] {
            work();
            SDL_TLSCleanup(); // SDL keeps a thread's error text until told: the thread is not its own
        });
}

RasterPool::~RasterPool() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
    for (SDL_PixelFormat* f : formats_)
        SDL_FreeFormat(f);
}

void RasterPool::ask(const std::string& key, int side, int px,
                     std::shared_ptr<const std::vector<uint8_t>> source, uint64_t batch) {
    {
        std::lock_guard<std::mutex> lock(m_);
        queue_.push_back({key, side, px, std::move(source), batch});
    }
    wake_.notify_one();
}

std::vector<RasterPool::Done> RasterPool::take() {
    std::lock_guard<std::mutex> lock(m_);
    std::vector<Done> out;
    out.swap(done_);
    return out;
}

void RasterPool::waitIdle() {
    std::unique_lock<std::mutex> lock(m_);
    idle_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

size_t RasterPool::busy() const {
    std::lock_guard<std::mutex> lock(m_);
    return queue_.size() + size_t(running_);
}

std::deque<RasterPool::Job>::iterator RasterPool::next() {
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (!it->notOnDisk || bigRunning_ < kMostBigAtOnce) return it;
    return queue_.end();
}

void RasterPool::work() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || next() != queue_.end(); });
        if (stop_) return;
        const auto it = next();
        Job j = std::move(*it);
        queue_.erase(it);
        const bool rasterising = j.notOnDisk;
        ++running_;
        bigRunning_ += rasterising;
        lock.unlock();
        Done d{j.key, j.side, j.batch, {}, {}};
        if (big(j) && !rasterising) {
            // Read back from the disk cache if it is there; if not, back to the front of the
            // queue to wait for its turn to be made.
            d.raster = cache_.load(*j.source, j.px);
            if (d.raster.empty()) {
                lock.lock();
                --running_;
                j.notOnDisk = true;
                queue_.push_front(std::move(j));
                wake_.notify_one();
                continue;
            }
        } else {
            d.raster = rasteriseSvg(*j.source, j.px, d.error, &cache_);
        }
        lock.lock();
        --running_;
        if (rasterising) {
            --bigRunning_;
            wake_.notify_all(); // a big job left waiting may start
        }
        done_.push_back(std::move(d));
        if (queue_.empty() && running_ == 0) {
#if defined(__GLIBC__)
            // A burst of rasterising leaves each worker's heap full of freed scraps that glibc
            // keeps resident; once the burst is over they go back, off the main thread.
            lock.unlock();
            malloc_trim(0);
            lock.lock();
#endif
            if (queue_.empty() && running_ == 0) idle_.notify_all();
        }
    }
}

} // namespace engine
