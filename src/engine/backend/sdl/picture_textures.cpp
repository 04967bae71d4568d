#include "picture_textures.h"

#include "engine/assets.h"
#include "engine/engine.h"
#include "picture_file.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

PictureTextures::PictureTextures(SDL_Renderer* r, TextureCache& cache, SoftBlit& blit,
                                 std::string rasterFolder, bool background, const uint64_t& frame)
    : r_(r), cache_(cache), blit_(blit), rasters_(std::move(rasterFolder)), frame_(frame) {
    // Opaque rasters take the window's layout when it is plain 32-bit RGB (a copy is a memcpy).
    SDL_Window* w = SDL_RenderGetWindow(r_);
    const Uint32 wf = w ? SDL_GetWindowPixelFormat(w) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (wf == Uint32(SDL_PIXELFORMAT_RGB888) || wf == Uint32(SDL_PIXELFORMAT_ARGB8888)) opaqueFormat_ = wf;
    if (background) pool_ = std::make_unique<RasterPool>(rasters_);
}

PictureTextures::~PictureTextures() {
    pool_.reset(); // first: a job its workers still have holds what it reads itself
}

int PictureTextures::sizeBucket(float pixels) {
    // 8, 10, 12, 14, 16, 20, 24, 28, 32, 40...: at most a quarter more than asked.
    if (!(pixels > 8)) return 8;
    if (pixels >= float(kMaxRaster)) return kMaxRaster; // also stops the doubling from overflowing
    int base = 8;
    while (base * 2 < pixels)
        base *= 2;
    for (int q = 5; q <= 8; ++q)
        if (float(base * q / 4) >= pixels) return std::min(base * q / 4, kMaxRaster);
    return std::min(base * 2, kMaxRaster);
}

SDL_Texture* PictureTextures::answer(Cached& c) {
    c.used = frame_;
    last_ = &c;
    if (!c.rows) return c.tex;
    return rowsOk_ ? nullptr : texture();
}

SDL_Texture* PictureTextures::texture() {
    if (!last_) return nullptr;
    Cached& c = *last_;
    if (!c.rows) return c.tex;
    if (!c.tex) c.tex = fromRows(c);
    if (c.tex) c.texUsed = frame_;
    return c.tex;
}

SDL_Texture* PictureTextures::fromRows(Cached& c) {
    const size_t bytes = size_t(c.w) * size_t(c.h) * 4;
    cache_.evictOverBudget(bytes); // never `c`: it is drawn this frame
    SDL_Texture* t = SDL_CreateTexture(r_, opaqueFormat_, SDL_TEXTUREACCESS_STREAMING, c.w, c.h);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    c.rows->drawInto(pixels, pitch, 0, 0, {0, 0, c.w, c.h});
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    cache_.grow(bytes);
    return t;
}

SDL_Texture* PictureTextures::fail(Engine& e, const std::string& key, const std::string& path,
                                   const std::string& why) {
    unreadable_[key] = true;
    e.error("picture " + key + " unreadable (" + path + "): " + why);
    return nullptr;
}

SDL_Texture* PictureTextures::keep(Engine& e, const std::string& path, const std::pair<std::string, int>& k,
                                   const RasterRuns& raster) {
    Cached* c = upload(k, raster);
    if (!c) return fail(e, k.first, path, SDL_GetError());
    return answer(*c);
}

SDL_Texture* PictureTextures::get(Engine& e, const std::string& key, float pxW, float pxH, bool settle,
                                  bool rowsOk) {
    pending_ = false;
    rowsOk_ = rowsOk;
    last_ = nullptr;
    const AssetInfo* a = e.assets().get(key, "picture");
    if (!a || a->file.empty()) return nullptr;
    if (unreadable_.count(key)) return nullptr;
    const std::string path = e.assets().fullPath(*a);
    if (path.empty()) { // the store has said why
        unreadable_[key] = true;
        return nullptr;
    }
    if (!isSvgFile(path)) return bitmap(e, key, path);
    // The longest side of the raster, keeping the picture's own proportions.
    const float nw = a->width > 0 ? float(a->width) : std::max(pxW, 1.f);
    const float nh = a->height > 0 ? float(a->height) : std::max(pxH, 1.f);
    const float need = std::max(pxW / nw, pxH / nh) * std::max(nw, nh);
    if (!(need >= 1)) return nullptr;
    Cached* near = nullptr;
    const int side = sideFor(key, need, settle, near);
    if (near) return answer(*near);
    const auto k = std::make_pair(key, side);
    if (auto it = cache_.pictures.find(k); it != cache_.pictures.end()) return answer(it->second);
    if (pool_) {
        // The raster's pixels while it is made: its longest side `side`, in the picture's proportions.
        const double along = std::abs(side), across = along * std::min(nw, nh) / std::max(nw, nh);
        return ask(e, key, path, side, size_t(along * std::ceil(across)) * 4);
    }
    std::string why;
    const auto data = svgBytes(path, why);
    if (!data) return fail(e, key, path, why);
    const RasterRuns raster = rasteriseSvg(*data, std::abs(side), why, &rasters_);
    return raster.empty() ? fail(e, key, path, why) : keep(e, path, k, raster);
}

SDL_Texture* PictureTextures::bitmap(Engine& e, const std::string& key, const std::string& path) {
    const auto k = std::make_pair(key, 0);
    if (auto it = cache_.pictures.find(k); it != cache_.pictures.end()) return answer(it->second);
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readPictureFile(path, bytes, why)) return fail(e, key, path, why);
    SDL_Surface* s = decodeBitmap(bytes, why);
    if (!s) return fail(e, key, path, why);
    const RasterRuns raster = RasterRuns::pack(s);
    SDL_FreeSurface(s);
    return raster.empty() ? fail(e, key, path, "out of memory") : keep(e, path, k, raster);
}

int PictureTextures::sideFor(const std::string& key, float need, bool settle, Cached*& near) {
    // Clamped while still a float: a size past INT_MAX has no int.
    const int exact = int(std::min(std::ceil(need - 0.01f), float(kMaxRaster)));
    const int side = sizeBucket(need);
    if (!settle) return side;
    Settle& st = settle_[key];
    st.streak = st.side == exact && st.seen + 1 >= frame_ ? st.streak + 1 : 0;
    st.side = exact;
    st.seen = frame_;
    if (st.streak >= kSettleFrames || cache_.pictures.count({key, -exact})) return -exact;
    if (cache_.pictures.count({key, side})) return side;
    // A raster drawn a moment ago that is near enough serves; with none, the exact size is
    // rasterised at once rather than a bucket now and the exact size a few frames later.
    bool moving = false;
    for (auto it = cache_.pictures.lower_bound({key, INT_MIN});
         it != cache_.pictures.end() && it->first.first == key; ++it) {
        if (it->first.second == 0 || it->second.used + 1 < frame_) continue;
        const float have = float(std::abs(it->first.second));
        if (have >= need * 0.98f && have <= need * 1.25f) {
            near = &it->second;
            return side;
        }
        moving = true;
    }
    return moving ? side : -exact;
}

std::shared_ptr<const std::vector<uint8_t>> PictureTextures::svgBytes(const std::string& path,
                                                                      std::string& why) {
    auto data = svgData_.find(path);
    if (data == svgData_.end()) {
        auto bytes = std::make_shared<std::vector<uint8_t>>();
        if (!readPictureFile(path, *bytes, why)) return nullptr;
        data = svgData_.emplace(path, std::move(bytes)).first;
    }
    return data->second;
}

SDL_Texture* PictureTextures::ask(Engine& e, const std::string& key, const std::string& path, int side,
                                  size_t bytes) {
    pending_ = true;
    if (!asked_.count(key)) {
        std::string why;
        const auto data = svgBytes(path, why);
        if (!data) {
            pending_ = false;
            return fail(e, key, path, why);
        }
        // Sent once the paint is over: by then every picture the scene shows is marked as drawn,
        // and room for the raster is made of what only the scene before showed.
        unsent_.push_back({key, side, data});
        asked_[key] = {side, path, bytes};
    }
    // Meanwhile the nearest size of it already made stands in, scaled.
    Cached* best = nullptr;
    int bestGap = INT_MAX;
    for (auto it = cache_.pictures.lower_bound({key, INT_MIN});
         it != cache_.pictures.end() && it->first.first == key; ++it) {
        const int gap = std::abs(std::abs(it->first.second) - std::abs(side));
        if (it->first.second != 0 && gap < bestGap) best = &it->second, bestGap = gap;
    }
    if (!best) return nullptr;
    pending_ = false;
    return answer(*best);
}

SDL_Texture* PictureTextures::refillable(Uint32 format, int w, int h) {
    if (!blit_.software()) return nullptr;
    SDL_Texture* t = cache_.takeForRefill(format, w, h, last_);
    if (t) { // the runs it was blended by go too
        blit_.forget(t);
        SDL_SetTextureUserData(t, nullptr);
    }
    return t;
}

PictureTextures::Cached* PictureTextures::upload(const std::pair<std::string, int>& k,
                                                 const RasterRuns& raster) {
    // Opaque rasters are kept in the screen's own layout (ARGB8888 and RGB888 lay out their
    // bytes alike), so they are copied row by row and blended ones take the blitter's fast path.
    const Uint32 want = raster.opaque() ? opaqueFormat_ : Uint32(SDL_PIXELFORMAT_ARGB8888);
    const int w = raster.width(), h = raster.height();
    if (blit_.software() && raster.opaque() && size_t(w) * size_t(h) * 4 >= TextureCache::kRefillBytes) {
        // A backdrop in software: drawn from its runs, with no texture of it made unless a draw needs one.
        std::shared_ptr<const RunRows> rows;
        try {
            rows = std::make_shared<const RunRows>(raster);
        } catch (const std::bad_alloc&) {
            SDL_SetError("out of memory");
            return nullptr;
        }
        return &keepAs(k, Cached{nullptr, w, h, frame_, true, std::move(rows), 0});
    }
    // In software a streaming texture is the same surface: the runs are unpacked straight into
    // it, and it lends its pixels for drawing turned.
    SDL_Texture* t = refillable(want, w, h);
    if (!t) {
        // Room is made before a new texture is: made first, it would be held beside all it displaces.
        cache_.evictOverBudget(size_t(w) * size_t(h) * 4);
        t = SDL_CreateTexture(
            r_, want, blit_.software() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    }
    if (!t) return nullptr;
    bool filled = false;
    if (blit_.software()) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
            raster.unpack(pixels, pitch);
            SDL_UnlockTexture(t);
            filled = true;
        }
    } else {
        std::vector<uint32_t> pixels;
        try {
            pixels.resize(size_t(w) * size_t(h));
        } catch (const std::bad_alloc&) {
            SDL_SetError("out of memory");
        }
        if (!pixels.empty()) {
            raster.unpack(pixels.data(), w * 4);
            filled = SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4) == 0;
        }
    }
    if (!filled) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return &keepAs(k, Cached{t, w, h, frame_, raster.opaque(), nullptr, 0});
}

PictureTextures::Cached& PictureTextures::keepAs(const std::pair<std::string, int>& k, Cached c) {
    if (auto old = cache_.pictures.find(k); old != cache_.pictures.end()) {
        if (last_ == &old->second) last_ = nullptr;
        cache_.release(old->second);
        cache_.pictures.erase(old);
    }
    Cached& kept = cache_.pictures[k] = std::move(c);
    cache_.grow(kept.bytes());
    if (k.second < 0) superseded_.push_back(k.first);
    cache_.evictOverBudget(); // never `kept`: it is drawn this frame
    return kept;
}

bool PictureTextures::take(Engine& e) {
    if (!pool_) return false;
    bool arrived = false;
    for (RasterPool::Done& d : pool_->take()) {
        if (d.batch != batch_) continue; // asked before the caches were dropped
        auto asked = asked_.find(d.key);
        const std::string path = asked != asked_.end() ? asked->second.path : std::string();
        if (asked != asked_.end()) {
            cache_.unreserve(asked->second.bytes);
            asked_.erase(asked);
        }
        arrived = true;
        if (d.raster.empty() || !upload({d.key, d.side}, d.raster)) {
            unreadable_[d.key] = true;
            e.error("picture " + d.key + " unreadable (" + path +
                    "): " + (d.raster.empty() ? d.error : SDL_GetError()));
        }
    }
    return arrived;
}

void PictureTextures::dropSuperseded() {
    for (const std::string& key : superseded_)
        cache_.dropOtherSizes(key);
    superseded_.clear();
}

void PictureTextures::sendAsked(uint64_t onScreenSince) {
    for (Unsent& u : unsent_) {
        const auto a = asked_.find(u.key);
        if (a == asked_.end()) continue;
        cache_.reserve(a->second.bytes, onScreenSince);
        pool_->ask(u.key, u.side, std::abs(u.side), std::move(u.source), batch_, a->second.bytes);
    }
    unsent_.clear();
}

void PictureTextures::dropQueued() {
    if (!pool_) return;
    for (const std::string& key : pool_->dropQueued())
        if (auto a = asked_.find(key); a != asked_.end()) {
            cache_.unreserve(a->second.bytes);
            asked_.erase(a);
        }
}

void PictureTextures::forgetAsked() {
    for (const auto& [key, a] : asked_)
        cache_.unreserve(a.bytes);
    asked_.clear();
    unsent_.clear();
}

void PictureTextures::dropSized() {
    cache_.dropSized();
    settle_.clear();
    forgetAsked();
    ++batch_;
}

void PictureTextures::dropAll() {
    superseded_.clear();
    svgData_.clear();
    settle_.clear();
    unreadable_.clear();
    forgetAsked();
    ++batch_;
    last_ = nullptr;
}

void PictureTextures::evictUnused() {
    for (auto it = settle_.begin(); it != settle_.end();)
        it = it->second.seen + TextureCache::kUnusedFrames < frame_ ? settle_.erase(it) : std::next(it);
}

} // namespace engine
