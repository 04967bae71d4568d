// The window front end, rendered offscreen: pixels where pictures, labels and
// tinted widgets must be, window input reaching the UI, sound voices, screenshots.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sdl/sdl_draw.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/probe.h"
#include "engine/ui/particles.h"
#include "engine/ui/widget.h"
#include "support.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace testing_support;
using engine::Vec2;

namespace {

// Copied into each test's folder as the one font file. SetUp uses the throwing form of copy_file,
// so on a machine without this font every test of the fixture fails before its body runs.
constexpr const char* kFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
// A UI point (ux, uy) lands on pixel (480 + ux / 2, 270 - uy / 2), so (-300, 200) is pixel (330,
// 170). The points and distances in the tests below rest on this scale; another window size would
// move them.
constexpr int kW = 960, kH = 540; // half of the canvas: one pixel is two units

// The square fills the whole view box with no margin or outline, so a probe close to a picture's
// edge still finds the plain colour. The fill is pasted into the attribute as it is and must be a
// colour SVG can read.
std::string squareSvg(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)") +
           R"(<rect x="0" y="0" width="100" height="100" fill=")" + fill + R"("/></svg>)";
}

// Objects by where they must show on a 960x540 window (UI units, y up).
const char* kScene = R"({"objects": [
  {"name": "Red", "position": [-300, 200, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [200, 200]}]},
  {"name": "Tinted", "position": [300, 200, 0],
   "components": [{"type": "Picture", "picture": "Test/white", "size": [200, 200], "color": "#0000ff"}]},
  {"name": "Faded", "position": [-700, 200, 0],
   "components": [{"type": "Widget", "alpha": 0.5}],
   "children": [{"name": "Half", "components": [{"type": "Picture", "picture": "Test/red", "size": [120, 120]}]}]},
  {"name": "Deep", "position": [-300, -250, 0],
   "components": [{"type": "Picture", "picture": "Test/green", "size": [160, 160], "depth": 5}]},
  {"name": "Shallow", "position": [-300, -250, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [160, 160], "depth": 1}]},
  {"name": "First", "position": [0, -250, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [160, 160]}]},
  {"name": "Second", "position": [0, -250, 0],
   "components": [{"type": "Picture", "picture": "Test/white", "size": [160, 160]}]},
  {"name": "Bar", "position": [300, -250, 0], "rotation": 90,
   "components": [{"type": "Picture", "picture": "Test/white", "size": [300, 40], "color": "#000000"}]},
  {"name": "Missing", "position": [700, -250, 0],
   "components": [{"type": "Picture", "picture": "Test/nothing", "size": [160, 160]}]},
  {"name": "Off", "active": false, "position": [700, 200, 0],
   "components": [{"type": "Picture", "picture": "Test/red", "size": [160, 160]}]},
  {"name": "Hello", "position": [0, 0, 0],
   "components": [{"type": "Label", "text": "Hello", "fontSize": 100, "size": [500, 140], "color": "#000000"}]},
  {"name": "Target", "components": [{"type": "Probe", "label": "target"}]},
  {"name": "Tap", "position": [700, 200, 0],
   "components": [{"type": "Picture", "picture": "Test/white", "size": [160, 160], "catchTouches": true,
                   "color": "#ffff00"},
                  {"type": "Button", "onClick": [{"target": "Target", "op": "Ping"}]}]}
]})";

// Stripe i of the backdrop below: 100 units wide from x = -1200 + 100 i, as 0xRRGGBB.
uint32_t stripeColour(int i) {
    return uint32_t(i * 10) << 16 | uint32_t(255 - i * 10) << 8 | uint32_t(i * 37 % 256);
}

// 24 upright stripes across 2400 x 1080, and a band across the middle.
std::string stripesSvg() {
    char fill[16];
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1080">)";
    for (int i = 0; i < 24; ++i) {
        std::snprintf(fill, sizeof fill, "#%06x", stripeColour(i));
        svg += "<rect x=\"" + std::to_string(i * 100) + R"(" width="100" height="1080" fill=")" + fill +
               R"("/>)";
    }
    return svg + R"(<rect y="500" width="2400" height="80" fill="#102030"/></svg>)";
}

struct SdlFixture : ::testing::Test {
    TempDir dir;
    engine::Registry registry;
    std::unique_ptr<engine::Engine> eng;
    // Borrowed: the engine owns the backend. The pointer is good from start() until eng is reset,
    // and the next start() sets it anew.
    engine::SdlBackend* sdl = nullptr;

    static void SetUpTestSuite() {
        // The last argument decides who wins: 0 keeps a video driver already named in the
        // environment, so the tests can be run on another one, while 1 on the next line forces the
        // dummy sound driver whatever was set.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override {
        journal().clear();
        dir.write("pictures/red.svg", squareSvg("#ff0000"));
        dir.write("pictures/white.svg", squareSvg("#ffffff"));
        dir.write("pictures/green.svg", squareSvg("#00ff00"));
        std::filesystem::create_directories(dir.path() / "fonts");
        std::filesystem::copy_file(kFont, dir.path() / "fonts/regular.ttf");
        dir.write("manifest.json", R"({"assets": {
            "Test/red": {"kind": "picture", "file": "pictures/red.svg", "width": 100, "height": 100},
            "Test/white": {"kind": "picture", "file": "pictures/white.svg", "width": 100, "height": 100},
            "Test/green": {"kind": "picture", "file": "pictures/green.svg", "width": 100, "height": 100},
            "Test/stripes": {"kind": "picture", "file": "pictures/stripes.svg", "width": 2400, "height": 1080}},
          "fonts": {"regular": "fonts/regular.ttf", "bold": "fonts/regular.ttf"}})");
        dir.write("scenes/Fixture.json", kScene);
        // The same with an opaque picture under everything, larger than the screen.
        std::string backdrop = kScene;
        backdrop.insert(backdrop.find('[') + 1, R"({"name": "Backdrop", "components": [{"type": "Picture",
            "picture": "Test/white", "size": [4000, 4000], "color": "#ffa0a0", "depth": -100}]},)");
        dir.write("scenes/Backdrop.json", backdrop);
        // An opaque backdrop wider than the screen, drawn as it is, alone and under the rest.
        dir.write("pictures/stripes.svg", stripesSvg());
        const std::string stripes = R"({"name": "Backdrop", "components": [{"type": "Picture",
            "picture": "Test/stripes", "size": [2400, 1080], "depth": -100}]})";
        dir.write("scenes/Stripes.json", R"({"objects": [)" + stripes + "]}");
        std::string under = kScene;
        under.insert(under.find('[') + 1, stripes + ",");
        dir.write("scenes/PlainBackdrop.json", under);
        engine::registerEngineTypes(registry);
        registerGameTypes(registry);
        registerProbe(registry);
        registry.finalize();
    }

    // Takes the options by value and overwrites the seven set below, so a caller can usefully pass
    // only others, such as pictureBudget or rasterInBackground. A test that needs pausing on has
    // to build its backend by hand. It returns void because the ASSERT macros need that.
    void start(engine::SdlOptions o = {}, const std::string& scene = "Fixture") {
        o.offscreen = true;
        o.fixedStep = true;
        o.pauseWhenAway = false;
        o.mute = true;
        o.width = kW;
        o.height = kH;
        auto b = std::make_unique<engine::SdlBackend>(o);
        ASSERT_TRUE(b->ok()) << b->error();
        // Taken before the move below, after which b is empty and the engine holds the backend.
        sdl = b.get();
        engine::EngineOptions eo;
        eo.assetRoot = dir.path().string();
        eng = std::make_unique<engine::Engine>(registry, eo, std::move(b));
        eng->loadScene(scene);
        // loadScene leaves the load pending. Applying it here puts the scene in place before the
        // first step, so a test can find and change objects straight away.
        eng->applyPendingLoad();
        ASSERT_EQ(eng->sceneName(), scene);
        // Drops whatever loading the scene wrote, so a test sees only lines from its own actions.
        journal().clear();
    }
    // Ends the engine, and the backend it owns, while the asset folder and the registry are still
    // there.
    void TearDown() override { eng.reset(); }

    // The colour drawn at a UI point, as 0xRRGGBB.
    struct Frame {
        // Owned by the frame and freed with it. It stays null when reading the pixels failed, and
        // SDL_FreeSurface does nothing for null.
        SDL_Surface* s = nullptr;
        ~Frame() { SDL_FreeSurface(s); }
        // Expects 32-bit pixels and a point inside the surface. The pitch is in bytes, hence the
        // division by 4 to step by rows, which may be longer than the picture is wide. The mask
        // drops the top byte, so colours compare as plain RGB.
        uint32_t at(int x, int y) const {
            return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff;
        }
    };
    // Draws the scene as it stands, without a step, so a change made just before shows up while no
    // time passes. The caller gets its own surface, which a later frame() does not alter. A test
    // that wants what step() itself drew reads the pixels directly instead.
    std::unique_ptr<Frame> frame() {
        sdl->render(*eng);
        auto f = std::make_unique<Frame>();
        f->s = sdl->readPixels();
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT; colourAt
        // therefore copes with a null surface by giving 0.
        EXPECT_NE(f->s, nullptr);
        return f;
    }
    uint32_t colourAt(const Frame& f, float ux, float uy) const {
        if (!f.s) return 0;
        // The camera does the conversion, so the tests also check that drawing and input agree on
        // where a point is. The cast cuts fractions off: UI (-299, 200) is 330.5 pixels across and
        // reads pixel 330.
        const engine::Vec3 p = eng->camera().worldToScreen({ux, uy, 0});
        return f.at(int(p.x), int(p.y));
    }
};

// Puts the channels in the same order as Frame::at and leaves alpha out, so the two can be
// compared.
uint32_t rgb(SDL_Color c) {
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Each channel within a few steps of what is wanted.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 6) {
    // Red, green and blue are judged one by one and the differences are not added up. With the
    // usual tolerance of 6, 0x203090 passes for 0x203096 but not for 0x203097.
    for (int sh : {16, 8, 0})
        if (std::abs(int((got >> sh) & 0xff) - int((want >> sh) & 0xff)) > tol)
            return ::testing::AssertionFailure() << std::hex << "got #" << got << ", want #" << want;
    return ::testing::AssertionSuccess();
}

// One scene holds an object for each rule, set apart from the others so that no picture disturbs
// another's probes, except where the overlap is the point: Deep with Shallow, First with Second,
// and the inactive Off under Tap.
TEST_F(SdlFixture, DrawsPicturesTintsAlphaDepthRotationAndPlaceholders) {
    start();
    for (int i = 0; i < 12; ++i)
        eng->step(); // past the settle frames: exact rasters
    auto f = frame();
    ASSERT_EQ(f->s->w, kW);
    EXPECT_EQ(eng->camera().screenHeight(), kH);
    const uint32_t sky = rgb(engine::SdlDraw::kSky);
    // Points are in UI units. The 200-unit pictures end 100 from their centre, so 90 is inside and
    // 110 outside. The bar is 300 by 40 turned by 90 degrees: it reaches 150 up and down but 20
    // sideways, so 120 above its centre is black and 120 to the right is sky.
    struct Case {
        const char* what;
        float x, y;
        uint32_t want;
    } cases[] = {
        {"picture centre", -300, 200, 0xff0000},
        {"picture near its edge", -300 + 90, 200 - 90, 0xff0000},
        {"just outside the picture", -300 + 110, 200, sky},
        {"tinted white", 300, 200, 0x0000ff},
        {"half alpha from the parent", -700, 200, 0xc36776}, // red over sky at 50%
        {"higher depth drawn over, though earlier in the tree", -300, -250, 0x00ff00},
        {"same depth: later in the tree on top", 0, -250, 0xffffff},
        {"turned bar: along its length, now vertical", 300, -250 + 120, 0x000000},
        {"turned bar: across it, now empty", 300 + 120, -250, sky},
        {"inactive object draws nothing under the button", 700, 200, 0xffff00},
        {"background", 0, 400, sky},
    };
    for (auto& c : cases)
        EXPECT_TRUE(near(colourAt(*f, c.x, c.y), c.want)) << c.what;

    // The placeholder shows both of its colours.
    bool magenta = false, grey = false;
    // Fifteen points, 10 units or 5 pixels apart, within the 80 units the placeholder reaches to
    // either side. Both colours must be hit exactly, with no tolerance, so one flat colour or a
    // blend of the two fails.
    for (int dx = -70; dx <= 70; dx += 10) {
        const uint32_t p = colourAt(*f, 700 + float(dx), -250);
        magenta |= p == 0xff00ff;
        grey |= p == 0x808080;
    }
    EXPECT_TRUE(magenta && grey);
}

// A frame that would look like the one on screen is not drawn or shown again; any
// change, and a window uncovered again, is shown at the next frame.
TEST_F(SdlFixture, AStillSceneShowsNoNewFramesAndAChangeShowsAtOnce) {
    start();
    // Counts how far the presented counter moves over that many steps. Frames drawn through
    // frame() are outside it, so this test does not call that helper.
    auto presentsOver = [&](int frames) {
        const uint64_t before = sdl->presentedFrames();
        for (int i = 0; i < frames; ++i)
            eng->step();
        return sdl->presentedFrames() - before;
    };
    // More than zero is asked here because the number depends on settling; the next line then
    // proves that it comes to an end.
    EXPECT_GT(presentsOver(30), 0u); // the first frames, then the settling of exact rasters
    EXPECT_EQ(presentsOver(120), 0u) << "nothing moves: nothing is shown again";

    eng->find("Red")->localPosition = {-290, 200, 0};
    EXPECT_EQ(presentsOver(1), 1u) << "a moved picture shows in the next frame";
    // The result is dropped on purpose. These steps let the settling after the move run out, so
    // the frame counted next is shown because of the new text and not because the last change is
    // still settling.
    presentsOver(30);
    eng->find("Hello")->getComponent<engine::Label>()->setText("Bye");
    EXPECT_EQ(presentsOver(1), 1u) << "so does a new text";
    presentsOver(30);
    eng->find("Tinted")->getComponent<engine::Picture>()->color = {1, 0, 0, 1};
    EXPECT_EQ(presentsOver(1), 1u) << "and a new colour";
    // The single frame just counted is not part of this bound, which covers the settling that
    // follows it. The line after checks that nothing more comes.
    EXPECT_LE(presentsOver(60), uint64_t(engine::SdlDraw::kSettleFrames + 2)) << "settling, then still";
    EXPECT_EQ(presentsOver(60), 0u);

    // An exposed window has lost what it showed though nothing in the scene changed, so a repaint
    // must come from the event alone. Exactly one frame is due, with no settling after it that
    // lasts past the count.
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_EXPOSED;
    sdl->handleEvent(ev, *eng);
    EXPECT_EQ(presentsOver(1), 1u) << "an uncovered window is drawn again";
    EXPECT_EQ(presentsOver(120), 0u);
}

// Drawing only the changed rectangles over the last frame leaves exactly the pixels a
// whole new paint gives: moved, turned, recoloured, hidden and shown pictures, new text.
TEST_F(SdlFixture, DrawingOnlyWhatChangedGivesTheSamePixelsAsAWholePaint) {
    using Change = std::function<void()>;
    engine::GameObject* hidden = nullptr; // hidden before the still frames, for the case that shows it
    auto settle = [&] {
        for (int i = 0; i < 30; ++i)
            eng->step();
    };
    const struct {
        const char* name;
        Change change;
        const char* scene = "Fixture";
    } cases[] = {
        {"moved", [&] { eng->find("Red")->localPosition.x += 30; }},
        {"turned", [&] { eng->find("Bar")->localRotation.z += 20; }},
        {"recoloured",
         [&] {
             eng->find("Tinted")->getComponent<engine::Picture>()->color = {0, 1, 0, 1};
         }},
        {"hidden", [&] { eng->find("Deep")->setActive(false); }},
        {"shown", [&] { hidden->setActive(true); }},
        {"new text", [&] { eng->find("Hello")->getComponent<engine::Label>()->setText("Hi"); }},
        {"a picture over another moves off it", [&] { eng->find("Shallow")->localPosition.y += 60; }},
        {"moved over a backdrop", [&] { eng->find("Red")->localPosition.x += 30; }, "Backdrop"},
        {"moved after the backdrop let the sky show",
         [&] {
             eng->find("Backdrop")->localPosition.x += 2500;
             settle();
             eng->find("Red")->localPosition.x -= 400;
         },
         "Backdrop"},
        {"moved over a backdrop drawn as it is", [&] { eng->find("Red")->localPosition.x += 30; },
         "PlainBackdrop"},
        {"moved after the backdrop faded",
         [&] {
             eng->find("Backdrop")->getComponent<engine::Picture>()->color = {1, 0.6f, 0.6f, 0.5f};
             settle();
             eng->find("Red")->localPosition.x += 30;
         },
         "Backdrop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng.reset();
        start({}, c.scene);
        hidden = eng->find("First");
        if (std::string(c.name) == "shown") hidden->setActive(false);
        settle();
        c.change();
        eng->step();
        EXPECT_EQ(sdl->lastPaint(), 2) << "only what changed is drawn";
        Frame parts;
        parts.s = sdl->readPixels();
        ASSERT_NE(parts.s, nullptr);
        auto whole = frame();
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                differ += !near(parts.at(x, y), whole->at(x, y), 2);
        EXPECT_EQ(differ, 0);
    }
}

// An opaque backdrop shown as it is is drawn from its packed runs; faded, from a texture made
// of them. Either way each stripe shows where it is, and back as it was, the frame is too.
TEST_F(SdlFixture, AnOpaqueBackdropShowsItsOwnPixelsFadedOrNot) {
    start({}, "Stripes");
    auto check = [&](const Frame& f, float alpha) {
        const uint32_t sky = rgb(engine::SdlDraw::kSky);
        auto mix = [&](uint32_t c) {
            uint32_t out = 0;
            for (int sh : {16, 8, 0})
                out |= uint32_t(std::lround(((c >> sh) & 0xff) * alpha + ((sky >> sh) & 0xff) * (1 - alpha)))
                       << sh;
            return out;
        };
        for (int i = 3; i <= 20; ++i) // the stripes on screen, 960 units either side of the middle
            for (float y : {-400.f, 300.f}) {
                const float x = -1200.f + 100.f * float(i) + 50.f;
                EXPECT_TRUE(near(colourAt(f, x, y), mix(stripeColour(i)), alpha < 1 ? 3 : 0))
                    << "stripe " << i;
            }
        EXPECT_TRUE(near(colourAt(f, 0, 0), mix(0x102030), alpha < 1 ? 3 : 0)) << "the band";
    };
    auto upright = frame();
    check(*upright, 1);
    auto* back = eng->find("Backdrop")->getComponent<engine::Picture>();
    back->color = {1, 1, 1, 0.5f};
    eng->step();
    check(*frame(), 0.5f);
    back->color = {1, 1, 1, 1};
    eng->step();
    auto again = frame();
    ASSERT_TRUE(upright->s && again->s);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
        differ +=
            std::memcmp(static_cast<uint8_t*>(upright->s->pixels) + y * upright->s->pitch,
                        static_cast<uint8_t*>(again->s->pixels) + y * again->s->pitch, size_t(kW) * 4) != 0;
    EXPECT_EQ(differ, 0) << "rows unlike the first frame's";
}

TEST_F(SdlFixture, LabelDrawsItsTextInsideItsRectangleAndFollowsChanges) {
    start();
    eng->step();
    // Takes a sample each 2 units, which is one pixel, with both ends of the box included. A
    // sample counts when all three channels are under 0x40, so the solid parts of the black
    // letters count and their pale soft edges do not.
    auto countDark = [&](const Frame& f, float x0, float x1, float y0, float y1) {
        int n = 0;
        for (float y = y0; y <= y1; y += 2)
            for (float x = x0; x <= x1; x += 2) {
                const uint32_t c = colourAt(f, x, y);
                n += ((c >> 16) & 0xff) < 0x40 && ((c >> 8) & 0xff) < 0x40 && (c & 0xff) < 0x40;
            }
        return n;
    };
    {
        auto f = frame();
        // The box is the label's own rectangle, 500 by 140 around the origin. It holds 251 by 71
        // samples, so 200 dark ones show real text and leave room for another font version.
        EXPECT_GT(countDark(*f, -250, 250, -70, 70), 200) << "text pixels inside the label";
        EXPECT_EQ(countDark(*f, -250, 250, 90, 150), 0) << "nothing above it";
        // Centred: ink on both sides of the middle.
        EXPECT_GT(countDark(*f, -250, -10, -70, 70), 50);
        EXPECT_GT(countDark(*f, 10, 250, -70, 70), 50);
    }
    auto* label = eng->find("Hello")->getComponent<engine::Label>();
    label->alignment = "left";
    label->setText("Hi");
    {
        // No step is needed, as frame() draws the label as it is now. Two letters aligned left
        // must put ink in the first 150 units of the box and none in its right half.
        auto f = frame();
        EXPECT_GT(countDark(*f, -250, -100, -70, 70), 30) << "left aligned text starts at the left edge";
        EXPECT_EQ(countDark(*f, 0, 250, -70, 70), 0);
    }
    label->setText("");
    EXPECT_EQ(countDark(*frame(), -250, 250, -70, 70), 0);
}

TEST_F(SdlFixture, WindowClicksReachTheUiAtTheRightPoint) {
    start();
    eng->step();
    journal().clear();
    // Window pixel (840, 170) is UI (720, 200) on a 960x540 window: inside the button.
    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = 840;
    ev.button.y = 170;
    sdl->handleEvent(ev, *eng);
    EXPECT_EQ(eng->input().touchCount(), 1);
    const engine::Vec3 ui =
        eng->camera().screenToWorld({eng->input().touchPosition().x, eng->input().touchPosition().y, 0});
    EXPECT_NEAR(ui.x, 720, 0.01);
    EXPECT_NEAR(ui.y, 200, 0.01);

    ev.type = SDL_MOUSEBUTTONUP;
    sdl->handleEvent(ev, *eng);
    EXPECT_FALSE(eng->input().fingerDown());
    EXPECT_EQ(eng->input().touchCount(), 1); // the lifted touch still counts through this frame
    eng->step();

    // Press and release queued in one frame make a click in that frame.
    journal().clear();
    SDL_Event down{}, up{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 840;
    down.button.y = 170;
    up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    eng->step();
    EXPECT_EQ(journal(), std::vector<std::string>{"target Ping"});
    EXPECT_EQ(eng->input().touchCount(), 0);

    // A finger at (0.75, 0.25) of the window; SDL's mouse copy of it is ignored.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.75f;
    finger.tfinger.y = 0.25f;
    sdl->handleEvent(finger, *eng);
    SDL_Event copy{};
    copy.type = SDL_MOUSEMOTION;
    copy.motion.which = SDL_TOUCH_MOUSEID;
    copy.motion.x = 1;
    copy.motion.y = 1;
    sdl->handleEvent(copy, *eng);
    finger.tfinger.fingerId = 8; // a second finger does not take over
    finger.tfinger.x = 0.1f;
    sdl->handleEvent(finger, *eng);
    EXPECT_EQ(eng->input().touchPosition(), (Vec2{720, 135}));
    finger.type = SDL_FINGERUP;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.75f;
    sdl->handleEvent(finger, *eng);
    EXPECT_FALSE(eng->input().fingerDown());

    // Escape and Android's Back hold the back state; the press is the frame it went down in,
    // and the system's key repeats while it is held are no new presses.
    SDL_Event key{};
    for (SDL_Scancode sc : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = sc;
        key.key.repeat = 0;
        sdl->handleEvent(key, *eng);
        EXPECT_TRUE(eng->input().backHeld());
        EXPECT_TRUE(eng->input().backPressed());
        eng->step();
        key.key.repeat = 1;
        sdl->handleEvent(key, *eng);
        EXPECT_TRUE(eng->input().backHeld());
        EXPECT_FALSE(eng->input().backPressed());
        key.key.repeat = 0;
        key.type = SDL_KEYUP;
        sdl->handleEvent(key, *eng);
        eng->step(); // a press still counts through the frame it was let go in
        EXPECT_FALSE(eng->input().backHeld());
    }
}

TEST_F(SdlFixture, FocusLossStopsTimeOnlyWhenAskedAndClosingQuits) {
    engine::SdlOptions o;
    // start() turns pausing off whatever the options say, which gives the first half of the test:
    // a minimised window that does not pause.
    start(o);
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_MINIMIZED;
    sdl->handleEvent(ev, *eng);
    EXPECT_FALSE(sdl->paused()) << "this fixture runs with pausing off";
    // From here sdl points at a backend that is gone, so the rest of the test uses s, the pointer
    // to its own.
    eng.reset();

    // Built by hand because pausing must stay on. No scene is loaded, as time passes without one.
    o = {};
    o.offscreen = o.fixedStep = o.mute = true;
    o.pauseWhenAway = true;
    auto b = std::make_unique<engine::SdlBackend>(o);
    ASSERT_TRUE(b->ok());
    engine::SdlBackend* s = b.get();
    engine::EngineOptions eo;
    eo.assetRoot = dir.path().string();
    eng = std::make_unique<engine::Engine>(registry, eo, std::move(b));
    eng->step();
    const double t0 = eng->time();
    // The event still holds the minimise from the first half, so both backends get the same one
    // and differ only in the option.
    s->handleEvent(ev, *eng);
    EXPECT_TRUE(s->paused());
    eng->step();
    eng->step();
    EXPECT_EQ(eng->time(), t0) << "no time passes while minimised";
    ev.window.event = SDL_WINDOWEVENT_RESTORED;
    s->handleEvent(ev, *eng);
    EXPECT_FALSE(s->paused());
    eng->step();
    // One fixed step of a sixtieth and no more: the two steps taken while minimised are not made
    // up for after the window is back.
    EXPECT_DOUBLE_EQ(eng->time(), t0 + 1.0 / 60);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    s->handleEvent(quit, *eng);
    EXPECT_TRUE(s->closed());
    EXPECT_TRUE(eng->quitRequested());
}

// Pictures rasterised on worker threads: a frame shows what is ready, a backdrop is waited
// for with the last frame kept on screen, and once everything is back the pixels are those of
// pictures rasterised at once.
struct BackgroundRasters : SdlFixture {
    // Sets only the one option these tests are about; start() fills in the rest.
    engine::SdlOptions background() {
        engine::SdlOptions o;
        o.rasterInBackground = true;
        return o;
    }
    // Frames until the screen leaves nothing out (each waits for the workers first).
    int framesUntilWhole() {
        // Waiting comes before the step, so the step finds the rasters done and can draw them. A
        // drawn frame may ask for further rasters, hence the loop and the check that none are
        // pending. Giving up after 20 rounds returns -1, which fails the callers' check for at
        // least 1 instead of hanging.
        for (int i = 1; i <= 20; ++i) {
            sdl->waitForRasters();
            eng->step();
            if (sdl->picturesLeftOut() == 0 && sdl->rastersPending() == 0) return i;
        }
        return -1;
    }
};

TEST_F(BackgroundRasters, ArrivedPicturesGiveThePixelsOfPicturesRasterisedAtOnce) {
    start();
    for (int i = 0; i < 12; ++i)
        eng->step();
    // Compared after its engine is gone, so it depends on readPixels handing over a surface that
    // outlives the backend.
    auto atOnce = frame();
    eng.reset();
    start(background());
    for (int i = 0; i < 12; ++i) {
        sdl->waitForRasters();
        eng->step();
    }
    EXPECT_EQ(sdl->picturesLeftOut(), 0);
    auto later = frame();
    int differ = 0;
    // Exact equality, without near(): both ways rasterise the same files at the same size, so
    // where the work is done may not change a single value.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            differ += later->at(x, y) != atOnce->at(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(BackgroundRasters, PicturesNotYetReadyShowAFrameLaterAndNeverAsThePlaceholder) {
    start(background());
    eng->step();
    EXPECT_EQ(sdl->presentedFrames(), 1u) << "small pictures do not hold the frame";
    EXPECT_GT(sdl->picturesLeftOut(), 0);
    // Read without frame(), which would draw once more and could already show a raster that
    // arrived in the meantime.
    Frame first;
    first.s = sdl->readPixels();
    ASSERT_NE(first.s, nullptr);
    const uint32_t sky = rgb(engine::SdlDraw::kSky);
    EXPECT_EQ(colourAt(first, -300, 200), sky) << "not there yet";
    // This point is still inside the picture, 90 of its 100 units below the centre. With the
    // centre it makes sure that plain sky shows there and no part of the placeholder.
    EXPECT_EQ(colourAt(first, -300, 200 - 90), sky);
    EXPECT_GE(framesUntilWhole(), 1);
    Frame whole;
    whole.s = sdl->readPixels();
    EXPECT_TRUE(near(colourAt(whole, -300, 200), 0xff0000)) << "there once rasterised";
    EXPECT_TRUE(near(colourAt(whole, 700, 200), 0xffff00));
}

TEST_F(BackgroundRasters, TheLastFrameStaysOnScreenUntilTheBackdropIsThere) {
    dir.write("pictures/backdrop.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1080" viewBox="0 0 2400 1080">)"
              R"(<rect x="0" y="0" width="2400" height="1080" fill="#204080"/></svg>)");
    // Replaces the manifest from SetUp before start() makes an engine on the folder. White and
    // green are missing from it, so the first scene shows placeholders for them, which does not
    // matter: only the second scene's pixels are read.
    dir.write("manifest.json", R"({"assets": {
        "Test/red": {"kind": "picture", "file": "pictures/red.svg", "width": 100, "height": 100},
        "Test/backdrop": {"kind": "picture", "file": "pictures/backdrop.svg", "width": 2400, "height": 1080}},
      "fonts": {"regular": "fonts/regular.ttf", "bold": "fonts/regular.ttf"}})");
    dir.write("scenes/Backdrop.json", R"({"objects": [
      {"name": "Back", "components": [{"type": "Picture", "picture": "Test/backdrop", "size": [2400, 1080]}]},
      {"name": "Red", "position": [-300, 200, 0],
       "components": [{"type": "Picture", "picture": "Test/red", "size": [200, 200], "depth": 1}]}]})");
    start(background());
    ASSERT_GE(framesUntilWhole(), 1);
    // Taken once the first scene is whole, so no late raster of that scene can add to the count.
    const uint64_t shown = sdl->presentedFrames();
    eng->loadScene("Backdrop");
    // This step applies the pending load and asks for the new rasters. Nobody waits for the
    // workers first, so the frame has no backdrop to show.
    eng->step();
    EXPECT_EQ(sdl->presentedFrames(), shown) << "the backdrop is not back yet: nothing new is shown";
    EXPECT_GE(framesUntilWhole(), 1);
    // However many steps the wait took, the screen changed once, from the whole old scene to the
    // whole new one. A half-filled frame on the way would make this two or more.
    EXPECT_EQ(sdl->presentedFrames(), shown + 1);
    Frame f;
    f.s = sdl->readPixels();
    // A point far from Red, which covers -400 to -200 across, so it shows the backdrop alone.
    EXPECT_TRUE(near(colourAt(f, 600, -300), 0x204080));
    EXPECT_TRUE(near(colourAt(f, -300, 200), 0xff0000));
}

TEST_F(BackgroundRasters, ABrokenPictureIsOneErrorLineAndThePlaceholder) {
    // The file is there and the manifest names it, so this is a failure to rasterise and not a
    // missing asset. SetUp's good picture is overwritten before the engine starts.
    dir.write("pictures/red.svg", "this is not a picture");
    std::vector<std::string> errors;
    start(background());
    // Added before the first step, ahead of any drawing. Only error lines that name Test/red are
    // kept, since the scene's missing picture may cause lines of its own.
    eng->traceLog().addSink([&](const std::string& line) {
        if (line.find("] error ") != std::string::npos && line.find("Test/red") != std::string::npos)
            errors.push_back(line);
    });
    // The result is not checked, as a broken picture may count differently there. The five steps
    // after it give a repeated attempt the chance to log again, which the count of one would
    // catch.
    framesUntilWhole();
    for (int i = 0; i < 5; ++i)
        eng->step();
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("red.svg"), std::string::npos);
    EXPECT_NE(errors[0].find("not an SVG picture"), std::string::npos);
    auto f = frame();
    bool magenta = false;
    for (int dx = -90; dx <= 90; dx += 10)
        magenta |= colourAt(*f, -300 + float(dx), 200) == 0xff00ff;
    EXPECT_TRUE(magenta);
}

// There is nothing to compare: the test passes by coming to its end without a crash or a hang. It
// goes round three times because how far the workers get before the engine closes differs from run
// to run.
TEST_F(BackgroundRasters, ClosingWhileRasterisingIsClean) {
    for (int round = 0; round < 3; ++round) {
        start(background());
        eng->step(); // every picture asked, none waited for
        sdl->dropDrawCaches();
        eng->step(); // asked again, the first answers unwanted
        eng.reset();
    }
}

// A full-screen texture the budget lets go for the picture arriving is filled again rather than
// made anew: what shows is always the picture asked for, never what the texture held before,
// nor a tinted copy or the clear and solid runs worked out from it.
TEST_F(SdlFixture, ATextureFilledAgainShowsOnlyThePictureItNowHolds) {
    const uint32_t sky = rgb(engine::SdlDraw::kSky);
    // left and right are the colours wanted at x -500 and 500. The picture is 2400 wide around the
    // middle, so a rectangle 1200 wide fills its left half and one starting at 1200 its right
    // half. What stays clear must show the sky, not the texture's earlier content.
    struct Shown {
        const char* rect; // where the picture is painted, the rest clear
        uint32_t left, right;
    };
    // On this window a 2400x1080 picture is 1200x540 pixels, about 2.5 MiB at four bytes each: two
    // take 4.9 and three 7.4, with 6 between. A tinted copy doubles each, so two take 9.9 of 10.
    // The tint multiplies by channel: 0x40 times 0xc0 over 255 gives 0x30, so #2040c0 becomes
    // 0x203090.
    const struct {
        const char* what;
        const char* tint;
        size_t budget; // two scenes' pictures fit, a third's does not
        Shown blue, green, red;
    } cases[] = {
        {"opaque and tinted",
         "#ffc0c0",
         size_t(10) << 20,
         {R"(width="2400")", 0x203090, 0x203090},
         {R"(width="2400")", 0x209030, 0x209030},
         {R"(width="2400")", 0xc01830, 0xc01830}},
        {"half clear, on either side",
         "#ffffff",
         size_t(6) << 20,
         {R"(width="1200")", 0x2040c0, sky},
         {R"(x="1200" width="1200")", sky, 0x20c040},
         {R"(width="1200")", 0xc02040, sky}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::pair<const char*, const Shown*> pictures[] = {
            {"blue", &c.blue}, {"green", &c.green}, {"red", &c.red}};
        // Goes by the same index as pictures above, so the two must stay in the same order.
        const char* fills[] = {"#2040c0", "#20c040", "#c02040"};
        std::string assets;
        for (int i = 0; i < 3; ++i) {
            const std::string name = pictures[i].first;
            dir.write("pictures/" + name + "_back.svg",
                      std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1080">)") +
                          "<rect " + pictures[i].second->rect + R"( height="1080" fill=")" + fills[i] +
                          R"("/></svg>)");
            assets += (i ? "," : "") + std::string(R"("Test/)") + name +
                      R"(": {"kind": "picture", "file": )" + R"("pictures/)" + name +
                      R"(_back.svg", "width": 2400, "height": 1080})";
            // A spark keeps the scene moving, so every frame is drawn.
            dir.write(
                "scenes/" + name + ".json",
                R"({"objects": [{"name": "Back", "components": [{"type": "Picture", "picture": "Test/)" +
                    name + R"(", "size": [2400, 1080], "color": ")" + c.tint +
                    R"("}]}, {"name": "Spark", "position": [0, -480, 0], "components": [{"type": )"
                    R"("ParticleBurst", "count": 1, "speedMin": 20, "speedMax": 20, "lifetime": 100, )"
                    R"("sizeStart": 8, "sizeEnd": 8, "emitOnStart": true, "depth": 2}]}]})");
        }
        // Written after the loop, when the entries for all three pictures have been gathered.
        dir.write("manifest.json",
                  R"({"assets": {)" + assets +
                      R"(}, "fonts": {"regular": "fonts/regular.ttf", "bold": "fonts/regular.ttf"}})");
        engine::SdlOptions o;
        o.pictureBudget = c.budget;
        eng.reset();
        start(o, "blue");
        // The second round matters most: it brings back pictures whose textures were let go for
        // another one in the meantime.
        for (int round = 0; round < 2; ++round)
            for (const auto& [name, shown] : pictures) {
                SCOPED_TRACE(name);
                eng->loadScene(name);
                // Shown a while (a tint held a frame is multiplied into a copy), so that two
                // scenes on, its picture is no longer one drawn a moment ago.
                for (int i = 0; i < 70; ++i)
                    eng->step();
                auto f = frame();
                // Three heights, so a texture filled only in part would be noticed. The spark
                // starts at x 0 and is small and slow, so it stays well clear of the columns at
                // -500 and 500.
                for (float y : {-400.f, 0.f, 400.f}) {
                    EXPECT_TRUE(near(colourAt(*f, -500, y), shown->left)) << "left, " << y;
                    EXPECT_TRUE(near(colourAt(*f, 500, y), shown->right)) << "right, " << y;
                }
            }
    }
}

// Turned particle sprites are drawn straight into the software renderer's surface: each
// lands where it is, turned the way the particle is, in its own colour, over what is under it.
TEST_F(SdlFixture, TurnedParticlesCoverTheirTurnedSquareInTheirColour) {
    // Burst lays two green squares over red, each with alpha 0x80. The first leaves 127 of red's
    // 255 and the second 63, while green climbs to about 191, which is the 0x3fbf00 expected at
    // the end. With no speed and a long life the particles stay where they were born.
    dir.write("scenes/Burst.json", R"({"objects": [
      {"name": "Under", "position": [300, 0, 0],
       "components": [{"type": "Picture", "picture": "Test/red", "size": [400, 400]}]},
      {"name": "Burst", "position": [300, 0, 0], "components": [{"type": "ParticleBurst", "count": 2, "speedMin": 0, "speedMax": 0,
        "lifetime": 100, "sizeStart": 200, "sizeEnd": 200, "picture": "Test/white", "colors": ["#00ff0080"],
        "emitOnStart": true, "depth": 2}]},
      {"name": "Solid", "position": [-500, 0, 0], "components": [{"type": "ParticleBurst", "count": 1,
        "speedMin": 0, "speedMax": 0, "lifetime": 100, "sizeStart": 200, "sizeEnd": 200,
        "picture": "Test/white", "colors": ["#0000ff"], "emitOnStart": true, "depth": 2}]}]})");
    start();
    eng->loadScene("Burst");
    for (int i = 0; i < 12; ++i)
        eng->step();
    // The burst picks the angle itself, so the test reads it from the particle and turns its own
    // points to match.
    const auto& solid = eng->find("Solid")->getComponent<engine::ParticleBurst>()->particles();
    ASSERT_EQ(solid.size(), 1u);
    auto f = frame();
    const float r = solid[0].rotation * 3.14159265f / 180.f;
    // A point of the particle's own square (units from its centre), as the world sees it turned.
    auto turned = [&](float lx, float ly) {
        // The usual rotation about the particle's centre at (-500, 0), with the angle made into
        // radians above.
        return engine::Vec2{-500 + lx * std::cos(r) - ly * std::sin(r), lx * std::sin(r) + ly * std::cos(r)};
    };
    const uint32_t sky = rgb(engine::SdlDraw::kSky);
    // In the sprite's own frame the half side is 100, so (85, 85) is just inside a corner though
    // 120 from the centre. Only a square turned by the right angle covers all four such points.
    for (auto [lx, ly] : {std::pair{0.f, 0.f}, {85.f, 85.f}, {-85.f, 85.f}, {85.f, -85.f}, {-85.f, -85.f}}) {
        const engine::Vec2 p = turned(lx, ly);
        EXPECT_TRUE(near(colourAt(*f, p.x, p.y), 0x0000ff)) << "inside at " << lx << "," << ly;
    }
    // As far from the centre as the corner points above, but straight out past a side, 20 units
    // beyond the edge. This fails if the sprite is drawn unturned at a steep angle, or too large.
    for (auto [lx, ly] : {std::pair{120.f, 0.f}, {0.f, 120.f}, {-120.f, 0.f}, {0.f, -120.f}}) {
        const engine::Vec2 p = turned(lx, ly);
        EXPECT_EQ(colourAt(*f, p.x, p.y), sky) << "outside at " << lx << "," << ly;
    }
    // Two half-clear green squares over red: where one covers the red, half of each; where both, more green.
    EXPECT_TRUE(near(colourAt(*f, 300, 0), 0x3fbf00, 12));
}

// More turned and mirrored pictures in one frame than get turned copies: those drawn straight
// into the surface face the same way as the copies.
TEST_F(SdlFixture, MirroredTurnedPicturesFaceTheSameWayHoweverTheyAreDrawn) {
    // Red on the left and blue on the right, so a mirrored picture shows them swapped and a lost
    // flip is seen at once.
    dir.write("pictures/half.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
              R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
              R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)");
    dir.write("manifest.json", R"({"assets": {
        "Test/half": {"kind": "picture", "file": "pictures/half.svg", "width": 100, "height": 100}},
      "fonts": {"regular": "fonts/regular.ttf", "bold": "fonts/regular.ttf"}})");
    std::string objects;
    // Angles run from 8 to 13 degrees and sizes from 200 to 220, each pair different, so one
    // turned copy cannot serve two pictures. The largest is about 264 units wide when turned, less
    // than the 300 between centres, so none overlaps its neighbour.
    for (int i = 0; i < 6; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(-750 + 300 * i) + R"(, 0, 0], "rotation": )" + std::to_string(8 + i) +
                   R"(, "components": [{"type": "Picture", "picture": "Test/half", "size": [)" +
                   std::to_string(200 + 4 * i) + ", " + std::to_string(200 + 4 * i) +
                   R"(], "flipX": true}]})";
    dir.write("scenes/Mirrored.json", R"({"objects": [)" + objects + "]}");
    start();
    eng->loadScene("Mirrored");
    eng->step();
    Frame f; // the first frame that draws them: copies for a few, the rest drawn directly
    f.s = sdl->readPixels();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The probes lie 50 units to either side of the centre, well inside the half side of at
        // least 100. A turn of at most 13 degrees leaves them on their own side of the line
        // between the colours.
        const float x = float(-750 + 300 * i);
        EXPECT_TRUE(near(colourAt(f, x - 50, 0), 0x0000ff)) << "mirrored: blue on the left";
        EXPECT_TRUE(near(colourAt(f, x + 50, 0), 0xff0000)) << "and red on the right";
    }
}

// Sprites are blended straight into the software renderer's surface, unscaled from their
// spans of clear, solid and partly clear texels, scaled as SDL's own scaled copy would be: the
// same pixels as SDL's own blend, also half off the surface, clipped, tinted and faded.
TEST(SdlDirectBlend, GivesThePixelsOfSdlsOwnBlend) {
    constexpr int kDw = 64, kDh = 48, kSw = 20, kSh = 14;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kSw, kSh, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(src, nullptr);
    for (int y = 0; y < kSh; ++y)
        for (int x = 0; x < kSw; ++x) {
            // Clear edges, a solid middle, part of it flat, and soft rings between.
            const int edge = std::min({x, y, kSw - 1 - x, kSh - 1 - y});
            // The alpha grows inwards in rings: 0 on the border, then 100, 160 and 220 plus x,
            // then 255. In the third ring x is at most 16, so the sum stops at 236 and does not
            // spill into the byte above.
            const uint32_t a = edge == 0 ? 0 : edge >= 4 ? 255 : uint32_t(40 + 60 * edge + x);
            const bool flat = a == 255 && x >= 8;
            static_cast<uint32_t*>(src->pixels)[y * (src->pitch / 4) + x] =
                flat ? 0xff3366ccu
                     : a << 24 | uint32_t(x * 12) << 16 | uint32_t(255 - y * 17) << 8 |
                           uint32_t((x * y * 7) & 0xff);
        }
    // Built the same way each time, so both blends start from equal pixels. The values wrap at 256
    // and differ from pixel to pixel, which lets a blend at the wrong place be noticed.
    auto background = [&] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDw, kDh, 32, SDL_PIXELFORMAT_RGB888);
        for (int y = 0; y < kDh; ++y)
            for (int x = 0; x < kDw; ++x)
                static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                    0xff000000u | uint32_t((x * 5) & 0xff) << 16 | uint32_t((y * 9) & 0xff) << 8 |
                    uint32_t(x ^ y);
        return s;
    };
    const auto spans = engine::Spans::of(static_cast<const uint8_t*>(src->pixels), src->pitch, kSw, kSh);
    // The sprite is 20 by 14. At (-7, -5) a part of 13 by 9 is left on the surface, and at (55,
    // 40) one of 9 by 8. The far case has a start so distant that counting pixels from there
    // instead of clipping first would be wasteful or wrong.
    const struct {
        const char* what;
        SDL_Rect to, clip;
        engine::Color c;
    } cases[] = {
        {"inside", {10, 8, kSw, kSh}, {0, 0, kDw, kDh}, {1, 1, 1, 1}},
        {"half off the top left", {-7, -5, kSw, kSh}, {0, 0, kDw, kDh}, {1, 1, 1, 1}},
        {"half off the bottom right", {55, 40, kSw, kSh}, {0, 0, kDw, kDh}, {1, 1, 1, 1}},
        {"far off", {-100000, 30, kSw, kSh}, {0, 0, kDw, kDh}, {1, 1, 1, 1}},
        {"cut by a clip", {10, 8, kSw, kSh}, {14, 10, 9, 30}, {1, 1, 1, 1}},
        {"an empty clip", {10, 8, kSw, kSh}, {20, 10, 0, 30}, {1, 1, 1, 1}},
        {"faded", {10, 8, kSw, kSh}, {0, 0, kDw, kDh}, {1, 1, 1, 0.5f}},
        {"tinted", {-3, 30, kSw, kSh}, {0, 0, kDw, kDh}, {0.8f, 0.4f, 0.2f, 1}},
        {"tinted and faded", {10, 8, kSw, kSh}, {0, 0, kDw, kDh}, {0.3f, 1, 0.6f, 0.7f}},
        {"grown", {5, 4, 37, 29}, {0, 0, kDw, kDh}, {1, 1, 1, 1}},
        {"grown, half off and clipped", {-9, 20, 41, 31}, {2, 0, 40, 44}, {1, 1, 1, 1}},
        {"shrunk, tinted and faded", {30, 3, 13, 9}, {0, 0, kDw, kDh}, {0.9f, 0.5f, 1, 0.6f}},
        {"slightly grown, as a pulse is", {12, 9, 21, 15}, {0, 0, kDw, kDh}, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* ours = background();
        // The target's size picks the path: blendSpans takes a position and no size, so anything
        // but 20 by 14 has to go through blendScaled.
        const bool scaled = c.to.w != kSw || c.to.h != kSh;
        if (scaled)
            engine::blendScaled(ours, c.clip, static_cast<const uint8_t*>(src->pixels), src->pitch, kSw, kSh,
                                &spans, c.to, c.c);
        else
            engine::blendSpans(ours, c.clip, static_cast<const uint8_t*>(src->pixels), src->pitch, spans,
                               c.to.x, c.to.y, c.c);
        // SDL's own: a scaled picture as its scaled copy, made once and then blended unscaled.
        SDL_Surface* theirs = background();
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(theirs);
        ASSERT_NE(r, nullptr);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
        ASSERT_NE(t, nullptr);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        if (scaled) {
            SDL_Texture* copy =
                SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, c.to.w, c.to.h);
            ASSERT_NE(copy, nullptr);
            SDL_SetRenderTarget(r, copy);
            // Blending is off while the scaled copy is made, so the texels and their alpha are
            // written as they are. With blending on they would mix with whatever the new target
            // held.
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r, t, nullptr, nullptr);
            SDL_SetRenderTarget(r, nullptr);
            SDL_DestroyTexture(t);
            t = copy;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Colours are rounded to SDL's whole steps: 0.4 becomes 102, and 0.5, at 127.5, becomes
        // 128. The direct blend has to round the same way to match.
        SDL_SetTextureColorMod(t, Uint8(std::lround(c.c.r * 255)), Uint8(std::lround(c.c.g * 255)),
                               Uint8(std::lround(c.c.b * 255)));
        SDL_SetTextureAlphaMod(t, Uint8(std::lround(c.c.a * 255)));
        // With an empty clip SDL is not asked to draw, so its surface stays plain background, and
        // ours must come out the same.
        if (c.clip.w > 0) {
            SDL_RenderSetClipRect(r, &c.clip);
            SDL_RenderCopy(r, t, nullptr, &c.to);
        }
        // SDL may hold drawing commands back in a batch. Without the flush the surface could be
        // read before they are carried out.
        SDL_RenderFlush(r);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        int differ = 0, changed = 0;
        for (int y = 0; y < kDh; ++y)
            for (int x = 0; x < kDw; ++x) {
                const uint32_t a = static_cast<uint32_t*>(ours->pixels)[y * (ours->pitch / 4) + x] & 0xffffff;
                const uint32_t b =
                    static_cast<uint32_t*>(theirs->pixels)[y * (theirs->pitch / 4) + x] & 0xffffff;
                differ += a != b;
                changed +=
                    a != ((uint32_t((x * 5) & 0xff) << 16 | uint32_t((y * 9) & 0xff) << 8 | uint32_t(x ^ y)));
            }
        EXPECT_EQ(differ, 0);
        // Two cases must leave the surface untouched, the far one and the empty clip. The others
        // must change something, as two blends that both drew nothing would otherwise count as
        // equal.
        const bool drawsNothing = c.to.x < -1000 || c.clip.w == 0;
        EXPECT_EQ(changed == 0, drawsNothing) << changed << " pixels changed";
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
    SDL_FreeSurface(src);
}

// A turned picture is blended several pixels at a time along a row, from where the row starts
// to be drawn, one at a time at its end and where its texels lie at the picture's very edge.
// Cut by a clip a pixel or a few further on, each row starts elsewhere in the picture: within
// the clip it must look the same, pixel for pixel, on a surface with alpha and on one without.
TEST(SdlDirectBlend, ATurnedPictureCutByAClipLooksTheSameWithinIt) {
    constexpr int kSw = 23, kSh = 17, kDw = 96, kDh = 64;
    // Rows follow each other without padding, so the row length given to Texels below is 23 times
    // 4, or 92 bytes. The vector must keep its size while src points into it.
    std::vector<uint32_t> texels(size_t(kSw) * kSh);
    for (int y = 0; y < kSh; ++y)
        for (int x = 0; x < kSw; ++x) {
            const int edge = std::min({x, y, kSw - 1 - x, kSh - 1 - y});
            // The rings have alpha 100, 170 and 240, each less x, inside a clear border and around
            // a solid middle. Taking x off makes the alpha vary along a row, so texels read one
            // place aside give other values.
            const uint32_t a = edge == 0 ? 0 : edge >= 4 ? 255 : uint32_t(30 + 70 * edge - x);
            texels[size_t(y) * kSw + size_t(x)] =
                a << 24 | uint32_t(x * 11) << 16 | uint32_t(250 - y * 13) << 8 | uint32_t((x * y * 5) & 0xff);
        }
    const engine::Texels src{reinterpret_cast<const uint8_t*>(texels.data()), kSw * 4, kSw, kSh, true};
    // The top byte runs from 128 to 191, so on the surface with alpha the blend works over a
    // partly clear ground. On the one without, that byte has no meaning and is masked out of the
    // comparison.
    auto background = [&](Uint32 format) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDw, kDh, 32, format);
        for (int y = 0; y < kDh; ++y)
            for (int x = 0; x < kDw; ++x)
                static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                    uint32_t(128 + y) << 24 | uint32_t(y * 4) << 16 | uint32_t(200 - x * 2) << 8 |
                    uint32_t(x ^ y);
        return s;
    };
    // Gives all 32 bits, unlike Frame::at; the comparisons apply the seen mask themselves.
    auto at = [](SDL_Surface* s, int x, int y) {
        return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    };
    const struct {
        const char* what;
        float w, h, angle;
        SDL_RendererFlip flip;
        engine::Color c;
    } cases[] = {
        {"unturned, untinted", 23, 17, 0, SDL_FLIP_NONE, {1, 1, 1, 1}},
        {"turned, untinted", 31, 22, 17, SDL_FLIP_NONE, {1, 1, 1, 1}},
        {"turned far, mirrored, tinted", 40, 13, 163, SDL_FLIP_HORIZONTAL, {0.9f, 0.3f, 0.6f, 1}},
        {"a quarter turn, shrunk, faded", 15, 11, 90, SDL_FLIP_VERTICAL, {1, 1, 1, 0.55f}},
        {"turned back, tinted and faded", 27, 29, -33, SDL_FLIP_NONE, {0.2f, 0.8f, 1, 0.7f}},
    };
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_RGB888), Uint32(SDL_PIXELFORMAT_ARGB8888)})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (format == SDL_PIXELFORMAT_RGB888 ? ", no alpha" : ", alpha"));
            // The top byte of a surface without alpha shows nothing.
            const uint32_t seen = format == SDL_PIXELFORMAT_RGB888 ? 0xffffffu : 0xffffffffu;
            const engine::Placement place{{30, 18, c.w, c.h}, c.angle, c.flip};
            SDL_Surface* whole = background(format);
            SDL_Surface* under = background(format);
            // The reference: the same blend with a clip as large as the surface.
            engine::blendTurned(whole, {0, 0, kDw, kDh}, src, place, c.c);
            int changed = 0;
            for (int y = 0; y < kDh; ++y)
                for (int x = 0; x < kDw; ++x)
                    changed += ((at(whole, x, y) ^ at(under, x, y)) & seen) != 0;
            // A picture that covers too little would make the comparisons below empty. For the 23
            // by 17 case more than 130 pixels must change, out of 391 with a clear border.
            EXPECT_GT(changed, int(c.w * c.h / 3));
            for (int by : {1, 2, 3, 6, 9}) {
                // The clip keeps the full width though it starts further right, so it reaches past
                // the surface's right edge. The blend has to keep within the surface as well as
                // within the clip.
                const SDL_Rect clip{18 + by, 0, kDw, kDh};
                SDL_Surface* cut = background(format);
                engine::blendTurned(cut, clip, src, place, c.c);
                int differ = 0;
                // Checks two things at once: from clip.x on, the pixels are those of the uncut
                // picture; left of it, those of the untouched background, so nothing is drawn
                // outside the clip.
                for (int y = 0; y < kDh; ++y)
                    for (int x = 0; x < kDw; ++x)
                        differ +=
                            ((at(cut, x, y) ^ (x >= clip.x ? at(whole, x, y) : at(under, x, y))) & seen) != 0;
                EXPECT_EQ(differ, 0) << "cut at " << clip.x;
                SDL_FreeSurface(cut);
            }
            SDL_FreeSurface(whole);
            SDL_FreeSurface(under);
        }
}

// Rasters asked of the workers take their room in the budget before they are made: what was
// drawn longest ago goes first, what is on screen stays whatever is reserved, and the
// room is there again once they arrive.
TEST(SdlTextureCache, RastersBeingMadeTakeTheRoomOfWhatWasDrawnLongestAgo) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    const size_t one = 256 * 256 * 4;
    uint64_t frame = 1;
    engine::TextureCache cache(4 * one, frame);
    for (const char* key : {"oldest", "older", "last frame"}) {
        engine::TextureCache::Cached c;
        c.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
        ASSERT_NE(c.tex, nullptr) << SDL_GetError();
        c.w = c.h = 256;
        c.used = frame++;
        cache.pictures[{key, 256}] = c;
        cache.grow(one);
    }
    // Now the frame after the one that drew "last frame", and it has drawn nothing yet.
    auto kept = [&] {
        std::string s;
        for (const auto& [k, c] : cache.pictures)
            s += (s.empty() ? "" : ", ") + k.first;
        return s;
    };
    const uint64_t onScreen = frame - 1;
    cache.reserve(one, onScreen);
    EXPECT_EQ(kept(), "last frame, older, oldest") << "within the budget: nothing goes";
    cache.reserve(one, onScreen);
    EXPECT_EQ(kept(), "last frame, older");
    cache.reserve(4 * one, onScreen);
    EXPECT_EQ(kept(), "last frame");
    cache.unreserve(6 * one);
    EXPECT_EQ(cache.reserved(), 0u);
    cache.evictOverBudget(3 * one);
    EXPECT_EQ(kept(), "last frame") << "room for three more once the rasters are in";
    cache.clear();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST(SdlDrawBuckets, NeverSmallerThanAskedAndAtMostAQuarterMore) {
    for (float px : {1.f, 7.f, 8.f, 9.f, 33.f, 100.f, 199.f, 1080.f, 2400.f, 3000.f}) {
        // The bucket is a whole number while the size asked may be far beyond what an int can
        // hold, infinity included. The cap of 4096 checked at the end has to be applied before any
        // conversion to int.
        const int b = engine::SdlDraw::sizeBucket(px);
        EXPECT_GE(float(b), px);
        if (px > 8) {
            // The extra 1 allows for rounding up to whole pixels: for 9 the limit is 12.25, so 12
            // passes and 13 does not. Sizes up to 8 are held to the lower bound alone.
            EXPECT_LE(float(b), px * 1.25f + 1) << px;
        }
    }
    // Far past any screen, still the largest raster, at once.
    for (float px : {100000.f, 3e9f, 1e30f, HUGE_VALF})
        EXPECT_EQ(engine::SdlDraw::sizeBucket(px), 4096) << px;
}

// A mono 16-bit WAV of silence.
std::string silenceWav(int samples) {
    // Writes the n lowest bytes of v, lowest first, as WAV wants them: 22050 is 0x5622 and becomes
    // 22 56 00 00 in four bytes.
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char((v >> (8 * i)) & 0xff);
        return s;
    };
    // Two bytes for each sample, so 22050 samples make 44100 bytes, one second at this rate. The
    // size after RIFF counts the 44-byte header less its first 8 bytes, hence 36 plus the data.
    const uint32_t data = uint32_t(samples) * 2;
    return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) +
           le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

TEST(SdlAudioVoices, StaleVoiceNeverStopsAReusedChannel) {
    // This is a plain test without the fixture, so it has to choose the dummy driver itself before
    // the audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    dir.write("a.wav", silenceWav(22050));
    std::vector<std::string> errors;
    std::string why;
    auto audio = engine::SdlAudio::open([&](const std::string& e) { errors.push_back(e); }, why);
    ASSERT_TRUE(audio) << why;
    // The clip loops, so it is still playing whenever the test looks, and a voice found silent has
    // been stopped and not run out.
    const int first = audio->play(dir.file("a.wav"), true, 1);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(audio->voicePlaying(first));
    audio->stop(first);
    EXPECT_FALSE(audio->voicePlaying(first));
    // The freed channel is taken again by the next clip; the old id must not stop it.
    const int second = audio->play(dir.file("a.wav"), true, 0.5f);
    ASSERT_GT(second, 0);
    // The new voice gets a different id, which is what lets the stop with the old id below be told
    // apart and ignored.
    EXPECT_NE(second, first);
    audio->stop(first);
    EXPECT_TRUE(audio->voicePlaying(second));
    // One-shots mix on other channels over a playing clip.
    const int third = audio->play(dir.file("a.wav"), false, 1);
    EXPECT_TRUE(audio->voicePlaying(second) && audio->voicePlaying(third));
    // The low byte of an id is taken as its channel. The bits above it are then left to tell apart
    // the voices that use one channel in turn.
    EXPECT_NE(third & 0xff, second & 0xff);
    // A file that cannot be read gives 0, which is not a valid voice. The second try must give 0
    // again but add no further error line.
    EXPECT_EQ(audio->play(dir.file("missing.ogg"), false, 1), 0);
    EXPECT_EQ(audio->play(dir.file("missing.ogg"), false, 1), 0);
    EXPECT_EQ(errors.size(), 1u) << "one error line per unreadable file";
    audio->setPaused(true);
    EXPECT_TRUE(audio->voicePlaying(second)) << "paused is not stopped";
    audio->setPaused(false);
}

// Runs the program through the shell and returns its exit status, or -1 if it could not be
// started. Output and errors are both added to the end of out, so a caller using it twice clears
// it in between. Paths in args must not hold spaces or shell characters.
int runBinary(const std::string& args, std::string& out) {
    // The video driver chosen for the tests and the display variables are taken out of the
    // environment, so the program has to manage a screenshot with no screen and no hint. The sound
    // driver setting is passed on.
    const std::string cmd = std::string("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY ") +
                            KUBIKO_BINARY + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    // Reads until the program closes its end, so it cannot get stuck writing to a full pipe while
    // pclose waits for it to finish.
    while (p && fgets(buf, sizeof buf, p))
        out += buf;
    return p ? WEXITSTATUS(pclose(p)) : -1;
}

TEST_F(SdlFixture, ScreenshotCommandWritesTheSceneAndRefusesUnknownScenes) {
    // The app knows no test types: a scene of its own.
    dir.write("scenes/Plain.json", R"({"objects": [{"name": "Red", "position": [-300, 200, 0],
        "components": [{"type": "Picture", "picture": "Test/red", "size": [200, 200]}]}]})");
    const std::string png = dir.file("shot.png");
    std::string out;
    // Settings go to a file in the test's folder, so the run neither reads nor changes those of
    // the person running the tests.
    const std::string common = " --assets " + dir.path().string() + " --prefs " + dir.file("p.json");
    ASSERT_EQ(runBinary("--screenshot " + png + " --scene Plain --after 0.1 --size 480x270" + common, out), 0)
        << out;
    SDL_Surface* s = IMG_Load(png.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 480);
    // A loaded PNG may have three or four bytes a pixel and its own channel order. The conversion
    // makes the 32-bit lookup below right for any of them.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // UI (-300, 200) is pixel (165, 85) at a quarter of the canvas: the red picture.
    EXPECT_TRUE(
        near(static_cast<uint32_t*>(argb->pixels)[85 * (argb->pitch / 4) + 165] & 0xffffff, 0xff0000));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);

    // runBinary adds to the text, so the first run's output would otherwise be counted among the
    // lines below.
    out.clear();
    EXPECT_NE(runBinary("--screenshot " + png + " --scene NoSuchScene" + common, out), 0);
    // One line in all, with output and errors taken together: the refusal must name the scene and
    // not be buried in other messages.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("NoSuchScene"), std::string::npos) << out;
}

} // namespace
#endif
