// "GridCopy" through real drags on the built scene: the tray of five draws its
// colours in order, each correct drop frees its slot and the next colour fills
// exactly that slot, no colour comes twice, a wrong drop sends the block home,
// and the ninth drop gives the dance half a second later instead of praise.
#include "blocks_fixture.h"
#include "player_placing.h"

#include <algorithm>

using namespace blocks_test;

namespace {

const char* kSpawn = "spawn Games/GridCopy/flat_";
const char* kSlotPos[] = {"[-622, -398, 0]", "[-292, -398, 0]", "[26, -398, 0]", "[348, -398, 0]",
                          "[638, -398, 0]"};

// The colours of the blocks a command spawned, in order.
std::vector<std::string> spawned(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (auto at = l.find(kSpawn); at != std::string::npos) {
            std::string c = l.substr(at + std::string(kSpawn).size());
            out.push_back(c.substr(0, c.find(' ')));
        }
    return out;
}

// The colour of the block in tray slot k, or "".
std::string inSlot(Game& g, int k) {
    for (auto& p : values(g.h, "find SlotID"))
        if (g.get(p, "Custom_Drag.enabled") == "true" && g.get(p, "SlotID.slot") == std::to_string(k))
            return p.substr(p.find("flat_") + 5);
    return "";
}

TEST(GridCopyGame, TheTrayRefillsTheFreedSlotWithEachColourOnceAndTheNinthDropDances) {
    for (int seed : {1, 2, 5, 9}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("GridCopy", seed);
        // The five opening colours are the first five draws over the list in its order.
        std::vector<std::string> list = {"violet", "white", "yellow", "orange", "black",
                                         "pink",   "green", "blue",   "red"};
        engine::Random r{uint64_t(seed)};
        std::vector<std::string> expected;
        for (int i = 0; i < 5; ++i) {
            const int k = r.range(0, int(list.size()));
            expected.push_back(list[size_t(k)]);
            list.erase(list.begin() + k);
        }
        std::vector<std::string> seen = spawned(g.log());
        EXPECT_EQ(seen, expected);
        for (int k = 1; k <= 5; ++k) {
            ASSERT_EQ(inSlot(g, k), seen[size_t(k - 1)]) << "slot " << k;
            EXPECT_EQ(g.get("UI Root/flat_" + seen[size_t(k - 1)], "position"), kSlotPos[k - 1]);
            EXPECT_EQ(g.get("_GameController", "CopyGrid_Manager.slot" + std::to_string(k)), "true");
        }
        // Empty the slots in a scattered order; the first four drops each bring one new colour.
        g.ok("wait 1.1");
        for (int drop = 1; drop <= 9; ++drop) {
            SCOPED_TRACE("drop " + std::to_string(drop));
            int slot = 0;
            std::string colour;
            for (int k = 0; k < 5 && colour.empty(); ++k) {
                slot = (drop * 3 + k) % 5 + 1;
                colour = inSlot(g, slot);
            }
            ASSERT_FALSE(colour.empty());
            auto out = g.ok(drag("UI Root/flat_" + colour, "UI Root/Cell_" + colour));
            EXPECT_EQ(g.get("_GameController", "CopyGrid_Manager.score"), std::to_string(drop));
            EXPECT_EQ(g.get("UI Root/flat_" + colour, "position"),
                      g.get("UI Root/Cell_" + colour, "position"));
            EXPECT_EQ(count(out, "_GameController/Soundfx play SoundFx/place"), 1);
            EXPECT_EQ(count(out, kChime), 1);
            const auto fresh = spawned(out);
            if (drop <= 4) {
                ASSERT_EQ(fresh.size(), 1u);
                EXPECT_EQ(std::count(seen.begin(), seen.end(), fresh[0]), 0) << fresh[0] << " offered twice";
                seen.push_back(fresh[0]);
                EXPECT_EQ(inSlot(g, slot), fresh[0]) << "the new block goes into the slot just freed";
                EXPECT_EQ(g.get("UI Root/flat_" + fresh[0], "position"), kSlotPos[slot - 1]);
            } else {
                EXPECT_TRUE(fresh.empty());
                EXPECT_EQ(g.get("_GameController", "CopyGrid_Manager.slot" + std::to_string(slot)), "false");
            }
            if (drop < 9) {
                EXPECT_EQ(count(out, kPraise), 1);
                EXPECT_EQ(count(out, kDance), 0);
                g.ok("wait 1.1");
                continue;
            }
            EXPECT_EQ(count(out, kPraise), 0);
            const double last = stamp(lastOf(out, kChime));
            auto after = g.ok("wait 1");
            EXPECT_EQ(count(after, kPraise), 0);
            ASSERT_EQ(count(after, kDance), 1);
            EXPECT_TRUE(near(stamp(lastOf(after, kDance)), last + 0.5));
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<std::string>{"black", "blue", "green", "orange", "pink", "red", "violet",
                                                  "white", "yellow"}));
    }
}

TEST(GridCopyGame, AWrongDropSendsTheBlockBackToItsSlotWhichStaysTaken) {
    Game g("GridCopy", 4);
    g.ok("wait 1.1");
    const std::string colour = inSlot(g, 2);
    ASSERT_FALSE(colour.empty());
    const std::string other = colour == "red" ? "blue" : "red";
    for (const std::string& cmd : {drag("UI Root/flat_" + colour, "UI Root/Cell_" + other),
                                   "dragat \"UI Root/flat_" + colour + "\" 0 500"}) {
        SCOPED_TRACE(cmd);
        auto out = g.ok(cmd);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kSpawn) + count(out, kChime) + count(out, kPraise), 0);
        EXPECT_EQ(g.get("UI Root/flat_" + colour, "position"), kSlotPos[1]);
        EXPECT_EQ(g.get("UI Root/flat_" + colour, "Custom_Drag.enabled"), "true");
        EXPECT_EQ(g.get("_GameController", "CopyGrid_Manager.slot2"), "true");
        EXPECT_EQ(g.get("UI Root/Cell_" + other, "Surface_Generic.id"), "\"" + other + "\"");
        g.ok("wait 1.1");
    }
    EXPECT_EQ(g.get("_GameController", "CopyGrid_Manager.score"), "0");
    // Still good for the right cell.
    auto out = g.ok(drag("UI Root/flat_" + colour, "UI Root/Cell_" + colour));
    EXPECT_EQ(count(out, kChime), 1);
    EXPECT_EQ(spawned(out).size(), 1u);
}

// With the tray full, asking for a block draws no colour: none is lost, so the
// nine blocks still come, one for each free slot.
TEST(GridCopyGame, AFullTrayDrawsNoColour) {
    Game g("GridCopy", 2);
    const auto before = g.get("_GameController", "CopyGrid_Manager.blockColors");
    g.ok("call _GameController CopyGrid_Manager.CreateABlock 1");
    g.ok("frames 1");
    EXPECT_EQ(g.get("_GameController", "CopyGrid_Manager.blockColors"), before);
    EXPECT_EQ(engine::json::parse(before).size(), 4u); // five of nine are in the tray
}

} // namespace
