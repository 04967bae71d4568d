#pragma once
// The ad networks of this build: adverts of the maker's other apps, shown in the
// app itself, that send nothing anywhere. An advert is a full-screen panel over
// every scene; while it is up it catches every touch, so the game beneath waits,
// until its close button is tapped.
//
// Fill (always, never or a probability), load delay and failure message come from
// the build settings file:
//   "adverts": { "first":  { "fill": "always", "loadDelay": 1, "failureMessage": "No fill" },
//                "second": { "fill": 0.5, "loadDelay": 2 } }
// Unset, the window fills every request and the headless runtime none, so that
// scripted sessions are not interrupted.
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ui/widget.h"
#include "first_network.h"
#include "second_network.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::ads {

FirstNetwork& localFirstNetwork();
SecondNetwork& localSecondNetwork();

class LocalInterstitial;

// The top-level object of the adverts: the state of both local networks in this
// run, their timers, and the panel while one is up.
class AdOverlay : public engine::Component {
  public:
    static void describe(engine::Describe<AdOverlay>&) {}
    static constexpr const char* kObjectName = "Adverts";
    static constexpr const char* kPanelKey = "Prefabs/AdPanel";

    // The running engine's overlay; made on first use when `create`.
    static AdOverlay* get(bool create);

    void Update() override;
    void after(double seconds, std::function<void()> f);

    bool showing() const { return panel_.get() != nullptr; }
    // Puts up the panel; false (and nothing shown) when one is up already or the template is missing.
    bool showPanel(std::function<void()> onClosed);
    // The panel's close button.
    void closePanel();

    // Draws whether a request is filled, from a source of its own, so adverts never
    // change what the games draw.
    bool fills(double probability);

    // Second network.
    bool autoCache = false;
    Consent consent = Consent::YesBehavioral;
    std::set<std::string> cached, caching;
    bool secondStarted = false;

    // First network's live interstitials by id.
    std::map<int, LocalInterstitial*> interstitials;
    int nextId = 1;

  private:
    struct Timer {
        double due;
        std::function<void()> f;
    };
    std::vector<Timer> timers_;
    engine::Ref<engine::GameObject> panel_;
    std::function<void()> onClosed_;
    engine::Random rng_{0};
    bool seeded_ = false;
    size_t nextApp_ = 0;
};

// The panel of one advert (template "Prefabs/AdPanel"): an app's name and icon and a close button.
class AdPanel : public engine::Component {
  public:
    static void describe(engine::Describe<AdPanel>& d);
    engine::Ref<engine::Label> appName;
    engine::Ref<engine::Picture> appPicture;
    void Close();
};

} // namespace platform::ads
