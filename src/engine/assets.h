#pragma once
// The asset store: asset keys to files, through the generated manifest.
// A key is a '/'-separated path without extension ("SoundFx/pop"); keys are
// case-sensitive and never climb out of the store.
#include "value.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct AssetInfo {
    std::string kind;          // "audio", "picture", "template"
    std::string file;          // relative to the store's root; may be empty for test fixtures
    double length = 0;         // audio, seconds
    int width = 0, height = 0; // picture, declared pixel size
    std::string text;          // voice lines: the words said
};

class AssetStore {
  public:
    using ErrorFn = std::function<void(const std::string&)>;
    // buildListOnly: reads scenes/build.json alone, not the manifest of every asset (a quick
    // look before start-up).
    AssetStore(std::string root, ErrorFn onError, bool buildListOnly = false);

    // No "..", no leading '/', no backslash, no empty segment.
    static bool validKey(std::string_view key, std::string* why = nullptr);

    const std::string& root() const { return root_; }
    // The asset under key, or nullptr (one error line per missing key).
    const AssetInfo* get(const std::string& key, const char* kind);
    const AssetInfo* peek(const std::string& key) const;
    // The asset's file under the root, or empty (with one error line per file) when it leads
    // outside the root: a link inside the asset folder to elsewhere is not followed out of it.
    std::string fullPath(const AssetInfo& a) const;
    // Whether the file at `path` lies inside the root once every link is followed; why says where
    // it leads when not.
    bool inside(const std::string& path, std::string& why) const;

    // The language clips and texts are taken in: a voice line or a text under KEY is
    // looked up as "Lang/CODE/KEY" first, and where that language lacks it the English
    // one stands in (one log line per key). English ("en") is the store's own keys.
    void setLanguage(std::string code, std::function<void(const std::string&)> onLog = {});
    const std::string& language() const { return language_; }
    // The words under a text or voice-line key in the language; the English words where it
    // lacks them; the key itself, with one error line, where English lacks them too.
    std::string text(const std::string& key);
    // The key a language's own version of `key` has ("Lang/de/KEY"); the key itself in English.
    static std::string keyIn(const std::string& code, const std::string& key);

    double clipLength(const std::string& key);
    // Fixes a clip's length, so a test does not depend on generated audio.
    void setClipLength(const std::string& key, double seconds);

    // Parsed template file, cached; nullptr with err set.
    const json* templateData(const std::string& key, std::string& err);
    std::string scenePath(const std::string& name) const;
    const std::vector<std::string>& buildList() const { return buildList_; }
    const std::map<std::string, AssetInfo>& all() const { return assets_; }
    std::string fontPath(const std::string& which) const;

  private:
    void loadManifest();
    void loadBuildList();
    std::string root_;
    ErrorFn onError_;
    std::map<std::string, AssetInfo> assets_;
    std::map<std::string, std::string> scenes_, fonts_;
    std::vector<std::string> buildList_;
    std::map<std::string, json> templates_;
    mutable std::set<std::string> reported_;
    // fullPath's answers: a picture drawn every frame follows its links once, not every frame.
    mutable std::unordered_map<std::string, std::string> resolved_;
    std::string realRoot_; // the root with its links followed
    std::string language_ = "en";
    std::function<void(const std::string&)> onLog_;
    mutable std::set<std::string> standIns_; // keys the language lacks, said once each
    // The language's entry for a voice line or text, or the English one (said once).
    const AssetInfo* inLanguage(const std::string& key, const AssetInfo* english);
};

} // namespace engine
