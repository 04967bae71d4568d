#pragma once
// The UI toolkit's base: a rectangle in the UI space, centred on its object,
// with a colour tint, an alpha and a draw depth. Widgets draw by depth, then by
// order in the tree; a widget that catches touches is what a tap can hit.
#include "../engine.h"

namespace engine {

class Widget : public Component {
  public:
    static void describe(Describe<Widget>& d);

    Vec2 size{100, 100};
    Color color{1, 1, 1, 1};
    float alpha = 1;
    int depth = 0;
    bool catchTouches = false;

    // Axis-aligned world rectangle (rotation is not taken into account).
    bool contains(Vec2 world) const;
    Vec2 worldSize() const;
    // Tint times alpha, with the alpha of every widget above it in the tree.
    Color finalColor() const;
};

// Text in Andika; the trace shows every text the game sets. A label with a key shows
// the words of that text key in the game's language (its text is replaced when it wakes).
class Label : public Widget {
  public:
    static void describe(Describe<Label>& d);
    std::string text;
    std::string key;
    float fontSize = 64;
    std::string alignment = "center"; // left, center, right
    bool bold = true;
    void setText(const std::string& t);
    void Awake() override;
    DrawKind drawKind() const override { return DrawKind::Label; }
};

// A picture by asset key: PNG, or SVG drawn at its shown size.
class Picture : public Widget {
  public:
    static void describe(Describe<Picture>& d);
    std::string picture;
    bool flipX = false;
    void setPicture(const std::string& key);
    // Sets the size to the picture's own pixel size (an SVG's declared width and height).
    void resizeToPicture();
    void MakePixelPerfect() { resizeToPicture(); }
    DrawKind drawKind() const override { return DrawKind::Picture; }
};

// A picture that stands for a character or a piece; animations swap its frames.
class Sprite : public Picture {
  public:
    static void describe(Describe<Sprite>& d);
};

} // namespace engine
