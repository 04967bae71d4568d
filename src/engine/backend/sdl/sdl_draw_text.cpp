// Labels: text laid out with SDL_ttf at the size it is shown, kept as textures, drawn as
// pictures are.
#include "engine/ui/widget.h"
#include "sdl_draw.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxRaster = PictureTextures::kMaxRaster;
constexpr int kMaxFontPx = 400;
// A label's text past this is not drawn; its raster at most this many pixels.
constexpr size_t kMaxLabelBytes = 2000;
constexpr double kMaxTextPixels = 2048.0 * 2048;

int alignOf(const std::string& a) {
    if (a.find("left") != std::string::npos || a.find("Left") != std::string::npos)
        return TTF_WRAPPED_ALIGN_LEFT;
    if (a.find("right") != std::string::npos || a.find("Right") != std::string::npos)
        return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

int SdlDraw::textBucket(float pixels) {
    return int(std::lround(std::clamp(pixels, 1.f, float(kMaxFontPx))));
}

TTF_Font* SdlDraw::font(Engine& e, bool bold, int px) {
    const auto k = std::make_pair(bold, px);
    fontUsed_[k] = frame_;
    if (auto it = fonts_.find(k); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    std::string tried;
    for (const char* which : {bold ? "bold" : "regular", bold ? "regular" : "bold"}) {
        const std::string path = e.assets().fontPath(which);
        if (path.empty()) continue;
        if ((f = TTF_OpenFont(path.c_str(), px))) break;
        tried += (tried.empty() ? "" : "; ") + path + ": " + TTF_GetError();
    }
    if (!f) {
        fontUsed_.erase(k);
        if (!fontMissingReported_) {
            fontMissingReported_ = true;
            e.error("labels not drawn: no usable font in the asset manifest" +
                    (tried.empty() ? "" : " (" + tried + ")"));
        }
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[k] = f;
    return f;
}

void SdlDraw::drawLabel(Engine& e, const Label& l) {
    if (l.text.empty()) return;
    const Color c = l.finalColor();
    if (c.a <= 0) return;
    const float ppu = 1.f / e.camera().unitsPerPixel();
    const float exact = l.fontSize * ppu * std::fabs(l.gameObject().worldScale().y);
    if (!(exact >= 2)) return;
    // Only so much text is laid out: a page of it takes SDL_ttf minutes and gigabytes in one frame.
    const std::string& text = l.text.size() <= kMaxLabelBytes ? l.text : shortened(e, l);
    int px = textBucket(exact);
    const float rectW = std::min(l.worldSize().x * ppu, 1e6f);
    const int align = alignOf(l.alignment);
    TTF_Font* f = font(e, l.bold, px);
    if (!f || !(f = fontWithin(e, l.bold, text, exact, rectW, f, px))) return;
    const float k = exact / float(px);
    // Too wide for its rectangle: wrapped at the rectangle's width; new lines always break.
    int wrap = -1;
    if (text.find('\n') != std::string::npos) wrap = 0;
    if (float(textWidth(f, text, px, l.bold)) * k > rectW + 1 && rectW >= 1)
        wrap = int(std::clamp(rectW / k, 1.f, float(kMaxRaster)));
    const Cached* tx = textTexture(f, text, px, l.bold, wrap, align);
    if (!tx) return;
    const Placement t = labelPlacement(e.camera(), l, *tx, k, rectW, align);
    Color tint = c;
    SDL_Texture* drawn = tinted(tx->tex, tint);
    SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_BLEND);
    drawTexture(drawn, t, tint, nullptr, true);
}

int SdlDraw::textWidth(TTF_Font* f, const std::string& text, int px, bool bold) {
    auto m = measures_.find({text, px, bold});
    if (m == measures_.end()) {
        int tw = 0, th = 0;
        TTF_SizeUTF8(f, text.c_str(), &tw, &th);
        m = measures_.emplace(std::make_tuple(text, px, bold), Measure{tw, frame_}).first;
    }
    m->second.used = frame_;
    return m->second.width;
}

TTF_Font* SdlDraw::fontWithin(Engine& e, bool bold, const std::string& text, float exact, float rectW,
                              TTF_Font* f, int& px) {
    // The raster stays within bounds: its area is about the text's length on one line times a line
    // (more for new lines, each up to the wrap width), and no side longer than a raster may be. Past
    // that the font is made smaller and the texture drawn larger.
    const double lines = 1.0 + double(std::count(text.begin(), text.end(), '\n'));
    const double width = double(textWidth(f, text, px, bold)),
                 skip = double(std::max(TTF_FontLineSkip(f), 1));
    const double wrapPx = rectW >= 1 ? double(rectW) * px / exact : width;
    const double area = (width + (lines - 1) * std::min(wrapPx, width)) * skip;
    const double shrink = std::min({1.0, std::sqrt(kMaxTextPixels / std::max(area, 1.0)),
                                    double(kMaxRaster) / std::max(width, 1.0),
                                    double(kMaxRaster) / std::max(lines * skip, 1.0)});
    if (shrink >= 1) return f;
    px = std::max(1, int(double(px) * shrink));
    return font(e, bold, px);
}

const SdlDraw::Cached* SdlDraw::textTexture(TTF_Font* f, const std::string& text, int px, bool bold, int wrap,
                                            int align) {
    const auto key = std::make_tuple(text, px, bold, wrap, wrap >= 0 ? align : 0);
    auto it = cache_.texts.find(key);
    if (it == cache_.texts.end()) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surf = nullptr;
        if (wrap >= 0) {
            TTF_SetFontWrappedAlign(f, align);
            surf = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, Uint32(wrap));
        } else {
            surf = TTF_RenderUTF8_Blended(f, text.c_str(), white);
        }
        if (!surf) return nullptr;
        SDL_Texture* t = blit_.lendable(surf);
        if (!t) t = SDL_CreateTextureFromSurface(r_, surf);
        Cached cached{t, surf->w, surf->h, frame_, false, nullptr, 0};
        SDL_FreeSurface(surf);
        if (!t) return nullptr;
        cache_.grow(size_t(cached.w) * size_t(cached.h) * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = cache_.texts.emplace(key, cached).first;
    }
    it->second.used = frame_;
    return &it->second;
}

Placement SdlDraw::labelPlacement(const Camera& cam, const Label& l, const Cached& tx, float k, float rectW,
                                  int align) {
    const Vec3 centre = cam.worldToScreen(l.gameObject().worldPosition());
    const float w = float(tx.w) * k, h = float(tx.h) * k;
    float x0 = centre.x - w / 2;
    if (align == TTF_WRAPPED_ALIGN_LEFT) x0 = centre.x - rectW / 2;
    if (align == TTF_WRAPPED_ALIGN_RIGHT) x0 = centre.x + rectW / 2 - w;
    float y0 = centre.y - h / 2;
    if (std::fabs(k - 1) < 0.002f) {
        x0 = std::round(x0);
        y0 = std::round(y0);
    }
    Placement t{{x0, y0, w, h}, -l.gameObject().worldRotationZ(), SDL_FLIP_NONE};
    if (t.angle != 0) {
        // Turned about the label's centre, which is the text's own only when centred: the same
        // as the text's centre carried round it and the text turned about that, which is how
        // pictures are blended (SDL's own triangle fill crashes on text a thousand pixels wide).
        const double rad = double(t.angle) * 3.14159265358979 / 180, cs = std::cos(rad), sn = std::sin(rad);
        const double dx = double(x0) + w / 2.0 - centre.x, dy = double(y0) + h / 2.0 - centre.y;
        t.rect.x = float(centre.x + dx * cs - dy * sn - w / 2.0);
        t.rect.y = float(centre.y + dx * sn + dy * cs - h / 2.0);
    }
    return t;
}

const std::string& SdlDraw::shortened(Engine& e, const Label& l) {
    if (shortTexts_.size() > 64) shortTexts_.clear();
    auto& cut = shortTexts_[l.text];
    if (cut.empty()) {
        size_t n = kMaxLabelBytes;
        while (n > 0 && (static_cast<unsigned char>(l.text[n]) & 0xc0) == 0x80) // whole characters only
            --n;
        cut = l.text.substr(0, n);
        e.error("label " + l.gameObject().path() + ": " + std::to_string(l.text.size()) +
                " bytes of text, only the first " + std::to_string(n) + " are drawn");
    }
    return cut;
}

} // namespace engine
