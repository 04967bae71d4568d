/*
 * Rewrites SVG text so that a shape with a dash pattern becomes the same shape without its stroke,
 * followed by a path holding one open line per dash. A tag that names the pattern is cut out of
 * the text, its attributes are read into a list, its geometry is flattened into polylines, and the
 * pattern is walked along those by length. The finished pair replaces the tag while the text
 * around it is copied unchanged. Each stage reports failure instead of guessing, and a failure
 * anywhere leaves that tag exactly as it was written.
 */
#include "dashes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Pt {
    double x, y;
};

// A chain of straight pieces. When closed, the last point joins the first, which may or may not be
// repeated at the end; dashData adds it where it is lacking.
struct Outline {
    std::vector<Pt> pts;
    bool closed = false;
};

using Attrs = std::vector<std::pair<std::string, std::string>>;

constexpr double kPi = 3.14159265358979323846;
// Curves become lines this long at most, in the picture's own units: a hundredth of a pixel off
// the curve even drawn several times larger.
constexpr double kStep = 0.5;
// This cap wins over kStep: a curve measuring more than 512 units is still cut into 1024 pieces,
// which are then longer.
constexpr int kMostSteps = 1024;
// More dashes than this on one shape is not a drawing (the rasteriser would take minutes).
constexpr double kMostDashes = 100000;

// Spaces and commas, which separate numbers in SVG lists.
void skipSeparators(const char*& p) {
    while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ','))
        ++p;
}

// Moves `p` past the number only on success; on failure `p` rests on the text that could not be
// read, so a caller can tell a finished list from a bad one. Overflow to infinity counts as
// failure.
bool number(const char*& p, double& v) {
    skipSeparators(p);
    char* end = nullptr;
    v = std::strtod(p, &end);
    if (end == p || !std::isfinite(v)) return false;
    p = end;
    return true;
}

// An arc's flag: one digit, which may touch the next number.
bool flag(const char*& p, bool& v) {
    skipSeparators(p);
    if (*p != '0' && *p != '1') return false;
    v = *p++ == '1';
    return true;
}

// All or nothing: "5, 3" gives {5, 3}, but "5px" reads the 5, stops at the "p" and gives an empty
// list. An empty dash list then makes dashData refuse the shape.
std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    const char* p = text.c_str();
    double v = 0;
    while (number(p, v))
        out.push_back(v);
    skipSeparators(p);
    if (*p) out.clear(); // a unit, a percentage or a word: not read
    return out;
}

// The first attribute of that name wins. The pointer leads into `a`, so it holds only while the
// list is left unchanged.
const std::string* attr(const Attrs& a, const std::string& name) {
    for (const auto& [k, v] : a)
        if (k == name) return &v;
    return nullptr;
}

// Anything but exactly one plain number counts as absent, so "10%" or "1 2" gives `otherwise`.
double numberAttr(const Attrs& a, const std::string& name, double otherwise = 0) {
    const std::string* v = attr(a, name);
    if (!v) return otherwise;
    const std::vector<double> n = numbers(*v);
    return n.size() == 1 ? n[0] : otherwise;
}

// The attributes of a self-closing tag whose name ends at `at`; false if it is not one.
bool readAttrs(const std::string& tag, size_t at, Attrs& out) {
    // Strict on purpose of the result: no space is accepted around the equals sign, values must be
    // quoted, and only "/>" ends the tag well. An opening tag with content ends in a bare ">" and
    // fails here. Values are kept as written, entities included, so they can be put back
    // unchanged.
    while (true) {
        while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at])))
            ++at;
        if (tag.compare(at, 2, "/>") == 0) return true;
        const size_t name = at;
        while (at < tag.size() && tag[at] != '=' && !std::isspace(static_cast<unsigned char>(tag[at])))
            ++at;
        if (at >= tag.size() || tag[at] != '=' || at + 1 >= tag.size()) return false;
        const char quote = tag[at + 1];
        if (quote != '"' && quote != '\'') return false;
        const size_t close = tag.find(quote, at + 2);
        if (close == std::string::npos) return false;
        out.emplace_back(tag.substr(name, at - name), tag.substr(at + 2, close - at - 2));
        at = close + 1;
    }
}

// Appends the curve without `p0`, which the outline must already end with. The control polygon is
// never shorter than the curve, so its length gives a generous piece count: 10 units give 20
// pieces. At the last step `s` is 0, so the curve ends on `p3` itself.
void cubic(Outline& o, Pt p0, Pt p1, Pt p2, Pt p3) {
    const double len = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                       std::hypot(p3.x - p2.x, p3.y - p2.y);
    const int n = int(std::clamp(std::ceil(len / kStep), 4.0, double(kMostSteps)));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, s = 1 - t;
        const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
        o.pts.push_back(
            {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}

// The same curve as a cubic, whose control points lie two thirds of the way from each end to `c`.
// In one coordinate, 0, 3, 6 becomes 0, 2, 4, 6.
void quadratic(Outline& o, Pt p0, Pt c, Pt p1) {
    cubic(o, p0, {p0.x + 2.0 / 3 * (c.x - p0.x), p0.y + 2.0 / 3 * (c.y - p0.y)},
          {p1.x + 2.0 / 3 * (c.x - p1.x), p1.y + 2.0 / 3 * (c.y - p1.y)}, p1);
}

// The signed angle from u to v in radians, within half a turn either way; with y pointing down,
// positive is clockwise.
double angleBetween(double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// An elliptical arc from its end points, as SVG describes it.
void arc(Outline& o, Pt from, double rx, double ry, double turn, bool large, bool sweep, Pt to) {
    rx = std::fabs(rx), ry = std::fabs(ry);
    // With no radius the arc is a straight line to `to`. Equal ends are caught here too, since no
    // centre could be found from them.
    if (rx < 1e-9 || ry < 1e-9 || (from.x == to.x && from.y == to.y)) {
        o.pts.push_back(to);
        return;
    }
    const double phi = turn * kPi / 180, cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes, where the centre can be solved for
    // without the tilt.
    const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
    const double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
    const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too short to span the ends grow together until they just do. From (0,0) to (10,0) with
    // both radii 2, `grow` is 25 / 4 = 6.25, so both are multiplied by 2.5 and become 5.
    if (grow > 1) rx *= std::sqrt(grow), ry *= std::sqrt(grow);
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses pass through both ends; the sign picks the centre that suits the two flags. The
    // max keeps rounding from putting a negative number under the root when the radii barely
    // reach.
    const double k = (large == sweep ? -1 : 1) * std::sqrt(std::max(0.0, den > 0 ? num / den : 0));
    const double cxp = k * rx * y1 / ry, cyp = -k * ry * x1 / rx;
    const double cx = cs * cxp - sn * cyp + (from.x + to.x) / 2,
                 cy = sn * cxp + cs * cyp + (from.y + to.y) / 2;
    const double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry, vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
    const double start = angleBetween(1, 0, ux, uy);
    double span = angleBetween(ux, uy, vx, vy);
    // The angle found is the short way round, so it is taken a full turn the other way when its
    // direction disagrees with `sweep`.
    if (!sweep && span > 0) span -= 2 * kPi;
    if (sweep && span < 0) span += 2 * kPi;
    const int n =
        int(std::clamp(std::ceil(std::fabs(span) * std::max(rx, ry) / kStep), 4.0, double(kMostSteps)));
    for (int i = 1; i < n; ++i) {
        const double t = start + span * i / n, ex = rx * std::cos(t), ey = ry * std::sin(t);
        o.pts.push_back({cx + ex * cs - ey * sn, cy + ex * sn + ey * cs});
    }
    // The end is added as given, not computed, so the next segment starts from it without rounding
    // drift.
    o.pts.push_back(to);
}

// Path data read command by command into outlines, curves made lines.
struct PathReader {
    // Keeps a pointer into `text` and a reference to `outlines`; both must outlive the reader.
    PathReader(const char* text, std::vector<Outline>& outlines) : p(text), out(outlines) {}
    const char* p;
    std::vector<Outline>& out;
    // `cmd` is the command in force, in its own case, and serves again when more numbers follow
    // without a letter. `prev` is the last one finished, in upper case, and tells whether `ctrl`
    // may be mirrored.
    char cmd = 0, prev = 0;
    Pt cur{0, 0}, start{0, 0}, ctrl{0, 0};
    std::optional<size_t> open; // the outline being drawn

    // Drawing may go on after a close without a move; a new outline then begins at the current
    // point, which the close set back to the start. The outline is kept by index because growing
    // `out` can move its elements, so the reference returned lasts only until the next one is
    // added.
    Outline& outline() {
        if (!open) {
            out.push_back({{cur}, false});
            open = out.size() - 1;
        }
        return out[*open];
    }
    // `cur` stays put until the whole segment is read, so in a relative curve the control points
    // and the end are all measured from the same start.
    bool point(Pt& q, bool rel) {
        if (!number(p, q.x) || !number(p, q.y)) return false;
        if (rel) q.x += cur.x, q.y += cur.y;
        return true;
    }
    // The control point a smooth curve mirrors, or the current point after another kind.
    Pt mirrored(char a, char b) const {
        // With the current point at (10, 0) and the last control point at (8, 3), the mirrored one
        // is (12, -3).
        return prev == a || prev == b ? Pt{2 * cur.x - ctrl.x, 2 * cur.y - ctrl.y} : cur;
    }
    // One segment of command `c` (upper case) to `e`; false for what it cannot read.
    bool segment(char c, bool rel, Pt& e) {
        Pt a{0, 0}, b{0, 0};
        double v = 0;
        switch (c) {
        case 'M':
            if (!point(e, rel)) return false;
            out.push_back({{e}, false});
            open = out.size() - 1;
            start = e;
            cmd = rel ? 'l' : 'L'; // more pairs after a move are lines
            return true;
        case 'L':
            if (!point(e, rel)) return false;
            outline().pts.push_back(e);
            return true;
        case 'H':
        case 'V':
            if (!number(p, v)) return false;
            // The coordinate that the command does not name stays as it was.
            e = cur;
            (c == 'H' ? e.x : e.y) = v + (rel ? (c == 'H' ? cur.x : cur.y) : 0);
            outline().pts.push_back(e);
            return true;
        case 'C':
        case 'S':
            if (c == 'C' && !point(a, rel)) return false;
            if (c == 'S') a = mirrored('C', 'S');
            if (!point(b, rel) || !point(e, rel)) return false;
            cubic(outline(), cur, a, b, e);
            ctrl = b;
            return true;
        case 'Q':
        case 'T':
            if (c == 'Q' && !point(a, rel)) return false;
            if (c == 'T') a = mirrored('Q', 'T');
            if (!point(e, rel)) return false;
            quadratic(outline(), cur, a, e);
            // For T this stores the mirrored point itself, so a run of T commands mirrors from one
            // to the next.
            ctrl = a;
            return true;
        case 'A': {
            double rx = 0, ry = 0, turn = 0;
            bool large = false, sweep = false;
            if (!number(p, rx) || !number(p, ry) || !number(p, turn) || !flag(p, large) || !flag(p, sweep) ||
                !point(e, rel))
                return false;
            arc(outline(), cur, rx, ry, turn, large, sweep, e);
            return true;
        }
        default:
            return false;
        }
    }
    // Runs until the text ends. On false, `out` may already hold outlines from the part that was
    // read, so the caller has to discard them.
    bool read() {
        while (true) {
            skipSeparators(p);
            if (!*p) return true;
            if (std::isalpha(static_cast<unsigned char>(*p))) {
                cmd = *p++;
                if (cmd == 'Z' || cmd == 'z') {
                    // Later drawing needs an outline of its own, so the open one is let go as well
                    // as marked. Resetting `prev` keeps a smooth curve from mirroring a control
                    // point from before the close.
                    if (open) out[*open].closed = true;
                    open.reset();
                    cur = start;
                    prev = 'Z';
                    continue;
                }
            } else if (!cmd || cmd == 'Z' || cmd == 'z') {
                // Numbers need a command to belong to, and a close takes none.
                return false;
            }
            const bool rel = std::islower(static_cast<unsigned char>(cmd));
            const char c = char(std::toupper(static_cast<unsigned char>(cmd)));
            Pt e{0, 0};
            if (!segment(c, rel, e)) return false;
            // Only now does the current point move, after the segment has used the old one.
            cur = e;
            prev = c;
        }
    }
};

// The outlines of path data, curves made lines; false for what it cannot read.
bool readPath(const std::string& d, std::vector<Outline>& out) {
    PathReader reader(d.c_str(), out);
    return reader.read();
}

// The outlines of a shape as the rasteriser draws them: where each starts and which way it goes.
bool readShape(const std::string& name, const Attrs& a, std::vector<Outline>& out) {
    // How far along the radius a cubic's control points sit for the curve to pass for a quarter of
    // an ellipse.
    constexpr double kKappa = 0.5522847493;
    auto n = [&](const char* k) { return numberAttr(a, k); };
    if (name == "path") {
        const std::string* d = attr(a, "d");
        return d && readPath(*d, out);
    }
    if (name == "rect") {
        const double x = n("x"), y = n("y"), w = n("width"), h = n("height");
        // Here -1 stands for a radius that is not given; the other one then serves for both. With
        // neither, both end as 0 and the corners are square.
        double rx = numberAttr(a, "rx", -1), ry = numberAttr(a, "ry", -1);
        if (rx < 0 && ry >= 0) rx = ry;
        if (ry < 0 && rx >= 0) ry = rx;
        // A radius stops at half its side: on a rect 10 wide, an rx of 8 becomes 5.
        rx = std::min(std::max(rx, 0.0), w / 2), ry = std::min(std::max(ry, 0.0), h / 2);
        if (!(w > 0 && h > 0)) return false;
        Outline o;
        if (rx < 1e-5 || ry < 1e-5) {
            o.pts = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        } else {
            const double kx = rx * (1 - kKappa), ky = ry * (1 - kKappa);
            // Starts after the top left corner and runs clockwise. The dash pattern is laid from
            // the first point in this order, so changing either would shift the dashes.
            o.pts = {{x + rx, y}, {x + w - rx, y}};
            cubic(o, {x + w - rx, y}, {x + w - kx, y}, {x + w, y + ky}, {x + w, y + ry});
            o.pts.push_back({x + w, y + h - ry});
            cubic(o, {x + w, y + h - ry}, {x + w, y + h - ky}, {x + w - kx, y + h}, {x + w - rx, y + h});
            o.pts.push_back({x + rx, y + h});
            cubic(o, {x + rx, y + h}, {x + kx, y + h}, {x, y + h - ky}, {x, y + h - ry});
            o.pts.push_back({x, y + ry});
            cubic(o, {x, y + ry}, {x, y + ky}, {x + kx, y}, {x + rx, y});
        }
        o.closed = true;
        out.push_back(std::move(o));
        return true;
    }
    if (name == "circle" || name == "ellipse") {
        const double cx = n("cx"), cy = n("cy");
        const double rx = name == "circle" ? n("r") : n("rx"), ry = name == "circle" ? n("r") : n("ry");
        if (!(rx > 0 && ry > 0)) return false;
        const double kx = rx * kKappa, ky = ry * kKappa;
        Outline o;
        // Starts at the rightmost point and goes down first, clockwise on screen. The fourth curve
        // ends on the starting point, so dashData has no side to add.
        o.pts = {{cx + rx, cy}};
        cubic(o, {cx + rx, cy}, {cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
        cubic(o, {cx, cy + ry}, {cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
        cubic(o, {cx - rx, cy}, {cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
        cubic(o, {cx, cy - ry}, {cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
        o.closed = true;
        out.push_back(std::move(o));
        return true;
    }
    if (name == "line") {
        out.push_back({{{n("x1"), n("y1")}, {n("x2"), n("y2")}}, false});
        return true;
    }
    if (name == "polygon" || name == "polyline") {
        const std::string* pts = attr(a, "points");
        const std::vector<double> v = pts ? numbers(*pts) : std::vector<double>{};
        // Fewer than two points make no line. A single number left over after the pairs is
        // ignored.
        if (v.size() < 4) return false;
        Outline o;
        for (size_t i = 0; i + 1 < v.size(); i += 2)
            o.pts.push_back({v[i], v[i + 1]});
        o.closed = name == "polygon";
        out.push_back(std::move(o));
        return true;
    }
    return false;
}

void addNumber(std::string& out, double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    out += text;
}

// The dashes of the outlines as path data: each an open line of its own.
bool dashData(std::vector<Outline> outlines, std::vector<double> pattern, double offset, std::string& d) {
    if (pattern.empty()) return false;
    for (double v : pattern)
        if (!(v >= 0)) return false;
    if (pattern.size() % 2) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
    double total = 0;
    for (double v : pattern)
        total += v;
    if (!(total > 0)) return false;
    double length = 0;
    for (Outline& o : outlines) {
        // Needs at least one point in every outline; split drops those with fewer than two
        // beforehand.
        const Pt first = o.pts.front(), last = o.pts.back();
        // Without the first point repeated, the closing side would be neither measured nor dashed.
        if (o.closed && (std::fabs(first.x - last.x) > 1e-9 || std::fabs(first.y - last.y) > 1e-9))
            o.pts.push_back(first);
        for (size_t i = 1; i < o.pts.size(); ++i)
            length += std::hypot(o.pts[i].x - o.pts[i - 1].x, o.pts[i].y - o.pts[i - 1].y);
    }
    // Checked before any output is made. The estimate counts gaps as well as dashes: 80 units of a
    // 5, 3 pattern make 80 / 8 * 2 = 20 entries.
    if (length / total * double(pattern.size()) > kMostDashes) return false;
    auto emit = [&](const std::vector<Pt>& dash) {
        if (dash.size() < 2) return;
        for (size_t i = 0; i < dash.size(); ++i) {
            d += i == 0 ? (d.empty() ? "M" : " M") : " L";
            addNumber(d, dash[i].x);
            d += ',';
            addNumber(d, dash[i].y);
        }
    };
    for (const Outline& o : outlines) {
        // Each outline starts the pattern afresh, at the offset.
        double into = std::fmod(offset, total);
        // fmod keeps the sign of the offset, so a negative one is moved up by a whole pattern.
        // With 5, 3 an offset of -2 becomes 6, which skips the dash of 5 and starts 1 into the
        // gap, with 2 of it left.
        if (into < 0) into += total;
        size_t at = 0;
        while (into >= pattern[at]) {
            into -= pattern[at];
            at = (at + 1) % pattern.size();
        }
        double left = pattern[at] - into;
        std::vector<Pt> dash{o.pts.front()};
        for (size_t i = 1; i < o.pts.size(); ++i) {
            Pt a = o.pts[i - 1];
            const Pt b = o.pts[i];
            double len = std::hypot(b.x - a.x, b.y - a.y);
            // Cuts the piece wherever a pattern entry runs out inside it. A line from 0 to 10 with
            // 5, 3 is cut at 5 and 8: the dash 0 to 5 is written, 5 to 8 is a gap, and the
            // remaining 2 belong to a new dash.
            while (len > left) {
                const double k = left / len;
                const Pt q{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
                // Even entries of the pattern are drawn and odd ones are gaps.
                if (at % 2 == 0) {
                    dash.push_back(q);
                    emit(dash);
                }
                // Done after a gap too, so the next dash starts where the gap ended.
                dash.assign(1, q);
                len -= left;
                a = q;
                at = (at + 1) % pattern.size();
                left = pattern[at];
            }
            left -= len;
            // A dash that reaches a corner takes the corner in and carries on, so it stays one
            // bent line instead of two that merely touch.
            if (at % 2 == 0) dash.push_back(b);
        }
        // The outline may end partway through a dash; the 8 to 10 of the example above is written
        // here.
        if (at % 2 == 0) emit(dash);
    }
    return true;
}

// Attributes that give a shape its outline. The dash path has its own data, so these must not be
// copied to it.
bool isGeometry(const std::string& k) {
    static const char* const kNames[] = {"d",  "x", "y",  "width", "height", "rx", "ry",    "cx",
                                         "cy", "r", "x1", "y1",    "x2",     "y2", "points"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return k == n; });
}

// The shape tag unstroked, then its dashes; nothing when it is not a shape this reads.
std::optional<std::string> split(const std::string& tag) {
    // Position 0 is the "<" the tag must begin with.
    size_t at = 1;
    while (at < tag.size() && std::isalpha(static_cast<unsigned char>(tag[at])))
        ++at;
    const std::string name = tag.substr(1, at - 1);
    Attrs a;
    if (!readAttrs(tag, at, a)) return std::nullopt;
    // A style declaration overrides the attribute of the same name, so writing stroke="none" could
    // not be relied on to hide the old stroke.
    if (const std::string* style = attr(a, "style");
        style && (style->find("stroke") != std::string::npos || style->find("dash") != std::string::npos))
        return std::nullopt;
    const std::string* pattern = attr(a, "stroke-dasharray");
    std::vector<Outline> outlines;
    if (!pattern || !readShape(name, a, outlines)) return std::nullopt;
    // A path with a move and nothing after it leaves a single point, which has no length to dash.
    outlines.erase(
        std::remove_if(outlines.begin(), outlines.end(), [](const Outline& o) { return o.pts.size() < 2; }),
        outlines.end());
    std::string d;
    if (!dashData(outlines, numbers(*pattern), numberAttr(a, "stroke-dashoffset"), d)) return std::nullopt;
    auto quoted = [](const std::string& k, const std::string& v) { return " " + k + "=\"" + v + "\""; };
    std::string shape = "<" + name, dashes = "<path";
    for (const auto& [k, v] : a) {
        if (k == "stroke-dasharray" || k == "stroke-dashoffset") continue;
        shape += quoted(k, k == "stroke" ? "none" : v);
        // Stroke width, transform and the like go to both elements, so the dashes look and lie as
        // the stroke did. The id stays with the shape alone, since it must be unique, and the fill
        // stays there so that it is not painted twice.
        if (!isGeometry(k) && k != "id" && k.rfind("fill", 0) != 0) dashes += quoted(k, v);
    }
    // The stroke may come from an enclosing group; the shape has to refuse it explicitly, while
    // the dash path goes on inheriting it.
    if (!attr(a, "stroke")) shape += quoted("stroke", "none");
    shape += "/>";
    // The dashes come second and so paint over the fill, as a stroke does. With no dash to draw,
    // only the unstroked shape is left.
    if (!d.empty()) shape += dashes + quoted("fill", "none") + quoted("d", d) + "/>";
    return shape;
}

} // namespace

std::string dashesAsPaths(const std::string& svg) {
    static const std::string kPattern = "stroke-dasharray";
    std::string out;
    // Everything before this position is already in `out` or replaced; a skipped tag does not move
    // it, so its text is copied along with what follows.
    size_t copied = 0;
    for (size_t at = svg.find(kPattern); at != std::string::npos; at = svg.find(kPattern, at + 1)) {
        const size_t open = svg.rfind('<', at), close = svg.find('>', at);
        // A match in text after a replaced tag can find that tag's own "<", which must not be
        // replaced again.
        if (open == std::string::npos || open < copied || close == std::string::npos) continue;
        const size_t before = svg.rfind('>', at);
        if (before != std::string::npos && before > open) continue; // in text, not in a tag
        const std::optional<std::string> parts = split(svg.substr(open, close + 1 - open));
        if (!parts) continue;
        out.append(svg, copied, open - copied);
        out += *parts;
        copied = close + 1;
        // The search resumes after the tag, past any further mention of the pattern inside it.
        at = close;
    }
    // A replacement always moves `copied` past 0, so here nothing was changed.
    if (copied == 0) return svg;
    out.append(svg, copied, std::string::npos);
    return out;
}

} // namespace engine
