#pragma once
// A count shown as that many things: `count` marks in rows of `perRow` (0: one
// row), centred on the object, the first `filled` of them full and the rest
// empty. A progress row fills one mark per step, and a mark that fills pops up
// for a moment so the eye finds it; a number shown as dots is a row that is all
// full. Every change is traced "marks PATH filled/count".
#include "widget.h"

namespace engine {

class MarkRow : public Component {
  public:
    static void describe(Describe<MarkRow>& d);

    int count = 0;
    int filled = 0;
    std::string empty; // picture keys
    std::string full;
    Vec2 markSize{80, 80};
    float gap = 16;
    int perRow = 0;
    int depth = 20;

    void Start() override;
    void Update() override;
    // `filled` of `count` full; filled is kept within 0..count.
    void show(int filledMarks, int markCount);
    // The number n as n full marks.
    void ShowNumber(int n) { show(n, n); }

  private:
    void build();
    void scaleMarks(int from, int to, float s);
    int built_ = -1;  // the count the marks were made for
    int popFrom_ = 0; // the marks [popFrom_, popTo_) are popping
    int popTo_ = 0;
    double popped_ = 0; // seconds since they filled
};

} // namespace engine
