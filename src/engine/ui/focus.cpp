#include "focus.h"

#include "drag_drop_item.h"
#include "grid.h"
#include "pointer.h"
#include "widget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Seen at all: not faded out, not shrunk to nothing.
bool visible(const Widget& w) {
    const Vec2 s = w.worldSize();
    return w.finalColor().a > 0.02f && s.x >= 1 && s.y >= 1;
}

bool onScreen(const Camera& cam, Vec2 p) {
    return std::fabs(p.x) <= cam.canvasWidth() / 2 && std::fabs(p.y) <= cam.canvasHeight() / 2;
}

// A point of the widget where a finger would touch its own object: the centre, or
// failing that (something lies over it) the first uncovered point of a 5 by 5 grid.
bool aimAt(const std::vector<PointerSystem::Catcher>& all, const Camera& cam, GameObject& o, const Widget& w,
           Vec2& at) {
    const Vec3 c = o.worldPosition();
    const Vec2 s = w.worldSize();
    static constexpr float kSteps[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};
    for (float fy : kSteps)
        for (float fx : kSteps) {
            const Vec2 p{c.x + fx * s.x, c.y + fy * s.y};
            if (onScreen(cam, p) && PointerSystem::topmost(all, p) == &o) {
                at = p;
                return true;
            }
        }
    return false;
}

bool within(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Rows top down (y is up), each left to right. Stops whose middles lie within half the
// smaller height of the row's first share its row.
void readingOrder(std::vector<FocusSystem::Stop>& stops) {
    std::stable_sort(stops.begin(), stops.end(),
                     [](const FocusSystem::Stop& a, const FocusSystem::Stop& b) { return a.at.y > b.at.y; });
    size_t row = 0;
    while (row < stops.size()) {
        size_t end = row + 1;
        while (end < stops.size() &&
               stops[row].at.y - stops[end].at.y < std::min(stops[row].size.y, stops[end].size.y) / 2)
            ++end;
        std::stable_sort(
            stops.begin() + long(row), stops.begin() + long(end),
            [](const FocusSystem::Stop& a, const FocusSystem::Stop& b) { return a.at.x < b.at.x; });
        row = end;
    }
}

} // namespace

std::string FocusSystem::Stop::name() const {
    GameObject* o = object.get();
    if (!o) return "none";
    return o->path() + (side < 0 ? " (before)" : side > 0 ? " (after)" : "");
}

bool FocusSystem::carrying() const {
    DragDropItem* item = carried_.get();
    return item && item->isDragged();
}

void FocusSystem::setScanSeconds(double s) {
    scanSeconds_ = std::clamp(std::isfinite(s) ? s : 1.5, kMinScanSeconds, kMaxScanSeconds);
}

// Only where a finger touching it would do something: with a piece in hand, anything it can
// be let go on; else what takes a tap or a pick-up.
bool FocusSystem::wanted(GameObject& o, DragDropItem* carried) const {
    if (carried) return !within(&o, &carried->gameObject());
    return PointerSystem::draggable(o) || PointerSystem::takesTaps(o);
}

// The stop as the scene has it now (its object may have moved), or false once it is no stop.
bool FocusSystem::follow(Engine& e, Stop& s) const {
    GameObject* o = s.object.get();
    if (!o || !o->activeInHierarchy()) return false;
    DragDropItem* carried = carrying() ? carried_.get() : nullptr;
    if (s.home) return carried && &carried->gameObject() == o;
    if (s.side != 0) return carried != nullptr; // beside a row's piece, which stays put while one is carried
    if (!wanted(*o, carried)) return false;
    const auto all = PointerSystem::catchers(e);
    for (const auto& c : all)
        if (c.object == o && visible(*c.widget) && aimAt(all, e.camera(), *o, *c.widget, s.at)) {
            s.size = c.widget->worldSize();
            return true;
        }
    return false;
}

std::vector<FocusSystem::Stop> FocusSystem::stops(Engine& e) const {
    const auto all = PointerSystem::catchers(e);
    const Camera& cam = e.camera();
    DragDropItem* carried = carrying() ? carried_.get() : nullptr;
    std::vector<Stop> out;
    GameObject* last = nullptr;
    for (const auto& c : all) {
        if (c.object == last || !visible(*c.widget) || !wanted(*c.object, carried)) continue;
        Stop s;
        if (!aimAt(all, cam, *c.object, *c.widget, s.at)) continue;
        s.object = c.object;
        s.size = c.widget->worldSize();
        out.push_back(std::move(s));
        last = c.object;
    }
    if (carried) {
        GameObject& piece = carried->gameObject();
        Stop home;
        home.object = &piece;
        home.at = pickedAt_;
        home.size = pickedSize_;
        home.home = true;
        out.push_back(home);
        besideRow(cam, piece, out);
    }
    readingOrder(out);
    return out;
}

// In a row that lays itself out, a piece may also go between the others: a stop at the
// near edge of each, and one past the last.
void FocusSystem::besideRow(const Camera& cam, GameObject& piece, std::vector<Stop>& out) const {
    GameObject* parent = piece.parent();
    Grid* grid = parent ? parent->getComponent<Grid>() : nullptr;
    if (!grid || !grid->isActiveAndEnabled()) return;
    const bool across = grid->arrangement != "vertical";
    std::vector<Stop> row;
    for (auto& child : parent->children()) {
        Widget* w = PointerSystem::touchArea(*child);
        if (child.get() == &piece || !child->activeInHierarchy() || !w ||
            !child->getComponent<DragDropItem>())
            continue;
        Stop s;
        s.object = child.get();
        const Vec3 p = w->gameObject().worldPosition();
        const Vec2 size = w->worldSize();
        s.at = across ? Vec2{p.x - size.x / 2, p.y} : Vec2{p.x, p.y + size.y / 2};
        s.size = pickedSize_;
        s.side = -1;
        row.push_back(s);
        if (across)
            s.at.x += size.x;
        else
            s.at.y -= size.y;
        s.side = 1;
        row.push_back(s); // kept for the last of the row only
    }
    std::sort(row.begin(), row.end(), [&](const Stop& a, const Stop& b) {
        return across ? a.at.x < b.at.x || (a.at.x == b.at.x && a.side < b.side)
                      : a.at.y > b.at.y || (a.at.y == b.at.y && a.side < b.side);
    });
    for (size_t i = 0; i < row.size(); ++i)
        if ((row[i].side < 0 || i + 1 == row.size()) && onScreen(cam, row[i].at)) out.push_back(row[i]);
}

FocusSystem::Act FocusSystem::actionFor(int code, bool shift) const {
    const int stepKey = stepKey_ ? stepKey_ : key::Space, chooseKey = chooseKey_ ? chooseKey_ : key::Enter;
    if (mode_ == Mode::TwoSwitches && code == stepKey) return Act::Next;
    if (mode_ != Mode::Keys && code == chooseKey) return Act::Choose;
    switch (code) {
    case key::Tab:
        return shift ? Act::Prev : Act::Next;
    case key::Right:
    case key::Down:
        return Act::Next;
    case key::Left:
    case key::Up:
        return Act::Prev;
    case key::Enter:
    case key::KeypadEnter:
    case key::Space:
        return Act::Choose;
    case key::Escape:
    case key::Back:
        return Act::Cancel;
    default:
        return Act::None;
    }
}

void FocusSystem::update(Engine& e) {
    Input& in = e.input();
    bool acted = false;
    if (mode_ == Mode::Scanning && !active_) {
        active_ = true;
        scanClock_ = 0;
    }
    for (const Input::KeyPress& k : in.keyPresses()) {
        // Escape or Back used here (learnt, a switch, putting a piece back) leads nowhere else.
        const bool backKey = k.code == key::Escape || k.code == key::Back;
        if (learner_) {
            auto learn = std::move(learner_);
            learner_ = nullptr;
            learn(k.code);
            if (backKey) in.swallowBack();
            continue;
        }
        const Act a = actionFor(k.code, k.shift);
        if (a == Act::None) continue;
        if (a == Act::Cancel) {
            if (carrying()) {
                putBack(e);
                in.swallowBack();
            }
            continue;
        }
        if (backKey) in.swallowBack();
        active_ = true;
        scanClock_ = 0;
        if (a == Act::Choose && current_.object.get()) {
            choose(e);
            acted = true;
        } else {
            step(e, a == Act::Prev ? -1 : 1);
        }
    }
    if (!active_) return;
    if (mode_ == Mode::Scanning && (scanClock_ += e.deltaTime()) >= scanSeconds_) {
        scanClock_ = 0;
        step(e, 1);
    }
    // What a choice does shows once the pointer has handled it, in this frame: the ring
    // is checked against the scene again in the next.
    if (!acted) keepRing(e);
}

void FocusSystem::step(Engine& e, int by) {
    const auto list = stops(e);
    if (list.empty()) return moveTo(e, nullptr);
    long i = -1;
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k].object.get() == current_.object.get() && list[k].side == current_.side &&
            list[k].home == current_.home)
            i = long(k);
    const long n = long(list.size());
    const long next = i < 0 ? (by > 0 ? 0 : n - 1) : ((i + by) % n + n) % n;
    moveTo(e, &list[size_t(next)]);
}

void FocusSystem::choose(Engine& e) {
    Input& in = e.input();
    PointerSystem& pointer = e.pointer();
    if (carrying()) {
        if (current_.home) return putBack(e);
        // The finger is over the stop already; lifting it drops the piece there.
        touch(e, current_.at, false);
        carried_ = nullptr;
        fingerOurs_ = false;
        return;
    }
    if (in.fingerDown()) return; // a finger is at work; the keys wait for it
    GameObject* o = current_.object.get();
    if (!o) return;
    if (DragDropItem* item = PointerSystem::draggable(*o)) {
        pointer.carry(*item, current_.at);
        current_.home = true; // the ring stands on the piece's own place
        touch(e, current_.at, true);
        fingerOurs_ = true;
        carried_ = item;
        pickedAt_ = current_.at;
        pickedSize_ = current_.size;
        return;
    }
    touch(e, current_.at, true);
    touch(e, current_.at, false);
}

void FocusSystem::putBack(Engine& e) {
    Stop piece;
    if (DragDropItem* item = carried_.get()) piece.object = &item->gameObject();
    piece.at = pickedAt_;
    piece.size = pickedSize_;
    e.pointer().putBack();
    carried_ = nullptr;
    if (fingerOurs_) touch(e, pickedAt_, false);
    fingerOurs_ = false;
    // The ring goes home with the piece.
    moveTo(e, piece.object.get() ? &piece : nullptr);
    keepRing(e);
}

void FocusSystem::touch(Engine& e, Vec2 world, bool down) {
    const Vec3 s = e.camera().worldToScreen({world.x, world.y, 0});
    e.input().setTouch(down, {s.x, s.y});
}

void FocusSystem::moveTo(Engine& e, const Stop* s) {
    current_ = s ? *s : Stop{};
    const std::string now = s ? s->name() : "none";
    if (now != traced_) e.trace("focus", now);
    traced_ = now;
    if (carrying() && s) touch(e, s->at, true); // the piece rides on the ring
}

// Keeps the ring on its stop as the stop moves, and moves it on when the stop has gone
// (destroyed, hidden, finished, a new scene).
void FocusSystem::keepRing(Engine& e) {
    if (fingerOurs_ && !carrying()) {
        // The game ended the carry itself, or took the piece away: the finger lifts with no drop.
        e.pointer().putBack();
        carried_ = nullptr;
        fingerOurs_ = false;
        touch(e, current_.at, false);
    }
    GameObject* ringObject = ring_.get();
    const bool newScene = ringMade_ && !ringObject; // the ring went with the scene it was in
    Stop now = current_;
    if (!newScene && follow(e, now)) {
        current_ = now;
    } else {
        // Where the child was looking: the stop nearest the one that went, or in a new
        // scene the first.
        const auto list = stops(e);
        const Stop* next = nullptr;
        float best = 0;
        for (const Stop& s : list) {
            const float d = newScene ? 0 : std::hypot(s.at.x - current_.at.x, s.at.y - current_.at.y);
            if (!next || d < best) {
                next = &s;
                best = d;
            }
        }
        moveTo(e, next);
    }
    if (!ringObject) {
        ringObject = e.createObject("_Focus");
        e.addComponent<FocusRing>(ringObject);
        ring_ = ringObject;
        ringMade_ = true;
    }
    const bool show = current_.object.get() != nullptr;
    if (ringObject->activeSelf() != show) ringObject->setActive(show);
    if (show)
        if (auto* r = ringObject->getComponent<FocusRing>()) r->surround(current_.at, current_.size);
}

// ---------------------------------------------------------------- ring

void FocusRing::describe(Describe<FocusRing>& d) {
    d.field("thickness", &FocusRing::thickness)
        .field("margin", &FocusRing::margin)
        .field("bright", &FocusRing::bright)
        .field("dark", &FocusRing::dark)
        .field("pulseSeconds", &FocusRing::pulseSeconds);
}

void FocusRing::Awake() {
    for (int i = 0; i < 8; ++i) {
        GameObject* bar = engine().createObject(i < 4 ? "Edge" : "Line", &gameObject());
        auto* p = engine().addComponent<Picture>(bar);
        p->depth = i < 4 ? 30000 : 30001; // over everything a scene draws
        p->color = i < 4 ? dark : bright;
        bars_.emplace_back(bar);
    }
}

void FocusRing::Update() {
    clock_ += engine().deltaTime();
    surround({gameObject().localPosition.x, gameObject().localPosition.y}, size_);
}

void FocusRing::surround(Vec2 at, Vec2 size) {
    size_ = size;
    gameObject().localPosition = {at.x, at.y, 0};
    // Breathes out and in, and flashes towards white, once a pulse.
    const float wave =
        pulseSeconds > 0 ? 0.5f + 0.5f * std::sin(float(clock_) * 6.2831853f / pulseSeconds) : 0;
    const float grow = margin + 8 * wave;
    const float hw = size.x / 2 + grow, hh = size.y / 2 + grow;
    for (size_t i = 0; i < bars_.size(); ++i) {
        GameObject* bar = bars_[i].get();
        if (!bar) continue;
        const bool edge = i < 4;
        const float t = edge ? thickness + 10 : thickness;
        // Both lines share the middle of the bar; the dark one is wider on each side.
        const float ox = hw + thickness / 2, oy = hh + thickness / 2;
        auto* p = bar->getComponent<Picture>();
        switch (i % 4) {
        case 0:
            bar->localPosition = {0, oy, 0}, p->size = {2 * ox + t, t};
            break;
        case 1:
            bar->localPosition = {0, -oy, 0}, p->size = {2 * ox + t, t};
            break;
        case 2:
            bar->localPosition = {-ox, 0, 0}, p->size = {t, 2 * oy + t};
            break;
        default:
            bar->localPosition = {ox, 0, 0}, p->size = {t, 2 * oy + t};
            break;
        }
        p->color = edge ? dark : lerp(bright, Color{1, 1, 1, 1}, 0.4f * wave);
    }
}

} // namespace engine
