#pragma once
// SDL_image's SVG rasteriser strokes the last dash of an outline with the directions its
// previous dash left behind: a spike at the outline's start and, at some sizes, bars and bands
// across the picture. Dashed outlines are handed to it as their dashes instead, each a short
// open line stroked plainly, which it strokes right.
#include <string>

namespace engine {

// `svg` with each shape stroked with a dash pattern split in two, in its place: the shape
// unstroked, then a path of its dashes stroked with no pattern. Shapes it cannot read stay as
// they are.
std::string dashesAsPaths(const std::string& svg);

} // namespace engine
