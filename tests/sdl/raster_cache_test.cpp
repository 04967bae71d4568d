// Rasters kept on disk between runs: the same pixels come back, and a damaged,
// cut or foreign file is a miss that is removed, never a crash or wrong pixels.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/raster_cache.h"
#include "support.h"

#include <cstring>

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

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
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
    EXPECT_EQ(cache.load(svg, 600), nullptr);
    cache.store(svg, 600, raster);
    SDL_Surface* back = cache.load(svg, 600);
    EXPECT_TRUE(samePixels(raster, back));
    EXPECT_EQ(cache.load(svg, 601), nullptr) << "another size";
    EXPECT_EQ(cache.load(other, 600), nullptr) << "another file";
    SDL_Surface* small = sample(100);
    cache.store(svg, 100, small);
    EXPECT_EQ(cache.load(svg, 100), nullptr) << "small rasters are not worth a file";
    EXPECT_LT(fs::file_size(files(d.path() / "rasters").at(0)), size_t(600) * 600 * 4 / 2)
        << "runs are packed";
    SDL_FreeSurface(raster);
    SDL_FreeSurface(back);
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
    };
    const std::vector<uint8_t> svg = {'<', 's', 'v', 'g', '>'};
    SDL_Surface* raster = sample(600);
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
        EXPECT_EQ(cache.load(svg, 600), nullptr);
        EXPECT_FALSE(fs::exists(file));
        cache.store(svg, 600, raster);
        SDL_Surface* back = cache.load(svg, 600);
        EXPECT_TRUE(samePixels(raster, back)) << "made again after the miss";
        SDL_FreeSurface(back);
    }
    SDL_FreeSurface(raster);
}

} // namespace
#endif
