/*
 * Plays both ad networks locally: a load is a timer followed by a chance of success, and a show
 * puts a panel over the scene. Both share one AdOverlay, which holds the timers, the panel and the
 * records of interstitials and cached locations. Update runs the due load results, and
 * AdPanel::Close leads to the close callback stored by showPanel. Handlers may free adverts or
 * change the overlay, so delayed code looks these up again instead of keeping pointers.
 */
#include "local_ads.h"

#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/local_settings.h"

#include <algorithm>

namespace platform::ads {

namespace {

engine::Ref<AdOverlay> current;

double fillOf(const char* network) {
    // The last argument is 1 in a windowed run, a value at which fills always succeeds, and
    // otherwise 0, at which it always fails.
    return settingFill("adverts", network, windowed() ? 1.0 : 0.0);
}
double delayOf(const char* network) {
    return settingNumber("adverts", network, "loadDelay", 1.0);
}

} // namespace

// ---- overlay

AdOverlay* AdOverlay::get(bool create) {
    if (!engine::Engine::running()) return nullptr;
    engine::Engine& e = engine::Engine::current();
    AdOverlay* o = current.get();
    // An overlay that belongs to another engine, or whose object was destroyed, counts as none.
    if (o && &o->engine() == &e && !o->gameObject().destroyed()) return o;
    if (!create) return nullptr;
    engine::GameObject* root = e.createObject(kObjectName);
    // Pending timers and cached adverts live on this object and must survive a change of scene.
    e.keepAcrossLoads(root);
    o = e.addComponent<AdOverlay>(root);
    current = o;
    return o;
}

void AdOverlay::Update() {
    const double now = engine().time();
    // Due timers are moved out before any of them runs, because a callback may call after() and so
    // invalidate the iterator. A timer added by a callback waits for the next Update, even with no
    // delay.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due)
        t.f();
}

void AdOverlay::after(double seconds, std::function<void()> f) {
    timers_.push_back({engine().time() + seconds, std::move(f)});
}

bool AdOverlay::fills(double probability) {
    if (probability >= 1) return true;
    if (probability <= 0) return false;
    // The overlay has its own generator, seeded on first need from the engine's seed, so adverts
    // repeat with the seed without using up the game's draws. At probability 0.25 a draw of 0.1
    // fills and 0.6 does not.
    if (!seeded_) {
        rng_.reseed(engine().random().seed() ^ 0x9e3779b97f4a7c15ull);
        seeded_ = true;
    }
    return rng_.range(0.0f, 1.0f) < probability;
}

bool AdOverlay::showPanel(std::function<void()> onClosed) {
    // When this returns false, here or for a panel that could not be created, onClosed is dropped
    // and will not be called.
    if (showing()) return false;
    engine::GameObject* p = engine().instantiate(kPanelKey, &gameObject());
    if (!p) return false;
    panel_ = p;
    onClosed_ = std::move(onClosed);
    if (auto* panel = p->getComponent<AdPanel>()) {
        const auto& apps = platform::buildSettings().otherApps;
        std::string name = "More apps for little ones", picture = "UI/button_moreapps";
        if (!apps.empty()) {
            // Takes the apps in turn: with three entries, a counter of 2 picks the last and the
            // next call the first.
            const auto& app = apps[nextApp_++ % apps.size()];
            name = app.name;
            if (!app.picture.empty()) picture = app.picture;
        }
        panel->appName.with([&](engine::Label& l) { l.setText(name); }, "AdPanel.appName");
        panel->appPicture.with([&](engine::Picture& pic) { pic.setPicture(picture); }, "AdPanel.appPicture");
    }
    return true;
}

void AdOverlay::closePanel() {
    engine::GameObject* p = panel_.get();
    if (!p) return;
    panel_ = nullptr;
    // Gone at once: a touch later in this frame belongs to the scene beneath.
    engine().destroyNow(p);
    // Moved out and cleared before the call, since the callback may show another panel and store a
    // new onClosed_, which clearing afterwards would erase.
    auto done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (done) done();
}

void AdPanel::describe(engine::Describe<AdPanel>& d) {
    d.field("appName", &AdPanel::appName)
        .field("appPicture", &AdPanel::appPicture)
        .op("Close", &AdPanel::Close);
}

void AdPanel::Close() {
    if (AdOverlay* o = AdOverlay::get(false)) o->closePanel();
}

// ---- first network

class LocalInterstitial : public FirstInterstitial {
  public:
    explicit LocalInterstitial(const std::string& unit) : FirstInterstitial(unit) {
        if (AdOverlay* o = AdOverlay::get(true)) {
            // Timers and the panel's callback know the advert by this id only, so they can tell
            // when it is gone.
            id_ = o->nextId++;
            o->interstitials[id_] = this;
        }
    }
    // In a destructor the call resolves to this class's release, which takes the advert out of the
    // map; otherwise a pending load or close would reach freed memory.
    ~LocalInterstitial() override { release(); }

  protected:
    void load(const AdRequest&) override {
        AdOverlay* o = AdOverlay::get(false);
        if (!o || loading_) return;
        loading_ = true;
        const int id = id_;
        o->after(delayOf("first"), [id] {
            AdOverlay* o = AdOverlay::get(false);
            if (!o || !o->interstitials.count(id)) return; // destroyed meanwhile
            LocalInterstitial* self = o->interstitials[id];
            // The flags change before the report, as the handler may show the advert, request
            // another load or free it.
            self->loading_ = false;
            if (o->fills(fillOf("first"))) {
                self->loaded_ = true;
                self->reportLoaded();
            } else {
                self->reportFailedToLoad(settingText("adverts", "first", "failureMessage", "No fill"));
            }
        });
    }
    bool loaded() const override { return loaded_; }
    void present() override {
        AdOverlay* o = AdOverlay::get(false);
        if (!o || !loaded_ || o->showing()) return;
        const int id = id_;
        if (!o->showPanel([id] {
                AdOverlay* o = AdOverlay::get(false);
                if (!o) return;
                if (auto it = o->interstitials.find(id); it != o->interstitials.end())
                    it->second->reportClosed();
            }))
            return;
        // One load serves one show. A panel that failed to open returns above and leaves the
        // advert loaded for another try.
        loaded_ = false;
        reportOpening();
    }
    void release() override {
        loaded_ = loading_ = false;
        if (AdOverlay* o = AdOverlay::get(false)) o->interstitials.erase(id_);
    }

  private:
    int id_ = 0;
    bool loaded_ = false, loading_ = false;
};

namespace {

class LocalFirst : public FirstNetwork {
  protected:
    void start(std::function<void()> done) override {
        AdOverlay::get(true);
        // Runs before start returns, not in a later frame.
        if (done) done();
    }
    std::unique_ptr<FirstInterstitial> make(const std::string& unit) override {
        return std::make_unique<LocalInterstitial>(unit);
    }
};

// ---- second network

class LocalSecond : public SecondNetwork {
  protected:
    void autoCache(bool on) override {
        if (AdOverlay* o = overlay()) o->autoCache = on;
    }
    void consent(Consent c) override {
        if (AdOverlay* o = overlay()) o->consent = c;
    }
    // Asking is already a first use, so it starts the network.
    bool initialized() override { return overlay() != nullptr; }
    void cache(const Location& where) override {
        AdOverlay* o = overlay();
        // A location holds at most one advert and has at most one request under way.
        if (!o || o->cached.count(where) || o->caching.count(where)) return;
        o->caching.insert(where);
        o->after(delayOf("second"), [this, where] {
            AdOverlay* o = AdOverlay::get(false);
            if (!o) return;
            // Cleared whatever the outcome, so a location can be requested again after no fill.
            o->caching.erase(where);
            if (o->fills(fillOf("second"))) {
                o->cached.insert(where);
                reportCache(where);
            } else {
                // Nothing to report yet: a show without an advert says so.
                traceAd("second nofill " + where);
            }
        });
    }
    void present(const Location& where) override {
        AdOverlay* o = overlay();
        if (!o) return;
        if (o->showing()) {
            reportFailToLoad(where, ImpressionError::ImpressionAlreadyVisible);
            return;
        }
        if (!o->cached.count(where)) {
            reportFailToLoad(where, ImpressionError::NoAdFound);
            // The overlay is looked up again because the failure handler may have run in between.
            // With autoCache on, a failed show requests an advert for the next one.
            if (AdOverlay* again = AdOverlay::get(false); again && again->autoCache) cache(where);
            return;
        }
        if (!askShouldDisplay(where)) return;
        o = AdOverlay::get(false);
        if (!o || !o->showPanel([this, where] {
                reportDismissAndClose(where);
                if (AdOverlay* o = AdOverlay::get(false); o && o->autoCache) cache(where);
            }))
            return;
        // The advert is used up only once its panel is open; a refused show leaves it cached.
        o->cached.erase(where);
        reportDisplay(where);
    }
    bool has(const Location& where) override {
        // Unlike the other calls, this does not start the network.
        AdOverlay* o = AdOverlay::get(false);
        return o && o->cached.count(where);
    }

  private:
    // The SDK starts when first used and says so in the next frame.
    AdOverlay* overlay() {
        AdOverlay* o = AdOverlay::get(false);
        if (o && o->secondStarted) return o;
        o = AdOverlay::get(true);
        if (!o) return nullptr;
        o->secondStarted = true;
        // Going through the timers keeps the event out of the call that started the network, so
        // handlers attached right after that call still get it.
        o->after(0, [this] { reportInitialize(true); });
        return o;
    }
};

LocalFirst localFirst;
// Its timers and close callback capture this, which needs an object that outlives them.
LocalSecond localSecond;

} // namespace

FirstNetwork& localFirstNetwork() {
    return localFirst;
}
SecondNetwork& localSecondNetwork() {
    return localSecond;
}

} // namespace platform::ads
