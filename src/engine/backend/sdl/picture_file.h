#pragma once
// Picture files read and checked before anything is decoded: a file in a picture's place may be
// a directory, a FIFO, far too big, or claim billions of pixels in a few bytes.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Whether a picture file is an SVG (by its name), to be rasterised at the size it is shown.
bool isSvgFile(const std::string& file);
// Reads a picture file whole; false, with why set, for what is not a readable regular file of
// a picture's size.
bool readPictureFile(const std::string& file, std::vector<uint8_t>& bytes, std::string& why);
// A PNG's width and height from its header; false for what does not start as a PNG.
bool pngSize(const std::vector<uint8_t>& bytes, uint32_t& w, uint32_t& h);
// A bitmap picture (PNG) decoded, or nullptr with why set; one whose header claims more pixels
// than a picture may have is refused before anything is decoded.
SDL_Surface* decodeBitmap(const std::vector<uint8_t>& bytes, std::string& why);

} // namespace engine
