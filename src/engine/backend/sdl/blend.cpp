#include "blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The colour of `s` at alpha `a` (1..254) over `o`, as SDL's pixel-alpha blit rounds: each
// product shifted down by 8. Red and blue go together in one multiply.
inline uint32_t blendPlain(uint32_t s, uint32_t o, uint32_t a) {
    const uint32_t na = 255 - a;
    const uint32_t rb = (((s & 0xff00ffu) * a) >> 8 & 0xff00ffu) + (((o & 0xff00ffu) * na) >> 8 & 0xff00ffu);
    const uint32_t g = (((s & 0xff00u) * a) >> 8 & 0xff00u) + (((o & 0xff00u) * na) >> 8 & 0xff00u);
    return rb | g;
}

// `p` over `o` as SDL blends them: untinted (`plain`), as its pixel-alpha blit rounds; tinted
// by c (0..255 each) and faded, as its modulated blend: the tint, then the alpha, over 255.
// The top byte is the blended alpha where the surface has one, else `o`'s own.
inline uint32_t blendOver(uint32_t p, uint32_t o, bool plain, bool dstAlpha, uint32_t cr, uint32_t cg,
                          uint32_t cb, uint32_t ca) {
    uint32_t sr = p >> 16 & 0xff, sg = p >> 8 & 0xff, sb = p & 0xff, a = p >> 24;
    uint32_t r, g, b, da;
    if (plain) {
        if (!dstAlpha) return (o & 0xff000000u) | blendPlain(p, o, a);
        const uint32_t na = 255 - a;
        r = ((sr * a) >> 8) + (((o >> 16 & 0xff) * na) >> 8);
        g = ((sg * a) >> 8) + (((o >> 8 & 0xff) * na) >> 8);
        b = ((sb * a) >> 8) + (((o & 0xff) * na) >> 8);
        da = ((a * a) >> 8) + (((o >> 24) * na) >> 8);
    } else {
        sr = sr * cr / 255, sg = sg * cg / 255, sb = sb * cb / 255, a = a * ca / 255;
        if (a == 0) return o;
        if (a < 255) sr = sr * a / 255, sg = sg * a / 255, sb = sb * a / 255;
        const uint32_t na = 255 - a;
        r = sr + na * (o >> 16 & 0xff) / 255;
        g = sg + na * (o >> 8 & 0xff) / 255;
        b = sb + na * (o & 0xff) / 255;
        da = a + na * (o >> 24) / 255;
    }
    return (dstAlpha ? std::min(da, 255u) : o >> 24) << 24 | std::min(r, 255u) << 16 |
           std::min(g, 255u) << 8 | std::min(b, 255u);
}

// a * b / 255, rounded, for a and b in 0..255.
inline uint32_t mul255(uint32_t a, uint32_t b) {
    const uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// A texel (ARGB) with its colour multiplied by its alpha: texels mixed so weigh by how much
// they cover, and a clear one's colour adds nothing (no dark fringe at a picture's edge).
inline uint32_t premultiplied(uint32_t t) {
    const uint32_t a = t >> 24;
    if (a == 255) return t;
    if (a == 0) return 0;
    return a << 24 | mul255(t >> 16 & 0xff, a) << 16 | mul255(t >> 8 & 0xff, a) << 8 | mul255(t & 0xff, a);
}

// (1 - f) a + f b for each byte of two premultiplied texels, f in 256ths (0..255); a itself at 0.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    const uint32_t ag = ((a >> 8 & 0xff00ffu) * g + (b >> 8 & 0xff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

// A premultiplied colour `s` tinted and faded by `tint` (0..255 each, blue, green, red, alpha
// from the lowest byte up) over the screen's pixel `o`. Where the surface has alpha it is blended
// as a colour is; where it has none, `o`'s top byte stays.
template <bool Tinted, bool DstAlpha>
inline uint32_t overPremultiplied(uint32_t s, uint32_t o, uint32_t tint) {
    uint32_t a = s >> 24;
    if (Tinted) {
        const uint32_t ta = tint >> 24;
        a = mul255(a, ta);
        s = a << 24 | mul255(mul255(s >> 16 & 0xff, tint >> 16 & 0xff), ta) << 16 |
            mul255(mul255(s >> 8 & 0xff, tint >> 8 & 0xff), ta) << 8 |
            mul255(mul255(s & 0xff, tint & 0xff), ta);
    }
    if (a == 0) return o;
    if (a == 255) return s;
    const uint32_t na = 255 - a;
    uint32_t out = DstAlpha ? std::min(a + mul255(o >> 24, na), 255u) << 24 : o & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= std::min((s >> shift & 0xff) + mul255(o >> shift & 0xff, na), 255u) << shift;
    return out;
}

#if defined(__SSE2__)
// mul255 in each of eight 16-bit lanes.
inline __m128i mul255x8(__m128i a, __m128i b) {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// (1 - f) x + f y for each 16-bit lane, f in 256ths: x itself at 0, as mix() does a byte.
inline __m128i mix16(__m128i x, __m128i y, uint32_t f) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, _mm_set1_epi16(short(256 - f))),
                                        _mm_mullo_epi16(y, _mm_set1_epi16(short(f)))),
                          8);
}

// Two texels (a pair side by side) widened to 16 bits a channel, premultiplied by their alpha.
inline __m128i premultipliedPair(uint64_t pair) {
    const __m128i x = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(pair)), _mm_setzero_si128());
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    return _mm_or_si128(_mm_andnot_si128(alphaLanes, mul255x8(x, a)), _mm_and_si128(alphaLanes, x));
}

// The four texels about a pixel (its top and bottom pairs) mixed by (fx, fy), tinted and faded by
// `tint` (lanes blue, green, red, alpha) and `fade` (alpha thrice, then 255), over the screen's
// pixel `o`: the pixels of mix() and overPremultiplied(), a few lanes at once.
template <bool Tinted, bool DstAlpha>
inline uint32_t mixOver(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy, uint32_t o, __m128i tint,
                        __m128i fade) {
    const __m128i t = premultipliedPair(top), b = premultipliedPair(bottom);
    __m128i s = mix16(mix16(t, _mm_srli_si128(t, 8), fx), mix16(b, _mm_srli_si128(b, 8), fx), fy);
    if (Tinted) s = mul255x8(mul255x8(s, tint), fade);
    const __m128i zero = _mm_setzero_si128();
    const uint32_t sp = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(s, zero)));
    const uint32_t a = sp >> 24;
    if (a == 0) return o;
    if (a == 255) return sp;
    const __m128i ov = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(o)), zero);
    const __m128i out = _mm_add_epi16(s, mul255x8(ov, _mm_set1_epi16(short(255 - a))));
    const uint32_t r = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(out, zero)));
    return DstAlpha ? r : (r & 0xffffffu) | (o & 0xff000000u);
}
#endif

// The rows of a turned picture: each pixel the four texels about where its centre falls mixed by
// how near they are (clear beyond the picture's edge, so the edge is soft too). Texel coordinates,
// less half a texel, are in 32.32 fixed point.
template <bool Tinted, bool DstAlpha> struct TurnedRows {
    const Texels& src;
    uint32_t tint;
    size_t pitch = size_t(src.pitch);
    uint32_t opaqueBits = src.alpha ? 0 : 0xff000000u;
#if defined(__SSE2__)
    __m128i tintv = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(tint)), _mm_setzero_si128());
    __m128i fadev = _mm_set_epi16(0, 0, 0, 0, 255, short(tint >> 24), short(tint >> 24), short(tint >> 24));
#endif

    const uint8_t* at(int64_t u, int64_t v) const {
        return src.pixels + size_t(v >> 32) * pitch + size_t(u >> 32) * 4;
    }
    // Whether the four texels about (u, v) all lie in the picture.
    bool inside(int64_t u, int64_t v) const {
        return u >= 0 && v >= 0 && (u >> 32) + 1 < src.w && (v >> 32) + 1 < src.h;
    }
    uint32_t texel(int x, int y) const {
        if (x < 0 || y < 0 || x >= src.w || y >= src.h) return 0u;
        uint32_t t;
        std::memcpy(&t, src.pixels + size_t(y) * pitch + size_t(x) * 4, 4);
        return premultiplied(opaqueBits | t);
    }
    // A pixel whose texels reach past the picture's edge.
    void edge(uint32_t* d, int64_t u, int64_t v) const {
        const int x = int(u >> 32), y = int(v >> 32);
        const uint32_t fx = uint32_t(u >> 24) & 0xff, fy = uint32_t(v >> 24) & 0xff;
        const uint32_t s =
            mix(mix(texel(x, y), texel(x + 1, y), fx), mix(texel(x, y + 1), texel(x + 1, y + 1), fx), fy);
        if (s >> 24) *d = overPremultiplied<Tinted, DstAlpha>(s, *d, tint);
    }
    // A pixel whose four texels are in the picture.
    void one(uint32_t* d, int64_t u, int64_t v) const {
        const uint8_t* p = at(u, v);
        uint64_t top, bottom;
        std::memcpy(&top, p, 8);
        std::memcpy(&bottom, p + pitch, 8);
        top |= uint64_t(opaqueBits) * 0x100000001ull, bottom |= uint64_t(opaqueBits) * 0x100000001ull;
        if (((top | bottom) & 0xff000000ff000000ull) == 0) return; // all four clear
        const uint32_t t00 = uint32_t(top), t01 = uint32_t(top >> 32);
        const bool flat = top == bottom && t00 == t01;
        if (flat && !Tinted && t00 >> 24 == 255) { // a solid colour: every mix of it gives it back
            *d = t00;
            return;
        }
        const uint32_t fx = flat ? 0 : uint32_t(u >> 24) & 0xff, fy = flat ? 0 : uint32_t(v >> 24) & 0xff;
#if defined(__SSE2__)
        *d = mixOver<Tinted, DstAlpha>(top, bottom, fx, fy, *d, tintv, fadev);
#else
        const uint32_t s =
            mix(mix(premultiplied(t00), premultiplied(t01), fx),
                mix(premultiplied(uint32_t(bottom)), premultiplied(uint32_t(bottom >> 32)), fx), fy);
        *d = overPremultiplied<Tinted, DstAlpha>(s, *d, tint);
#endif
    }
#if defined(__SSE2__)
    // The texel pairs of two pixels side by side, in one register.
    __m128i pairs(const uint8_t* a, const uint8_t* b) const {
        uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        return _mm_or_si128(_mm_set_epi64x(int64_t(y), int64_t(x)), _mm_set1_epi32(int(opaqueBits)));
    }
    // Four pixels whose texels are in the picture, at once while all their texels are clear or,
    // untinted, each pixel's four are one solid colour: most of a sprite is one or the other.
    void four(uint32_t* d, int64_t u, int64_t v, int64_t du, int64_t dv) const {
        const __m128i alphas = _mm_set1_epi32(int(0xff000000u));
        const uint8_t *p0 = at(u, v), *p1 = at(u + du, v + dv), *p2 = at(u + 2 * du, v + 2 * dv),
                      *p3 = at(u + 3 * du, v + 3 * dv);
        const __m128i t01 = pairs(p0, p1), t23 = pairs(p2, p3), b01 = pairs(p0 + pitch, p1 + pitch),
                      b23 = pairs(p2 + pitch, p3 + pitch);
        const __m128i any =
            _mm_and_si128(_mm_or_si128(_mm_or_si128(t01, t23), _mm_or_si128(b01, b23)), alphas);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xffff) return;
        if (!Tinted) {
            const __m128i same =
                _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(t01, b01), _mm_cmpeq_epi32(t23, b23)),
                              _mm_and_si128(_mm_cmpeq_epi32(t01, _mm_shuffle_epi32(t01, 0xb1)),
                                            _mm_cmpeq_epi32(t23, _mm_shuffle_epi32(t23, 0xb1))));
            const __m128i solid = _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(t01, alphas), alphas),
                                                _mm_cmpeq_epi32(_mm_and_si128(t23, alphas), alphas));
            if (_mm_movemask_epi8(_mm_and_si128(same, solid)) == 0xffff) {
                // Each pixel's colour is the left texel of its pair: lanes 0 and 2 of each.
                _mm_storeu_si128(
                    reinterpret_cast<__m128i*>(d),
                    _mm_unpacklo_epi64(_mm_shuffle_epi32(t01, 0x08), _mm_shuffle_epi32(t23, 0x08)));
                return;
            }
        }
        for (int k = 0; k < 4; ++k)
            one(d + k, u + du * k, v + dv * k);
    }
#endif
    // `n` pixels from `d`, the coordinates starting at (u, v) and stepping (du, dv) a pixel.
    void row(uint32_t* d, int n, int64_t u, int64_t v, int64_t du, int64_t dv) const {
        // The coordinates move in a line: the pixels whose texels reach past the edge are at its ends.
        for (; n > 0 && !inside(u, v); --n, ++d, u += du, v += dv)
            edge(d, u, v);
        int body = n;
        while (body > 0 && !inside(u + du * (body - 1), v + dv * (body - 1)))
            --body;
        for (int k = body; k < n; ++k)
            edge(d + k, u + du * k, v + dv * k);
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= body; i += 4, d += 4, u += 4 * du, v += 4 * dv)
            four(d, u, v, du, dv);
#endif
        for (; i < body; ++i, ++d, u += du, v += dv)
            one(d, u, v);
    }
};

template <bool Tinted, bool DstAlpha>
void turnedRow(uint32_t* d, int n, const Texels& src, int64_t fu, int64_t fv, int64_t du, int64_t dv,
               uint32_t tint) {
    TurnedRows<Tinted, DstAlpha>{src, tint}.row(d, n, fu, fv, du, dv);
}

// The columns [from, to) of a row where a texel coordinate starting at `at` and moving `step`
// (whose inverse is `inv`) a column stays within [0, size).
void within(double at, double step, double inv, double size, int& from, int& to) {
    if (std::fabs(step) < 1e-12) {
        if (!(at >= 0 && at < size)) to = from;
        return;
    }
    // at + step * i in [0, size): i between (0 - at) / step and (size - at) / step.
    double a = -at * inv, b = (size - at) * inv;
    if (a > b) std::swap(a, b);
    // Clamped while still a double: a picture far past the screen has no int column.
    from = int(std::clamp(std::ceil(a), double(from), double(to)));
    to = int(std::clamp(std::ceil(b), double(from), double(to)));
}

} // namespace

void blendTurned(SDL_Surface* dst, const SDL_Rect& clip, const Texels& src, const Placement& at, Color c) {
    if (clip.w <= 0 || clip.h <= 0 || src.w < 1 || src.h < 1) return;
    const double rad = double(at.angle) * 3.14159265358979 / 180, cs = std::cos(rad), sn = std::sin(rad);
    const double w = at.rect.w, h = at.rect.h;
    const double cx = at.rect.x + w / 2, cy = at.rect.y + h / 2;
    const double ex = std::fabs(w / 2 * cs) + std::fabs(h / 2 * sn),
                 ey = std::fabs(w / 2 * sn) + std::fabs(h / 2 * cs);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(ex) || !std::isfinite(ey) ||
        !(w > 0 && h > 0))
        return;
    // Clamped to the clip while still doubles.
    // A pixel more each side: mixed with what lies beyond it, the edge reaches half a texel further.
    const double left = std::max(double(clip.x), std::floor(cx - ex) - 1),
                 right = std::min(double(clip.x + clip.w), std::ceil(cx + ex) + 1);
    const double top = std::max(double(clip.y), std::floor(cy - ey) - 1),
                 bottom = std::min(double(clip.y + clip.h), std::ceil(cy + ey) + 1);
    if (!(left < right && top < bottom)) return;
    const int x0 = int(left), x1 = int(right), y0 = int(top), y1 = int(bottom);
    const uint32_t tint = uint32_t(colourByte(c.a)) << 24 | uint32_t(colourByte(c.r)) << 16 |
                          uint32_t(colourByte(c.g)) << 8 | colourByte(c.b);
    if (tint >> 24 == 0) return;
    const bool tinted = tint != 0xffffffffu, dstAlpha = dst->format->Amask != 0;
    const double sw = src.w, sh = src.h;
    const bool flipX = at.flip & SDL_FLIP_HORIZONTAL, flipY = at.flip & SDL_FLIP_VERTICAL;
    // Texel coordinates of a pixel's centre, turned back, step linearly along a row.
    const double du = (flipX ? -cs : cs) / w * sw, dv = (flipY ? sn : -sn) / h * sh;
    const double invU = 1 / du, invV = 1 / dv, kx = sw / w, ky = sh / h;
    SDL_LockSurface(dst);
    for (int y = y0; y < y1; ++y) {
#if defined(__SSE2__)
        // The screen rows a small picture lands on are seldom in the cache: the one two rows on
        // is asked for now, and comes while these are blended.
        if (y + 2 < y1) {
            const auto* later = static_cast<const char*>(dst->pixels) + size_t(y + 2) * size_t(dst->pitch);
            for (int x = x0; x < x1 + 16; x += 16)
                _mm_prefetch(later + size_t(std::min(x, x1 - 1)) * 4, _MM_HINT_T0);
        }
#endif
        const double dx = x0 + 0.5 - cx, dy = y + 0.5 - cy;
        double u = (dx * cs + dy * sn) * kx + 0.5 * sw;
        double v = (dy * cs - dx * sn) * ky + 0.5 * sh;
        if (flipX) u = sw - u;
        if (flipY) v = sh - v;
        // Half a texel before the picture to half a texel after it: where any of its texels is mixed in.
        int from = 0, to = x1 - x0;
        within(u + 0.5, du, invU, sw + 1, from, to);
        within(v + 0.5, dv, invV, sh + 1, from, to);
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + size_t(y) * size_t(dst->pitch));
        if (from >= to) continue;
        // Fixed point, 32 bits of fraction: two adds a pixel instead of two conversions.
        constexpr double kOne = 4294967296.0;
        const int64_t fu = int64_t(std::floor((u - 0.5 + du * from) * kOne)),
                      fv = int64_t(std::floor((v - 0.5 + dv * from) * kOne));
        const int64_t fdu = int64_t(du * kOne), fdv = int64_t(dv * kOne);
        uint32_t* d = row + x0 + from;
        if (tinted && dstAlpha)
            turnedRow<true, true>(d, to - from, src, fu, fv, fdu, fdv, tint);
        else if (tinted)
            turnedRow<true, false>(d, to - from, src, fu, fv, fdu, fdv, tint);
        else if (dstAlpha)
            turnedRow<false, true>(d, to - from, src, fu, fv, fdu, fdv, tint);
        else
            turnedRow<false, false>(d, to - from, src, fu, fv, fdu, fdv, tint);
    }
    SDL_UnlockSurface(dst);
}

Spans Spans::of(const uint8_t* pixels, int pitch, int w, int h) {
    Spans sp;
    sp.w = w;
    sp.h = h;
    sp.rows.reserve(size_t(std::max(h, 0)) + 1);
    for (int y = 0; y < h; ++y) {
        sp.rows.push_back(sp.runs.size());
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(pitch));
        for (int x = 0; x < w;) {
            const uint32_t a = row[x] >> 24;
            int end = x + 1;
            if (a == 0) {
                while (end < w && (row[end] >> 24) == 0)
                    ++end;
            } else if (a == 255) {
                while (end < w && (row[end] >> 24) == 255)
                    ++end;
                sp.runs.push_back({x, end - x, true});
            } else {
                while (end < w && (row[end] >> 24) != 0 && (row[end] >> 24) != 255)
                    ++end;
                sp.runs.push_back({x, end - x, false});
            }
            x = end;
        }
    }
    sp.rows.push_back(sp.runs.size());
    return sp;
}

void blendSpans(SDL_Surface* dst, const SDL_Rect& clip, const uint8_t* src, int pitch, const Spans& sp, int x,
                int y, Color c) {
    if (!dst || !src || sp.w < 1 || sp.h < 1 || clip.w <= 0 || clip.h <= 0) return;
    // The clip within the surface, and the texels under it, in 64 bits: a far position never wraps.
    const int64_t cx0 = std::max<int64_t>(clip.x, 0), cy0 = std::max<int64_t>(clip.y, 0);
    const int64_t cx1 = std::min<int64_t>(int64_t(clip.x) + clip.w, dst->w),
                  cy1 = std::min<int64_t>(int64_t(clip.y) + clip.h, dst->h);
    const int64_t u0 = std::max<int64_t>(cx0 - x, 0), u1 = std::min<int64_t>(cx1 - x, sp.w);
    const int64_t v0 = std::max<int64_t>(cy0 - y, 0), v1 = std::min<int64_t>(cy1 - y, sp.h);
    if (u0 >= u1 || v0 >= v1) return;
    const uint32_t cr = colourByte(c.r), cg = colourByte(c.g), cb = colourByte(c.b), ca = colourByte(c.a);
    if (ca == 0) return;
    const bool plain = cr == 255 && cg == 255 && cb == 255 && ca == 255;
    const bool dstAlpha = dst->format->Amask != 0;
    SDL_LockSurface(dst);
    for (int64_t v = v0; v < v1; ++v) {
        const auto* srow = reinterpret_cast<const uint32_t*>(src + size_t(v) * size_t(pitch));
        // The screen's row; columns are offset from x only once they are on it.
        auto* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) +
                                                 size_t(y + v) * size_t(dst->pitch));
        for (size_t i = sp.rows[size_t(v)], end = sp.rows[size_t(v) + 1]; i < end; ++i) {
            const Spans::Run& run = sp.runs[i];
            const int64_t from = std::max<int64_t>(run.x, u0), to = std::min<int64_t>(run.x + run.n, u1);
            if (from >= to) continue;
            const uint32_t* s = srow + from;
            uint32_t* d = drow + (x + from);
            const uint32_t* const stop = srow + to;
            if (plain && run.solid) {
                // The top byte of a surface without alpha shows nothing: the run is copied whole.
                std::memcpy(d, s, size_t(to - from) * 4);
                continue;
            }
            for (; s < stop; ++s, ++d)
                *d = blendOver(*s, *d, plain, dstAlpha, cr, cg, cb, ca);
        }
    }
    SDL_UnlockSurface(dst);
}

namespace {

// One axis of SDL's linear stretch: the source position of the first pixel centre and the step,
// in 16.16 fixed point, and how many pixels at each end repeat the edge texel.
struct Axis {
    int64_t start = 0;
    int step = 0, leftPad = 0, rightPad = 0;
    Axis(int from, int to) {
        step = int((uint32_t(from) << 16) / uint32_t(to));
        start = ((int64_t(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
        int64_t at = start;
        for (int i = 0; i < to; ++i, at += step) {
            if (at < 0)
                ++leftPad;
            else if (int(uint32_t(at) >> 16) > from - 2)
                ++rightPad;
        }
    }
    // The first of the two texels a pixel reads and its weight of the second, 0..128.
    void at(int i, int from, int to, int& index, int& frac) const {
        if (i < leftPad) {
            index = 0, frac = 0;
        } else if (i > to - 1 - rightPad) {
            index = from - 2, frac = 128;
        } else {
            const int64_t fp = start + int64_t(step) * i;
            index = int(uint32_t(fp) >> 16), frac = int((uint32_t(fp) >> 9) & 127);
        }
    }
};

} // namespace

namespace {

// One row of a scaled blend: the two texel rows it mixes and their weights (0..128), the screen
// row from the clip's left, and the columns' texels and weights.
struct ScaledRow {
    const uint32_t *r0, *r1;
    uint32_t* row0;
    const int32_t* cols;
    const uint32_t* wts;
    int lo, hi; // the texels of the rows that are not clear lie within
    uint32_t fh0, fh1;
    bool plain, dstAlpha;
    uint32_t cr, cg, cb, ca;
};

// One pixel `u` of a scaled row.
inline void scaledPixel(const ScaledRow& s, int u) {
    const uint32_t *r0 = s.r0, *r1 = s.r1;
    uint32_t* const row0 = s.row0;
    const int32_t* const cols = s.cols;
    const uint32_t* const wts = s.wts;
    const int lo = s.lo, hi = s.hi;
    const bool plain = s.plain, dstAlpha = s.dstAlpha;
    const uint32_t cr = s.cr, cg = s.cg, cb = s.cb, ca = s.ca;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), vh0 = _mm_set1_epi16(short(s.fh0)),
                  vh1 = _mm_set1_epi16(short(s.fh1));
#else
    const uint32_t fh0 = s.fh0, fh1 = s.fh1;
#endif
    uint32_t* const d = row0 + u;
    const int i = cols[u];
    if (i + 1 < lo || i > hi) return;
    const uint32_t a00 = r0[i], a01 = r0[i + 1], a10 = r1[i], a11 = r1[i + 1];
    if (((a00 | a01 | a10 | a11) >> 24) == 0) return; // all four clear
    if (plain && a00 >> 24 == 255 && a00 == a01 && a00 == a10 && a00 == a11) {
        *d = (dstAlpha ? 0xff000000u : *d & 0xff000000u) | (a00 & 0xffffffu); // a flat solid colour
        return;
    }
    // Rows first in 16 bits, then the columns, as SDL's SSE2 stretch does.
#if defined(__SSE2__)
    const __m128i k = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + i)), zero),
                        vh1),
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + i)), zero),
                        vh0));
    // Each channel of the left texel beside the same of the right one, weighted and summed.
    const __m128i m =
        _mm_madd_epi16(_mm_unpackhi_epi16(_mm_slli_si128(k, 8), k), _mm_set1_epi32(int(wts[u])));
    const __m128i px = _mm_srli_epi32(m, 14);
    const uint32_t sp = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(px, px), zero)));
#else
    const uint32_t fw0 = wts[u] >> 16, fw1 = wts[u] & 0xffff;
    auto mix = [&](int shift) {
        const uint32_t left = (a00 >> shift & 0xff) * fh1 + (a10 >> shift & 0xff) * fh0;
        const uint32_t right = (a01 >> shift & 0xff) * fh1 + (a11 >> shift & 0xff) * fh0;
        return std::min((left * fw1 + right * fw0) >> 14, 255u) << shift;
    };
    const uint32_t sp = mix(24) | mix(16) | mix(8) | mix(0);
#endif
    const uint32_t a = sp >> 24;
    if (a == 0) return;
    const uint32_t o = *d;
    if (plain && a == 255) {
        *d = (dstAlpha ? 0xff000000u : o & 0xff000000u) | (sp & 0xffffffu);
        return;
    }
    *d = blendOver(sp, o, plain, dstAlpha, cr, cg, cb, ca);
}

#if defined(__SSE2__)
// The pixels of an untinted scaled row two at a time, from the first column that reads texels within
// the row's reach; the column where one at a time takes over.
int scaledPairs(const ScaledRow& s, int n) {
    const uint32_t *r0 = s.r0, *r1 = s.r1;
    uint32_t* const row0 = s.row0;
    const int32_t* const cols = s.cols;
    const uint32_t* const wts = s.wts;
    const int lo = s.lo, hi = s.hi;
    const bool dstAlpha = s.dstAlpha;
    const __m128i zero = _mm_setzero_si128(), vh0 = _mm_set1_epi16(short(s.fh0)),
                  vh1 = _mm_set1_epi16(short(s.fh1));
    int u = 0;
    // Only the columns that read texels within the row's reach; two pixels a step.
    int ua = 0, ub = n;
    while (ua < n && cols[ua] + 1 < lo)
        ++ua;
    while (ub > ua && cols[ub - 1] > hi)
        --ub;
    const __m128i ones = _mm_set1_epi16(255), keepTop = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    for (u = ua; u + 1 < ub; u += 2) {
        const int i0 = cols[u], i1 = cols[u + 1];
        const uint32_t t = r0[i0];
        if (t >> 24 == 255 && r0[i0 + 1] == t && r1[i0] == t && r1[i0 + 1] == t && r0[i1] == t &&
            r0[i1 + 1] == t && r1[i1] == t && r1[i1 + 1] == t) {
            // A flat solid colour: every weighting of it gives it back.
            uint32_t* const d = row0 + u;
            d[0] = (dstAlpha ? 0xff000000u : d[0] & 0xff000000u) | (t & 0xffffffu);
            d[1] = (dstAlpha ? 0xff000000u : d[1] & 0xff000000u) | (t & 0xffffffu);
            continue;
        }
        __m128i two[2];
        for (int k = 0; k < 2; ++k) {
            const int i = cols[u + k];
            const __m128i kk = _mm_add_epi16(
                _mm_mullo_epi16(
                    _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + i)), zero), vh1),
                _mm_mullo_epi16(
                    _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + i)), zero), vh0));
            two[k] = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(_mm_slli_si128(kk, 8), kk),
                                                   _mm_set1_epi32(int(wts[u + k]))),
                                    14);
        }
        const __m128i sv = _mm_packs_epi32(two[0], two[1]); // two pixels, a channel in each 16 bits
        uint32_t* const d = row0 + u;
        const __m128i dv = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)), zero);
        const __m128i av = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, 0xff), 0xff);
        // As the scalar blend: each product shifted down by 8; a clear texel keeps the screen,
        // a solid one replaces it.
        __m128i out = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, av), 8),
                                    _mm_srli_epi16(_mm_mullo_epi16(dv, _mm_sub_epi16(ones, av)), 8));
        const __m128i solid = _mm_cmpeq_epi16(av, ones), clear = _mm_cmpeq_epi16(av, zero);
        out = _mm_or_si128(_mm_and_si128(solid, sv), _mm_andnot_si128(solid, out));
        out = _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, out));
        if (!dstAlpha) out = _mm_or_si128(_mm_and_si128(keepTop, dv), _mm_andnot_si128(keepTop, out));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(out, out));
    }
    return u;
}
#endif

} // namespace

void blendScaled(SDL_Surface* dst, const SDL_Rect& clip, const uint8_t* src, int pitch, int w, int h,
                 const Spans* spans, const SDL_Rect& to, Color c) {
    if (!dst || !src || w < 2 || h < 2 || to.w < 1 || to.h < 1 || to.w > 0xffff || to.h > 0xffff) return;
    const int64_t cx0 = std::max<int64_t>({clip.x, 0, to.x}), cy0 = std::max<int64_t>({clip.y, 0, to.y});
    const int64_t cx1 = std::min<int64_t>({int64_t(clip.x) + clip.w, dst->w, int64_t(to.x) + to.w}),
                  cy1 = std::min<int64_t>({int64_t(clip.y) + clip.h, dst->h, int64_t(to.y) + to.h});
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const uint32_t cr = colourByte(c.r), cg = colourByte(c.g), cb = colourByte(c.b), ca = colourByte(c.a);
    if (ca == 0) return;
    const bool plain = cr == 255 && cg == 255 && cb == 255 && ca == 255;
    const bool dstAlpha = dst->format->Amask != 0;
    const Axis ax(w, to.w), ay(h, to.h);
    const int u0 = int(cx0 - to.x), u1 = int(cx1 - to.x);
    // Per column: the first texel read, and the weights of it and the next as 16-bit halves.
    thread_local std::vector<int32_t> index;
    thread_local std::vector<uint32_t> weights;
    index.resize(size_t(u1 - u0));
    weights.resize(size_t(u1 - u0));
    for (int u = u0; u < u1; ++u) {
        int i = 0, f = 0;
        ax.at(u, w, to.w, i, f);
        index[size_t(u - u0)] = i;
        weights[size_t(u - u0)] = uint32_t(f) << 16 | uint32_t(128 - f);
    }
    const int32_t* const cols = index.data();
    const uint32_t* const wts = weights.data();
    // The texels of a row outside its first and last that are not clear add nothing.
    auto reach = [&](int row, int& lo, int& hi) {
        if (!spans || spans->h != h || spans->w != w) return;
        const size_t a = spans->rows[size_t(row)], b = spans->rows[size_t(row) + 1];
        if (a == b) return;
        lo = std::min(lo, spans->runs[a].x);
        hi = std::max(hi, spans->runs[b - 1].x + spans->runs[b - 1].n - 1);
    };
    SDL_LockSurface(dst);
    for (int64_t y = cy0; y < cy1; ++y) {
        const int v = int(y - to.y);
        int row = 0, fh = 0;
        ay.at(v, h, to.h, row, fh);
        // Past the last row SDL reads that row twice rather than the one after it.
        const bool edge = v < ay.leftPad || v > to.h - 1 - ay.rightPad;
        if (edge) row = v < ay.leftPad ? 0 : h - 1, fh = 0;
        const auto* r0 = reinterpret_cast<const uint32_t*>(src + size_t(row) * size_t(pitch));
        const auto* r1 = edge ? r0 : reinterpret_cast<const uint32_t*>(src + size_t(row + 1) * size_t(pitch));
        int lo = spans ? w : 0, hi = spans ? -1 : w;
        reach(row, lo, hi);
        if (!edge) reach(row + 1, lo, hi);
        if (lo > hi) continue;
        const uint32_t fh0 = uint32_t(fh), fh1 = 128 - fh0;
        auto* row0 =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + size_t(y) * size_t(dst->pitch)) +
            cx0;
        const ScaledRow sr{r0, r1, row0, cols, wts, lo, hi, fh0, fh1, plain, dstAlpha, cr, cg, cb, ca};
        const int n = u1 - u0;
        int u = 0;
#if defined(__SSE2__)
        if (plain) u = scaledPairs(sr, n);
#endif
        for (; u < n; ++u)
            scaledPixel(sr, u);
    }
    SDL_UnlockSurface(dst);
}

} // namespace engine
