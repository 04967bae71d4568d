// Rasters kept on disk between runs: the same pixels come back, and a damaged,
// cut or foreign file is a miss that is removed, never a crash or wrong pixels.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/raster_cache.h"
#include "engine/backend/sdl/raster_pool.h"
#include "support.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <thread>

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
    // A picture rasterised at a size is read back at that size, whatever its proportions.
    for (const char* box : {"0 0 180 300", "0 0 300 180", "0 0 7 3"}) {
        const std::string text = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")") + box +
                                 R"("><rect width="400" height="400" fill="#3366ff"/></svg>)";
        const std::vector<uint8_t> picture(text.begin(), text.end());
        for (int px : {333, 1000, 2401}) {
            std::string why;
            const engine::RasterRuns made = engine::rasteriseSvg(picture, px, why, &cache);
            ASSERT_FALSE(made.empty()) << why;
            EXPECT_EQ(cache.load(picture, px).width(), made.width()) << box << " at " << px;
        }
    }
}

// A raster of w x h pixels all green: one run, the checksum made as the cache makes it.
std::string wellFormed(uint32_t w, uint32_t h) {
    std::string b = "KBRAST02";
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += char(uint8_t(v >> (8 * i)));
    };
    put32(w);
    put32(h);
    put32(w * h);
    put32(0xff00ff00u);
    const uint64_t sum = engine::fnv1a(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    put32(uint32_t(sum));
    put32(uint32_t(sum >> 32));
    return b;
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
        // Whole and well-formed, but of another size than the one its name asks for.
        {"8192x8192 in 32 bytes", [](std::string& b) { b = wellFormed(8192, 8192); }},
        {"a pixel short", [](std::string& b) { b = wellFormed(599, 599); }},
        {"two pixels long", [](std::string& b) { b = wellFormed(602, 300); }},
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
    // Junk far past any raster of the side asked for is never read: a file with holes, so the
    // test writes next to nothing.
    TempDir d;
    const engine::RasterCache cache((d.path() / "rasters").string());
    cache.store(svg, 600, raster);
    const fs::path file = files(d.path() / "rasters").at(0);
    fs::resize_file(file, uintmax_t(500) << 20);
    EXPECT_TRUE(cache.load(svg, 600).empty());
    EXPECT_FALSE(fs::exists(file));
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

// A backdrop is drawn from its runs straight into the screen's rows, any part of it, anywhere
// on the screen (a raster wider than the screen hangs over both sides): each pixel within the
// clip is the raster's own, and none outside it is touched.
TEST(RasterRuns, RowsDrawAnyPartOfTheRasterAsItsPixelsAre) {
    // Not square, with runs that carry on from one row into the next and lone pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 41, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint32_t v =
                y < 9 ? 0xff3366ffu
                      : (x % 7 == 0 || y == 15 ? 0xff000000u | uint32_t(x * 977 + y) : 0xff00ff00u);
            std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
        }
    const engine::RasterRuns runs = engine::RasterRuns::pack(s);
    const engine::RunRows rows(runs);
    ASSERT_EQ(rows.width(), 41);
    ASSERT_EQ(rows.height(), 23);
    constexpr int kW = 50, kH = 30, kPitch = kW * 4 + 8;
    const struct {
        int x, y;
        SDL_Rect clip;
    } cases[] = {
        {0, 0, {0, 0, kW, kH}},    // whole, at the corner
        {4, 3, {0, 0, kW, kH}},    // whole, inside
        {-13, -5, {0, 0, kW, kH}}, // hanging over the top left
        {20, 12, {0, 0, kW, kH}},  // over the bottom right
        {4, 3, {10, 14, 7, 1}},    // one row's middle, starting inside a run
        {-13, 2, {6, 0, 20, 30}},  // a band, the raster over its left
        {4, 3, {44, 0, 6, 30}},    // right of the raster: nothing
        {4, 3, {0, 0, 0, 0}},      // an empty clip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << "," << c.y << " clip " << c.clip.x << ","
                                          << c.clip.y << " " << c.clip.w << "x" << c.clip.h);
        std::vector<uint8_t> screen(size_t(kPitch) * kH, 0xab);
        rows.drawInto(screen.data(), kPitch, c.x, c.y, c.clip);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kPitch / 4; ++x) {
                uint32_t got = 0, want = 0xabababab;
                std::memcpy(&got, &screen[size_t(y) * kPitch + size_t(x) * 4], 4);
                const int sx = x - c.x, sy = y - c.y;
                if (x < kW && x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y &&
                    y < c.clip.y + c.clip.h && sx >= 0 && sx < s->w && sy >= 0 && sy < s->h)
                    std::memcpy(&want, static_cast<uint8_t*>(s->pixels) + sy * s->pitch + sx * 4, 4);
                wrong += got != want;
            }
        EXPECT_EQ(wrong, 0);
    }
    SDL_FreeSurface(s);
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

// Rasters of a megabyte or more are made only while what is being made stays within the pool's
// bytes (one at a time when each is past them), and none beside a full-screen one; small ones
// go beside them; every job comes back.
std::atomic<size_t> makingBytes{0}, mostMaking{0};
engine::RasterRuns countedRaster(const std::vector<uint8_t>&, int px, std::string&,
                                 const engine::RasterCache*) {
    const size_t bytes = size_t(px) * size_t(px) * 4;
    const size_t now = makingBytes += bytes;
    for (size_t seen = mostMaking; now > seen && !mostMaking.compare_exchange_weak(seen, now);) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    makingBytes -= bytes;
    SDL_Surface* s = sample(8);
    engine::RasterRuns r = engine::RasterRuns::pack(s);
    SDL_FreeSurface(s);
    return r;
}

TEST(RasterPool, WhatIsMadeAtOnceStaysWithinItsBytes) {
    const auto svg = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'<', 's', 'v', 'g'});
    const engine::RasterCache cache("");
    const size_t most = engine::RasterPool::kMostBytesAtOnce;
    const auto bytes = [](int px) { return size_t(px) * size_t(px) * 4; };
    const int third = int(std::sqrt(double(most) / 12));   // three fit at once, four do not
    const int past = int(std::sqrt(double(most) / 4)) + 8; // past the bytes on its own
    struct Case {
        const char* what;
        std::vector<int> px; // each asked as a square
        size_t atMost;
    };
    for (const Case& c : std::vector<Case>{
             {"panels", std::vector<int>(8, third), 3 * bytes(third)},
             {"each past the bytes: one at a time", {past, past, past}, bytes(past)},
             {"small ones beside one past them", {past, 64, 64, 64, 64, 64}, bytes(past) + 3 * bytes(64)},
             {"none beside a full-screen one", {2400, third, third}, bytes(2400)},
         }) {
        SCOPED_TRACE(c.what);
        mostMaking = 0;
        engine::RasterPool pool(cache, 4, countedRaster);
        for (size_t i = 0; i < c.px.size(); ++i)
            pool.ask("p" + std::to_string(i), c.px[i], c.px[i], svg, 1);
        pool.waitIdle();
        EXPECT_EQ(pool.take().size(), c.px.size());
        EXPECT_LE(mostMaking.load(), c.atMost);
    }
}

// Jobs not started yet are dropped, and said; the one under way still comes back.
std::atomic<bool> heldStarted{false}, heldGo{false};
engine::RasterRuns heldRaster(const std::vector<uint8_t>&, int, std::string&, const engine::RasterCache*) {
    heldStarted = true;
    for (int i = 0; i < 1000 && !heldGo; ++i) // ten seconds at most, then the test fails
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    SDL_Surface* s = sample(8);
    engine::RasterRuns r = engine::RasterRuns::pack(s);
    SDL_FreeSurface(s);
    return r;
}

TEST(RasterPool, QueuedJobsAreDroppedAndTheOneUnderWayComesBack) {
    const auto svg = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'<', 's', 'v', 'g'});
    const engine::RasterCache cache("");
    engine::RasterPool pool(cache, 1, heldRaster);
    pool.ask("under way", 64, 64, svg, 1);
    while (!heldStarted)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pool.ask("queued", 64, 64, svg, 1);
    pool.ask("queued too", 64, 64, svg, 1);
    EXPECT_EQ(pool.dropQueued(), (std::vector<std::string>{"queued", "queued too"}));
    heldGo = true;
    pool.waitIdle();
    const auto back = pool.take();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].key, "under way");
    EXPECT_TRUE(pool.dropQueued().empty());
}

// Dashes finer than a fraction of a pixel would be drawn one by one for ever: such a picture is
// refused before it reaches the rasteriser, at the size it is asked for.
TEST(RasterPool, DashesFinerThanAPixelAreRefused) {
    auto svg = [](const std::string& inside, const std::string& root = R"(viewBox="0 0 100 100")") {
        const std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" )" + root + ">" + inside + "</svg>";
        return std::vector<uint8_t>(s.begin(), s.end());
    };
    const std::string line = R"(<path d="M0 50 L100 50" stroke="#000" stroke-width="4" )";
    struct Case {
        const char* what;
        std::vector<uint8_t> source;
        int px;
        bool refused;
    } kCases[] = {
        // clang-format off
        {"a millionth of a unit", svg(line + R"(stroke-dasharray="0.000001 0.000001"/>)"), 100, true},
        {"in a style", svg(line + R"(style="stroke-dasharray: 0.001, 0.001"/>)"), 100, true},
        {"in a style sheet", svg("<style>path { stroke-dasharray: 0.01 0.01 }</style>" + line + "/>"), 100, true},
        {"a unit, shrunk by a transform",
         svg(R"x(<g transform="scale(0.0001)">)x" + line + R"(stroke-dasharray="1 1"/></g>)"), 100, true},
        {"a thousandth of a percent", svg(line + R"(stroke-dasharray="0.001%"/>)"), 100, true},
        {"a tenth of a unit drawn at 20 px", svg(line + R"(stroke-dasharray="0.1 0.1"/>)"), 20, true},
        {"the same drawn at 1000 px", svg(line + R"(stroke-dasharray="0.1 0.1"/>)"), 1000, false},
        {"our own dashes at the smallest size", svg(line + R"(stroke-dasharray="18 12"/>)"), 8, false},
        {"no pattern at all", svg(line + R"(stroke-dasharray="0 0"/>)"), 100, false},
        {"sized by width and height",
         svg(line + R"(stroke-dasharray="0.01 0.01"/>)", R"(width="100" height="100")"), 100, true},
        // clang-format on
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string why = engine::tooFineDashes(c.source, c.px);
        EXPECT_EQ(!why.empty(), c.refused) << why;
        if (why.empty()) continue; // drawn, it would hang the test
        EXPECT_NE(why.find("finer than the 0.1 a picture may have"), std::string::npos) << why;
        std::string err;
        EXPECT_TRUE(engine::rasteriseSvg(c.source, c.px, err).empty());
        EXPECT_EQ(err, why);
    }
}

// A worker whose picture never finishes does not hold up the pool's end: it is let go, frees
// what it holds once done, and its raster is thrown away.
std::atomic<bool> jobStarted{false}, jobReleased{false};
engine::RasterRuns slowRaster(const std::vector<uint8_t>&, int, std::string& why,
                              const engine::RasterCache*) {
    jobStarted = true;
    for (int i = 0; i < 1000 && !jobReleased; ++i) // ten seconds at most, then the test fails
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    why = "slow";
    return {};
}

TEST(RasterPool, QuittingNeverWaitsForAWorker) {
    const auto svg = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'<', 's', 'v', 'g'});
    const engine::RasterCache cache("");
    {
        engine::RasterPool pool(cache, 2, slowRaster);
        pool.ask("slow", 64, 64, svg, 1);
        pool.ask("queued", 64, 64, svg, 1);
        pool.ask("queued too", 64, 64, svg, 1);
        while (!jobStarted)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(jobReleased) << "the pool's end waited for the worker";
    EXPECT_GE(engine::RasterPool::strays(), 1);
    jobReleased = true;
    for (int i = 0; i < 500 && engine::RasterPool::strays() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(engine::RasterPool::strays(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the last one lets go of the state
}

} // namespace
#endif
