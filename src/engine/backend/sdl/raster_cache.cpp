#include "raster_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

std::string RasterCache::defaultFolder() {
    // A variable set to an empty string counts as unset. With neither usable the result is empty,
    // which as a folder turns load and store off.
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/kubiko/rasters";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.cache/kubiko/rasters";
    return {};
}

std::string RasterCache::fileFor(const std::vector<uint8_t>& source, int side) const {
    // The rasteriser's generation is in the name: a raster made before a fix to how pictures are
    // rasterised is never given back.
    constexpr int kGeneration = 2;
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%zx-%d-g%d.raster",
                  static_cast<unsigned long long>(fnv1a(source.data(), source.size())), source.size(), side,
                  kGeneration);
    return folder_ + "/" + name;
}

RasterRuns RasterCache::load(const std::vector<uint8_t>& source, int side) const {
    if (folder_.empty() || long(side) * side < kMinPixels) return {};
    const std::string file = fileFor(source, side);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return {};
    const uintmax_t size = fs::file_size(file, ec);
    // A raster of this side is at most a run a pixel: a file past that is not one, whatever it says.
    const uintmax_t most = RasterRuns::mostBytes(side + 1, side + 1);
    auto drop = [&]() -> RasterRuns {
        fs::remove(file, ec); // damaged or foreign: made again and kept anew
        return {};
    };
    if (ec) return {};
    if (size > most) return drop();
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return {};
    RasterRuns r = RasterRuns::fromBytes(std::move(bytes));
    // Its longest side is the one asked for (the rasteriser may round up by one).
    const int longest = std::max(r.width(), r.height());
    if (r.empty() || longest < side || longest > side + 1) return drop();
    return r;
}

void RasterCache::store(const std::vector<uint8_t>& source, int side, const RasterRuns& raster) const {
    if (folder_.empty() || raster.empty() || long(side) * side < kMinPixels) return;
    const std::vector<uint8_t>& out = raster.bytes();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string file = fileFor(source, side);
    // The temporary file sits in the same folder, so the rename stays on one filesystem and
    // replaces the old file in one step. mkstemp fills in the X's in place.
    std::string tmp = file + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return;
    bool ok = true;
    for (size_t done = 0; ok && done < out.size();) {
        // write may take only part of the bytes, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    // close comes first in the expression so the descriptor is released even after a failed write.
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
    // Pairs sort by write time first, then by path, so the oldest files lead.
    std::sort(files.begin(), files.end());
    for (const auto& [when, path] : files) {
        if (total <= kMaxFolderBytes) break;
        const uintmax_t n = fs::file_size(path, ec);
        // Only a file really removed lowers the total.
        if (fs::remove(path, ec)) total -= n;
    }
}

} // namespace engine
