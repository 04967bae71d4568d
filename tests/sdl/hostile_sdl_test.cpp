// The window front end under attack, rendered offscreen: picture files that cannot be
// read, pictures drawn far larger than any screen, and clicks queued faster than frames.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sdl/sdl_draw.h"
#include "engine/probe.h"
#include "engine/ui/particles.h"
#include "engine/ui/widget.h"
#include "support.h"

#include <SDL_image.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

using namespace testing_support;

namespace {

// Draws a small scene offscreen through the SDL backend and feeds it hostile pictures, extreme
// numbers and floods of events. Each case builds an asset tree in a temporary folder, starts an
// engine on it, changes objects or queues SDL events, runs frames, then judges by the pixels read
// back, the error lines logged, the bytes a drawer keeps cached or the clicks in the journal. The
// fixture holds the engine, a borrowed pointer to its backend and the collected errors, so start()
// has to run before anything draws. Several cases check no pixels: there, finishing the frames at
// all is the result.
constexpr int kW = 960, kH = 540; // one pixel is two UI units

// A picture on the left, a button on the right: window pixel (630, 170) is on it.
const char* kScene = R"({"objects": [
  {"name": "Shown", "position": [-300, 200, 0],
   "components": [{"type": "Picture", "picture": "Test/shown", "size": [200, 200]}]},
  {"name": "Target", "components": [{"type": "Probe", "label": "target"}]},
  {"name": "Button", "position": [300, 200, 0],
   "components": [{"type": "Picture", "size": [200, 200], "catchTouches": true},
                  {"type": "Button", "onClick": [{"target": "Target", "op": "Ping"}]}]},
  {"name": "Text", "components": [{"type": "Label", "text": "", "size": [400, 200]}]},
  {"name": "Sparks", "components": [{"type": "ParticleBurst", "count": 0}]}
]})";
// A font of the host system, copied into each tree by start(). Where it is not installed the copy
// throws and the test fails before an engine is made.
constexpr const char* kFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
// Makes the parent folders first, since a stream does not create them. The stream is a temporary,
// so it is flushed and closed before the function returns and the engine can read the file at
// once. Binary mode and a std::string keep zero bytes, which the PNG headers are full of.
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Window pixels, y down, from the middle at (480, 270). The button's centre at UI (300, 200) is
// 480 + 300/2 = 630 and 270 - 200/2 = 170, and its 200 units reach 50 pixels each way. The away
// point is UI (-600, -400), clear of both the button and the picture.
constexpr int kButtonX = 630, kButtonY = 170, kAwayX = 180, kAwayY = 470;

// The checksum PNG puts after each chunk, worked out bit by bit with no table. It has to be right,
// or a reader could turn the file down for its checksum and the size check would never be reached.
uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        // The mask 0 - (c & 1) is all ones when the low bit is set and zero when it is not, so the
        // polynomial is mixed in without a branch. Unsigned wraparound makes this well defined.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Most significant byte first, as PNG stores its numbers: 30000 is 0x7530 and becomes 00 00 75 30.
// The braces list four chars, so zero bytes are kept in the string.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG of a few dozen bytes that claims w x h pixels: a well-formed header, and no pixels.
void writePngHeader(const std::string& path, uint32_t w, uint32_t h, char depth, char colourType,
                    size_t keep = std::string::npos) {
    // The chunk's type and its 13 bytes of data: width 4, height 4, depth 1, colour type 1, and
    // three zeros for compression, filter and interlace. The type is in the string because the
    // checksum covers it, while the length before it is not covered.
    const std::string ihdr = "IHDR" + be32(w) + be32(h) + depth + colourType + std::string(3, '\0');
    // The explicit length of 8 stops the signature from depending on a terminator. The whole file
    // is 45 bytes: 8 of signature, 25 for the header chunk and 12 for the empty end chunk.
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr)) + be32(0) +
                      "IEND" + be32(crc32("IEND"));
    // With the default `keep` the whole file is written. A `keep` of 20 ends it right after the
    // width: 8 of signature, 4 of length, 4 of type, 4 of width.
    writeFile(path, png.substr(0, keep));
}

// Members go in reverse order of declaration, so the folder and the registry outlast the engine.
// `errors` is declared after the engine and would go before it, which is why TearDown() ends the
// engine itself.
struct HostileSdl : ::testing::Test {
    TempDir dir;
    engine::Registry registry;
    std::unique_ptr<engine::Engine> eng;
    // Borrowed: the engine owns the backend. It is good from one start() until the engine is next
    // reset, so nothing taken from it may be kept across a start().
    engine::SdlBackend* sdl = nullptr;
    std::vector<std::string> errors;

    static void SetUpTestSuite() {
        // The last argument decides who wins: a video driver already set in the environment is
        // kept, so the tests can be run on another one, while the audio driver is replaced
        // whatever it was.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override {
        engine::registerEngineTypes(registry);
        registerGameTypes(registry);
        registerProbe(registry);
        registry.finalize();
    }

    // An asset tree in the folder `tree` of the temporary one; the scene's picture is the file
    // `shown` there (made by the case, or a red square).
    void start(const std::string& shown = "pictures/red.svg", const std::string& tree = "assets") {
        // The old engine ends before the journal and the errors are cleared, so whatever it logs
        // on its way out is not counted against the next case. It also lets a test call start()
        // once per case.
        eng.reset();
        journal().clear();
        errors.clear();
        const std::string root = dir.file(tree);
        writeFile(root + "/pictures/red.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                  R"(<rect width="100" height="100" fill="#ff0000"/></svg>)");
        std::filesystem::create_directories(root + "/fonts");
        // A test may start several times on the same tree, and copy_file would otherwise fail on
        // the font left by the time before.
        std::filesystem::copy_file(kFont, root + "/fonts/regular.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        // `shown` is pasted into the JSON as it is, so it must be a plain path with no quotes or
        // backslashes. The size given is 100x100 whatever the file really holds.
        writeFile(root + "/manifest.json",
                  R"({"assets": {"Test/shown": {"kind": "picture", "file": ")" + shown +
                      R"(", "width": 100, "height": 100}},)"
                      R"("fonts": {"regular": "fonts/regular.ttf", "bold": "fonts/regular.ttf"}})");
        writeFile(root + "/scenes/Fixture.json", kScene);
        engine::SdlOptions o;
        o.offscreen = o.fixedStep = o.mute = true;
        o.pauseWhenAway = false;
        o.width = kW;
        o.height = kH;
        auto b = std::make_unique<engine::SdlBackend>(o);
        ASSERT_TRUE(b->ok()) << b->error();
        // Taken before the move below, after which `b` is empty.
        sdl = b.get();
        engine::EngineOptions eo;
        eo.assetRoot = root;
        eng = std::make_unique<engine::Engine>(registry, eo, std::move(b));
        // Added before the scene is loaded, so errors from loading count too. It captures the
        // fixture, whose `errors` must therefore outlive the engine.
        eng->traceLog().addSink([this](const std::string& line) {
            if (line.find("] error ") != std::string::npos) errors.push_back(line);
        });
        eng->loadScene("Fixture");
        // Carries out the load asked for above without running a frame, so a case can change
        // objects before the first one is drawn.
        eng->applyPendingLoad();
        ASSERT_EQ(eng->sceneName(), "Fixture");
    }
    void TearDown() override { eng.reset(); }

    // Draws a fresh frame and returns the pixel under a UI point as 0xRRGGBB, alpha masked off. UI
    // (-300, 200) reads pixel (330, 170). The point must be on the screen, since the index is not
    // checked.
    uint32_t colourAt(float ux, float uy) {
        sdl->render(*eng);
        SDL_Surface* s = sdl->readPixels();
        EXPECT_NE(s, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and black is returned.
        if (!s) return 0;
        const engine::Vec3 p = eng->camera().worldToScreen({ux, uy, 0});
        // The pitch is in bytes and may be more than the width, so it is divided by four to step
        // over rows of 32-bit pixels.
        const uint32_t c = static_cast<const uint32_t*>(s->pixels)[int(p.y) * (s->pitch / 4) + int(p.x)];
        SDL_FreeSurface(s);
        return c & 0xffffff;
    }

    // Queues an event and handles nothing: it waits for the next frame to read it. SDL copies the
    // event, so the local may go. Types other than buttons and motion, a quit for one, carry just
    // their type.
    static void push(Uint32 type, int x = kButtonX, int y = kButtonY) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = x;
            ev.button.y = y;
        } else if (type == SDL_MOUSEMOTION) {
            ev.motion.x = x;
            ev.motion.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    }
    static void pushKey(Uint32 type) {
        SDL_Event ev{};
        ev.type = type;
        // The key code stays zero, so the key is to be known by its scancode alone.
        ev.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    }
};

TEST_F(HostileSdl, UnreadablePictureIsThePlaceholderWithOneErrorLine) {
    struct Case {
        const char* what;
        const char* file;
        void (*make)(const std::string& path);
        const char* why;
    };
    // The sizes sit around 16777216 pixels, which is 4096 x 4096. 4096x4097 is one row over.
    // 8193x1 is far below that count, so it has to be refused for its width. The 1-bit picture is
    // small packed, but 225 million pixels once decoded.
    const Case kCases[] = {
        {"a directory in place of an SVG", "pictures/broken.svg",
         [](const std::string& p) { std::filesystem::create_directories(p); }, "not a regular file"},
        {"a directory in place of a PNG", "pictures/broken.png",
         [](const std::string& p) { std::filesystem::create_directories(p); }, "not a regular file"},
        {"a FIFO in place of an SVG, which would block the frame", "pictures/broken.svg",
         [](const std::string& p) {
             // mkfifo makes no folders, and start() has not built the tree yet. Opening a FIFO to
             // read waits for a writer, and none ever comes.
             std::filesystem::create_directories(std::filesystem::path(p).parent_path());
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         },
         "not a regular file"},
        // The decoder makes the whole surface before it reads a row: each of these cost gigabytes.
        {"a PNG of 30000x30000", "pictures/huge.png",
         [](const std::string& p) { writePngHeader(p, 30000, 30000, 8, 6); },
         "30000x30000 pixels, more than the 16777216"},
        {"a 1-bit PNG of 15000x15000", "pictures/bits.png",
         [](const std::string& p) { writePngHeader(p, 15000, 15000, 1, 0); },
         "15000x15000 pixels, more than the 16777216"},
        {"a PNG one row past the budget", "pictures/tall.png",
         [](const std::string& p) { writePngHeader(p, 4096, 4097, 8, 6); }, "4096x4097 pixels"},
        {"a PNG wider than any raster", "pictures/wide.png",
         [](const std::string& p) { writePngHeader(p, 8193, 1, 8, 6); }, "8193x1 pixels"},
        {"a PNG cut inside its header", "pictures/cut.png",
         [](const std::string& p) { writePngHeader(p, 30000, 30000, 8, 6, 20); }, "not a PNG picture"},
        {"an SVG dashed every millionth of a unit, which the rasteriser would draw for ever",
         "pictures/dashes.svg",
         [](const std::string& p) {
             // A dash and its gap take 0.000002 units, so the 100-unit line would have 50 million
             // of them.
             writeFile(
                 p, R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                    R"(<path d="M0 50 L100 50" stroke="#000" stroke-dasharray="0.000001 0.000001"/></svg>)");
         },
         "finer than the 0.1 a picture may have"},
        {"a GIF named .png", "pictures/gif.png", [](const std::string& p) { writeFile(p, "GIF89a\x10\x00"); },
         "not a PNG picture"},
    };
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A tree for each case, because file names repeat: broken.svg is a folder in one case and
        // a FIFO in another, and mkfifo fails on a name that exists.
        const std::string tree = "case" + std::to_string(++n);
        // Made before start(), which adds the manifest, scene and font around it and leaves this
        // file alone.
        c.make(dir.file(tree + "/" + c.file));
        start(c.file, tree);
        for (int i = 0; i < 3; ++i)
            eng->step();
        bool magenta = false, grey = false;
        // Seventeen points along the picture's middle row, from -380 to -220, inside its edges at
        // -400 and -200. Both colours have to turn up, so a plain fill of either one does not
        // pass.
        for (float dx = -80; dx <= 80; dx += 10) {
            const uint32_t p = colourAt(-300 + dx, 200);
            magenta |= p == 0xff00ff;
            grey |= p == 0x808080;
        }
        EXPECT_TRUE(magenta && grey) << "the missing-picture placeholder is drawn";
        // By now the picture has been through three steps and seventeen more renders, so one line
        // means the failure is not reported per frame. It is an ASSERT because errors[0] is read
        // next.
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        for (const std::string& part :
             {std::string("picture Test/shown"), dir.file(tree + "/" + c.file), std::string(c.why)})
            EXPECT_NE(errors[0].find(part), std::string::npos) << part << " in " << errors[0];
    }
}

TEST_F(HostileSdl, APngWithinTheBudgetIsDrawn) {
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(red, nullptr);
    SDL_FillRect(red, nullptr, 0xffff0000u);
    // IMG_SavePNG does not make folders, and start() has not made this one yet.
    std::filesystem::create_directories(dir.file("png/pictures"));
    ASSERT_EQ(IMG_SavePNG(red, dir.file("png/pictures/red.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(red);
    start("pictures/red.png", "png");
    EXPECT_EQ(colourAt(-300, 200), 0xff0000u);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

TEST_F(HostileSdl, PicturesFarPastAnyScreenDrawAtOnceFromABoundedRaster) {
    start();
    // A drawer of the test's own on the backend's renderer, so its cache can be measured. As a
    // local it goes before TearDown() ends the engine that owns the renderer.
    engine::SdlDraw draw(sdl->renderer(), {}, false, engine::SdlOptions().pictureBudget);
    engine::GameObject* shown = eng->find("Shown");
    struct Case {
        const char* what;
        float scale, turn;
        // At 1e8 the side is 200 x 1e8 units, or 1e10 pixels, so the square covers the middle
        // though its centre is off to the left. At 1e38 the side would be 2e40, past what a float
        // holds, and nothing red may be drawn there.
        bool covers; // the red square fills the screen
    } kCases[] = {
        // clang-format off
        {"ten billion pixels a side", 1e8f, 0, true},
        {"the same, turned", 1e8f, 30, true},
        {"past the largest float", 1e38f, 0, false},
        {"shrunk to nothing", 1e-30f, 0, false},
        // clang-format on
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        shown->localScale = {c.scale, c.scale, 1};
        shown->localRotation = {0, 0, c.turn};
        for (int i = 0; i < 10; ++i) // past the settle frames: the exact-size raster too
            draw.draw(*eng);
        // Room for two 4096 x 4096 rasters of four bytes a pixel, 128 MiB, however large the
        // picture is asked to be.
        EXPECT_LE(draw.cachedBytes(), size_t(4096) * 4096 * 4 * 2);
        // SDL may hold draw calls back in a batch, and this runs them before the pixels are read.
        // The backend's own render() is not called here, as it would draw over this drawer's
        // frame.
        SDL_RenderFlush(sdl->renderer());
        SDL_Surface* s = sdl->readPixels();
        ASSERT_NE(s, nullptr);
        const uint32_t middle = static_cast<const uint32_t*>(s->pixels)[kH / 2 * (s->pitch / 4) + kW / 2];
        SDL_FreeSurface(s);
        EXPECT_EQ((middle & 0xffffff) == 0xff0000, c.covers) << std::hex << middle;
    }
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// Turned text far past a thousand pixels once crashed SDL's own triangle fill: it is blended as
// turned pictures are, about the label's own centre.
TEST_F(HostileSdl, TurnedTextOfAnySizeDrawsAboutItsCentre) {
    start();
    engine::GameObject* text = eng->find("Text");
    auto* label = text->getComponent<engine::Label>();
    ASSERT_NE(label, nullptr);
    // Switched off so that the white pixels counted further down can come from the label alone.
    eng->find("Shown")->setActive(false);
    eng->find("Button")->setActive(false);
    struct Case {
        const char* what;
        std::string text;
        float fontSize, turn;
    } kCases[] = {
        // clang-format off
        {"a line at 400, turned 30", "Hello there, friends", 400, 30},
        {"W at 1000, turned 30", "W", 1000, 30},
        {"W at 2000, turned 30", "W", 2000, 30},
        {"a line at 8000, turned 45", "Hello there", 8000, 45},
        {"a line at 1000, turned 170", "Hello there", 1000, 170},
        // clang-format on
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        label->text = c.text;
        label->fontSize = c.fontSize;
        text->localRotation = {0, 0, c.turn};
        // No pixel is judged in this loop: getting through the frame and reading it back is the
        // test.
        sdl->render(*eng);
        SDL_Surface* s = sdl->readPixels();
        ASSERT_NE(s, nullptr);
        SDL_FreeSurface(s);
    }
    // Left-aligned text turned half a turn lands on the other side of the label's centre.
    label->text = "W";
    label->fontSize = 200;
    label->alignment = "left";
    // Counts pure white pixels on each side of the window's middle, leaving out the blended edges
    // of the letter. Gives 1 when more lie left and -1 otherwise; the 0 for a failed read matches
    // neither expectation. The count above 100 keeps an empty frame from passing as -1.
    auto inkLeftOfCentre = [&](float turn) {
        text->localRotation = {0, 0, turn};
        sdl->render(*eng);
        SDL_Surface* s = sdl->readPixels();
        EXPECT_NE(s, nullptr);
        if (!s) return 0;
        int left = 0, right = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if ((static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff) == 0xffffff)
                    ++(x < s->w / 2 ? left : right);
        SDL_FreeSurface(s);
        EXPECT_GT(left + right, 100) << "the text is drawn";
        return left > right ? 1 : -1;
    };
    EXPECT_EQ(inkLeftOfCentre(0), 1);
    EXPECT_EQ(inkLeftOfCentre(180), -1);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// A page of text in one label is cut to what a label may hold, and its raster kept small: drawn
// whole it took SDL_ttf two minutes and 678 MB in one frame.
TEST_F(HostileSdl, ALabelsTextAndRasterAreBounded) {
    start();
    engine::GameObject* text = eng->find("Text");
    auto* label = text->getComponent<engine::Label>();
    // Its raster would otherwise count towards the bytes measured below.
    eng->find("Shown")->setActive(false);
    engine::SdlDraw draw(sdl->renderer(), {}, false, engine::SdlOptions().pictureBudget);
    std::string words;
    while (words.size() < 100000)
        words += "hello ";
    std::string lines;
    for (int i = 0; i < 3000; ++i)
        lines += "a\n";
    struct Case {
        const char* what;
        std::string text;
        float fontSize, width;
        bool cut; // past what a label holds: one error line says so
    } kCases[] = {
        // clang-format off
        {"100,000 characters on one line", std::string(100000, 'W'), 64, 400, true},
        {"100,000 characters of words, wrapped", words, 64, 400, true},
        {"the same at 400 in a wide box", words, 400, 100000, true},
        {"3,000 new lines", lines, 64, 400, true},
        {"1,900 characters at 400", std::string(1900, 'W'), 400, 400, false},
        {"cut inside a character", std::string(1999, 'W') + "\xc3\xa9\xc3\xa9", 64, 400, true},
        // clang-format on
    };
    // The cases bracket the limit: 1,900 characters are drawn whole, while 1,999 and two more of
    // two bytes each, 2,003 bytes, are cut. In that last one the first two-byte character takes
    // bytes 2,000 and 2,001, so a cut counted in bytes can fall in its middle.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        // Empties the cache, so the textures and bytes checked below are those of this case and
        // not of the one before.
        draw.dropAll();
        label->text = c.text;
        label->fontSize = c.fontSize;
        label->size = {c.width, 200};
        draw.draw(*eng);
        EXPECT_GT(draw.cachedTextures(), 0u) << "the text is drawn";
        // Two rasters of 2048 x 2048 at four bytes a pixel, 32 MiB, even for the box 100,000 units
        // wide.
        EXPECT_LE(draw.cachedBytes(), size_t(2048) * 2048 * 4 * 2);
        EXPECT_EQ(errors.size(), c.cut ? 1u : 0u) << testing::PrintToString(errors);
        // The count above is an EXPECT and does not stop the test, so the list may still be empty
        // here.
        if (c.cut && !errors.empty()) {
            EXPECT_NE(errors[0].find("label Text: "), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("only the first"), std::string::npos) << errors[0];
        }
    }
}

// Numbers the game sets in code are not checked as a file's are: whatever they are, every one the
// drawing turns into pixels is bounded first (a float made an int out of range is undefined).
TEST_F(HostileSdl, NumbersFarPastTheScreenDrawWithoutFault) {
    const float kInf = std::numeric_limits<float>::infinity(), kNan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        // A std::function and not a plain pointer, because the case at infinity captures its two
        // numbers.
        std::function<void(engine::Engine&)> set;
    } kCases[] = {
        {"a picture scaled 1e30",
         [](engine::Engine& e) {
             e.find("Shown")->localScale = {1e30f, 1e30f, 1};
         }},
        {"a picture at 1e30",
         [](engine::Engine& e) {
             e.find("Shown")->localPosition = {1e30f, -1e30f, 0};
         }},
        {"a picture turned 1e30 degrees",
         [](engine::Engine& e) {
             e.find("Shown")->localRotation = {0, 0, 1e30f};
         }},
        {"a picture at infinity",
         [=](engine::Engine& e) {
             e.find("Shown")->localPosition = {kInf, kNan, 0};
         }},
        {"a label of size 1e30",
         [](engine::Engine& e) {
             auto* l = e.find("Text")->getComponent<engine::Label>();
             // The scene's label is blank, so it needs some text for its size to matter.
             l->text = "Hello";
             l->fontSize = 1e30f;
         }},
        {"a label scaled 1e30, turned",
         [](engine::Engine& e) {
             auto* l = e.find("Text")->getComponent<engine::Label>();
             l->text = "Hello there";
             l->size = {1e30f, 1e30f};
             e.find("Text")->localScale = {1e30f, 1e30f, 1};
             e.find("Text")->localRotation = {0, 0, 30};
         }},
        {"sparks a hundred times the largest speed",
         [](engine::Engine& e) {
             auto* b = e.find("Sparks")->getComponent<engine::ParticleBurst>();
             b->count = 5;
             b->speedMin = b->speedMax = 1e30f;
             b->sizeStart = b->sizeEnd = 1e30f;
             // Called last, with the speeds and sizes already in place. The scene's burst has a
             // count of 0.
             b->emit();
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so one case's huge numbers do not carry into the next.
        start();
        c.set(*eng);
        for (int i = 0; i < 3; ++i) // each drawn and planned as a window does
            eng->step();
        sdl->render(*eng);
    }
}

TEST_F(HostileSdl, QuitAndBackNeverWaitBehindQueuedClicks) {
    start();
    eng->step();
    // Ten thousand clicks, then Back, then a quit, all queued before the next frame.
    for (int i = 0; i < 10000; ++i) {
        push(SDL_MOUSEBUTTONDOWN);
        push(SDL_MOUSEBUTTONUP);
    }
    pushKey(SDL_KEYDOWN);
    pushKey(SDL_KEYUP);
    // Just the start of a frame, where events are taken in, so the input can be looked at before a
    // whole step moves it on. Back stands behind 20,000 mouse events here.
    sdl->beginFrame(*eng);
    EXPECT_TRUE(eng->input().backHeld()) << "Back pressed and let go before the frame is still seen";
    EXPECT_FALSE(eng->quitRequested()) << "no quit yet";
    push(SDL_QUIT);
    int frames = 0;
    // The bound of 100 turns a quit that is never seen into a failed test and not an endless one.
    while (!eng->quitRequested() && frames < 100) {
        push(SDL_MOUSEBUTTONDOWN); // the clicks go on
        push(SDL_MOUSEBUTTONUP);
        eng->step();
        ++frames;
    }
    // The first step after the quit has to see it, clicks queued on both sides of it or not.
    EXPECT_LE(frames, 1) << "frames from the quit to the engine quitting";
}

TEST_F(HostileSdl, ClicksBetweenTwoFramesAreEachSeen) {
    struct Event {
        Uint32 type;
        // The defaults are on the button, so an event written as a type alone happens there.
        int x = kButtonX, y = kButtonY;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<Event>> frames; // queued before each frame
        // Clicks the button should report. A click needs both its press and its release on the
        // button, so the two cases that cross its edge give 0.
        size_t clicks;
    } kCases[] = {
        {"let go and pressed again between two frames",
         {{{SDL_MOUSEBUTTONDOWN}}, {{SDL_MOUSEBUTTONUP}, {SDL_MOUSEBUTTONDOWN}}, {{SDL_MOUSEBUTTONUP}}},
         2},
        {"two taps in one frame",
         {{{SDL_MOUSEBUTTONDOWN}, {SDL_MOUSEBUTTONUP}, {SDL_MOUSEBUTTONDOWN}, {SDL_MOUSEBUTTONUP}}},
         2},
        {"pressed, moved off and let go in one frame",
         {{{SDL_MOUSEBUTTONDOWN}, {SDL_MOUSEMOTION, kAwayX, kAwayY}, {SDL_MOUSEBUTTONUP, kAwayX, kAwayY}}},
         0},
        {"pressed off, moved on and let go in one frame",
         {{{SDL_MOUSEBUTTONDOWN, kAwayX, kAwayY}, {SDL_MOUSEMOTION}, {SDL_MOUSEBUTTONUP}}},
         0},
    };
    // One engine serves all four cases, so each must leave the finger up for the next; the last
    // check in the loop holds them to it.
    start();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        eng->step();
        // Cleared after a step with no new events, so what is counted comes from this case's own
        // frames. Each Ping adds one entry.
        journal().clear();
        for (const auto& frame : c.frames) {
            for (const Event& ev : frame)
                push(ev.type, ev.x, ev.y);
            eng->step();
        }
        EXPECT_EQ(journal().size(), c.clicks) << testing::PrintToString(journal());
        EXPECT_FALSE(eng->input().fingerDown());
    }
}

} // namespace
#endif
