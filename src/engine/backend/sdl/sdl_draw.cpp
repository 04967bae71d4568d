#include "sdl_draw.h"

#include "engine/assets.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/particles.h"
#include "engine/ui/widget.h"
#include "picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

constexpr uint64_t kUnusedFrames = TextureCache::kUnusedFrames;
constexpr int kMaxRaster = PictureTextures::kMaxRaster;
constexpr float kMaxTurnedRaster = 2048;
// The longest side SDL's software triangle fill is given (it has crashed on text 1000 px wide).
constexpr float kMaxSoftwareTriangle = 768;
// Scaled, turned or mirrored copies are kept for pictures up to this many pixels.
constexpr size_t kMaxCopyPixels = size_t(640) * 640;

SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, const std::vector<Uint32>& argb) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

constexpr int kMaxDot = 64;

// A soft round dot of the given pixel size, white, for tinting.
SDL_Texture* makeDot(SDL_Renderer* r, int n) {
    std::vector<Uint32> dot(size_t(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - n / 2.f, dy = y + 0.5f - n / 2.f;
            const float d = std::sqrt(dx * dx + dy * dy) / (n / 2.f);
            const Uint32 a = colourByte(std::clamp((1.f - d) * float(std::max(n, 8)) / 8.f, 0.f, 1.f));
            dot[size_t(y * n + x)] = (a << 24) | 0xffffffu;
        }
    return makeTexture(r, n, n, dot);
}

bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string(info.name) == "software";
}

// A picture that spans the whole 4:3 middle is a backdrop. Where the screen shows more of
// the canvas than it covers (a tall window, or one wider than the picture), it grows evenly
// about its centre until it covers the screen, so no bare edge shows around the play field.
Vec2 backdropSize(const Camera& cam, Vec3 centre, Vec2 size, float rotationZ) {
    const float hw = size.x / 2, hh = size.y / 2;
    const float cx = std::fabs(centre.x), cy = std::fabs(centre.y);
    if (std::fabs(rotationZ) > 0.01f || hw < Camera::kSafeWidth / 2 + cx ||
        hh < Camera::kCanvasHeight / 2 + cy)
        return size;
    const float needW = cam.canvasWidth() / 2 + cx, needH = cam.canvasHeight() / 2 + cy;
    if (needW <= hw * 1.0001f && needH <= hh * 1.0001f) return size;
    // A pixel to spare on each side, so rounding never leaves a bare row at the edge.
    const float px = cam.unitsPerPixel();
    return size * std::max((needW + px) / hw, (needH + px) / hh);
}

} // namespace

SdlDraw::SdlDraw(SDL_Renderer* r, std::string rasterFolder, bool background, size_t budget)
    : r_(r), cache_(budget, frame_), software_(isSoftware(r)), blit_(r, software_, frame_),
      pictures_(r, cache_, blit_, std::move(rasterFolder), background, frame_) {
    white_ = makeTexture(r_, 1, 1, {0xffffffffu});
    std::vector<Uint32> checker(16);
    for (int i = 0; i < 16; ++i)
        checker[size_t(i)] = ((i / 4 + i % 4) % 2) ? 0xffff00ffu : 0xff808080u;
    checker_ = makeTexture(r_, 4, 4, checker);
    if (checker_) SDL_SetTextureScaleMode(checker_, SDL_ScaleModeNearest);
    dot_ = makeDot(r_, kMaxDot);
    if (!TTF_WasInit()) TTF_Init();
}

SdlDraw::~SdlDraw() {
    cache_.clear();
    for (auto& [k, f] : fonts_)
        TTF_CloseFont(f);
    for (SDL_Texture* t : {white_, checker_, dot_})
        if (t) SDL_DestroyTexture(t);
    for (SDL_Texture* t : dots_)
        if (t) SDL_DestroyTexture(t);
}

void SdlDraw::evictUnused() {
    cache_.evictUnused();
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (fontUsed_[it->first] + kUnusedFrames * 4 < frame_) {
            TTF_CloseFont(it->second);
            fontUsed_.erase(it->first);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = measures_.begin(); it != measures_.end();)
        it = it->second.used + kUnusedFrames < frame_ ? measures_.erase(it) : std::next(it);
    pictures_.evictUnused();
}

void SdlDraw::dropSizedPictures() {
    pictures_.dropSized();
}

void SdlDraw::dropAll() {
    cache_.clear();
    pictures_.dropAll();
    measures_.clear();
    shortTexts_.clear();
    blit_.clear();
}

SDL_Texture* SdlDraw::tinted(SDL_Texture* t, Color& c) {
    // The software renderer blends a modulated texture in a generic per-pixel loop, many
    // times slower than a plain blend; a still tint is multiplied in once instead.
    if (!software_ || !t || colourByte(c.a) != 255) return t;
    const Uint32 rgb = Uint32(colourByte(c.r)) << 16 | Uint32(colourByte(c.g)) << 8 | colourByte(c.b);
    if (rgb == 0xffffffu) return t;
    Copy& tn = cache_.tints[{t, rgb}];
    if (!tn.tex) {
        // Only a tint held from one frame to the next: a colour that animates stays modulated.
        if (tn.used == 0 || tn.used == frame_ || tn.used + 1 < frame_) {
            tn.used = frame_;
            return t;
        }
        tn.used = frame_;
        Uint32 format = 0;
        int w = 0, h = 0;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (SDL_QueryTexture(t, &format, nullptr, &w, &h) != 0) return t;
        SDL_GetTextureBlendMode(t, &mode);
        SDL_Texture* copy = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!copy) return t;
        SDL_Texture* previous = SDL_GetRenderTarget(r_);
        if (SDL_SetRenderTarget(r_, copy) != 0) {
            SDL_DestroyTexture(copy);
            return t;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t, colourByte(c.r), colourByte(c.g), colourByte(c.b));
        SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderCopy(r_, t, nullptr, nullptr);
        SDL_SetRenderTarget(r_, previous);
        SDL_SetTextureBlendMode(t, mode);
        tn.tex = blit_.toLendable(copy);
        tn.bytes = size_t(w) * size_t(h) * 4;
        cache_.grow(tn.bytes);
        cache_.evictOverBudget();
    }
    tn.used = frame_;
    c = {1, 1, 1, c.a};
    return tn.tex;
}

const SdlDraw::Copy* SdlDraw::turned(SDL_Texture* t, const Placement& at) {
    // The software renderer fills turned triangles pixel by pixel at several times the cost of a
    // blit; a turned copy per whole degree and drawn size is made once and then blitted.
    if (!software_) return nullptr;
    if (!(at.rect.w >= 0.5f && at.rect.h >= 0.5f && at.rect.w <= kMaxRaster && at.rect.h <= kMaxRaster))
        return nullptr;
    if (!std::isfinite(at.angle)) return nullptr;
    const int w = int(std::lround(at.rect.w)), h = int(std::lround(at.rect.h));
    int deg = int(std::lround(std::fmod(at.angle, 360.f))) % 360;
    if (deg < 0) deg += 360;
    const auto key = std::make_tuple(t, deg, int(at.flip), w, h);
    if (auto it = cache_.turns.find(key); it != cache_.turns.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    // A few new copies a frame at most: a scene full of moving sprites would otherwise make
    // dozens in its first frame, a hitch far longer than drawing them the slow way once.
    if (copyFrame_ != frame_) copyFrame_ = frame_, copiesThisFrame_ = 0;
    if (copiesThisFrame_ >= kCopiesPerFrame) return nullptr;
    ++copiesThisFrame_;
    const bool plain = deg == 0 && at.flip == SDL_FLIP_NONE; // only scaled
    const float rad = float(deg) * 3.14159265358979f / 180.f, cs = std::fabs(std::cos(rad)),
                sn = std::fabs(std::sin(rad));
    const int bw = plain ? w : int(std::ceil(float(w) * cs + float(h) * sn)) + 2;
    const int bh = plain ? h : int(std::ceil(float(w) * sn + float(h) * cs)) + 2;
    // Sprites only: a big picture turning or growing all the time would need a large new copy
    // every frame and push the pictures that are still shown out of the budget.
    if (size_t(bw) * size_t(bh) > kMaxCopyPixels) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    if (SDL_SetRenderTarget(r_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t, &mode);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE); // the texels as they are, alpha included
    Placement local = at;
    local.rect = {(float(bw) - float(w)) / 2, (float(bh) - float(h)) / 2, float(w), float(h)};
    local.angle = float(deg);
    if (plain) {
        // Stretched with the texture's own filtering, as a scaled draw would be.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderCopy(r_, t, nullptr, nullptr);
    } else {
        verts_.clear();
        indices_.clear();
        addQuad(local, {1, 1, 1, 1}, nullptr);
        flushQuads(t);
    }
    SDL_SetRenderTarget(r_, previous);
    SDL_SetTextureBlendMode(t, mode);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    copy = blit_.toLendable(copy); // blended from its spans
    Copy& tn = cache_.turns[key];
    tn = Copy{copy, frame_, size_t(bw) * size_t(bh) * 4, bw, bh};
    cache_.grow(tn.bytes);
    cache_.evictOverBudget();
    auto it = cache_.turns.find(key);
    return it == cache_.turns.end() ? nullptr : &it->second;
}

Placement SdlDraw::place(const Camera& cam, Vec3 worldCentre, Vec2 worldSize, float rotationZ, bool flipX,
                         bool flipY) const {
    const float ppu = 1.f / cam.unitsPerPixel();
    const Vec3 c = cam.worldToScreen(worldCentre);
    const float w = worldSize.x * ppu, h = worldSize.y * ppu;
    Placement t;
    t.rect = {c.x - w / 2, c.y - h / 2, w, h};
    t.angle = -rotationZ; // the UI turns counter-clockwise with y up; SDL clockwise with y down
    t.flip = SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    return t;
}

void SdlDraw::drawTexture(SDL_Texture* t, const Placement& at, Color c, const SDL_FPoint* centre,
                          bool copies) {
    if (!t || colourByte(c.a) == 0) return;
    if (!std::isfinite(at.rect.x) || !std::isfinite(at.rect.y) || !std::isfinite(at.rect.w) ||
        !std::isfinite(at.rect.h))
        return;
    mark(at, centre);
    if (measuring_) return;
    if (at.angle != 0 || at.flip != SDL_FLIP_NONE)
        drawTurned(t, at, c, centre);
    else if (reachesFar(at.rect))
        drawFar(t, at, c);
    else
        drawUpright(t, at, c, centre, copies);
}

void SdlDraw::drawCopy(const Copy& copy, const Placement& at, Color c) {
    // Drawn unscaled and unturned, centred where the picture's centre is.
    const float cx = at.rect.x + at.rect.w / 2, cy = at.rect.y + at.rect.h / 2;
    const SDL_FRect r{std::round(cx - float(copy.w) / 2), std::round(cy - float(copy.h) / 2), float(copy.w),
                      float(copy.h)};
    if (blit_.blendDirect(copy.tex, r, c)) return;
    SDL_SetTextureColorMod(copy.tex, colourByte(c.r), colourByte(c.g), colourByte(c.b));
    SDL_SetTextureAlphaMod(copy.tex, colourByte(c.a));
    SDL_RenderCopyF(r_, copy.tex, nullptr, &r);
}

void SdlDraw::drawFar(SDL_Texture* t, const Placement& at, Color c) {
    // Far larger than the screen: only the part on it, from the texels under it, so the
    // renderer's int rectangles never overflow.
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    const double l = std::max(double(at.rect.x), 0.0), top = std::max(double(at.rect.y), 0.0);
    const double r = std::min(double(at.rect.x) + at.rect.w, double(screenW_)),
                 b = std::min(double(at.rect.y) + at.rect.h, double(screenH_));
    if (!(r > l && b > top) || tw < 1 || th < 1) return;
    const double kx = tw / double(at.rect.w), ky = th / double(at.rect.h);
    // Clamped while still doubles, then made ints.
    const int sx = int(std::clamp(std::floor((l - at.rect.x) * kx), 0.0, double(tw - 1))),
              sy = int(std::clamp(std::floor((top - at.rect.y) * ky), 0.0, double(th - 1)));
    const int ex = int(std::clamp(std::ceil((r - at.rect.x) * kx), double(sx + 1), double(tw))),
              ey = int(std::clamp(std::ceil((b - at.rect.y) * ky), double(sy + 1), double(th)));
    const SDL_Rect src{sx, sy, ex - sx, ey - sy};
    const SDL_FRect dst{float(l), float(top), float(r - l), float(b - top)};
    SDL_SetTextureColorMod(t, colourByte(c.r), colourByte(c.g), colourByte(c.b));
    SDL_SetTextureAlphaMod(t, colourByte(c.a));
    SDL_RenderCopyF(r_, t, &src, &dst);
}

void SdlDraw::drawUpright(SDL_Texture* t, const Placement& at, Color c, const SDL_FPoint* centre,
                          bool copies) {
    int tw = 0, th = 0;
    if (copies && software_ && !centre && SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0 &&
        (std::fabs(at.rect.w - float(tw)) > 0.5f || std::fabs(at.rect.h - float(th)) > 0.5f)) {
        // A scaled blend in software stretches into a new surface on every call: straight into
        // the screen instead, as the scaled copy would show.
        const float cx = at.rect.x + at.rect.w / 2, cy = at.rect.y + at.rect.h / 2;
        const int w = int(std::lround(at.rect.w)), h = int(std::lround(at.rect.h));
        const SDL_Rect to{int(std::round(cx - float(w) / 2)), int(std::round(cy - float(h) / 2)), w, h};
        if (w >= 1 && h >= 1 && blit_.blendScaledDirect(t, to, c)) return;
        if (const Copy* copy = turned(t, at)) {
            drawCopy(*copy, at, c);
            return;
        }
    }
    if (blit_.blendDirect(t, at.rect, c)) return;
    SDL_SetTextureColorMod(t, colourByte(c.r), colourByte(c.g), colourByte(c.b));
    SDL_SetTextureAlphaMod(t, colourByte(c.a));
    SDL_RenderCopyF(r_, t, nullptr, &at.rect);
}

void SdlDraw::drawTurned(SDL_Texture* t, const Placement& at, Color c, const SDL_FPoint* centre) {
    // Straight into the software renderer's surface when its pixels can be lent: a turned copy
    // pays only when drawn again at the same angle and size, and a dancing sprite's copies were
    // pushed out of the cache budget by the next angles before that.
    SDL_Rect clip{0, 0, 0, 0};
    if (SDL_Surface* screen = centre ? nullptr : blit_.directTarget(clip)) {
        SDL_RenderFlush(r_);
        Texels px;
        if (blit_.lockPixels(t, px)) {
            blendTurned(screen, clip, px, at, c);
            SDL_UnlockTexture(t);
            return;
        }
    }
    if (const Copy* copy = centre ? nullptr : turned(t, at)) {
        drawCopy(*copy, at, c);
        return;
    }
    // Turned or mirrored: two textured triangles. The software renderer's own turn
    // builds a new surface each call, many times slower. Its triangle fill crashes on triangles
    // a thousand pixels across: in software only smaller ones get this far.
    if (software_ && std::max(at.rect.w, at.rect.h) > kMaxSoftwareTriangle) return;
    verts_.clear();
    indices_.clear();
    addQuad(at, c, centre);
    flushQuads(t);
}

void SdlDraw::addQuad(const Placement& at, Color c, const SDL_FPoint* centre) {
    mark(at, centre);
    if (measuring_) return;
    const SDL_FPoint pivot = centre ? *centre : SDL_FPoint{at.rect.w / 2, at.rect.h / 2};
    const float px = at.rect.x + pivot.x, py = at.rect.y + pivot.y;
    const float rad = at.angle * 3.14159265358979f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const SDL_Color col{colourByte(c.r), colourByte(c.g), colourByte(c.b), colourByte(c.a)};
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (at.flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (at.flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const float xs[4] = {-pivot.x, at.rect.w - pivot.x, at.rect.w - pivot.x, -pivot.x};
    const float ys[4] = {-pivot.y, -pivot.y, at.rect.h - pivot.y, at.rect.h - pivot.y};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    const int base = int(verts_.size());
    // Clockwise on screen (y down), as SDL turns.
    SDL_Vertex quad[4];
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        quad[i] = {{px + xs[i] * cs - ys[i] * sn, py + xs[i] * sn + ys[i] * cs}, col, {us[i], vs[i]}};
        if (!std::isfinite(quad[i].position.x) || !std::isfinite(quad[i].position.y)) return;
        x0 = std::min(x0, quad[i].position.x), x1 = std::max(x1, quad[i].position.x);
        y0 = std::min(y0, quad[i].position.y), y1 = std::max(y1, quad[i].position.y);
    }
    if (!reachesFar({x0, y0, x1 - x0, y1 - y0})) {
        verts_.insert(verts_.end(), quad, quad + 4);
        for (int i : {0, 1, 2, 0, 2, 3})
            indices_.push_back(base + i);
        return;
    }
    // The renderer works in ints and overflows on a quad millions of pixels wide: such a quad is
    // cut to the screen, the texture coordinates following along its edges.
    struct P {
        double x, y, u, v;
    };
    std::vector<P> poly, next;
    for (const SDL_Vertex& q : quad)
        poly.push_back({q.position.x, q.position.y, q.tex_coord.x, q.tex_coord.y});
    // Each cut keeps the side where f(p) >= 0.
    auto cut = [&](auto f) {
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const P& a = poly[i];
            const P& b = poly[(i + 1) % poly.size()];
            const double fa = f(a), fb = f(b);
            if (fa >= 0) next.push_back(a);
            if ((fa >= 0) != (fb >= 0)) {
                const double t = fa / (fa - fb);
                next.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                                a.v + (b.v - a.v) * t});
            }
        }
        poly.swap(next);
    };
    cut([](const P& q) { return q.x; });
    cut([&](const P& q) { return double(screenW_) - q.x; });
    cut([](const P& q) { return q.y; });
    cut([&](const P& q) { return double(screenH_) - q.y; });
    if (poly.size() < 3) return;
    for (const P& q : poly)
        verts_.push_back({{float(q.x), float(q.y)}, col, {float(q.u), float(q.v)}});
    for (int i = 1; i + 1 < int(poly.size()); ++i)
        for (int k : {0, i, i + 1})
            indices_.push_back(base + k);
}

bool SdlDraw::reachesFar(const SDL_FRect& r) const {
    return r.x < -kFarPixels || r.y < -kFarPixels || r.x + r.w > float(screenW_ + kFarPixels) ||
           r.y + r.h > float(screenH_ + kFarPixels);
}

void SdlDraw::flushQuads(SDL_Texture* t) {
    if (verts_.empty()) return;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(r_, t, verts_.data(), int(verts_.size()), indices_.data(), int(indices_.size()));
    verts_.clear();
    indices_.clear();
}

void SdlDraw::drawPicture(Engine& e, const Picture& p) {
    const Vec3 s = p.gameObject().worldScale();
    const Color c = p.finalColor();
    if (c.a <= 0) return;
    const Vec3 at = p.gameObject().worldPosition();
    const float turn = p.gameObject().worldRotationZ();
    Placement t = place(e.camera(), at, backdropSize(e.camera(), at, p.worldSize(), turn), turn,
                        p.flipX != (s.x < 0), s.y < 0);
    if (!(t.rect.w >= 0.5f && t.rect.h >= 0.5f)) return;
    // Off screen, even turned: nothing to draw.
    const float rad = std::hypot(t.rect.w, t.rect.h) / 2, cx = t.rect.x + t.rect.w / 2,
                cy = t.rect.y + t.rect.h / 2;
    const Camera& cam = e.camera();
    if (cx + rad < 0 || cy + rad < 0 || cx - rad > float(cam.screenWidth()) ||
        cy - rad > float(cam.screenHeight()))
        return;
    if (p.picture.empty() || measuring_) {
        drawTexture(white_, t, c);
        return;
    }
    // Turned and mirrored pictures are drawn as triangles; SDL's software triangle fill has been
    // seen reading past the end of 4096 px textures (not yet of 2048 px ones).
    const bool triangles = t.angle != 0 || t.flip != SDL_FLIP_NONE;
    const float k = triangles ? std::min(1.f, kMaxTurnedRaster / std::max(t.rect.w, t.rect.h)) : 1.f;
    SDL_Texture* tex = pictures_.get(e, p.picture, t.rect.w * k, t.rect.h * k, true, true);
    const Cached* last = pictures_.last();
    if (!tex && pictures_.pending()) {
        // Drawn when it comes back; a frame without a backdrop is not one to show.
        const float shown =
            std::max(0.f, std::min(t.rect.x + t.rect.w, float(screenW_)) - std::max(t.rect.x, 0.f)) *
            std::max(0.f, std::min(t.rect.y + t.rect.h, float(screenH_)) - std::max(t.rect.y, 0.f));
        if (shown >= kBigShare * float(screenW_) * float(screenH_)) {
            missingBig_ = true;
            missingKey_ = p.picture;
        }
        ++leftOut_;
        return;
    }
    if (!tex && !(last && last->rows)) {
        drawTexture(checker_, t, {1, 1, 1, c.a});
        return;
    }
    bool solid = false;
    if (last) {
        // A raster of the drawn size lands on whole pixels, so it is copied unscaled.
        if (std::fabs(float(last->w) - t.rect.w) < 1.5f && std::fabs(float(last->h) - t.rect.h) < 1.5f) {
            t.rect = {std::round(cx - last->w / 2.f), std::round(cy - last->h / 2.f), float(last->w),
                      float(last->h)};
        }
        solid = last->opaque && c.a >= 1;
        coversScreen_ = solid && !triangles && t.rect.x <= 0 && t.rect.y <= 0 &&
                        t.rect.x + t.rect.w >= float(screenW_) && t.rect.y + t.rect.h >= float(screenH_);
    }
    if (!tex) { // kept as runs
        if (drawRows(*last->rows, t, c)) return;
        if (!(tex = pictures_.texture())) {
            drawTexture(checker_, t, {1, 1, 1, c.a});
            return;
        }
    }
    if (last) SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Color tint = c;
    SDL_Texture* drawn = tinted(tex, tint);
    if (drawn != tex) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(tex, &mode);
        SDL_SetTextureBlendMode(drawn, mode);
    }
    drawTexture(drawn, t, tint, nullptr, true);
}

bool SdlDraw::drawRows(const RunRows& rows, const Placement& at, Color c) {
    // As an unscaled copy of its texture would land: each float truncated to an int.
    if (at.angle != 0 || at.flip != SDL_FLIP_NONE || colourByte(c.r) != 255 || colourByte(c.g) != 255 ||
        colourByte(c.b) != 255 || colourByte(c.a) != 255 ||
        !(std::fabs(at.rect.x) < 1e8f && std::fabs(at.rect.y) < 1e8f && at.rect.w < 1e8f &&
          at.rect.h < 1e8f) ||
        int(at.rect.w) != rows.width() || int(at.rect.h) != rows.height())
        return false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Surface* screen = blit_.directTarget(clip);
    if (!screen) return false;
    mark(at, nullptr);
    SDL_RenderFlush(r_); // what is queued lands first
    SDL_LockSurface(screen);
    rows.drawInto(screen->pixels, screen->pitch, int(at.rect.x), int(at.rect.y), clip);
    SDL_UnlockSurface(screen);
    return true;
}

void SdlDraw::drawParticles(Engine& e, const ParticleBurst& b) {
    const auto& ps = b.particles();
    if (ps.empty()) return;
    SDL_Texture* tex = dot_;
    const std::string& key = b.pictureKey();
    if (!key.empty()) {
        // One raster for the whole burst, at its biggest particle's size.
        float biggest = 1;
        const float ppu = 1.f / e.camera().unitsPerPixel();
        for (auto& p : ps)
            biggest = std::max({biggest, p.size.x * ppu, p.size.y * ppu});
        tex = pictures_.get(e, key, biggest, biggest, false);
        if (!tex && pictures_.pending()) { // drawn when it comes back
            ++leftOut_;
            return;
        }
        if (!tex)
            tex = checker_;
        else
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // One batch of quads for the whole burst.
    verts_.clear();
    indices_.clear();
    const bool turn = tex != dot_; // a dot looks the same at any angle
    // Turned, tinted and blended, each particle costs SDL's generic triangle fill tens of
    // nanoseconds a pixel: a firework's hundred sprites took most of a frame. Into the
    // software renderer's own surface they are drawn here, from the raster's pixels.
    Texels texels;
    SDL_Surface* screen = nullptr;
    SDL_Rect clip{0, 0, 0, 0};
    if (turn && !measuring_ && (screen = blit_.directTarget(clip))) {
        SDL_RenderFlush(r_);
        if (!blit_.lockPixels(tex, texels)) screen = nullptr;
    }
    for (auto& p : ps) {
        if (colourByte(p.color.a) == 0) continue;
        const Placement t = place(e.camera(), p.position, p.size, turn ? p.rotation : 0, false, false);
        if (!(t.rect.w >= 0.5f && t.rect.h >= 0.5f)) continue;
        if (screen) {
            mark(t, nullptr);
            blendTurned(screen, clip, texels, t, p.color);
        } else if (tex == dot_ && t.rect.w <= kMaxDot && std::fabs(t.rect.w - t.rect.h) < 0.5f) {
            // A dot raster of the drawn size copies unscaled: the fastest path in software.
            const int n = std::max(1, int(std::lround(t.rect.w)));
            SDL_Texture*& d = dots_[size_t(n)];
            if (!d) d = makeDot(r_, n);
            Placement at = t;
            at.rect = {std::round(t.rect.x + (t.rect.w - float(n)) / 2),
                       std::round(t.rect.y + (t.rect.h - float(n)) / 2), float(n), float(n)};
            drawTexture(d, at, p.color);
        } else if (t.angle == 0)
            drawTexture(tex, t, p.color);
        else
            addQuad(t, p.color, nullptr);
    }
    if (screen) SDL_UnlockTexture(tex);
    if (tex) flushQuads(tex);
}

uint64_t SdlDraw::collect(Engine& e) {
    if (pictures_.take(e)) planner_.mustPaintAll();
    return planner_.collect(e, e.camera().screenWidth(), e.camera().screenHeight());
}

SdlDraw::Plan SdlDraw::plan(Engine& e, bool everything, bool partsKept) {
    return planner_.plan(e.camera().screenWidth(), e.camera().screenHeight(), everything, partsKept,
                         [&](Item& it) {
                             SDL_FRect box{0, 0, 0, 0};
                             box_ = &box;
                             measuring_ = true;
                             drawItem(e, it);
                             measuring_ = false;
                             box_ = nullptr;
                             return box;
                         });
}

void SdlDraw::drawItem(Engine& e, Item& it) {
    coversScreen_ = false;
    switch (it.what.kind) {
    case DrawKind::Picture:
        drawPicture(e, it.what.picture());
        break;
    case DrawKind::Label:
        drawLabel(e, it.what.label());
        break;
    default:
        drawParticles(e, it.what.particles());
        break;
    }
}

void SdlDraw::mark(const Placement& at, const SDL_FPoint* centre) {
    if (!box_) return;
    SDL_FRect r = at.rect;
    if (at.angle != 0) {
        // Turned about its pivot: within the circle through its farthest corner.
        const SDL_FPoint p = centre ? *centre : SDL_FPoint{at.rect.w / 2, at.rect.h / 2};
        const float rad = std::hypot(std::max(p.x, at.rect.w - p.x), std::max(p.y, at.rect.h - p.y));
        r = {at.rect.x + p.x - rad, at.rect.y + p.y - rad, 2 * rad, 2 * rad};
    }
    // Rounding to whole pixels and linear filtering reach a pixel or so further.
    r = {r.x - 2, r.y - 2, r.w + 4, r.h + 4};
    if (!(r.w > 0 && r.h > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) ||
        !std::isfinite(r.h))
        return;
    if (box_->w <= 0 || box_->h <= 0) {
        *box_ = r;
        return;
    }
    const float x0 = std::min(box_->x, r.x), y0 = std::min(box_->y, r.y);
    const float x1 = std::max(box_->x + box_->w, r.x + r.w), y1 = std::max(box_->y + box_->h, r.y + r.h);
    *box_ = {x0, y0, x1 - x0, y1 - y0};
}

void SdlDraw::paintParts(Engine& e, const std::vector<SDL_Rect>& rects) {
    ++frame_;
    missingBig_ = false;
    screenW_ = e.camera().screenWidth();
    screenH_ = e.camera().screenHeight();
    for (const SDL_Rect& r : rects) {
        SDL_RenderSetClipRect(r_, &r);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, kSky.r, kSky.g, kSky.b, kSky.a);
        // Under a backdrop that covers the screen the sky never shows: filling it first
        // would cost a fifth of a part's drawing for nothing.
        if (!planner_.behindBackdrop()) SDL_RenderFillRect(r_, &r);
        auto& items = planner_.items();
        for (Item& it : items) {
            const SDL_Rect b = FramePlanner::onScreen(it.box, screenW_, screenH_);
            if (!(b.w > 0 && b.h > 0 && FramePlanner::meets(b, r))) continue;
            drawItem(e, it);
            if (&it == &items.front()) planner_.noteBackdrop(it, coversScreen_);
        }
    }
    SDL_RenderSetClipRect(r_, nullptr);
    pictures_.forgetSuperseded();
    pictures_.sendAsked(lastWhole_);
}

void SdlDraw::paint(Engine& e) {
    ++frame_;
    missingBig_ = false;
    leftOut_ = 0;
    screenW_ = e.camera().screenWidth();
    screenH_ = e.camera().screenHeight();
    planner_.paintingWhole(screenW_, screenH_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, kSky.r, kSky.g, kSky.b, kSky.a);
    SDL_RenderClear(r_);
    auto& items = planner_.items();
    for (Item& it : items) {
        it.box = {0, 0, 0, 0};
        box_ = &it.box;
        drawItem(e, it);
        box_ = nullptr;
        if (&it == &items.front()) planner_.noteBackdrop(it, coversScreen_);
        planner_.drawnWhole(it);
    }
    lastWhole_ = frame_;
    pictures_.sendAsked(frame_);
    // A picture given its exact raster lets go of the other sizes it was drawn at.
    pictures_.dropSuperseded();
    // Only after a whole paint: every picture on screen has just been marked as used.
    if (frame_ >= lastEvict_ + 60) {
        lastEvict_ = frame_;
        evictUnused();
        blit_.sweep(kUnusedFrames);
    }
}

} // namespace engine
