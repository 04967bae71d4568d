/*
 * Works out a widget's rectangle and colour from its object's place in the tree, and changes what
 * labels and pictures show. Size, hit test and colour are computed afresh on each call, so they
 * follow a moved, scaled or faded parent. The setters trace each change; writing the fields
 * directly does not.
 */
#include "widget.h"

#include "../assets.h"

namespace engine {

void Widget::describe(Describe<Widget>& d) {
    d.field("size", &Widget::size)
        .field("color", &Widget::color)
        .field("alpha", &Widget::alpha)
        .field("depth", &Widget::depth)
        .field("catchTouches", &Widget::catchTouches);
}

Vec2 Widget::worldSize() const {
    const Vec3 s = gameObject().worldScale();
    // A mirrored object has a negative scale; without fabs its size would be negative and
    // contains() could never be true. Width 100 at scale -2 gives 200.
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

bool Widget::contains(Vec2 p) const {
    const Vec3 c = gameObject().worldPosition();
    const Vec2 s = worldSize();
    // Edges count as inside: a width of 200 centred on x = 50 covers -50 to 150.
    return std::fabs(p.x - c.x) <= s.x / 2 && std::fabs(p.y - c.y) <= s.y / 2;
}

Color Widget::finalColor() const {
    Color c = color;
    c.a *= alpha;
    // Only alpha is inherited, not the tint, and ancestors without a widget are passed over. An
    // alpha of 0.5 under a parent of 0.5 gives 0.25.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* w = o->getComponent<Widget>()) c.a *= w->alpha;
    return c;
}

void Label::describe(Describe<Label>& d) {
    d.base<Widget>()
        .field("text", &Label::text)
        .field("key", &Label::key)
        .field("fontSize", &Label::fontSize)
        .field("alignment", &Label::alignment)
        .field("bold", &Label::bold);
}

void Label::Awake() {
    // Assigned directly rather than through setText(), so this text leaves no "label" trace.
    if (!key.empty()) text = engine().text(key, 0); // a count in it starts at 0
}

void Label::setText(const std::string& t) {
    text = t;
    engine().trace("label", gameObject().path() + " " + quoted(t));
}

void Picture::describe(Describe<Picture>& d) {
    d.base<Widget>()
        .field("picture", &Picture::picture)
        .field("flipX", &Picture::flipX)
        .op("MakePixelPerfect", &Picture::MakePixelPerfect);
}

void Picture::setPicture(const std::string& key) {
    picture = key;
    engine().trace("picture", gameObject().path() + " " + key);
    engine().assets().get(key, "picture"); // a missing picture is reported now; it draws as a placeholder
}

void Picture::resizeToPicture() {
    // A picture that is not found or has no positive width and height leaves the size as it was.
    if (const AssetInfo* a = engine().assets().get(picture, "picture"); a && a->width > 0 && a->height > 0)
        size = {float(a->width), float(a->height)};
}

void Sprite::describe(Describe<Sprite>& d) {
    d.base<Picture>();
}

} // namespace engine
