// Rasters kept on disk between runs: the same pixels come back, and a damaged,
// cut or foreign file is a miss that is removed, never a crash or wrong pixels.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/raster_cache.h"
#include "engine/backend/sdl/raster_pool.h"
#include "support.h"

#include <cstring>
#include <map>

using namespace testing_support;

namespace {

// A raster with long runs and a few lone pixels, as cartoon pictures have.
SDL_Surface* sample(int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const uint32_t v = y < side / 2 ? 0xff3366ffu : (x % 7 == 0 ? 0x80112233u : 0xff00ff00u);
            std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
        }
    return s;
}

// Whether the runs unpack to the surface's pixels, as ARGB8888.
bool samePixels(SDL_Surface* a, const engine::RasterRuns& b) {
    if (!a || b.empty() || a->w != b.width() || a->h != b.height()) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<uint32_t> back(size_t(b.width()) * size_t(b.height()));
    b.unpack(back.data(), b.width() * 4);
    bool same = true;
    for (int y = 0; y < a->h && same; ++y)
        same = std::memcmp(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch,
                           &back[size_t(y) * size_t(b.width())], size_t(a->w) * 4) == 0;
    SDL_FreeSurface(argb);
    return same;
}

std::vector<fs::path> files(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
        out.push_back(e.path());
    return out;
}

TEST(RasterCache, GivesBackTheSamePixelsForTheSameFileAndSizeOnly) {
    TempDir d;
    const engine::RasterCache cache((d.path() / "rasters").string());
    const std::vector<uint8_t> svg = {'<', 's', 'v', 'g', '>'}, other = {'<', 'g', '>'};
    SDL_Surface* raster = sample(600);
    EXPECT_TRUE(cache.load(svg, 600).empty());
    cache.store(svg, 600, engine::RasterRuns::pack(raster));
    EXPECT_TRUE(samePixels(raster, cache.load(svg, 600)));
    EXPECT_TRUE(cache.load(svg, 601).empty()) << "another size";
    EXPECT_TRUE(cache.load(other, 600).empty()) << "another file";
    SDL_Surface* small = sample(100);
    cache.store(svg, 100, engine::RasterRuns::pack(small));
    EXPECT_TRUE(cache.load(svg, 100).empty()) << "small rasters are not worth a file";
    EXPECT_LT(fs::file_size(files(d.path() / "rasters").at(0)), size_t(600) * 600 * 4 / 2)
        << "runs are packed";
    SDL_FreeSurface(raster);
    SDL_FreeSurface(small);
}

TEST(RasterCache, ADamagedFileIsAMissAndIsRemoved) {
    const struct {
        const char* name;
        void (*spoil)(std::string&);
    } cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"one byte changed", [](std::string& b) { b[b.size() / 2] ^= 0x40; }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"foreign", [](std::string& b) { b = "GIF89a" + b; }},
        {"runs past the last pixel, checksum made anew",
         [](std::string& b) {
             b[16] = char(uint8_t(b[16]) + 1); // the first run's count, one more than there is room for
             const uint64_t sum = engine::fnv1a(reinterpret_cast<const uint8_t*>(b.data()), b.size() - 8);
             for (int i = 0; i < 8; ++i)
                 b[b.size() - 8 + size_t(i)] = char(uint8_t(sum >> (8 * i)));
         }},
    };
    const std::vector<uint8_t> svg = {'<', 's', 'v', 'g', '>'};
    SDL_Surface* surface = sample(600);
    const engine::RasterRuns raster = engine::RasterRuns::pack(surface);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const engine::RasterCache cache((d.path() / "rasters").string());
        cache.store(svg, 600, raster);
        const fs::path file = files(d.path() / "rasters").at(0);
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.spoil(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_TRUE(cache.load(svg, 600).empty());
        EXPECT_FALSE(fs::exists(file));
        cache.store(svg, 600, raster);
        EXPECT_TRUE(samePixels(surface, cache.load(svg, 600))) << "made again after the miss";
    }
    SDL_FreeSurface(surface);
}

TEST(RasterRuns, UnpackToTheSurfacesPixelsInWhateverLayoutTheyCame) {
    const struct {
        Uint32 format;
        bool opaque;
    } cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, false},
        {SDL_PIXELFORMAT_ABGR8888, false}, // the SVG rasteriser's
        {SDL_PIXELFORMAT_RGB888, true},
        {SDL_PIXELFORMAT_RGB565, true}, // any other layout goes through a conversion
    };
    SDL_Surface* argb = sample(37);
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(c.format));
        SDL_Surface* s = SDL_ConvertSurfaceFormat(argb, c.format, 0);
        const engine::RasterRuns runs = engine::RasterRuns::pack(s);
        EXPECT_TRUE(samePixels(s, runs));
        EXPECT_EQ(runs.opaque(), c.opaque);
        const engine::RasterRuns back = engine::RasterRuns::fromBytes(runs.bytes());
        EXPECT_TRUE(samePixels(s, back)) << "read back from its bytes";
        EXPECT_EQ(back.opaque(), c.opaque);
        SDL_FreeSurface(s);
    }
    // Rows further apart than the picture is wide: what lies between them is left alone.
    const engine::RasterRuns runs = engine::RasterRuns::pack(argb);
    const int pitch = 37 * 4 + 12;
    std::vector<uint8_t> rows(size_t(pitch) * 37, 0xab);
    runs.unpack(rows.data(), pitch);
    for (int y = 0; y < 37; ++y) {
        EXPECT_EQ(std::memcmp(&rows[size_t(y) * pitch], static_cast<uint8_t*>(argb->pixels) + y * argb->pitch,
                              37 * 4),
                  0);
        EXPECT_EQ(rows[size_t(y) * pitch + 37 * 4], 0xab);
        EXPECT_EQ(rows[size_t(y) * pitch + pitch - 1], 0xab);
    }
    EXPECT_TRUE(engine::RasterRuns::pack(nullptr).empty());
    SDL_FreeSurface(argb);
}

// Full-screen rasters are made one at a time, while those kept on disk and small ones go on
// beside them: however many of each are asked at once, every one comes back, once, with its
// pixels, read back from the disk cache where it was kept there.
TEST(RasterPool, EveryJobComesBackWhenBigOnesWaitTheirTurn) {
    const auto svg = std::make_shared<const std::vector<uint8_t>>([] {
        const std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                              R"(<rect width="10" height="10" fill="#3366ff"/></svg>)";
        return std::vector<uint8_t>(s.begin(), s.end());
    }());
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "some big ones kept on disk" : "no disk cache");
        TempDir d;
        const engine::RasterCache cache(kept ? (d.path() / "rasters").string() : "");
        std::map<std::string, int> asked;
        std::map<std::string, bool> onDisk;
        for (int i = 0; i < 12; ++i) {
            const bool big = i % 3 != 2;
            const std::string key = (big ? "big" : "small") + std::to_string(i);
            asked[key] = big ? 2048 + i : 64;
            // Kept: a picture unlike the one the file gives (half of it see-through).
            onDisk[key] = kept && big && i % 2 == 0;
            if (onDisk[key]) {
                SDL_Surface* s = sample(asked[key]);
                cache.store(*svg, asked[key], engine::RasterRuns::pack(s));
                SDL_FreeSurface(s);
            }
        }
        engine::RasterPool pool(cache, 3);
        for (const auto& [key, px] : asked)
            pool.ask(key, px, px, svg, 1);
        pool.waitIdle();
        EXPECT_EQ(pool.busy(), 0u);
        std::map<std::string, int> back;
        for (const auto& r : pool.take()) {
            EXPECT_TRUE(r.error.empty()) << r.key << ": " << r.error;
            back[r.key] = r.raster.width();
            EXPECT_EQ(r.raster.opaque(), !onDisk[r.key]) << r.key;
        }
        EXPECT_EQ(back, asked);
    }
}

} // namespace
#endif
