// The two pair-finding games, memory cards and toy shelves, share their rules:
// a tap shows its piece (the card's face, the toy's wobble) once; the second
// tap of a pair decides. The same letter or kind: fireworks at both touches, the
// chime, and after the pair delay both go and the praise plays; anything else
// empties the slots at once and after the reset delay the try-again line plays
// and every piece is hidden again. While a result is shown no tap counts. The
// last pair dances instead of the praise. The table is dealt afresh at load by
// the seed: every kind twice, a toy's picture going with its kind.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

// One row describes one of the two games. The tests below that loop over kVariants run the same
// checks on each row, so a difference between the games belongs here as data, or behind
// Table::memory() when it needs different code.
struct Variant {
    const char* scene;
    // Keeps its trailing dot so that a field name can be appended directly, as in
    // "ToyGrid_Manager." + "score". The last test cuts the dot off again to get the bare type
    // name.
    const char* manager;    // "<type>."
    const char* properties; // "<type>."
    // The piece's own tap handler; callTap uses it to call the piece directly instead of sending a
    // tap.
    const char* tapOp;
    const char* kindField;
    const char* tapSound; // what the trace shows for a tap's own sound
    // Whether a tap made while a result is shown still plays tapSound: a toy squeaks, a card stays
    // silent. In both games such a tap shows the piece and is not counted.
    bool soundWhileLocked;
    // The table holds twice this many pieces: 16 cards or 12 toys.
    int pairs;
    // Seconds from the deciding tap until the result is cleared away. Waits in the tests are built
    // from these or are longer than both.
    double pairDelay, resetDelay;
};
const Variant kVariants[] = {
    {"MatchCards", "MatchCards_Manager.", "MatchCard_Properties.", "LetterTapped", "letter",
     "audio _GameController/TapSound play SoundFx/tap", false, 8, 0.7, 0.7},
    {"ToyGrid", "ToyGrid_Manager.", "ToyGrid_Properties.", "ToyTapped", "toyType",
     "audio _GameController/Squeak play SoundFx/squeak", true, 6, 0.6, 0.4},
};

const std::string kController = "_GameController";

// A running game together with the row it is checked against. It keeps a reference to the row, so
// the Variant must outlive it; the rows of kVariants do. In the constructor v means the parameter,
// which is why the base can be built from it before the member is bound.
struct Table : Game {
    const Variant& v;
    explicit Table(const Variant& v, int seed = 1) : Game(v.scene, seed), v(v) {}
    bool memory() const { return std::string(v.scene) == "MatchCards"; }

    // Returns the field as the raw text of the get command: strings keep their quotes, an empty
    // string reads as "\"\"" and an absent object as "null". The expectations below are written in
    // that form.
    std::string manager(const std::string& field) { return get(kController, v.manager + field); }
    // Paths of the pieces still on the table, in the order of the manager's list. The list is read
    // anew on each call, so the result shrinks by two once a pair has been destroyed.
    std::vector<std::string> pieces() {
        engine::json j = engine::json::parse(manager("cards"));
        std::vector<std::string> out;
        for (auto& p : j)
            if (p.is_string()) out.push_back(p.get<std::string>()); // gone pieces read as null
        return out;
    }
    // Parsing the value as JSON strips the quotes, so the result can be put straight into an asset
    // path or a trace pattern.
    std::string kind(const std::string& piece) {
        return engine::json::parse(get(piece, v.properties + std::string(v.kindField))).get<std::string>();
    }
    // Two pieces of one kind, and a third of another.
    struct Three {
        std::string a, b, other;
    };
    // Needs at least one piece on the table, since it starts from the first. When only one pair is
    // left there is no third kind and other stays empty, so callers must not tap it then.
    Three three() {
        const auto all = pieces();
        Three t{all[0], "", ""};
        // The conditional picks which field to assign, and later matches overwrite earlier ones.
        // With kinds A B A C, b becomes the third piece and other ends as the fourth. As each kind
        // lies on the table twice, b is set only once.
        for (size_t i = 1; i < all.size(); ++i)
            (kind(all[i]) == kind(t.a) ? t.b : t.other) = all[i];
        return t;
    }
    bool active(const std::string& piece) {
        return get(piece, v.properties + std::string("activeState")) == "true";
    }
    // What the child sees of a tap: the card's face, or the toy's wobble.
    bool shown(const std::string& piece) {
        // A card counts as shown whenever its picture is not the back, whichever letter it shows.
        if (memory()) return text(h, piece, "Picture.picture") != "Games/MatchCards/card_back";
        return get(piece, "TweenRotation.enabled") == "true";
    }
    std::string callTap(const std::string& piece) {
        return "call \"" + piece + "\" " + v.properties + v.tapOp;
    }
    // The x and y of the piece, printed with a blank between them so that the text can be searched
    // for in a spawn line of the trace.
    std::string spot(const std::string& piece) {
        engine::json j = engine::json::parse(get(piece, "worldposition"));
        std::ostringstream s;
        s << j[0].get<double>() << " " << j[1].get<double>();
        return s.str();
    }
};

// The kinds in the order of the listed pieces, with the picture each piece shows.
struct Board {
    // Parallel lists: the same index means the same piece. Order matters in the comparison, so two
    // tables with the same kinds in different places are different boards.
    std::vector<std::string> kinds, pictures;
    bool operator==(const Board&) const = default;
};
Board boardOf(Table& g) {
    Board b;
    for (const std::string& p : g.pieces()) {
        b.kinds.push_back(g.kind(p));
        b.pictures.push_back(text(g.h, p, "Picture.picture"));
    }
    return b;
}

TEST(Pairs, EachSeedDealsItsOwnTableWithEveryPairOnIt) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        std::vector<Board> boards;
        // Collects the kinds over all twelve seeds. Its size stays at the number of pairs only if
        // no seed brings in a kind the others lack.
        std::set<std::string> kindsOnce;
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Table g(v, seed);
            const Board b = boardOf(g);
            // Stops here on a wrong count, because the checks that follow rely on a full table.
            ASSERT_EQ(b.kinds.size(), size_t(2 * v.pairs));
            std::map<std::string, int> times;
            std::map<std::string, std::set<std::string>> looks; // kind -> pictures it shows
            for (size_t i = 0; i < b.kinds.size(); ++i) {
                times[b.kinds[i]] += 1;
                looks[b.kinds[i]].insert(b.pictures[i]);
            }
            EXPECT_EQ(times.size(), size_t(v.pairs));
            for (auto& [kind, n] : times)
                EXPECT_EQ(n, 2) << kind;
            std::set<std::string> pictures;
            for (auto& [kind, shown] : looks) {
                // Face-down cards must all look the same, so a picture cannot be tied to a kind
                // here. Only toys show their kind openly, and only for them are the pictures
                // collected and counted.
                if (g.memory()) {
                    EXPECT_EQ(shown, std::set<std::string>{"Games/MatchCards/card_back"})
                        << "dealt face down";
                } else {
                    EXPECT_EQ(shown.size(), 1u) << kind << " shows one picture";
                    pictures.insert(*shown.begin());
                }
                kindsOnce.insert(kind);
            }
            if (!g.memory()) {
                EXPECT_EQ(pictures.size(), size_t(v.pairs)) << "each kind its own picture";
            }
            boards.push_back(b);
        }
        EXPECT_EQ(kindsOnce.size(), size_t(v.pairs)) << "the same kinds on every table";
        // Compares each board with each later one, so any two equal deals are found, not just
        // neighbouring seeds.
        for (size_t i = 0; i < boards.size(); ++i)
            for (size_t j = i + 1; j < boards.size(); ++j)
                EXPECT_FALSE(boards[i] == boards[j])
                    << "seeds " << i + 1 << " and " << j + 1 << " deal alike";
        // Seeds start at 1 and the list at 0, so seed 5 is boards[4].
        Table again(v, 5);
        EXPECT_TRUE(boardOf(again) == boards[4]) << "a seed deals its table again";
    }
}

// A listed piece that cannot be dealt is named in one line each and keeps what
// it has; the others are dealt among themselves.
TEST(Pairs, APieceThatCannotBeDealtIsOneErrorLineEach) {
    // Uses a small scene of its own instead of the real game, with two sound toys and two faulty
    // ones: Plain has no properties and so no kind, Bare has a kind but no picture.
    testing_support::Harness h;
    h.dir.write("manifest.json",
                R"({"assets": {"T/ball": {"kind": "picture"}, "T/car": {"kind": "picture"}}})");
    h.scene("S", R"({"objects": [
        {"name": "_GameController", "tag": "GameController", "components": [
            {"type": "ToyGrid_Manager", "cards": ["Ball", "Car", "Plain", "Bare"]}]},
        {"name": "Ball", "components": [{"type": "Picture", "picture": "T/ball"},
                                         {"type": "ToyGrid_Properties", "toyType": "ball"}]},
        {"name": "Car", "components": [{"type": "Picture", "picture": "T/car"},
                                        {"type": "ToyGrid_Properties", "toyType": "car"}]},
        {"name": "Plain"},
        {"name": "Bare", "components": [{"type": "ToyGrid_Properties", "toyType": "drum"}]}]})");
    h.start(false);
    std::vector<std::string> errors;
    // Attached before the scene is loaded, so that errors written during the load are caught as
    // well as those of the first frame.
    h.engine->traceLog().addSink([&](const std::string& l) {
        if (l.find("] error ") != std::string::npos) errors.push_back(l);
    });
    h.ok("load S");
    h.ok("frames 1");
    // An assertion rather than an expectation, because the next two lines index into the list.
    ASSERT_EQ(errors.size(), 2u) << testing::PrintToString(errors);
    // The piece number counts from zero: Ball is 0, Car is 1, Plain is 2.
    EXPECT_NE(errors[0].find("ToyGrid_Manager: piece 2 (Plain) has no kind to deal"), std::string::npos);
    EXPECT_NE(errors[1].find("ToyGrid_Manager: toy Bare has no picture to deal"), std::string::npos);
    EXPECT_EQ(h.value("get Bare ToyGrid_Properties.toyType"), "\"drum\"");
    // With two pieces to deal, either may end up with either kind, so both outcomes are accepted.
    // What must hold is that the picture matches the kind that was dealt.
    for (const char* toy : {"Ball", "Car"}) {
        const std::string kind = h.value(std::string("get ") + toy + " ToyGrid_Properties.toyType");
        EXPECT_TRUE(kind == "\"ball\"" || kind == "\"car\"") << kind;
        // The kind still has its quotes here: "ball" with quotes is 6 characters, and substr(1, 4)
        // leaves ball, giving the picture T/ball.
        EXPECT_EQ(h.value(std::string("get ") + toy + " Picture.picture"),
                  "\"T/" + kind.substr(1, kind.size() - 2) + "\"")
            << "the picture goes with the kind";
    }
}

TEST(Pairs, ATapShowsThePieceOnceAndFillsTheFirstSlot) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        Table g(v);
        ASSERT_EQ(g.pieces().size(), size_t(2 * v.pairs));
        const std::string piece = g.pieces()[3], kind = g.kind(piece);
        EXPECT_FALSE(g.shown(piece));
        auto out = g.ok("tap " + piece);
        EXPECT_EQ(count(out, v.tapSound), 1);
        if (g.memory()) {
            EXPECT_EQ(count(out, "picture " + piece + " Games/MatchCards/" + kind), 1);
            EXPECT_EQ(count(out, "audio _GameController/Narration oneshot Lines/Alphabet/" + kind), 1);
        } else {
            // The angle only leaves zero once the tween has run for a moment, so a little time
            // must pass before it is read.
            g.ok("wait 0.05");
            EXPECT_NE(g.rotationZ(piece), 0.f) << "it wobbles";
        }
        EXPECT_TRUE(g.shown(piece));
        EXPECT_TRUE(g.active(piece));
        EXPECT_EQ(g.manager("slotCounter"), "1");
        EXPECT_EQ(g.manager("slot_a"), "\"" + kind + "\"");
        EXPECT_EQ(g.manager("card_a"), "\"" + piece + "\"");
        // The same piece again is no second tap.
        auto again = g.ok("tap " + piece);
        EXPECT_EQ(count(again, v.tapSound), 0);
        EXPECT_EQ(count(again, "oneshot Lines/Alphabet/"), 0);
        EXPECT_EQ(g.manager("slotCounter"), "1");
        EXPECT_EQ(g.manager("slot_b"), "\"\"");
        // Longer than either game's delays, so a result wrongly set off by the repeated tap would
        // have played out by now.
        g.ok("wait 2");
        EXPECT_EQ(count(g.log(), kMistake), 0);
    }
}

TEST(Pairs, APairGoesInFireworksAtBothTouchesThenThePraiseAfterThePairDelay) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        Table g(v);
        const auto t = g.three();
        const std::string kind = g.kind(t.a);
        g.ok("tap " + t.a);
        auto out = g.ok("tap " + t.b);
        auto spawns = testing_support::grep(out, "spawn Prefabs/Fireworks");
        ASSERT_EQ(spawns.size(), 2u);
        // The order counts: the first burst belongs to the first touch, the second to the deciding
        // one.
        EXPECT_NE(spawns[0].find(g.spot(t.a)), std::string::npos) << spawns[0];
        EXPECT_NE(spawns[1].find(g.spot(t.b)), std::string::npos) << spawns[1];
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, "destroy"), 0) << "not yet";
        // Score and slot counter change in the frame of the deciding tap. Only the removal and the
        // praise wait, and allowInput stays false until then.
        EXPECT_EQ(g.manager("score"), "1");
        EXPECT_EQ(g.manager("slotCounter"), "0");
        EXPECT_EQ(g.manager("allowInput"), "false");
        // The chime sounds at the moment of the match, so its time stamp is the zero point for the
        // pair delay.
        const double at = stamp(lastOf(out, kChime));

        // A tap while the pair is shown shows its piece but does not count.
        auto locked = g.ok("tap " + t.other);
        EXPECT_TRUE(g.shown(t.other));
        EXPECT_EQ(count(locked, v.tapSound), v.soundWhileLocked ? 1 : 0);
        EXPECT_EQ(count(locked, "Lines/Alphabet/"), 0);
        EXPECT_EQ(g.manager("slotCounter"), "0");
        // A toy left tilted elsewhere on the shelves.
        std::string still;
        for (auto& p : g.pieces())
            if (p != t.a && p != t.b && p != t.other) still = p;
        // The tilt is set directly on the object, without a tap, so the piece is not active. A
        // right pair must leave it at 6 degrees, whereas the wrong-pair test expects the same tilt
        // to be set back to zero.
        if (!g.memory()) g.h.engine->findPath(still)->localRotation = {0, 0, 6};

        // Ends 0.2 s after the pair is due to go: 0.9 s for cards, 0.8 s for toys.
        auto later = g.ok("wait " + std::to_string(v.pairDelay + 0.2));
        EXPECT_TRUE(near(stamp(firstAfter(later, "destroy " + t.a)), at + v.pairDelay));
        EXPECT_TRUE(near(stamp(firstAfter(later, "destroy " + t.b)), at + v.pairDelay));
        EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + v.pairDelay));
        EXPECT_EQ(count(later, "destroy"), 2) << "only the pair";
        EXPECT_EQ(count(later, kMistake), 0);
        EXPECT_EQ(g.manager("allowInput"), "true");
        EXPECT_EQ(g.pieces().size(), size_t(2 * v.pairs - 2));
        // The piece tapped during the show is hidden again; a toy keeps its tilt.
        EXPECT_FALSE(g.shown(t.other));
        EXPECT_FALSE(g.active(t.other));
        if (!g.memory()) {
            // Reads the angle twice, 0.1 s apart. It need not be zero, only unchanged, because a
            // right pair stops the wobble where it is.
            const float stopped = g.rotationZ(t.other);
            g.ok("wait 0.1");
            EXPECT_EQ(g.rotationZ(t.other), stopped) << "the wobble is off";
            EXPECT_EQ(g.rotationZ(still), 6.f) << "a pair leaves the others' tilt alone";
        }
        // The slots keep the pair until the next taps.
        EXPECT_EQ(g.manager("slot_a"), "\"" + kind + "\"");
        EXPECT_EQ(g.manager("slot_b"), "\"" + kind + "\"");
        // And taps count again.
        g.ok("tap " + t.other);
        EXPECT_EQ(g.manager("slotCounter"), "1");
    }
}

TEST(Pairs, AWrongPairIsEmptiedAtOnceAndHiddenWithTheTryAgainLineAfterTheResetDelay) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        Table g(v);
        const auto t = g.three();
        g.ok("tap " + t.a);
        auto out = g.ok("tap " + t.other);
        EXPECT_EQ(count(out, v.tapSound), 1);
        EXPECT_EQ(count(out, "spawn"), 0);
        EXPECT_EQ(count(out, kChime), 0);
        // The slots are already empty while both pieces are still shown, so the reset cannot rely
        // on them to know what to hide; it has to go through the listed pieces.
        EXPECT_EQ(g.manager("slot_a"), "\"\"");
        EXPECT_EQ(g.manager("slot_b"), "\"\"");
        EXPECT_EQ(g.manager("card_a"), "null");
        EXPECT_EQ(g.manager("card_b"), "null");
        EXPECT_EQ(g.manager("allowInput"), "false");
        // A wrong pair has no chime, so the sound of the second tap marks the start of the reset
        // delay.
        const double at = stamp(lastOf(out, v.tapSound));
        // Tilts a toy that was never tapped. The loop at the end expects it upright too, which
        // shows that the reset straightens the whole table and not just the two chosen toys.
        if (!g.memory()) g.h.engine->findPath(t.b)->localRotation = {0, 0, 6};

        // Stops 0.05 s short of the reset, at 0.65 s for cards and 0.35 s for toys, to catch
        // pieces hidden too early. The next wait then carries it past the reset.
        g.ok("wait " + std::to_string(v.resetDelay - 0.05));
        EXPECT_TRUE(g.shown(t.a));
        EXPECT_TRUE(g.shown(t.other)) << "the second piece stays shown until the reset";
        auto later = g.ok("wait 0.5");
        const std::string mistake = firstAfter(later, kMistake);
        // Without the line there is no time stamp to read, so the test stops for this case.
        ASSERT_FALSE(mistake.empty());
        EXPECT_TRUE(near(stamp(mistake), at + v.resetDelay)) << mistake;
        EXPECT_EQ(count(later, "destroy"), 0);
        for (const std::string& p : g.pieces()) {
            EXPECT_FALSE(g.shown(p)) << p;
            EXPECT_FALSE(g.active(p)) << p;
            if (!g.memory()) {
                EXPECT_EQ(g.rotationZ(p), 0.f) << p << " stands upright again";
            }
        }
        EXPECT_EQ(g.manager("allowInput"), "true");
        EXPECT_EQ(g.manager("score"), "0");
    }
}

TEST(Pairs, WithTheMouseAPairScoresWithTheChimeButNoFireworksAndTheFingerSpotsStay) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        Table g(v);
        // A touched pair first, so the spots are set.
        const auto t = g.three();
        g.ok("tap " + t.a);
        g.ok("tap " + t.b);
        g.ok("wait 1");
        // Kept as raw text, so the comparison after the mouse pair shows any change at all in the
        // stored spots.
        const std::string first = g.manager("firstFingerPos"), second = g.manager("secondFingerPos");
        EXPECT_NE(first.find("0.41"), std::string::npos) << first;
        // Then a pair with the mouse, through the pieces' own handler.
        std::string c = t.other, d;
        for (auto& p : g.pieces())
            if (p != c && g.kind(p) == g.kind(c)) d = p;
        // The two calls go straight to the pieces' handler with no touch in progress. That is the
        // case under test: with no finger there is no spot to store and no place for fireworks.
        g.ok("mouse 200 200");
        g.ok(g.callTap(c));
        auto out = g.ok(g.callTap(d));
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, "spawn"), 0);
        EXPECT_EQ(g.manager("score"), "2");
        EXPECT_EQ(g.manager("firstFingerPos"), first);
        EXPECT_EQ(g.manager("secondFingerPos"), second);
        auto later = g.ok("wait 1");
        EXPECT_EQ(count(later, "destroy " + c), 1);
        EXPECT_EQ(count(later, "destroy " + d), 1);
    }
}

TEST(Pairs, OnlyTheLastPairDancesAfterThePairDelayWithoutPraise) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        Table g(v);
        for (int pair = 1; pair <= v.pairs; ++pair) {
            SCOPED_TRACE(pair);
            // Chosen anew each round because the previous pair is gone. In the last round other is
            // empty, which does no harm as only a and b are tapped.
            const auto t = g.three();
            g.ok("tap " + t.a);
            auto out = g.ok("tap " + t.b);
            const double at = stamp(lastOf(out, kChime));
            ASSERT_GT(at, 0);
            // Must outlast the pair delay, as taps do not count until the result has been cleared;
            // a shorter wait would spoil the next round.
            auto later = g.ok("wait 1.5");
            if (pair < v.pairs) {
                EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + v.pairDelay));
                EXPECT_EQ(count(later, kDance), 0);
            } else {
                EXPECT_EQ(count(later, kPraise), 0);
                EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + v.pairDelay));
            }
        }
        EXPECT_EQ(g.manager("score"), std::to_string(v.pairs));
        // The destroyed pieces read as null in the manager's list and pieces() skips those, so an
        // empty result means that no piece is left.
        EXPECT_TRUE(g.pieces().empty());
        auto end = g.ok("wait 3");
        EXPECT_EQ(count(end, "spawn misc/myParticles"), 1) << "the dance leads to the completion";
    }
}

TEST(Pairs, BadCallsWriteOneLineAndTheGameGoesOn) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        Table g(v);
        // A check with nothing chosen is no pair.
        auto out = g.ok("call " + kController + " " + v.manager + "CheckIfMatch");
        // Two empty slots hold equal text, so comparing them alone would look like a match; the
        // check must not score on that.
        EXPECT_EQ(count(out, kChime), 0);
        EXPECT_EQ(g.manager("score"), "0");
        // Gives a reset time to finish, since either game's reset delay is under a second. Input
        // must be open again afterwards or the game would be stuck.
        g.ok("wait 1");
        EXPECT_EQ(g.manager("allowInput"), "true");
        // A listed object that is no piece is named, and the others are still hidden.
        const auto t = g.three();
        const std::string piece = t.a;
        // Cuts off the trailing dot: "ToyGrid_Manager." becomes "ToyGrid_Manager", the name that
        // opens the error line.
        const std::string type = std::string(v.manager).substr(0, std::string(v.manager).size() - 1);
        g.h.expectError(type + ": ");
        // The object that is no piece comes first on purpose: the real piece after it is hidden
        // only if the reset carries on past the bad entry.
        g.ok("set " + kController + " " + v.manager + "cards [\"UI Root/Virur\", \"" + piece + "\"]");
        g.ok("tap " + piece);
        // A deliberate mismatch, because it is the reset after a wrong pair that walks the list
        // and meets the bad entry.
        g.ok("tap " + t.other);
        auto reset = g.ok("wait 1");
        EXPECT_EQ(count(reset, "error " + type + ": "), 1);
        EXPECT_NE(lastOf(reset, "error").find("UI Root/Virur"), std::string::npos);
        EXPECT_FALSE(g.shown(piece));
    }
}

} // namespace
