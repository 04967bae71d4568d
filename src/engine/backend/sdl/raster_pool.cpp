#include "raster_pool.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

bool fullyOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (s->format->BytesPerPixel == 4) {
        // Read in place: a copy of a full-screen picture costs more than the scan.
        bool opaque = true;
        const Uint32 a = s->format->Amask;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h && opaque; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if ((row[x] & a) != a) {
                    opaque = false;
                    break;
                }
        }
        SDL_UnlockSurface(s);
        return opaque;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) return false;
    const bool opaque = fullyOpaque(c);
    SDL_FreeSurface(c);
    return opaque;
}

} // namespace

SDL_Surface* rasteriseSvg(const std::vector<uint8_t>& source, int px, std::string& why) {
    // SDL_image leaks a little on every file it fails to parse: what has no <svg in its first
    // kilobytes is turned away before it.
    const size_t head = std::min<size_t>(source.size(), 4096);
    static const char kTag[] = "<svg";
    if (std::search(source.begin(), source.begin() + long(head), kTag, kTag + 4) ==
        source.begin() + long(head)) {
        why = "not an SVG picture";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, px, px) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) why = IMG_GetError();
    return s;
}

SDL_Surface* textureLayout(SDL_Surface* s, Uint32 opaqueFormat, bool& opaque) {
    // Rasters come as RGBA bytes; kept in the screen's own layout, an opaque one is copied
    // row by row and a blended one takes the blitter's fast path, with no swizzle per pixel.
    opaque = fullyOpaque(s);
    const Uint32 want = opaque ? opaqueFormat : Uint32(SDL_PIXELFORMAT_ARGB8888);
    // ARGB8888 and RGB888 lay out their bytes alike: an opaque one is kept as it is.
    if (s->format->format == want ||
        (s->format->format == SDL_PIXELFORMAT_ARGB8888 && want == Uint32(SDL_PIXELFORMAT_RGB888)))
        return s;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, want, 0);
    SDL_FreeSurface(s);
    return conv;
}

RasterPool::RasterPool(const RasterCache& cache, Uint32 opaqueFormat, int workers)
    : cache_(cache), opaqueFormat_(opaqueFormat) {
    // The layouts the workers make surfaces in, set up before they start: SDL shares one
    // description of each layout between surfaces.
    for (Uint32 f : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_ABGR8888), opaqueFormat})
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
    for (Done& d : done_)
        SDL_FreeSurface(d.surface);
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

void RasterPool::work() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job j = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        Done d = run(j);
        lock.lock();
        --running_;
        done_.push_back(std::move(d));
        if (queue_.empty() && running_ == 0) idle_.notify_all();
    }
}

RasterPool::Done RasterPool::run(const Job& j) const {
    Done d;
    d.key = j.key;
    d.side = j.side;
    d.batch = j.batch;
    SDL_Surface* s = cache_.load(*j.source, j.px);
    if (!s) {
        if (!(s = rasteriseSvg(*j.source, j.px, d.error))) return d;
        cache_.store(*j.source, j.px, s);
    }
    d.surface = textureLayout(s, opaqueFormat_, d.opaque);
    if (!d.surface) d.error = SDL_GetError();
    return d;
}

} // namespace engine
