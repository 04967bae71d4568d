#pragma once
// Rasters of big vector pictures kept on disk between runs, so a background costs a
// file read rather than a hundred milliseconds of rasterising. Keyed by the picture
// file's content and the raster size; a damaged or foreign file is a miss, removed.
#include "raster_runs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RasterCache {
  public:
    // folder empty: nothing is kept.
    explicit RasterCache(std::string folder) : folder_(std::move(folder)) {}

    // Only rasters this big are worth a file; small ones rasterise in no time.
    static constexpr long kMinPixels = 128L * 128;
    // The folder is kept under this many bytes, the least recently written going first.
    static constexpr uintmax_t kMaxFolderBytes = uintmax_t(64) << 20;

    // The raster of `source` at `side` pixels, or empty.
    RasterRuns load(const std::vector<uint8_t>& source, int side) const;
    void store(const std::vector<uint8_t>& source, int side, const RasterRuns& raster) const;

    static std::string defaultFolder(); // $XDG_CACHE_HOME/kubiko/rasters

  private:
    std::string fileFor(const std::vector<uint8_t>& source, int side) const;
    void trim() const;
    std::string folder_;
};

} // namespace engine
