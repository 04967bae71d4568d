#pragma once
// The second ad network: caches interstitials by itself at named locations, asks
// before it shows one, and reports through events. Every call and every event
// leaves an "ad second ..." trace line, whichever implementation serves it.
#include "platform/event.h"

#include <string>

namespace platform::ads {

enum class ImpressionError {
    Internal,
    InternetUnavailable,
    NetworkFailure,
    NoAdFound,
    SessionNotStarted,
    ImpressionAlreadyVisible,
    UserCancellation,
};
enum class ClickError { UriInvalid, UriUnrecognized, AgeGateFailure, Internal };
// Use of personal data: NoBehavioral grants no consent to personalised adverts.
enum class Consent { NoBehavioral, YesBehavioral };

const char* nameOf(ImpressionError e);
const char* nameOf(ClickError e);
const char* nameOf(Consent c);

inline constexpr const char* kDefaultLocation = "Default";

using Location = std::string;

class SecondNetwork {
  public:
    virtual ~SecondNetwork() = default;

    // Events, subscribed by an owner key.
    Event<void(bool status)> didInitialize;
    Event<void(const Location&, ImpressionError)> didFailToLoadInterstitial;
    Event<void(const Location&)> didDismissInterstitial;
    Event<void(const Location&)> didCloseInterstitial;
    Event<void(const Location&)> didClickInterstitial;
    Event<void(const Location&)> didCacheInterstitial;
    Event<bool(const Location&)> shouldDisplayInterstitial;
    Event<void(const Location&)> didDisplayInterstitial;
    Event<void(const Location&, ClickError)> didFailToRecordClick;
    Event<void(const Location&, ImpressionError)> didFailToLoadRewardedVideo;
    Event<void(const Location&)> didDismissRewardedVideo;
    Event<void(const Location&)> didCloseRewardedVideo;
    Event<void(const Location&)> didClickRewardedVideo;
    Event<void(const Location&)> didCacheRewardedVideo;
    Event<bool(const Location&)> shouldDisplayRewardedVideo;
    Event<void(const Location&, int reward)> didCompleteRewardedVideo;
    Event<void(const Location&)> didDisplayRewardedVideo;
    Event<void()> didPauseClickForConfirmation;
    Event<void(const Location&)> willDisplayVideo;

    void setAutoCacheAds(bool on);
    void addDataUseConsent(Consent c);
    bool isInitialized();
    void cacheInterstitial(const Location& where);
    void showInterstitial(const Location& where);
    bool hasInterstitial(const Location& where);

    // For implementations: each traces, then calls the handlers.
    void reportInitialize(bool status);
    void reportCache(const Location& where);
    void reportFailToLoad(const Location& where, ImpressionError e);
    // Asks the handlers; true when nobody listens.
    bool askShouldDisplay(const Location& where);
    void reportDisplay(const Location& where);
    void reportClick(const Location& where);
    void reportFailToRecordClick(const Location& where, ClickError e);
    // Dismissed, then closed: the two events of a closing interstitial.
    void reportDismissAndClose(const Location& where);

  protected:
    virtual void autoCache(bool on) = 0;
    virtual void consent(Consent c) = 0;
    virtual bool initialized() = 0;
    virtual void cache(const Location& where) = 0;
    virtual void present(const Location& where) = 0;
    virtual bool has(const Location& where) = 0;
};

SecondNetwork& secondNetwork();
void setSecondNetwork(SecondNetwork* n);

} // namespace platform::ads
