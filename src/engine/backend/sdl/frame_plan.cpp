#include "frame_plan.h"

#include "engine/ui/particles.h"
#include "engine/ui/widget.h"
#include "picture_textures.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// FNV-1a over the bytes of what is drawn.
struct Fingerprint {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T> void add(const T& v) { bytes(&v, sizeof v); }
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
};

} // namespace

namespace {

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

SDL_Rect FramePlanner::onScreen(const SDL_FRect& r, int w, int h) {
    // Clamped while still floating point: a box far past the screen has no int.
    auto within = [](double v, int most) {
        return std::isnan(v) ? 0 : int(std::clamp(v, 0.0, double(most)));
    };
    const int x0 = within(std::floor(double(r.x)), w), y0 = within(std::floor(double(r.y)), h);
    const int x1 = within(std::ceil(double(r.x) + r.w), w), y1 = within(std::ceil(double(r.y) + r.h), h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

bool FramePlanner::meets(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

uint64_t FramePlanner::lookOf(const DrawItem& d) {
    Fingerprint f;
    switch (d.kind) {
    case DrawKind::Label: {
        const Label& l = d.label();
        f.add(l.text);
        f.add(l.fontSize);
        f.add(l.alignment);
        f.add(l.bold);
        break;
    }
    case DrawKind::Picture:
        f.add(d.picture().picture);
        f.add(d.picture().flipX);
        break;
    default:
        f.add(d.particles().pictureKey());
        for (const auto& q : d.particles().particles()) {
            f.add(q.position);
            f.add(q.size);
            f.add(q.color);
            f.add(q.rotation);
        }
        break;
    }
    if (d.kind != DrawKind::Particles) {
        const auto& w = static_cast<const Widget&>(*d.component);
        const GameObject& o = w.gameObject();
        f.add(o.worldPosition());
        f.add(o.worldScale());
        f.add(o.worldRotationZ());
        f.add(w.worldSize());
        f.add(w.finalColor());
    }
    f.add(d.kind);
    f.add(d.depth);
    return f.h;
}

uint64_t FramePlanner::collect(const Engine& e, int w, int h) {
    gatherDrawList(e, list_);
    Fingerprint all;
    all.add(w);
    all.add(h);
    items_.clear();
    for (const DrawItem& d : list_) {
        const uint64_t look = lookOf(d);
        all.add(look);
        items_.push_back({d, look, {0, 0, 0, 0}});
    }
    return all.h;
}

FramePlan FramePlanner::plan(int w, int h, bool everything, bool partsKept, const Measure& measure) {
    // A few more frames after a change, for pictures settling into rasters of their exact size.
    constexpr int kSettling = PictureTextures::kSettleFrames + 1;
    // Now and then the whole screen, which also lets unused rasters go.
    constexpr uint64_t kPaintAllEvery = 600;
    // Past this share of the screen one whole paint is cheaper than many parts.
    constexpr double kMostOfTheScreen = 0.5;
    constexpr size_t kMostRects = 8;
    FramePlan plan;
    if (w != shownW_ || h != shownH_ || arrived_) everything = true;
    arrived_ = false;
    std::vector<SDL_Rect> dirty;
    auto add = [&](const SDL_FRect& r) {
        const SDL_Rect s = onScreen(r, w, h);
        if (s.w > 0 && s.h > 0) dirty.push_back(s);
    };
    // Last frame's map is refilled next time: no allocation per frame once the scene settles.
    auto& next = shownNext_;
    next.clear();
    next.reserve(items_.size());
    for (Item& it : items_) {
        auto old = shown_.find(it.what.component);
        const bool same = old != shown_.end() && old->second.look == it.look;
        const int quiet = same ? std::min(old->second.quiet + 1, kSettling + 1) : 0;
        if (same && quiet > kSettling) {
            it.box = old->second.box;
        } else {
            // Where it will be drawn: its draw run without drawing.
            it.box = measure(it);
            if (old != shown_.end()) add(old->second.box);
            add(it.box);
        }
        next[it.what.component] = {it.look, it.box, quiet};
    }
    for (const auto& [c, was] : shown_)
        if (!next.count(c)) add(was.box);
    shown_.swap(next);
    ++sincePaintAll_;
    if (dirty.empty() && !everything) return plan;
    if (everything || !partsKept || sincePaintAll_ >= kPaintAllEvery) {
        plan.kind = FramePlan::Everything;
        return plan;
    }
    // Overlapping or touching rectangles become one; too many become their hull.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < dirty.size() && !merged; ++i)
            for (size_t j = i + 1; j < dirty.size(); ++j)
                if (meets(dirty[i], dirty[j], 8)) {
                    dirty[i] = unite(dirty[i], dirty[j]);
                    dirty.erase(dirty.begin() + long(j));
                    merged = true;
                    break;
                }
    }
    if (dirty.size() > kMostRects) {
        SDL_Rect hull = dirty.front();
        for (const SDL_Rect& r : dirty)
            hull = unite(hull, r);
        dirty.clear();
        dirty.push_back(hull);
    }
    double area = 0;
    for (const SDL_Rect& r : dirty)
        area += double(r.w) * double(r.h);
    if (area > kMostOfTheScreen * double(w) * double(h)) {
        plan.kind = FramePlan::Everything;
        return plan;
    }
    plan.kind = FramePlan::Parts;
    plan.rects = std::move(dirty);
    return plan;
}

void FramePlanner::paintingWhole(int w, int h) {
    shownW_ = w;
    shownH_ = h;
    sincePaintAll_ = 0;
}

void FramePlanner::drawnWhole(const Item& it) {
    if (auto s = shown_.find(it.what.component); s != shown_.end())
        s->second.box = it.box;
    else
        shown_[it.what.component] = {it.look, it.box, 0};
}

void FramePlanner::noteBackdrop(const Item& it, bool coversScreen) {
    if (coversScreen)
        backdrop_ = it.what.component;
    else if (backdrop_ == it.what.component)
        backdrop_ = nullptr;
}

bool FramePlanner::behindBackdrop() const {
    // A backdrop that changes dirties the whole screen, so the next paint is whole and notes
    // it afresh: one drawn in parts still looks as it did when it covered everything.
    return !items_.empty() && backdrop_ && items_.front().what.component == backdrop_;
}

} // namespace engine
