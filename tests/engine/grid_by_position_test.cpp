// The grid's order by position: children are laid out in the order in which they
// stand along the line, so one moved between two others lands between them.
#include "engine/ui/grid.h"
#include "support.h"

using namespace testing_support;

namespace {

using Row = std::vector<std::pair<float, float>>;

// Starts a scene with one grid "G" over the given children. `fields` is pasted into the JSON right
// after "byPosition", so it must be empty or begin with a comma.
struct Laid {
    Harness h;
    // Children "A".."D" in tree order, standing at `xy`.
    explicit Laid(const std::string& fields, const Row& xy) {
        std::string kids;
        for (size_t k = 0; k < xy.size(); ++k)
            kids += std::string(k ? ", " : "") + R"({"name": ")" + char('A' + k) + R"(", "position": [)" +
                    std::to_string(xy[k].first) + ", " + std::to_string(xy[k].second) + "]}";
        h.startWith(R"({"objects": [{"name": "G", "components": [{"type": "Grid", "cellWidth": 100,
                        "cellHeight": 50, "byPosition": true)" +
                    fields + R"(}], "children": [)" + kids + "]}]}");
    }
    // Reads the children in tree order, not in the order they are laid out, so entry 0 is A
    // wherever it ended up.
    Row row() {
        Row out;
        for (auto& c : h.engine->findPath("G")->children())
            out.push_back({c->localPosition.x, c->localPosition.y});
        return out;
    }
};

TEST(GridByPosition, LaysChildrenOutInTheOrderTheyStandAlongTheLine) {
    struct Case {
        const char* what;
        std::string fields;
        Row start, want;
    };
    // Cells are 100 by 50 and the block is centred on the grid, so four in a row stand at -150,
    // -50, 50 and 150. In the first case B at -300 is leftmost and gets -150, then D, C and A
    // follow, and stray heights become 0. In lines of two the order by x is B, D, C, A: B and D
    // fill the upper line, C and A the lower.
    const Case cases[] = {
        {"left to right, whatever the tree order",
         "",
         {{300, 0}, {-300, 9}, {20, -40}, {-10, 0}},
         {{150, 0}, {-150, 0}, {50, 0}, {-50, 0}}},
        {"two at the same x keep their tree order",
         "",
         {{0, 0}, {-500, 0}, {0, 0}, {500, 0}},
         {{-50, 0}, {-150, 0}, {50, 0}, {150, 0}}},
        {"columns: top down",
         R"(, "arrangement": "vertical", "maxPerLine": 9)",
         {{0, -10}, {0, 200}, {0, 40}, {0, -300}},
         {{0, -25}, {0, 75}, {0, 25}, {0, -75}}},
        {"in lines of two, along the first line first",
         R"(, "maxPerLine": 2)",
         {{4, 0}, {1, 0}, {3, 0}, {2, 0}},
         {{50, -25}, {-50, 25}, {-50, -25}, {50, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Laid g(c.fields, c.start);
        EXPECT_EQ(g.row(), c.want);
    }
}

TEST(GridByPosition, AChildMovedBetweenTwoOthersIsLaidOutBetweenThem) {
    Laid g("", {{-150, 0}, {-50, 0}, {50, 0}, {150, 0}});
    // -90 lies between A at -150 and B at -50, so D takes the second cell and B and C each move
    // one to the right. The height of 120 is dropped.
    g.h.ok("set G/D position [-90, 120, 0]");
    g.h.ok("call G Grid.Reposition");
    EXPECT_EQ(g.row(), (Row{{-150, 0}, {50, 0}, {150, 0}, {-50, 0}}));
}

} // namespace
