#include "raster_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// File layout: magic, width, height, then runs of (count, RGBA pixel), then a checksum
// of everything before it. Flat cartoon colours make the runs long.
constexpr char kMagic[8] = {'K', 'B', 'R', 'A', 'S', 'T', '0', '1'};
constexpr int kMaxSide = 8192;

uint64_t fnv(const uint8_t* p, size_t n, uint64_t h = 1469598103934665603ull) {
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

std::string RasterCache::defaultFolder() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/kubiko/rasters";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.cache/kubiko/rasters";
    return {};
}

std::string RasterCache::fileFor(const std::vector<uint8_t>& source, int side) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%zx-%d.raster",
                  static_cast<unsigned long long>(fnv(source.data(), source.size())), source.size(), side);
    return folder_ + "/" + name;
}

SDL_Surface* RasterCache::load(const std::vector<uint8_t>& source, int side) const {
    if (folder_.empty() || long(side) * side < kMinPixels) return nullptr;
    const std::string file = fileFor(source, side);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec || size > uintmax_t(kMaxSide) * kMaxSide * 8 + 64) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return nullptr;
    auto damaged = [&]() -> SDL_Surface* {
        fs::remove(file, ec);
        return nullptr;
    };
    if (bytes.size() < sizeof kMagic + 16 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return damaged();
    const size_t body = bytes.size() - 8;
    const uint64_t sum = uint64_t(get32(&bytes[body])) | uint64_t(get32(&bytes[body + 4])) << 32;
    if (fnv(bytes.data(), body) != sum) return damaged();
    const uint32_t w = get32(&bytes[8]), h = get32(&bytes[12]);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || (body - 16) % 8 != 0) return damaged();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const size_t total = size_t(w) * h;
    size_t at = 0;
    for (size_t p = 16; p < body; p += 8) {
        const uint32_t count = get32(&bytes[p]);
        uint32_t pixel;
        std::memcpy(&pixel, &bytes[p + 4], 4);
        if (count == 0 || count > total - at) {
            SDL_FreeSurface(s);
            return damaged();
        }
        if (size_t(s->pitch) == size_t(w) * 4) {
            // Rows follow each other with no padding: a run is one fill.
            std::fill_n(static_cast<uint32_t*>(s->pixels) + at, count, pixel);
            at += count;
            continue;
        }
        for (uint32_t i = 0; i < count; ++i, ++at) {
            const size_t y = at / w, x = at % w;
            std::memcpy(static_cast<uint8_t*>(s->pixels) + y * size_t(s->pitch) + x * 4, &pixel, 4);
        }
    }
    if (at != total) {
        SDL_FreeSurface(s);
        return damaged();
    }
    return s;
}

void RasterCache::store(const std::vector<uint8_t>& source, int side, SDL_Surface* raster) const {
    if (folder_.empty() || !raster || long(side) * side < kMinPixels) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    put32(out, uint32_t(s->w));
    put32(out, uint32_t(s->h));
    uint32_t run = 0, last = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + size_t(x) * 4, 4);
            if (run > 0 && pixel == last) {
                ++run;
                continue;
            }
            if (run > 0) {
                put32(out, run);
                out.insert(out.end(), reinterpret_cast<uint8_t*>(&last),
                           reinterpret_cast<uint8_t*>(&last) + 4);
            }
            last = pixel;
            run = 1;
        }
    }
    put32(out, run);
    out.insert(out.end(), reinterpret_cast<uint8_t*>(&last), reinterpret_cast<uint8_t*>(&last) + 4);
    SDL_FreeSurface(s);
    const uint64_t sum = fnv(out.data(), out.size());
    put32(out, uint32_t(sum));
    put32(out, uint32_t(sum >> 32));

    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string file = fileFor(source, side);
    std::string tmp = file + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return;
    bool ok = true;
    for (size_t done = 0; ok && done < out.size();) {
        const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return;
    }
    trim();
}

void RasterCache::trim() const {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    uintmax_t total = 0;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        total += it->file_size(ec);
        files.emplace_back(it->last_write_time(ec), it->path());
    }
    if (total <= kMaxFolderBytes) return;
    std::sort(files.begin(), files.end());
    for (const auto& [when, path] : files) {
        if (total <= kMaxFolderBytes) break;
        const uintmax_t n = fs::file_size(path, ec);
        if (fs::remove(path, ec)) total -= n;
    }
}

} // namespace engine
