#pragma once
// The first ad network: interstitials created per ad-unit identifier and loaded
// by request. Every call and every event leaves an "ad first ..." trace line,
// whichever implementation serves it.
#include "platform/event.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ads {

// A plain request: no extras, no targeting.
struct AdRequest {};

class FirstInterstitial {
  public:
    explicit FirstInterstitial(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    virtual ~FirstInterstitial() = default;
    FirstInterstitial(const FirstInterstitial&) = delete;
    FirstInterstitial& operator=(const FirstInterstitial&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }

    Event<void()> onAdLoaded;
    Event<void(const std::string& message)> onAdFailedToLoad;
    Event<void()> onAdOpening;
    Event<void()> onAdClosed;
    Event<void()> onAdLeavingApplication;

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return loaded(); }
    void show();
    // Releases the advert; no event comes after it.
    void destroy();

    // For implementations: each traces, then calls the handlers. The handlers may
    // destroy and free this object; nothing of it is touched after they ran.
    void reportLoaded();
    void reportFailedToLoad(const std::string& message);
    void reportOpening();
    void reportClosed();
    void reportLeftApplication();

  protected:
    virtual void load(const AdRequest& request) = 0;
    virtual bool loaded() const = 0;
    virtual void present() = 0;
    virtual void release() = 0;

  private:
    std::string adUnitId_;
};

class FirstNetwork {
  public:
    virtual ~FirstNetwork() = default;
    void initialize(std::function<void()> done);
    std::unique_ptr<FirstInterstitial> createInterstitial(const std::string& adUnitId);

  protected:
    virtual void start(std::function<void()> done) = 0;
    virtual std::unique_ptr<FirstInterstitial> make(const std::string& adUnitId) = 0;
};

// The network in use: a test's double when one is set, else the local one.
FirstNetwork& firstNetwork();
void setFirstNetwork(FirstNetwork* n);

// "ad TEXT" in the running engine's trace.
void traceAd(const std::string& text);

} // namespace platform::ads
