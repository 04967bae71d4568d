/*
 * Keeps one child picture per mark and shows it full or empty by its index. Changes go through
 * show, which rebuilds the children only when the count differs, repaints them and sets the range
 * that Update shrinks back to size. Child order is mark order, and build destroys whatever else is
 * under the object.
 */
#include "mark_row.h"

#include <algorithm>

namespace engine {

void MarkRow::describe(Describe<MarkRow>& d) {
    d.field("count", &MarkRow::count)
        .field("filled", &MarkRow::filled)
        .field("empty", &MarkRow::empty)
        .field("full", &MarkRow::full)
        .field("markSize", &MarkRow::markSize)
        .field("gap", &MarkRow::gap)
        .field("perRow", &MarkRow::perRow)
        .field("depth", &MarkRow::depth)
        .op("ShowNumber", &MarkRow::ShowNumber);
}

void MarkRow::Start() {
    // A show made before Start has already set built_, so its marks are kept.
    if (built_ < 0 && count > 0) show(filled, count);
}

namespace {
constexpr double kPopSeconds = 0.35;
constexpr float kPopScale = 1.4f;
} // namespace

void MarkRow::show(int filledMarks, int markCount) {
    // Read before filled is overwritten: going from 2 to 4 of 5 pops indices 2 and 3, while a new
    // count starts from none. A lower number gives no pop.
    const int before = built_ == std::max(0, markCount) ? filled : 0;
    count = std::max(0, markCount);
    filled = std::clamp(filledMarks, 0, count);
    if (built_ != count) build();
    // Ends a pop still under way, or its marks would stay enlarged once the range moves on.
    scaleMarks(popFrom_, popTo_, 1);
    popFrom_ = before, popTo_ = std::max(before, filled), popped_ = 0;
    const auto& marks = gameObject().children();
    for (int i = 0; i < count && size_t(i) < marks.size(); ++i)
        if (auto* p = marks[size_t(i)]->getComponent<Picture>()) p->picture = i < filled ? full : empty;
    engine().trace("marks", gameObject().path() + " " + std::to_string(filled) + "/" + std::to_string(count));
}

// The marks just filled grow at once and shrink back to their size.
void MarkRow::Update() {
    if (popFrom_ >= popTo_) return;
    popped_ += engine().deltaTime();
    const double t = std::min(1.0, popped_ / kPopSeconds);
    // 1.4 at t = 0, 1.1 halfway, 1 at the end.
    scaleMarks(popFrom_, popTo_, float(1 + (kPopScale - 1) * (1 - t) * (1 - t)));
    if (t >= 1) popFrom_ = popTo_ = 0;
}

void MarkRow::scaleMarks(int from, int to, float s) {
    const auto& marks = gameObject().children();
    for (int i = from; i < to && size_t(i) < marks.size(); ++i)
        marks[size_t(i)]->localScale = {s, s, 1};
}

// The marks are the object's own children, made afresh when the count changes:
// rows centred on the object, the first row on top.
void MarkRow::build() {
    while (!gameObject().children().empty())
        engine().destroyNow(gameObject().children().back().get());
    const int across = perRow > 0 ? std::min(perRow, count) : count;
    const int rows = across > 0 ? (count + across - 1) / across : 0;
    const float stepX = markSize.x + gap, stepY = markSize.y + gap;
    for (int i = 0; i < count; ++i) {
        const int row = i / across, col = i % across;
        // A short row is centred on its own length: 5 marks, 3 to a row, steps of 96 give x of
        // -96, 0, 96 above and -48, 48 below.
        const int inRow = std::min(across, count - row * across);
        GameObject* m = engine().createObject("Mark_" + std::to_string(i + 1), &gameObject());
        m->localPosition = {(float(col) - float(inRow - 1) / 2) * stepX,
                            (float(rows - 1) / 2 - float(row)) * stepY, 0};
        auto* p = engine().addComponent<Picture>(m);
        p->size = markSize;
        p->depth = depth;
        p->picture = empty;
    }
    built_ = count;
}

} // namespace engine
