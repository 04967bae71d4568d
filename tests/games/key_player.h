#pragma once
// The scripted players' moves played by keys alone. A tap becomes the focus ring
// stepped onto what the tap would have touched, then Enter; a drag becomes Enter on
// the piece, the ring stepped onto the place the finger would have let it go, then
// Enter again. The players still read the screen as they do; no touch reaches the game.
//
//   key_player::Hands keys;           // while it lives, game_test::run plays by keys
//   any_player::playToTheWin(h, scene, seed);
#include "engine/ui/focus.h"
#include "engine/ui/grid.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"
#include "games/blocks/player.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace key_player {

using testing_support::Harness;
using Stop = engine::FocusSystem::Stop;

// Words as the driver reads them: a word in double quotes may hold spaces.
inline std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        const bool quoted = s[i] == '"';
        const size_t end = quoted ? s.find('"', i + 1) : s.find(' ', i);
        const size_t stop = end == std::string::npos ? s.size() : end;
        out.push_back(s.substr(i + (quoted ? 1 : 0), stop - i - (quoted ? 1 : 0)));
        i = stop + (quoted ? 1 : 0);
    }
    return out;
}

class Keys {
  public:
    Keys(Harness& h, std::vector<std::string>& answer) : h_(h), e_(*h.engine), answer_(answer) {}

    // Plays a touch command; false (with the reason) when keys cannot play it.
    bool play(const std::string& cmd) {
        auto w = words(cmd);
        if (w.empty()) return fail("empty command");
        const std::string& c = w[0];
        if (c == "tap" && w.size() >= 2) return tap(aimOf(cmd.substr(4)));
        if (c == "tapat" && w.size() == 3) return tap({std::stof(w[1]), std::stof(w[2])});
        if (c == "drag" && w.size() == 3) {
            engine::GameObject* to = e_.findPath(w[2]);
            return to ? drag(w[1], aim(*to)) : fail("no object " + w[2]);
        }
        if (c == "dragat" && w.size() == 4) return drag(w[1], {std::stof(w[2]), std::stof(w[3])});
        return fail("keys do not play '" + cmd + "'");
    }

    std::string why;

  private:
    bool fail(const std::string& what) {
        why = what;
        return false;
    }
    bool press(const std::string& key) {
        auto out = h_.run("key " + key);
        const bool ok = !out.empty() && out.back() == "ok";
        if (!out.empty()) out.pop_back();
        answer_.insert(answer_.end(), out.begin(), out.end());
        return ok || fail("key " + key + " answered " + (out.empty() ? "nothing" : out.back()));
    }
    // Where the driver's tap would aim at an object.
    static engine::Vec2 aim(engine::GameObject& o) {
        engine::Widget* w = engine::PointerSystem::touchArea(o);
        const engine::Vec3 p = (w ? w->gameObject() : o).worldPosition();
        return {p.x, p.y};
    }
    engine::Vec2 aimOf(const std::string& path) {
        std::string p = path;
        while (!p.empty() && p.front() == ' ')
            p.erase(0, 1);
        engine::GameObject* o = e_.findPath(p);
        return o ? aim(*o) : engine::Vec2{1e9f, 1e9f};
    }
    bool same(const Stop& a, const Stop* b) const {
        return b && a.object.get() == b->object.get() && a.side == b->side && a.home == b->home;
    }
    // Steps the ring, the shorter way round, until it stands on a stop `want` picks.
    bool stepTo(const std::function<bool(const Stop&)>& want, const std::string& what) {
        for (int tries = 0; tries < 400; ++tries) {
            const auto list = e_.focus().stops(e_);
            const Stop* now = e_.focus().current();
            long at = -1, goal = -1;
            for (size_t i = 0; i < list.size(); ++i) {
                if (same(list[i], now)) at = long(i);
                if (goal < 0 && want(list[i])) goal = long(i);
            }
            if (goal < 0) return fail("the ring cannot reach " + what);
            if (at == goal) return true;
            const long n = long(list.size());
            const long ahead = at < 0 ? goal + 1 : (goal - at + n) % n;
            if (!press(ahead <= n - ahead || at < 0 ? "tab" : "shift+tab")) return false;
        }
        return fail("the ring never settled on " + what);
    }
    bool tap(engine::Vec2 p) {
        engine::GameObject* hit = e_.pointer().hitTest(e_, p);
        if (!hit) return press("tab"); // the finger touched nothing; a frame goes by all the same
        if (!stepTo([&](const Stop& s) { return s.object.get() == hit && s.side == 0; }, hit->path()))
            return false;
        return press("enter");
    }
    bool drag(const std::string& piecePath, engine::Vec2 to) {
        engine::GameObject* piece = e_.findPath(piecePath);
        if (!piece) return fail("no piece " + piecePath);
        engine::GameObject* hit = e_.pointer().hitTest(e_, aim(*piece));
        if (!hit) return fail("nothing to pick up at " + piecePath);
        if (!stepTo([&](const Stop& s) { return s.object.get() == hit && s.side == 0; }, hit->path()) ||
            !press("enter"))
            return false;
        if (!e_.focus().carrying()) return fail(piecePath + " was not picked up");
        // Where the finger would let go: in a laid-out row, the nearest spot; else on what
        // lies under the finger.
        engine::GameObject* under = e_.pointer().hitTest(e_, to);
        engine::GameObject* parent = piece->parent();
        const bool row = parent && parent->getComponent<engine::Grid>();
        const auto list = e_.focus().stops(e_);
        const Stop* best = nullptr;
        float bestD = 0;
        for (const Stop& s : list) {
            if (s.home || (!row && (s.object.get() != under || s.side != 0))) continue;
            const float d = std::hypot(s.at.x - to.x, s.at.y - to.y);
            if (!best || d < bestD) best = &s, bestD = d;
        }
        if (!best)
            return fail("no place to let " + piecePath + " go near " + std::to_string(to.x) + " " +
                        std::to_string(to.y));
        const Stop goal = *best;
        if (!stepTo([&](const Stop& s) { return same(s, &goal); }, goal.name())) return false;
        return press("enter");
    }

    Harness& h_;
    engine::Engine& e_;
    std::vector<std::string>& answer_;
};

// While one lives, the players' touches are played by keys; a move keys cannot play fails the test.
class Hands {
  public:
    Hands() {
        game_test::hands() = [](Harness& h, const std::string& cmd, std::vector<std::string>& answer) {
            static const char* const kTouches[] = {"tap ",   "tapat ", "drag ",  "dragat ",
                                                   "press ", "move ",  "release"};
            bool touch = false;
            for (const char* t : kTouches)
                touch = touch || cmd.rfind(t, 0) == 0;
            if (!touch) return false;
            Keys keys(h, answer);
            answer.push_back(keys.play(cmd) ? "ok" : "error: by keys: " + keys.why);
            return true;
        };
    }
    ~Hands() { game_test::hands() = nullptr; }
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
};

} // namespace key_player
