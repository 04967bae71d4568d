#include "raster_pool.h"

#include "dashes.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// The number after `at` in `text`, skipping spaces, commas, quotes, a colon and an equals sign; false if
// none.
bool numberAt(const std::string& text, size_t& at, double& v, bool& percent) {
    while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',' ||
                                text[at] == ':' || text[at] == '=' || text[at] == '"' || text[at] == '\''))
        ++at;
    if (at >= text.size()) return false;
    const char* start = text.c_str() + at;
    char* end = nullptr;
    v = std::strtod(start, &end);
    if (end == start) return false;
    at += size_t(end - start);
    percent = at < text.size() && text[at] == '%';
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) // a unit
        ++at;
    return true;
}

// The first number of the attribute `name` on the root element, or 0.
double rootNumber(const std::string& svg, size_t root, size_t rootEnd, const std::string& name, int nth = 0) {
    const size_t a = svg.find(" " + name + "=", root);
    if (a == std::string::npos || a > rootEnd) return 0;
    size_t at = a + name.size() + 2;
    double v = 0;
    bool percent = false;
    for (int i = 0; i <= nth; ++i)
        if (!numberAt(svg, at, v, percent)) return 0;
    return percent ? 0 : std::fabs(v);
}

} // namespace

std::string tooFineDashes(const std::vector<uint8_t>& source, int px) {
    const std::string svg(source.begin(), source.end());
    if (svg.find("stroke-dasharray") == std::string::npos) return {};
    // The picture's extent in its own units, as the rasteriser scales it to px pixels.
    const size_t root = svg.find("<svg"), rootEnd = root == std::string::npos ? root : svg.find('>', root);
    double extent = 0;
    if (root != std::string::npos) {
        extent = std::max(rootNumber(svg, root, rootEnd, "viewBox", 2),
                          rootNumber(svg, root, rootEnd, "viewBox", 3));
        if (extent <= 0)
            extent =
                std::max(rootNumber(svg, root, rootEnd, "width"), rootNumber(svg, root, rootEnd, "height"));
    }
    double scale = extent > 0 ? px / extent : 1;
    // Every shrinking transform is taken as if they were all nested: the most they could shrink a dash.
    for (size_t t = svg.find("transform"); t != std::string::npos; t = svg.find("transform", t + 9)) {
        const size_t open = svg.find('(', t), close = open == std::string::npos ? open : svg.find(')', open);
        if (close == std::string::npos || open > t + 40) continue;
        const std::string kind = svg.substr(t, open - t);
        std::vector<double> n;
        size_t at = open + 1;
        double v = 0;
        bool percent = false;
        while (at < close && numberAt(svg, at, v, percent) && at <= close + 1)
            n.push_back(v);
        double k = 1;
        if (kind.find("scale") != std::string::npos && !n.empty())
            k = std::min(std::fabs(n[0]), n.size() > 1 ? std::fabs(n[1]) : std::fabs(n[0]));
        else if (kind.find("matrix") != std::string::npos && n.size() >= 4)
            k = std::sqrt(std::fabs(n[0] * n[3] - n[1] * n[2]));
        if (k < 1) scale *= k;
    }
    for (size_t d = svg.find("stroke-dasharray"); d != std::string::npos;
         d = svg.find("stroke-dasharray", d + 16)) {
        size_t at = d + 16;
        double sum = 0, v = 0;
        bool percent = false;
        while (numberAt(svg, at, v, percent))
            sum += std::fabs(percent ? v / 100 * extent : v);
        // A pattern that adds up to nothing draws no dashes; one that adds up to a sliver of a pixel
        // keeps the rasteriser busy for ever, dash by dash.
        if (sum > 1e-6 && !(sum * scale >= kMinDashPixels)) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "a dash pattern of %.3g pixels, finer than the %.2g a picture may have",
                          sum * scale, kMinDashPixels);
            return text;
        }
    }
    return {};
}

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
    if (std::string fine = tooFineDashes(source, px); !fine.empty()) {
        why = fine;
        return {};
    }
    const std::string text = dashesAsPaths(std::string(source.begin(), source.end()));
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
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

namespace {
std::atomic<int> strayWorkers{0};
} // namespace

RasterPool::RasterPool(const RasterCache& cache, int workers, Rasterise rasterise)
    : state_(std::make_shared<State>(cache, rasterise)) {
    // The layouts the workers make surfaces in, set up before they start: SDL shares one
    // description of each layout between surfaces.
    for (Uint32 f : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_ABGR8888)})
        if (SDL_PixelFormat* pf = SDL_AllocFormat(f)) state_->formats.push_back(pf);
    if (workers <= 0) {
        // One core left to the main thread; more than a few only fight over memory bandwidth.
        const int cores = int(std::thread::hardware_concurrency());
        workers = std::clamp(cores - 1, 1, 4);
    }
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([s = state_] {
            work(s);
            SDL_TLSCleanup(); // SDL keeps a thread's error text until told: the thread is not its own
        });
}

RasterPool::State::~State() {
    for (SDL_PixelFormat* f : formats)
        SDL_FreeFormat(f);
}

RasterPool::~RasterPool() {
    std::unique_lock<std::mutex> lock(state_->m);
    state_->stop = true;
    state_->queue.clear();
    state_->wake.notify_all();
    const bool idle = state_->idle.wait_for(lock, std::chrono::milliseconds(kQuitWaitMs),
                                            [&] { return state_->running == 0; });
    if (!idle) {
        // The idle ones end at once; the busy ones when their job is done. Each holds the state.
        state_->letGo = true;
        strayWorkers += state_->running;
    }
    lock.unlock();
    for (std::thread& t : threads_)
        if (idle)
            t.join();
        else
            t.detach();
}

int RasterPool::strays() {
    return strayWorkers.load();
}

void RasterPool::ask(const std::string& key, int side, int px,
                     std::shared_ptr<const std::vector<uint8_t>> source, uint64_t batch, size_t bytes) {
    if (bytes == 0) bytes = size_t(std::max(px, 0)) * size_t(std::max(px, 0)) * 4;
    {
        std::lock_guard<std::mutex> lock(state_->m);
        state_->queue.push_back({key, side, px, std::move(source), batch, bytes});
    }
    state_->wake.notify_one();
}

std::vector<RasterPool::Done> RasterPool::take() {
    std::lock_guard<std::mutex> lock(state_->m);
    std::vector<Done> out;
    out.swap(state_->done);
    return out;
}

void RasterPool::waitIdle() {
    std::unique_lock<std::mutex> lock(state_->m);
    state_->idle.wait(lock, [&] { return state_->queue.empty() && state_->running == 0; });
}

std::vector<std::string> RasterPool::dropQueued() {
    std::vector<std::string> keys;
    std::lock_guard<std::mutex> lock(state_->m);
    for (Job& j : state_->queue)
        keys.push_back(std::move(j.key));
    state_->queue.clear();
    if (state_->running == 0) state_->idle.notify_all();
    return keys;
}

bool RasterPool::waitDone(const std::string& key, int ms) {
    std::unique_lock<std::mutex> lock(state_->m);
    State& s = *state_;
    auto done = [&] {
        return std::any_of(s.done.begin(), s.done.end(), [&](const Done& d) { return d.key == key; });
    };
    s.finished.wait_for(lock, std::chrono::milliseconds(ms),
                        [&] { return done() || (s.queue.empty() && s.running == 0); });
    return done();
}

size_t RasterPool::busy() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->queue.size() + size_t(state_->running);
}

std::deque<RasterPool::Job>::iterator RasterPool::State::next() {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!it->notOnDisk) return it;
        if (bigRunning >= kMostBigAtOnce) continue;
        if (bytesMaking == 0 || bytesMaking + it->bytes <= kMostBytesAtOnce) return it;
    }
    return queue.end();
}

void RasterPool::work(const std::shared_ptr<State>& sp) {
    State& s = *sp;
    std::unique_lock<std::mutex> lock(s.m);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || s.next() != s.queue.end(); });
        if (s.stop) return;
        const auto it = s.next();
        Job j = std::move(*it);
        s.queue.erase(it);
        const bool rasterising = j.notOnDisk;
        ++s.running;
        if (rasterising) {
            s.bigRunning += big(j);
            s.bytesMaking += j.bytes;
        }
        lock.unlock();
        Done d{j.key, j.side, j.batch, {}, {}};
        if (capped(j) && !rasterising) {
            // Read back from the disk cache if it is there; if not, back to the front of the
            // queue to wait for its turn to be made.
            d.raster = s.cache.load(*j.source, j.px);
            if (d.raster.empty()) {
                lock.lock();
                --s.running;
                if (s.stop) {
                    s.idle.notify_all();
                    if (s.letGo) --strayWorkers;
                    return;
                }
                j.notOnDisk = true;
                s.queue.push_front(std::move(j));
                s.wake.notify_one();
                continue;
            }
        } else {
            d.raster = s.rasterise(*j.source, j.px, d.error, &s.cache);
        }
        lock.lock();
        --s.running;
        if (s.stop) {
            // The pool is gone or going: nobody takes this one.
            s.idle.notify_all();
            if (s.letGo) --strayWorkers;
            return;
        }
        if (rasterising) {
            s.bigRunning -= big(j);
            s.bytesMaking -= j.bytes;
            s.wake.notify_all(); // a job left waiting may start
        }
        s.done.push_back(std::move(d));
        s.finished.notify_all();
        if (s.queue.empty() && s.running == 0) {
#if defined(__GLIBC__)
            // A burst of rasterising leaves each worker's heap full of freed scraps that glibc
            // keeps resident; once the burst is over they go back, off the main thread.
            lock.unlock();
            malloc_trim(0);
            lock.lock();
#endif
            if (s.queue.empty() && s.running == 0) s.idle.notify_all();
        }
    }
}

} // namespace engine
