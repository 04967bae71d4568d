#pragma once
// Pictures as textures at the size they are shown: a bitmap as it is, an SVG rasterised at a
// size bucket while its size moves and at its exact size once it has held one for a few frames.
// With worker threads, an SVG not yet rasterised is asked of them and the nearest size already
// made stands in meanwhile; without, it is rasterised when first asked.
#include "raster_cache.h"
#include "raster_pool.h"
#include "soft_blit.h"
#include "texture_cache.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class PictureTextures {
  public:
    using Cached = TextureCache::Cached;
    static constexpr int kMaxRaster = 4096;
    // Frames a picture is asked at one exact size before it gets a raster of that size.
    static constexpr int kSettleFrames = 8;

    // rasterFolder: where rasters of big pictures are kept between runs (empty: nowhere).
    // background: rasterised on worker threads.
    PictureTextures(SDL_Renderer* r, TextureCache& cache, SoftBlit& blit, std::string rasterFolder,
                    bool background, const uint64_t& frame);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // The texture of a picture key for a target size, or nullptr (drawn as the placeholder).
    // With `settle`, a size held for a few frames gets a raster of exactly that size. With
    // `rowsOk`, a picture kept as runs answers nullptr and last() holds its runs: the caller
    // draws from them, or asks texture().
    SDL_Texture* get(Engine& e, const std::string& key, float pxW, float pxH, bool settle,
                     bool rowsOk = false);
    // The texture of what the last get() answered, made from its runs if it is kept so; or nullptr.
    SDL_Texture* texture();
    // The last get() answered nothing because the picture is being rasterised.
    bool pending() const { return pending_; }
    // The cache entry the last get() answered from, or nullptr.
    const Cached* last() const { return last_; }

    // Rasters back from the worker threads become textures; whether any came back.
    bool take(Engine& e);
    size_t asked() const { return asked_.size(); }
    // Blocks until every picture asked of the worker threads is back.
    void waitIdle() {
        if (pool_) pool_->waitIdle();
    }
    // Blocks until the picture `key` asked of the worker threads is back, at most `ms`; whether it is.
    bool waitArrival(const std::string& key, int ms) { return pool_ && pool_->waitDone(key, ms); }
    // After a paint, the pictures it asked for go to the worker threads, room made for them in
    // the cache first: what is on screen stays, drawn in frame `onScreenSince` or since.
    void sendAsked(uint64_t onScreenSince);
    // A new scene is coming: what the workers have not started on yet is for a scene left, and
    // is not made (what the new one shows is asked again as it is drawn).
    void dropQueued();
    // After a whole paint: a picture given its exact raster lets go of its other sizes.
    void dropSuperseded();
    void forgetSuperseded() { superseded_.clear(); }
    // Pictures rasterised for the old window size are of no use after a resize.
    void dropSized();
    void dropAll();
    void evictUnused();

    // The rasterised size bucket for a wanted longest side in pixels (never smaller).
    static int sizeBucket(float pixels);

  private:
    struct Settle { // how long a picture has been asked at one exact size
        int side = 0, streak = 0;
        uint64_t seen = 0;
    };
    struct Asked {
        int side;
        std::string path;
        size_t bytes; // reserved in the cache while it is made
    };
    // A bitmap picture, read and decoded when first asked.
    SDL_Texture* bitmap(Engine& e, const std::string& key, const std::string& path);
    // The size to rasterise an SVG at for a longest side of `need` pixels; or, with `near` set, a
    // raster drawn a moment ago that is near enough to serve.
    int sideFor(const std::string& key, float need, bool settle, Cached*& near);
    // Asks the workers for the picture at `side`, `bytes` when made; meanwhile the nearest size
    // made stands in.
    SDL_Texture* ask(Engine& e, const std::string& key, const std::string& path, int side, size_t bytes);
    // Lets go of what is reserved for the pictures asked.
    void forgetAsked();
    // The file's bytes, read once; nullptr with why set if it cannot be read.
    std::shared_ptr<const std::vector<uint8_t>> svgBytes(const std::string& path, std::string& why);
    // The answer from a cache entry, marked as drawn.
    SDL_Texture* answer(Cached& c);
    SDL_Texture* fail(Engine& e, const std::string& key, const std::string& path, const std::string& why);
    // A raster just made, uploaded and kept under `k`, or the failure said.
    SDL_Texture* keep(Engine& e, const std::string& path, const std::pair<std::string, int>& k,
                      const RasterRuns& raster);
    // A raster kept under `k`, as a texture or, opaque and big in software, as runs; nullptr if
    // it cannot be.
    Cached* upload(const std::pair<std::string, int>& k, const RasterRuns& raster);
    // `c` kept under `k`, in place of what was there.
    Cached& keepAs(const std::pair<std::string, int>& k, Cached c);
    // A texture of a picture kept as runs, made from them; nullptr if it cannot be.
    SDL_Texture* fromRows(Cached& c);
    // A sized raster of this size and layout to fill again rather than make a texture anew.
    SDL_Texture* refillable(Uint32 format, int w, int h);

    SDL_Renderer* r_;
    TextureCache& cache_;
    SoftBlit& blit_;
    RasterCache rasters_;
    const uint64_t& frame_;
    Uint32 opaqueFormat_ = Uint32(SDL_PIXELFORMAT_ARGB8888); // the layout opaque rasters are kept in
    std::unique_ptr<RasterPool> pool_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> svgData_; // file bytes, read once
    std::map<std::string, bool> unreadable_;
    std::map<std::string, Settle> settle_;
    std::map<std::string, Asked> asked_; // by picture key: at most one job each under way
    struct Unsent {
        std::string key;
        int side;
        std::shared_ptr<const std::vector<uint8_t>> source;
    };
    std::vector<Unsent> unsent_;          // asked during the paint under way
    std::vector<std::string> superseded_; // keys given an exact raster this frame
    uint64_t batch_ = 0;                  // rasters asked before a drop are not wanted back
    bool pending_ = false;
    bool rowsOk_ = false; // the get() under way may answer a picture kept as runs
    Cached* last_ = nullptr;
};

} // namespace engine
