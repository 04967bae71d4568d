/*
 * Records what the code under test asks for in public members and lets the test fire the answers.
 * Calls come in through the overridden hooks; results go back through stored callbacks or the base
 * classes' report functions, mostly when the test calls a method such as fill, cacheNow or
 * finishMail. A double must be built before the code that looks up its service, and keep to one of
 * a kind at a time: the destructor sets the service to null, not to what was there before.
 */
#pragma once
// Scriptable stand-ins for the outside services: a test decides whether mail
// works, when a mail view closes and with what, and what the ad networks fill,
// fail, show, click and close. Each puts itself in place while it lives.
#include "platform/ads/first_network.h"
#include "platform/ads/second_network.h"
#include "platform/native_services.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform_testing {

class ScriptedNativeServices : public platform::NativeServices {
  public:
    ScriptedNativeServices() { platform::setNativeServices(this); }
    ~ScriptedNativeServices() override { platform::setNativeServices(nullptr); }

    bool mailAvailable = true;
    std::vector<platform::Mail> mails;
    std::vector<std::string> alerts; // "TITLE | MESSAGE | BUTTON"

    bool isMailAvailable() override { return mailAvailable; }
    void showMail(const platform::Mail& m, std::function<void(platform::MailResult)> done) override {
        mails.push_back(m);
        // The callback is kept, not called: the mail view counts as open until finishMail.
        pending_.push_back(std::move(done));
    }
    void showAlert(const std::string& t, const std::string& m, const std::string& b,
                   std::function<void()> done) override {
        alerts.push_back(t + " | " + m + " | " + b);
        // Unlike mail, an alert is answered at once, after it has been recorded, so the callback
        // already finds it in alerts.
        if (done) done();
    }
    // The user closes every open mail view.
    void finishMail(platform::MailResult r) {
        // The list is moved out before any callback runs. A callback that opens another mail then
        // adds to the fresh list without disturbing this loop, and that mail waits for the next
        // finishMail.
        auto p = std::move(pending_);
        pending_.clear();
        for (auto& f : p)
            if (f) f(r);
    }

  private:
    std::vector<std::function<void(platform::MailResult)>> pending_;
};

class ScriptedInterstitial : public platform::ads::FirstInterstitial {
  public:
    using FirstInterstitial::FirstInterstitial;
    bool ready = false, destroyed = false;
    int loads = 0, shows = 0;

    void fill() {
        // Set before the report, so a listener that shows the ad from its loaded callback finds it
        // ready.
        ready = true;
        reportLoaded();
    }
    void fail(const std::string& message) { reportFailedToLoad(message); }
    void close() { reportClosed(); }
    void leave() { reportLeftApplication(); }

  protected:
    // Loading only counts; no answer comes until the test calls fill or fail.
    void load(const platform::ads::AdRequest&) override { ++loads; }
    bool loaded() const override { return ready && !destroyed; }
    void present() override {
        // An ad that is not filled, or is already released, is ignored without a report. Clearing
        // ready means that one fill allows one show.
        if (!loaded()) return;
        ready = false;
        ++shows;
        reportOpening();
    }
    void release() override { destroyed = true; }
};

class ScriptedFirstNetwork : public platform::ads::FirstNetwork {
  public:
    ScriptedFirstNetwork() { platform::ads::setFirstNetwork(this); }
    ~ScriptedFirstNetwork() override { platform::ads::setFirstNetwork(nullptr); }

    int initializations = 0;
    std::vector<std::string> units;       // every interstitial created, in order
    // A plain pointer that does not keep the ad alive: do not use it once the owner has dropped
    // that ad.
    ScriptedInterstitial* last = nullptr; // the newest one; the manager owns it

  protected:
    void start(std::function<void()> done) override {
        ++initializations;
        if (done) done();
    }
    std::unique_ptr<platform::ads::FirstInterstitial> make(const std::string& unit) override {
        units.push_back(unit);
        auto i = std::make_unique<ScriptedInterstitial>(unit);
        last = i.get();
        return i;
    }
};

class ScriptedSecondNetwork : public platform::ads::SecondNetwork {
  public:
    ScriptedSecondNetwork() { platform::ads::setSecondNetwork(this); }
    ~ScriptedSecondNetwork() override { platform::ads::setSecondNetwork(nullptr); }

    bool autoCaching = false, ready = true;
    std::vector<platform::ads::Consent> consents;
    // cachedAt holds places with an ad to show, caching the places asked for, and showing those on
    // screen. Nothing in this class removes an entry from caching.
    std::set<std::string> cachedAt, caching, showing;
    int shows = 0;

    void cacheNow(const std::string& at) {
        cachedAt.insert(at);
        reportCache(at);
    }
    void close(const std::string& at) {
        showing.erase(at);
        reportDismissAndClose(at);
    }
    void click(const std::string& at) { reportClick(at); }
    // Adds up the handlers on the listed events, so a test can tell whether a listener removed all
    // of its own; an event left out of the sum would go unnoticed.
    size_t subscribers() const {
        return didInitialize.size() + didFailToLoadInterstitial.size() + didDismissInterstitial.size() +
               didCloseInterstitial.size() + didClickInterstitial.size() + didCacheInterstitial.size() +
               shouldDisplayInterstitial.size() + didDisplayInterstitial.size() +
               didFailToRecordClick.size() + didFailToLoadRewardedVideo.size() +
               didDismissRewardedVideo.size() + didCloseRewardedVideo.size() + didClickRewardedVideo.size() +
               didCacheRewardedVideo.size() + shouldDisplayRewardedVideo.size() +
               didCompleteRewardedVideo.size() + didDisplayRewardedVideo.size() +
               didPauseClickForConfirmation.size() + willDisplayVideo.size();
    }

  protected:
    void autoCache(bool on) override { autoCaching = on; }
    void consent(platform::ads::Consent c) override { consents.push_back(c); }
    bool initialized() override { return ready; }
    void cache(const std::string& at) override { caching.insert(at); }
    void present(const std::string& at) override {
        // The order matters: with nothing cached, a failure is reported and the listener is not
        // asked. A refusal by the listener keeps the cached ad, while a real show uses it up, so a
        // second show at that place needs another cacheNow.
        if (!cachedAt.count(at)) {
            reportFailToLoad(at, platform::ads::ImpressionError::NoAdFound);
            return;
        }
        if (!askShouldDisplay(at)) return;
        cachedAt.erase(at);
        showing.insert(at);
        ++shows;
        reportDisplay(at);
    }
    bool has(const std::string& at) override { return cachedAt.count(at) != 0; }
};

} // namespace platform_testing
