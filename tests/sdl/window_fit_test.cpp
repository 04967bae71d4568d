// Windows of any shape, rendered offscreen: the 4:3 middle of the canvas is always
// on screen, the backdrop covers the whole window, and a click lands on what is drawn
// under it.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/probe.h"
#include "sdl/fit_scene.h"
#include "support.h"

using namespace testing_support;

namespace {

// The backdrop and markers, with a button in the fourth corner made yellow by its tint.
const std::string kScene =
    fitScene(R"(  {"name": "Target", "components": [{"type": "Probe", "label": "target"}]},
  {"name": "Button", "position": [-680, 500, 0],
   "components": [{"type": "Picture", "picture": "Test/white", "size": [60, 60], "catchTouches": true,
                   "color": "#ffff00"},
                  {"type": "Button", "onClick": [{"target": "Target", "op": "Ping"}]}]})");

// Fixture run once per window size, given as {width, height}. SetUp leaves one finished picture of
// the scene in `frame`, and the tests read their colours from that picture, not from a later one.
struct WindowFit : ::testing::TestWithParam<std::pair<int, int>> {
    TempDir dir;
    engine::Registry registry;
    std::unique_ptr<engine::Engine> eng;
    // Borrowed: the engine takes ownership of the backend, so this pointer dangles once `eng` is
    // reset.
    engine::SdlBackend* sdl = nullptr;
    // Owned here and freed in TearDown.
    SDL_Surface* frame = nullptr;

    void SetUp() override {
        // The journal outlives a single test, so entries left by an earlier one must go first.
        journal().clear();
        dir.write("pictures/red.svg", squareSvg("#ff0000"));
        dir.write("pictures/white.svg", squareSvg("#ffffff"));
        dir.write("pictures/green.svg", squareSvg("#00ff00"));
        dir.write("manifest.json", R"({"assets": {
            "Test/red": {"kind": "picture", "file": "pictures/red.svg", "width": 100, "height": 100},
            "Test/white": {"kind": "picture", "file": "pictures/white.svg", "width": 100, "height": 100},
            "Test/green": {"kind": "picture", "file": "pictures/green.svg", "width": 100, "height": 100}}})");
        dir.write("scenes/Fit.json", kScene);
        engine::registerEngineTypes(registry);
        registerGameTypes(registry);
        registerProbe(registry);
        // Comes after the last registration, as the engine below is built on the finished
        // registry.
        registry.finalize();

        engine::SdlOptions o;
        o.offscreen = o.fixedStep = o.mute = true;
        o.pauseWhenAway = false;
        o.width = GetParam().first;
        o.height = GetParam().second;
        auto b = std::make_unique<engine::SdlBackend>(o);
        ASSERT_TRUE(b->ok()) << b->error();
        // Taken before `b` is moved into the engine, which leaves `b` null.
        sdl = b.get();
        engine::EngineOptions eo;
        eo.assetRoot = dir.path().string();
        eng = std::make_unique<engine::Engine>(registry, eo, std::move(b));
        eng->loadScene("Fit");
        eng->applyPendingLoad();
        // Stops here if the load did not take effect; the colours read later would mean nothing.
        ASSERT_EQ(eng->sceneName(), "Fit");
        eng->step();
        // Drops whatever loading and the first step recorded, because the click test compares the
        // whole journal.
        journal().clear();
        sdl->render(*eng);
        frame = sdl->readPixels();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->w, o.width);
        ASSERT_EQ(frame->h, o.height);
    }
    // Also runs when an assertion cut SetUp short; a null `frame` or `eng` is harmless here.
    void TearDown() override {
        SDL_FreeSurface(frame);
        eng.reset();
    }
    uint32_t at(int x, int y) const {
        // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels: with a
        // pitch of 7680, (5, 2) is index 2 * 1920 + 5 = 3845. The mask drops the top byte, leaving
        // 0xRRGGBB. There is no bounds check, so callers must stay inside the frame.
        return static_cast<const uint32_t*>(frame->pixels)[y * (frame->pitch / 4) + x] & 0xffffff;
    }
    // The colour drawn at a UI point; false when the point is off the window.
    bool colourAt(float ux, float uy, uint32_t& c) const {
        const engine::Vec3 p = eng->camera().worldToScreen({ux, uy, 0});
        // Tested before the cast to int, which would turn -0.5 into 0 and let an outside point
        // pass. Written as a negated whole, it also rejects NaN.
        if (!(p.x >= 0 && p.y >= 0 && p.x < float(frame->w) && p.y < float(frame->h))) return false;
        c = at(int(p.x), int(p.y));
        return true;
    }
};

TEST_P(WindowFit, TheWholeMiddleShowsOverABackdropThatCoversTheWindow) {
    struct Case {
        const char* what;
        float x, y;
        uint32_t want;
    } cases[] = {
        {"top right marker", 680, 500, kRed},
        {"bottom left marker", -680, -500, kRed},
        {"bottom right marker", 680, -500, kRed},
        {"top left button", -680, 500, kYellow},
        {"beside a marker: backdrop", 680, 440, kGreen},
        {"centre: backdrop", 0, 0, kGreen},
    };
    for (auto& c : cases) {
        uint32_t got = 0;
        // Fatal, since `got` is not filled in for a point off the window; a wrong colour below is
        // not, so the remaining points still get reported.
        ASSERT_TRUE(colourAt(c.x, c.y, got)) << c.what << " is off the window";
        EXPECT_TRUE(near(got, c.want)) << c.what << std::hex << ": #" << got;
    }
    // Nowhere along the window's edges does the bare clear colour show.
    const int w = frame->w, h = frame->h;
    // The four corners and the middle of each side. The last pixel is w - 1 or h - 1: at 1920x1080
    // the right side is read at (1919, 540).
    for (auto [x, y] : {std::pair{0, 0},
                        {w - 1, 0},
                        {0, h - 1},
                        {w - 1, h - 1},
                        {w / 2, 0},
                        {w / 2, h - 1},
                        {0, h / 2},
                        {w - 1, h / 2}})
        EXPECT_TRUE(near(at(x, y), kGreen))
            << "edge pixel " << x << "," << y << std::hex << ": #" << at(x, y);
}

TEST_P(WindowFit, AClickWhereTheButtonIsDrawnPressesIt) {
    // Where the button shows, found in the pixels, not from the camera.
    long sx = 0, sy = 0, n = 0;
    // The mean of the yellow pixels gives the button's centre: columns 100 to 139 average 119.5,
    // cut to 119.
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x)
            if (near(at(x, y), kYellow)) sx += x, sy += y, ++n;
    // Must stay fatal, as the divisions by `n` below need it above zero.
    ASSERT_GT(n, 0) << "the button is not drawn";
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = int(sx / n);
    down.button.y = int(sy / n);
    // Copied so that the release lands on the same pixel as the press.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    // Pushing only queues the events; frames have to run before the button can answer.
    for (int i = 0; i < 3; ++i)
        eng->step();
    // Compares the full list, so a missing press, a double one or any other entry fails.
    EXPECT_EQ(journal(), std::vector<std::string>{"target Ping"});
}

// Covers exactly 4:3 (1024x768), wider shapes up to 2560x1080, and narrower ones: 5:4, square and
// upright.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowFit,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{1000, 1000},
                                           std::pair{600, 1000}, std::pair{2560, 1080},
                                           std::pair{1280, 1024}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique; this gives 1920x1080.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

} // namespace
#endif
