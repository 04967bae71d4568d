// A target a child cannot read is shown: the drawn number as a row of that many
// empty marks that fill one per counted move, up to the win.
#include "engine/ui/mark_row.h"
#include "games/any_player.h"
#include "games/blocks/blocks_fixture.h"

#include <cctype>
#include <set>
#include <sstream>

using namespace blocks_test;

namespace {

// A snapshot by value, so a row read before play can still be compared with the same row
// afterwards. Positions are kept in child order, which makes an equality check on them cover the
// order of the marks as well as their places.
struct Marks {
    int count = 0, full = 0;
    std::vector<std::pair<float, float>> at;
};

// What the row shows: its marks, how many are full, where each stands.
Marks shown(engine::GameObject& row) {
    // The row must carry a MarkRow: its full picture is what tells a filled mark from an empty
    // one. A child without a Picture still counts as a mark, but never as a full one.
    auto* r = row.getComponent<engine::MarkRow>();
    Marks m;
    for (auto& c : row.children()) {
        ++m.count;
        if (auto* p = c->getComponent<engine::Picture>(); p && p->picture == r->full) ++m.full;
        m.at.emplace_back(c->localPosition.x, c->localPosition.y);
    }
    return m;
}

TEST(MarkRow, LaysOutRowsCentredOnItselfAndKeepsTheFilledWithinTheCount) {
    using P = std::vector<std::pair<float, float>>;
    testing_support::Harness h;
    h.scene("S", R"({"objects": [{"name": "R", "components": [{"type": "MarkRow", "count": 3, "filled": 1,
        "empty": "e", "full": "f", "markSize": [40, 40], "gap": 10, "perRow": 5}]}]})");
    h.buildList({"S"});
    // The two pictures need different names, since shown() counts full marks by comparing picture
    // names.
    h.dir.write("manifest.json", R"({"assets": {"e": {"kind": "picture", "file": ""},
                                                 "f": {"kind": "picture", "file": ""}}})");
    h.start();
    h.ok("frames 1");
    engine::GameObject& row = *h.engine->findPath("R");
    auto& r = *row.getComponent<engine::MarkRow>();
    // Marks 40 wide with a gap of 10 stand 50 apart, so three of them centred on the row fall at
    // -50, 0 and 50.
    EXPECT_EQ(shown(row).at, (P{{-50, 0}, {0, 0}, {50, 0}})) << "the scene's own count, shown at the start";
    EXPECT_EQ(shown(row).full, 1);

    struct Case {
        int filled, count;
        int wantFull, wantCount;
        P at;
    };
    // With five to a row, seven marks wrap into five and two. Each row is centred by itself: five
    // start at -100, the two left over stand at -25 and 25, and the two rows lie 25 above and
    // below the middle. A negative fill counts as none, and a count of zero leaves no marks at
    // all.
    const Case cases[] = {
        {2, 7, 2, 7, {{-100, 25}, {-50, 25}, {0, 25}, {50, 25}, {100, 25}, {-25, -25}, {25, -25}}},
        {9, 4, 4, 4, {{-75, 0}, {-25, 0}, {25, 0}, {75, 0}}}, // past the target: all full, no more marks
        {-1, 2, 0, 2, {{-25, 0}, {25, 0}}},
        {0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        // The same row goes through every case, from 3 marks to 7, 4, 2 and 0, so it has to drop
        // surplus marks as well as add new ones.
        r.show(c.filled, c.count);
        h.ok("frames 1");
        const Marks m = shown(row);
        EXPECT_EQ(m.count, c.wantCount) << c.filled << "/" << c.count;
        EXPECT_EQ(m.full, c.wantFull) << c.filled << "/" << c.count;
        EXPECT_EQ(m.at, c.at) << c.filled << "/" << c.count;
    }
    // A number shown as dots is a row all full, and every change is traced.
    const auto out = h.ok("call R MarkRow.ShowNumber 6");
    // Going from no marks to six full ones gives a single trace line for the whole change, not one
    // for each mark.
    EXPECT_EQ(testing_support::grep(out, "marks R 6/6").size(), 1u);
    EXPECT_EQ(shown(row).full, 6);

    // The mark that fills pops up, then stands at its size like the others.
    r.show(3, 6);
    // Only the step from 3 to 4 fills a mark here, the one at index 3. The call before it sets the
    // fill back from six, so that index 2 is already full and index 3 is empty.
    r.show(4, 6);
    h.ok("frames 2");
    auto scale = [&](int i) { return row.children()[size_t(i)]->localScale.x; };
    EXPECT_GT(scale(3), 1.f);
    EXPECT_EQ(scale(2), 1.f) << "a mark filled before does not pop again";
    // The wait outlasts the pop, after which every mark, full or empty, must be back at scale 1.
    h.ok("wait 1");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(scale(i), 1.f) << i;
}

// Compares whole words split at white space, so 7 is found in "Tap 7 Torches!" but not in "Tap 17
// Torches!". A number with punctuation attached does not match.
bool saysNumber(const std::string& text, int n) {
    std::istringstream words(text);
    for (std::string w; words >> w;)
        if (w == std::to_string(n)) return true;
    return false;
}

// Each game, its progress row, and the label that asks for the number.
struct Counting {
    const char* scene;
    const char* message;
};
const Counting kCounting[] = {
    {"SnowFlake", "UI Root/GameMessage"},    {"Torches", "UI Root/GameMessage"},
    {"DizzyStars", "UI Root/GameMessage"},   {"CampFire", "UI Root/GameMessage"},
    {"Marshmallows", "UI Root/GameMessage"}, {"SheepShear", "UI Root/GameMessage"},
    {"FeedVirur", "UI Root/GameMessage"},    {"FeedSweets", "UI Root/GameMessage"},
    {"MakeDrink", "UI Root/GameMessage"},
};

TEST(TargetsShown, TheNumberAskedIsEmptyMarksThatFillOnePerCountedMoveToTheWin) {
    for (const auto& c : kCounting) {
        for (int seed : {2, 5}) {
            SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(seed));
            Game g(c.scene, seed);
            engine::GameObject* row = g.h.engine->findWithTag("Progress");
            ASSERT_NE(row, nullptr);
            const Marks before = shown(*row);
            // The label and the row are both read before the first move, while they still describe
            // the untouched target.
            const std::string asked = g.h.engine->findPath(c.message)->getComponent<engine::Label>()->text;
            EXPECT_TRUE(saysNumber(asked, before.count))
                << "the row shows " << before.count << " marks, the message asks: " << asked;
            EXPECT_GT(before.count, 1);
            EXPECT_EQ(before.full, 0) << "nothing is filled before the first move";

            std::vector<std::string> lines;
            // The sink is added once the scene is loaded, so it gathers only the changes made
            // during play. The space after the path keeps out rows whose path merely begins with
            // this one.
            g.h.engine->traceLog().addSink([&](const std::string& l) {
                if (l.find("] marks " + row->path() + " ") != std::string::npos) lines.push_back(l);
            });
            ASSERT_TRUE(any_player::playToTheWin(g.h, c.scene, seed));
            // The count has to match before the loop below can pair line i with move i + 1. For a
            // target of 7 the lines must read 1/7, 2/7 and so on to 7/7, so a skipped, repeated or
            // doubled step fails.
            ASSERT_EQ(lines.size(), size_t(before.count)) << "one mark filled per counted move";
            for (size_t i = 0; i < lines.size(); ++i)
                EXPECT_NE(lines[i].find(" " + std::to_string(i + 1) + "/" + std::to_string(before.count)),
                          std::string::npos)
                    << lines[i];
            // This reads through the pointer found before play, so it relies on the game's scene
            // still being loaded when the player returns.
            const Marks after = shown(*row);
            EXPECT_EQ(after.full, before.count);
            EXPECT_EQ(after.at, before.at) << "the marks stay where they were";
        }
    }
}

// The cast matters: std::tolower is undefined for negative values, which a plain char can hold for
// bytes outside ASCII.
std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The colour asked for, a word on a label, is shown beside it as that colour's splash.
TEST(TargetsShown, AColourAskedForIsShownAsThatColour) {
    struct Case {
        const char* scene;
        const char* label;
        const char* swatch;
    };
    const Case cases[] = {
        {"BreakByColour", "UI Root/GameMessage", "UI Root/Swatch"},
        {"SprayCast", "UI Root/Tags/Tag_0/Label", "UI Root/Tags/Tag_0/Swatch"},
        {"SprayCast", "UI Root/Tags/Tag_1/Label", "UI Root/Tags/Tag_1/Swatch"},
        {"SprayCast", "UI Root/Tags/Tag_2/Label", "UI Root/Tags/Tag_2/Swatch"},
        {"SprayCast", "UI Root/Tags/Tag_3/Label", "UI Root/Tags/Tag_3/Swatch"},
    };
    for (const auto& c : cases) {
        // Collected per label over all six seeds, so each of the four tags must change its colour
        // by itself.
        std::set<std::string> seen;
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(seed));
            Game g(c.scene, seed);
            const std::string words =
                lower(g.h.engine->findPath(c.label)->getComponent<engine::Label>()->text);
            const std::string shown =
                g.h.engine->findPath(c.swatch)->getComponent<engine::Picture>()->picture;
            // The colour is the last part of the picture name, "red" in "UI/Swatch/red". It is
            // looked for in the lower-cased label, so a capital letter there does not matter.
            const std::string colour = shown.substr(shown.rfind('/') + 1);
            EXPECT_EQ(shown, "UI/Swatch/" + colour);
            EXPECT_NE(words.find(colour), std::string::npos)
                << "the label says " << words << ", the swatch shows " << shown;
            seen.insert(colour);
        }
        EXPECT_GT(seen.size(), 1u) << "the seeds drew one colour only: the swatch may be fixed";
    }
}

// Reads only the first word, or the whole text when there is no space, and matches case exactly:
// "Seven" followed by more words gives 7. Anything outside the table gives 0, which the caller
// takes as a failure. The loop bound must follow the table's length.
int numberWord(const std::string& text) {
    static const char* const kWords[] = {"One",   "Two",   "Three", "Four", "Five",  "Six",
                                         "Seven", "Eight", "Nine",  "Ten",  "Eleven"};
    const std::string first = text.substr(0, text.find(' '));
    for (int i = 0; i < 11; ++i)
        if (first == kWords[i]) return i + 1;
    return 0;
}

// An answer written as a word shows its number as a picture too: that many dots,
// or a small clock at that hour.
TEST(TargetsShown, ANumberWrittenAsAWordIsShownAsAPicture) {
    struct Case {
        const char* scene;
        const char* box; // boxes BOX_1.. or BOX_0..
        int first, boxes;
        const char* picture;
    };
    // The boxes are numbered from 1 in one game and from 0 in the other, hence the first index
    // beside the number of boxes.
    const Case cases[] = {
        {"Thermometers", "UI Root/Answers/Answer_", 1, 4, "Dots"},
        {"WhatTime", "UI Root/Choice_", 0, 3, "Clock"},
    };
    for (const auto& c : cases) {
        for (int seed : {1, 4}) {
            SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(seed));
            Game g(c.scene, seed);
            std::set<int> numbers;
            for (int k = c.first; k < c.first + c.boxes; ++k) {
                const std::string box = c.box + std::to_string(k);
                const int n =
                    numberWord(g.h.engine->findPath(box + "/Label")->getComponent<engine::Label>()->text);
                ASSERT_GT(n, 0) << box;
                numbers.insert(n);
                engine::GameObject* picture = g.h.engine->findPath(box + "/" + c.picture);
                ASSERT_NE(picture, nullptr) << box;
                // The component found decides the check. Dots must be all full, with no empty mark
                // left over, while a clock has one picture per hour, named by its number: 3 needs
                // "Games/Clocks/small/3".
                if (picture->getComponent<engine::MarkRow>()) {
                    const Marks m = shown(*picture);
                    EXPECT_EQ(m.full, n) << box;
                    EXPECT_EQ(m.count, n) << box;
                } else {
                    EXPECT_EQ(picture->getComponent<engine::Picture>()->picture,
                              "Games/Clocks/small/" + std::to_string(n))
                        << box;
                }
            }
            // The set merges equal numbers, so it is smaller than the number of boxes as soon as
            // two answers agree.
            EXPECT_EQ(numbers.size(), size_t(c.boxes)) << "each answer a different number";
        }
    }
}

} // namespace
