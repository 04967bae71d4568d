#pragma once
// Draws the scene's widgets with an SDL renderer: pictures (SVG rasterised at
// the size they are shown, PNG as they are), labels through SDL2_ttf, particles.
#include "blend.h"
#include "engine/engine.h"
#include "engine/ui/draw_list.h"
#include "raster_cache.h"
#include "raster_pool.h"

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

// Reads a picture file whole; false, with why set, for what is not a readable regular file of
// a picture's size.
bool readPictureFile(const std::string& file, std::vector<uint8_t>& bytes, std::string& why);
// A PNG's width and height from its header; false for what does not start as a PNG.
bool pngSize(const std::vector<uint8_t>& bytes, uint32_t& w, uint32_t& h);
// A bitmap picture (PNG) decoded, or nullptr with why set; one whose header claims more pixels
// than a picture may have is refused before anything is decoded.
SDL_Surface* decodeBitmap(const std::vector<uint8_t>& bytes, std::string& why);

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
    struct Plan {
        enum Kind { Nothing, Everything, Parts } kind = Nothing;
        std::vector<SDL_Rect> rects;
    };
    Plan plan(Engine& e, bool everything, bool partsKept);
    // Draws again only inside the rectangles, over what the screen already shows.
    void paintParts(Engine& e, const std::vector<SDL_Rect>& rects);
    // Pictures rasterised for the old window size are of no use after a resize.
    void dropSizedPictures();
    // Every raster, text texture and file read so far is let go (fonts stay open).
    void dropAll();

    // The rasterised size bucket for a wanted longest side in pixels (never smaller).
    static int sizeBucket(float pixels);
    // Font pixel sizes step more finely; the texture is scaled by what is left.
    static int textBucket(float pixels);

    static constexpr SDL_Color kSky{135, 206, 235, 255};
    // Frames a picture is asked at one exact size before it gets a raster of that size.
    static constexpr int kSettleFrames = 8;
    size_t cachedTextures() const { return pictures_.size() + texts_.size() + tints_.size() + turns_.size(); }
    // Bytes held by sized rasters, text textures and tinted copies.
    size_t cachedBytes() const { return bytes_; }
    // The last paint left out a picture still being rasterised that covers much of the screen
    // (a backdrop), with no other size of it to stand in: the frame is not fit to be shown.
    bool missingBig() const { return missingBig_; }
    // Pictures asked of the worker threads and not yet back.
    size_t rastersPending() const { return asked_.size(); }
    // Pictures left out of the screen since its last whole paint, none of their sizes made yet.
    int picturesLeftOut() const { return leftOut_; }
    // Blocks until every picture asked of the worker threads is back (the next collect takes them).
    void waitForRasters() {
        if (pool_) pool_->waitIdle();
    }

  private:
    struct Cached {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
        bool opaque = false; // drawn without blending when not faded
    };
    struct Settle { // how long a picture has been asked at one exact size
        int side = 0, streak = 0;
        uint64_t seen = 0;
    };
    struct Measure {
        int width = 0;
        uint64_t used = 0;
    };
    struct Tint {                   // a copy of a texture with a colour already multiplied in
        SDL_Texture* tex = nullptr; // none yet: the tint was asked once so far
        uint64_t used = 0;
        size_t bytes = 0;
        int w = 0, h = 0;
    };
    Placement place(const Camera& cam, Vec3 worldCentre, Vec2 worldSize, float rotationZ, bool flipX,
                    bool flipY) const;
    void drawPicture(Engine& e, const Picture& p);
    void drawLabel(Engine& e, const Label& l);
    // The first part of a label's text too long to draw whole (said once per text).
    const std::string& shortened(Engine& e, const Label& l);
    std::map<std::string, std::string> shortTexts_;
    // With `copies`, a picture or text drawn scaled, turned or mirrored may be drawn from a cached copy.
    void drawTexture(SDL_Texture* t, const Placement& at, Color c, const SDL_FPoint* centre = nullptr,
                     bool copies = false);
    // Quads gathered and drawn in one call (turned pictures, particles).
    void addQuad(const Placement& at, Color c, const SDL_FPoint* centre);
    void flushQuads(SDL_Texture* t);
    // Whether a rectangle reaches further than kFarPixels beyond the screen's edges.
    bool reachesFar(const SDL_FRect& r) const;
    static constexpr int kFarPixels = 2048;
    // A picture still being rasterised that would cover this share of the screen holds the frame.
    static constexpr float kBigShare = 0.25f;
    // The texture of a picture key for a target size, or nullptr (drawn as the placeholder).
    // With `settle`, a size held for a few frames gets a raster of exactly that size.
    SDL_Texture* picture(Engine& e, const std::string& key, float pxW, float pxH, bool settle);
    TTF_Font* font(Engine& e, bool bold, int px);
    void evictUnused();
    // Keeps the caches within their memory budget, least recently drawn first, with room for
    // `incoming` bytes more.
    void evictOverBudget(size_t incoming = 0);
    // Destroys a cached texture and every tinted copy made from it.
    void release(SDL_Texture* t, int w, int h);
    // Drops the tinted and turned copies made from `t`.
    void dropCopies(SDL_Texture* t);
    // When a picture this big arrives over the budget, the least recently drawn sized raster of
    // the same size and layout, which the budget would let go, is taken out of the cache to be
    // filled again: a full-screen texture made anew costs its ten megabytes cleared and
    // faulted in, 5-15 ms of the frame it arrives in, and old and new are never held at once.
    // One drawn within the last second is kept: the scene just left may be shown again.
    static constexpr size_t kRefillBytes = size_t(1) << 20;
    static constexpr uint64_t kRefillUnusedFrames = 60;
    SDL_Texture* refillable(Uint32 format, int w, int h);
    // The texture to draw `t` with for the colour `c`: a tinted copy when the renderer would
    // otherwise modulate every pixel in software, else `t` itself (c is then made white).
    SDL_Texture* tinted(SDL_Texture* t, Color& c);
    // A scaled, turned or mirrored copy of `t` at the drawn size, to draw as it is, or nullptr.
    const Tint* turned(SDL_Texture* t, const Placement& at);
    // Turned copies made from `t` go with it.
    void dropTurns(SDL_Texture* t);
    void drawParticles(Engine& e, const ParticleBurst& b);
    // The pixels of a picture raster in software, locked (SDL_UnlockTexture after); false if none.
    bool lockPixels(SDL_Texture* t, Texels& px) const;
    // The software renderer's own surface, when drawing into it directly lands where the
    // renderer would draw (no target texture, viewport or scale), and the clip in force.
    SDL_Surface* directTarget(SDL_Rect& clip) const;
    // Draws `t` unscaled at `rect` straight into the software renderer's surface, from its spans;
    // false when it is not drawn so (another renderer, a scaled draw, a texture without alpha).
    bool blendDirect(SDL_Texture* t, const SDL_FRect& rect, Color c);
    // The same for `t` scaled to the whole-pixel rectangle `to`, as a scaled copy of it would be drawn.
    bool blendScaledDirect(SDL_Texture* t, const SDL_Rect& to, Color c);
    // A texture made in software as one whose pixels can be lent for drawing (streaming), from
    // `s`; nullptr if it cannot be.
    SDL_Texture* lendable(SDL_Surface* s);
    // A render-target texture's pixels moved into a lendable texture of the same look; `t` goes.
    SDL_Texture* toLendable(SDL_Texture* t);
    std::unordered_map<SDL_Texture*, std::unique_ptr<Spans>> spans_;
    // The spans of `t`, whose pixels are `px`, made when first asked.
    const Spans& spansFor(SDL_Texture* t, const Texels& px);
    // Rasters back from the worker threads become textures.
    void takeRasters(Engine& e);
    SDL_Texture* upload(const std::pair<std::string, int>& k, const RasterRuns& raster);

    SDL_Renderer* r_;
    RasterCache rasters_;
    size_t budget_;
    SDL_Texture* white_ = nullptr;   // 1x1, tinted for plain rectangles
    SDL_Texture* checker_ = nullptr; // the missing-picture placeholder
    SDL_Texture* dot_ = nullptr;     // a soft round dot: particles without a picture
    std::vector<SDL_Texture*> dots_ = std::vector<SDL_Texture*>(65, nullptr);    // dots by pixel size
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> svgData_; // file bytes, read once
    std::map<std::pair<std::string, int>, Cached> pictures_; // key, size bucket (0: a bitmap's own size)
    std::map<std::string, bool> unreadable_;
    std::map<std::tuple<std::string, int, bool, int, int>, Cached> texts_; // text, px, bold, wrap, align
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<std::pair<bool, int>, uint64_t> fontUsed_;
    std::map<std::tuple<std::string, int, bool>, Measure> measures_;
    std::map<std::string, Settle> settle_;
    std::map<std::pair<SDL_Texture*, Uint32>, Tint> tints_; // source, 0xRRGGBB
    // source, whole degrees clockwise, flip, drawn width, drawn height
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, Tint> turns_;
    std::vector<std::string> superseded_; // keys given an exact raster this frame
    size_t bytes_ = 0;
    uint64_t copyFrame_ = 0;
    int copiesThisFrame_ = 0;
    static constexpr int kCopiesPerFrame = 3;
    bool software_ = false;        // SDL's software renderer: colour modulation is slow
    const Cached* last_ = nullptr; // the cache entry picture() answered from
    bool fontMissingReported_ = false;
    std::unique_ptr<RasterPool> pool_;
    struct Asked {
        int side;
        std::string path;
    };
    std::map<std::string, Asked> asked_; // by picture key: at most one job each under way
    uint64_t batch_ = 0;                 // rasters asked before a drop are not wanted back
    bool pending_ = false;               // picture() answered nothing yet: it is being rasterised
    bool missingBig_ = false;
    int leftOut_ = 0;
    bool arrived_ = false; // rasters came back since the last plan: the screen is drawn whole
    Uint32 opaqueFormat_ = Uint32(SDL_PIXELFORMAT_ARGB8888); // the layout opaque rasters are kept in
    uint64_t frame_ = 0;
    int screenW_ = 1, screenH_ = 1; // the frame being drawn
    struct Item {
        int depth;
        size_t order;
        const Component* c;
        DrawKind kind;
        uint64_t look; // what it shows, as a number
        SDL_FRect box; // the screen pixels it covers
    };
    void drawItem(Engine& e, Item& it);
    // What an item shows, as a number: the same number, the same pixels.
    static uint64_t lookOf(const DrawItem& d);
    std::vector<DrawItem> list_;
    // The lowest item, when it is an opaque picture over the whole screen.
    void noteBackdrop(const Item& it);
    bool behindBackdrop() const;
    const Component* backdrop_ = nullptr;
    bool coversScreen_ = false; // set by the last picture drawn
    // Widens the box being gathered by what a draw covers.
    void mark(const Placement& at, const SDL_FPoint* centre);
    std::vector<Item> items_;
    struct Shown { // an item as the screen shows it
        uint64_t look;
        SDL_FRect box;
        int quiet; // frames it has looked the same
    };
    std::unordered_map<const Component*, Shown> shown_, shownNext_;
    SDL_FRect* box_ = nullptr; // the box a draw widens, if any
    bool measuring_ = false;   // boxes only: nothing is drawn
    int shownW_ = 0, shownH_ = 0;
    uint64_t lastEvict_ = 0, sincePaintAll_ = 0;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

} // namespace engine
