#pragma once
// Draws the scene's widgets with an SDL renderer: pictures (SVG rasterised at
// the size they are shown, PNG as they are), labels through SDL2_ttf, particles.
#include "blend.h"
#include "engine/engine.h"
#include "frame_plan.h"
#include "picture_file.h"
#include "picture_textures.h"
#include "soft_blit.h"
#include "texture_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

class Widget;
class Label;
class Picture;
class ParticleBurst;

class SdlDraw {
  public:
    // rasterFolder: where rasters of big pictures are kept between runs (empty: nowhere).
    // background: vector pictures are rasterised on worker threads and a frame draws those
    // that are ready; otherwise each is rasterised when first drawn, and every frame is whole.
    // budget: bytes of cached textures, beyond which the least recently drawn go first.
    SdlDraw(SDL_Renderer* r, std::string rasterFolder, bool background, size_t budget);
    ~SdlDraw();
    SdlDraw(const SdlDraw&) = delete;
    SdlDraw& operator=(const SdlDraw&) = delete;

    // Gathers what the frame shows and answers it as a number: two frames with the same
    // number look the same, so the second need not be drawn.
    uint64_t collect(Engine& e);
    // Clears and draws what collect() gathered, by depth, then tree order.
    void paint(Engine& e);
    void draw(Engine& e) {
        collect(e);
        paint(e);
    }
    // What of the screen must be drawn again since the last paint, from what collect()
    // gathered: nothing, everything, or some rectangles (only where the last frame's pixels
    // stay in place between frames, as with the software renderer's window surface).
    using Plan = FramePlan;
    Plan plan(Engine& e, bool everything, bool partsKept);
    // Draws again only inside the rectangles, over what the screen already shows.
    void paintParts(Engine& e, const std::vector<SDL_Rect>& rects);
    // Pictures rasterised for the old window size are of no use after a resize.
    void dropSizedPictures();
    // Every raster, text texture and file read so far is let go (fonts stay open).
    void dropAll();

    // The rasterised size bucket for a wanted longest side in pixels (never smaller).
    static int sizeBucket(float pixels) { return PictureTextures::sizeBucket(pixels); }
    // Font pixel sizes step more finely; the texture is scaled by what is left.
    static int textBucket(float pixels);

    static constexpr SDL_Color kSky{135, 206, 235, 255};
    // Frames a picture is asked at one exact size before it gets a raster of that size.
    static constexpr int kSettleFrames = PictureTextures::kSettleFrames;
    size_t cachedTextures() const { return cache_.count(); }
    // Bytes held by sized rasters, text textures and copies.
    size_t cachedBytes() const { return cache_.bytes(); }
    // The last paint left out a picture still being rasterised that covers much of the screen
    // (a backdrop), with no other size of it to stand in: the frame is not fit to be shown.
    bool missingBig() const { return missingBig_; }
    // Pictures asked of the worker threads and not yet back.
    size_t rastersPending() const { return pictures_.asked(); }
    // Pictures left out of the screen since its last whole paint, none of their sizes made yet.
    int picturesLeftOut() const { return leftOut_; }
    // Blocks until every picture asked of the worker threads is back (the next collect takes them).
    void waitForRasters() { pictures_.waitIdle(); }
    // A new scene is coming: pictures the workers have not started on yet are not made.
    void dropQueuedRasters() { pictures_.dropQueued(); }
    // Blocks until the picture missingBig() speaks of is back from the worker threads, at most
    // `ms`; whether it is.
    bool waitForBackdrop(int ms) { return pictures_.waitArrival(missingKey_, ms); }

  private:
    using Cached = TextureCache::Cached;
    using Copy = TextureCache::Copy;
    struct Measure {
        int width = 0;
        uint64_t used = 0;
    };
    Placement place(const Camera& cam, Vec3 worldCentre, Vec2 worldSize, float rotationZ, bool flipX,
                    bool flipY) const;
    void drawPicture(Engine& e, const Picture& p);
    // A picture kept as runs written straight into the software renderer's surface, when it is
    // drawn unscaled, upright and untinted there; false otherwise.
    bool drawRows(const RunRows& rows, const Placement& at, Color c);
    void drawLabel(Engine& e, const Label& l);
    // The width of a text on one line, measured once.
    int textWidth(TTF_Font* f, const std::string& text, int px, bool bold);
    // The font to lay a text out in so its raster stays within bounds: `f` itself, or one
    // smaller (px made its size), or nullptr.
    TTF_Font* fontWithin(Engine& e, bool bold, const std::string& text, float exact, float rectW, TTF_Font* f,
                         int& px);
    // The texture of a text laid out (wrap: -1 on one line, 0 at new lines only, else that
    // width), made when first asked; nullptr if it cannot be.
    const Cached* textTexture(TTF_Font* f, const std::string& text, int px, bool bold, int wrap, int align);
    // Where a label's texture lands, scaled by k from its font size.
    static Placement labelPlacement(const Camera& cam, const Label& l, const Cached& tx, float k, float rectW,
                                    int align);
    // The first part of a label's text too long to draw whole (said once per text).
    const std::string& shortened(Engine& e, const Label& l);
    std::map<std::string, std::string> shortTexts_;
    // With `copies`, a picture or text drawn scaled, turned or mirrored may be drawn from a cached copy.
    void drawTexture(SDL_Texture* t, const Placement& at, Color c, const SDL_FPoint* centre = nullptr,
                     bool copies = false);
    // A copy drawn as it is, centred where the picture's centre is.
    void drawCopy(const Copy& copy, const Placement& at, Color c);
    // Far larger than the screen: only the part on it.
    void drawFar(SDL_Texture* t, const Placement& at, Color c);
    void drawUpright(SDL_Texture* t, const Placement& at, Color c, const SDL_FPoint* centre, bool copies);
    void drawTurned(SDL_Texture* t, const Placement& at, Color c, const SDL_FPoint* centre);
    // Quads gathered and drawn in one call (turned pictures, particles).
    void addQuad(const Placement& at, Color c, const SDL_FPoint* centre);
    void flushQuads(SDL_Texture* t);
    // Whether a rectangle reaches further than kFarPixels beyond the screen's edges.
    bool reachesFar(const SDL_FRect& r) const;
    static constexpr int kFarPixels = 2048;
    // A picture still being rasterised that would cover this share of the screen holds the frame.
    static constexpr float kBigShare = 0.25f;
    TTF_Font* font(Engine& e, bool bold, int px);
    void evictUnused();
    // The texture to draw `t` with for the colour `c`: a tinted copy when the renderer would
    // otherwise modulate every pixel in software, else `t` itself (c is then made white).
    SDL_Texture* tinted(SDL_Texture* t, Color& c);
    // A scaled, turned or mirrored copy of `t` at the drawn size, to draw as it is, or nullptr.
    const Copy* turned(SDL_Texture* t, const Placement& at);
    void drawParticles(Engine& e, const ParticleBurst& b);
    SDL_Renderer* r_;
    SDL_Texture* white_ = nullptr;   // 1x1, tinted for plain rectangles
    SDL_Texture* checker_ = nullptr; // the missing-picture placeholder
    SDL_Texture* dot_ = nullptr;     // a soft round dot: particles without a picture
    std::vector<SDL_Texture*> dots_ = std::vector<SDL_Texture*>(65, nullptr); // dots by pixel size
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<std::pair<bool, int>, uint64_t> fontUsed_;
    std::map<std::tuple<std::string, int, bool>, Measure> measures_;
    TextureCache cache_;
    uint64_t copyFrame_ = 0;
    int copiesThisFrame_ = 0;
    static constexpr int kCopiesPerFrame = 3;
    bool software_ = false; // SDL's software renderer: colour modulation is slow
    SoftBlit blit_;
    PictureTextures pictures_;
    bool fontMissingReported_ = false;
    bool missingBig_ = false;
    std::string missingKey_; // the picture missingBig_ speaks of
    int leftOut_ = 0;
    uint64_t frame_ = 0;
    int screenW_ = 1, screenH_ = 1; // the frame being drawn
    using Item = FramePlanner::Item;
    void drawItem(Engine& e, Item& it);
    FramePlanner planner_;
    bool coversScreen_ = false; // set by the last picture drawn
    // Widens the box being gathered by what a draw covers.
    void mark(const Placement& at, const SDL_FPoint* centre);
    SDL_FRect* box_ = nullptr; // the box a draw widens, if any
    bool measuring_ = false;   // boxes only: nothing is drawn
    uint64_t lastEvict_ = 0;
    uint64_t lastWhole_ = 0; // the last frame painted whole: what it drew is on screen
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

} // namespace engine
