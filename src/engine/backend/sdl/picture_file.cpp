#include "picture_file.h"

#include "raster_runs.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

// Our largest picture file is a few tens of kilobytes; a file far past that is not a picture.
constexpr uintmax_t kMaxPictureBytes = uintmax_t(16) << 20;
// A bitmap picture decodes to four bytes a pixel: 64 MB at most.
constexpr uint64_t kMaxBitmapPixels = uint64_t(4096) * 4096;

} // namespace

bool isSvgFile(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

bool readPictureFile(const std::string& file, std::vector<uint8_t>& bytes, std::string& why) {
    // A directory or a FIFO in a picture's place would throw from the stream or block the frame.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = "cannot open the file";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "cannot read the file";
        return false;
    }
    if (size > kMaxPictureBytes) {
        why = std::to_string(size) + " bytes, more than the " + std::to_string(kMaxPictureBytes) +
              " a picture may hold";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(size_t(size), 0);
    // read() turns a failing read into badbit; it never throws with the default exception mask.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        bytes.clear();
        why = "cannot read the file";
        return false;
    }
    return true;
}

bool pngSize(const std::vector<uint8_t>& bytes, uint32_t& w, uint32_t& h) {
    // The signature, then the IHDR chunk: its length (13), its name, then width and height.
    static const uint8_t kHead[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kHead, sizeof kHead) != 0) return false;
    auto be32 = [&](size_t at) {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
               bytes[at + 3];
    };
    w = be32(16);
    h = be32(20);
    return true;
}

SDL_Surface* decodeBitmap(const std::vector<uint8_t>& bytes, std::string& why) {
    // The decoder makes the whole surface before it reads a row: a small file may claim billions
    // of pixels, so the claim is weighed first.
    uint32_t w = 0, h = 0;
    if (!pngSize(bytes, w, h)) {
        why = "not a PNG picture";
        return nullptr;
    }
    if (w == 0 || h == 0 || w > uint32_t(RasterRuns::kMaxSide) || h > uint32_t(RasterRuns::kMaxSide) ||
        uint64_t(w) * h > kMaxBitmapPixels) {
        why = std::to_string(w) + "x" + std::to_string(h) + " pixels, more than the " +
              std::to_string(kMaxBitmapPixels) + " (at most " + std::to_string(RasterRuns::kMaxSide) +
              " a side) a picture may have";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!s) why = IMG_GetError();
    return s;
}

} // namespace engine
