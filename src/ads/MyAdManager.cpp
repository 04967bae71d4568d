/*
 * Connects two advert networks to one component. SetupDelegates subscribes a handler for each
 * second-network event it covers, and OnDisable takes them off again, with the component itself as
 * the key. ShowADHere asks the second network for an interstitial; when that network reports a
 * failed load, didFailToLoadInterstitial turns to the first network's interstitial.
 * RequestInterstitial keeps that one supplied: it runs at start and again after each close,
 * replacing the old object with a new one. Handlers of the second network write through AddLog
 * into a short history, while those of the first write to the engine log only.
 */
#include "MyAdManager.h"

#include "platform/build_settings.h"

using platform::ads::ClickError;
using platform::ads::ImpressionError;

namespace {

const char* pyBool(bool b) {
    return b ? "True" : "False";
}

platform::ads::SecondNetwork& second() {
    return platform::ads::secondNetwork();
}

} // namespace

// The settings are read when the function is called, not while statics are being set up, and
// RequestInterstitial calls it anew for each advert. A function installed later therefore counts
// from the next request on.
std::function<std::string()> MyAdManager::storePlatform = [] { return platform::buildSettings().store; };

void MyAdManager::describe(engine::Describe<MyAdManager>& d) {
    d.field("delegateHistory", &MyAdManager::delegateHistory)
        .field("showInterstitial", &MyAdManager::showInterstitial)
        .field("showRewardedVideo", &MyAdManager::showRewardedVideo)
        .op("ShowADHere", &MyAdManager::ShowADHere)
        .op("ShowAdmobInterstitial", &MyAdManager::ShowAdmobInterstitial)
        .op("TestAdmob", &MyAdManager::TestAdmob)
        .op("RequestInterstitial", &MyAdManager::RequestInterstitial)
        .op("AddLog", &MyAdManager::AddLog)
        .op("SetupDelegates", &MyAdManager::SetupDelegates);
}

void MyAdManager::Start() {
    platform::ads::firstNetwork().initialize([] {});
    RequestInterstitial();
    // Cleared before the AddLog below, so that the "Is Initialized" line opens the history and
    // anything logged earlier is dropped.
    delegateHistory.clear();
    second().setAutoCacheAds(true);
    // Consent is given before this method asks the network to cache its first interstitial; keep
    // that order.
    second().addDataUseConsent(platform::ads::Consent::NoBehavioral);
    AddLog(std::string("Is Initialized: ") + pyBool(second().isInitialized()));
    second().cacheInterstitial(platform::ads::kDefaultLocation);
}

void MyAdManager::OnEnable() {
    SetupDelegates();
}

// The handlers capture this, so a subscription left behind could call into a component that is
// gone. An event added to SetupDelegates needs its unsubscribe here too.
void MyAdManager::OnDisable() {
    auto& n = second();
    // One list of pointers needs one event type: these eleven all pass just a location and expect
    // no answer. The other eight have different signatures and are taken off one by one below.
    for (auto* ev : {&n.didDismissInterstitial, &n.didCloseInterstitial, &n.didClickInterstitial,
                     &n.didCacheInterstitial, &n.didDisplayInterstitial, &n.didDismissRewardedVideo,
                     &n.didCloseRewardedVideo, &n.didClickRewardedVideo, &n.didCacheRewardedVideo,
                     &n.didDisplayRewardedVideo, &n.willDisplayVideo})
        ev->unsubscribe(this);
    n.didInitialize.unsubscribe(this);
    n.didFailToLoadInterstitial.unsubscribe(this);
    n.shouldDisplayInterstitial.unsubscribe(this);
    n.didFailToRecordClick.unsubscribe(this);
    n.didFailToLoadRewardedVideo.unsubscribe(this);
    n.shouldDisplayRewardedVideo.unsubscribe(this);
    n.didCompleteRewardedVideo.unsubscribe(this);
    n.didPauseClickForConfirmation.unsubscribe(this);
}

// Freeing the object releases the advert; this happens as the app closes, when
// nothing is listening to the trace any more.
void MyAdManager::OnDestroy() {
    interstitial.reset();
}

// The nineteen handlers, in the order the network lists its events.
void MyAdManager::SetupDelegates() {
    auto& n = second();
    n.didInitialize.subscribe(this, [this](bool s) { didInitialize(s); });
    n.didFailToLoadInterstitial.subscribe(this, [this](auto& l, auto e) { didFailToLoadInterstitial(l, e); });
    n.didDismissInterstitial.subscribe(this, [this](auto& l) { didDismissInterstitial(l); });
    n.didCloseInterstitial.subscribe(this, [this](auto& l) { didCloseInterstitial(l); });
    n.didClickInterstitial.subscribe(this, [this](auto& l) { didClickInterstitial(l); });
    n.didCacheInterstitial.subscribe(this, [this](auto& l) { didCacheInterstitial(l); });
    // This lambda returns a value, unlike most of its neighbours: the handler's answer goes back
    // to the network, so the return must stay.
    n.shouldDisplayInterstitial.subscribe(this, [this](auto& l) { return shouldDisplayInterstitial(l); });
    n.didDisplayInterstitial.subscribe(this, [this](auto& l) { didDisplayInterstitial(l); });
    n.didFailToRecordClick.subscribe(this, [this](auto& l, auto e) { didFailToRecordClick(l, e); });
    n.didFailToLoadRewardedVideo.subscribe(this,
                                           [this](auto& l, auto e) { didFailToLoadRewardedVideo(l, e); });
    n.didDismissRewardedVideo.subscribe(this, [this](auto& l) { didDismissRewardedVideo(l); });
    n.didCloseRewardedVideo.subscribe(this, [this](auto& l) { didCloseRewardedVideo(l); });
    n.didClickRewardedVideo.subscribe(this, [this](auto& l) { didClickRewardedVideo(l); });
    n.didCacheRewardedVideo.subscribe(this, [this](auto& l) { didCacheRewardedVideo(l); });
    n.shouldDisplayRewardedVideo.subscribe(this, [this](auto& l) { return shouldDisplayRewardedVideo(l); });
    n.didCompleteRewardedVideo.subscribe(this, [this](auto& l, int r) { didCompleteRewardedVideo(l, r); });
    n.didDisplayRewardedVideo.subscribe(this, [this](auto& l) { didDisplayRewardedVideo(l); });
    n.didPauseClickForConfirmation.subscribe(this, [this] { didPauseClickForConfirmation(); });
    n.willDisplayVideo.subscribe(this, [this](auto& l) { willDisplayVideo(l); });
}

// Does not check for a cached advert first. The fallback to the first network comes later, through
// the didFailToLoadInterstitial event.
void MyAdManager::ShowADHere() {
    second().showInterstitial(platform::ads::kDefaultLocation);
}

void MyAdManager::showFirstIfLoaded() {
    // The pointer is null until the first RequestInterstitial and again after OnDestroy, so it is
    // tested before isLoaded. An advert that is missing or still loading gives one log line and is
    // not waited for.
    if (interstitial && interstitial->isLoaded())
        interstitial->show();
    else
        engine().log("Interstitial is not ready yet");
}

void MyAdManager::ShowAdmobInterstitial() {
    showFirstIfLoaded();
}

void MyAdManager::TestAdmob() {
    showFirstIfLoaded();
}

void MyAdManager::RequestInterstitial() {
    const std::string unit = platform::buildSettings().adUnit.forPlatform(storePlatform());
    if (interstitial) interstitial->destroy();
    // The old object may be the one whose closed event brought us here: it is
    // freed only after the new one is made, and nothing touches it afterwards.
    std::unique_ptr<platform::ads::FirstInterstitial> old = std::move(interstitial);
    // The move above left the member null, so from here on it holds only the new advert.
    interstitial = platform::ads::firstNetwork().createInterstitial(unit);
    interstitial->onAdLoaded.subscribe(this, [this] { HandleInterstitialLoaded(); });
    interstitial->onAdFailedToLoad.subscribe(this, [this](auto& m) { HandleInterstitialFailedToLoad(m); });
    interstitial->onAdOpening.subscribe(this, [this] { HandleInterstitialOpened(); });
    interstitial->onAdClosed.subscribe(this, [this] { HandleInterstitialClosed(); });
    interstitial->onAdLeavingApplication.subscribe(this, [this] { HandleInterstitialLeftApplication(); });
    // Loading comes after the subscriptions, so that even a result delivered at once finds its
    // handlers in place.
    interstitial->loadAd(platform::ads::AdRequest{});
}

// Newest line first: the text goes in at the front with a line break added, while the engine log
// gets it without one. With 20 lines held, the insert makes 21 and the resize drops the last,
// which is the oldest.
void MyAdManager::AddLog(std::string text) {
    engine().log(text);
    delegateHistory.insert(delegateHistory.begin(), text + "\n");
    if (delegateHistory.size() > kHistoryLines) delegateHistory.resize(kHistoryLines);
}

// ---- second network

void MyAdManager::didInitialize(bool status) {
    AddLog(std::string("didInitialize: ") + pyBool(status));
}

void MyAdManager::didFailToLoadInterstitial(const std::string& location, ImpressionError error) {
    AddLog(std::string("didFailToLoadInterstitial: ") + platform::ads::nameOf(error) + " at location " +
           location);
    // The step from one network to the other. The error kind is only logged, so any failure leads
    // here, and the first network's advert appears if it is loaded.
    showFirstIfLoaded();
}

void MyAdManager::didDismissInterstitial(const std::string& l) {
    AddLog("didDismissInterstitial: " + l);
}
void MyAdManager::didCloseInterstitial(const std::string& l) {
    AddLog("didCloseInterstitial: " + l);
}
void MyAdManager::didClickInterstitial(const std::string& l) {
    AddLog("didClickInterstitial: " + l);
}
void MyAdManager::didCacheInterstitial(const std::string& l) {
    AddLog("didCacheInterstitial: " + l);
}

// Answers from the showInterstitial flag and records the answer. At its default of true the line
// ends in ": True" and the network is told yes.
bool MyAdManager::shouldDisplayInterstitial(const std::string& l) {
    AddLog("shouldDisplayInterstitial @" + l + " : " + pyBool(showInterstitial));
    return showInterstitial;
}

void MyAdManager::didDisplayInterstitial(const std::string& l) {
    AddLog("didDisplayInterstitial: " + l);
}

void MyAdManager::didFailToRecordClick(const std::string& location, ClickError error) {
    AddLog(std::string("didFailToRecordClick: ") + platform::ads::nameOf(error) +
           " at location: " + location);
}

// Unlike a failed interstitial this has no fallback, since the first network is used here for
// interstitials only.
void MyAdManager::didFailToLoadRewardedVideo(const std::string& location, ImpressionError error) {
    AddLog(std::string("didFailToLoadRewardedVideo: ") + platform::ads::nameOf(error) + " at location " +
           location);
}

void MyAdManager::didDismissRewardedVideo(const std::string& l) {
    AddLog("didDismissRewardedVideo: " + l);
}
void MyAdManager::didCloseRewardedVideo(const std::string& l) {
    AddLog("didCloseRewardedVideo: " + l);
}
void MyAdManager::didClickRewardedVideo(const std::string& l) {
    AddLog("didClickRewardedVideo: " + l);
}
void MyAdManager::didCacheRewardedVideo(const std::string& l) {
    AddLog("didCacheRewardedVideo: " + l);
}

// The flag starts as false, so rewarded videos are refused until something sets showRewardedVideo.
bool MyAdManager::shouldDisplayRewardedVideo(const std::string& l) {
    AddLog("shouldDisplayRewardedVideo @" + l + " : " + pyBool(showRewardedVideo));
    return showRewardedVideo;
}

// The reward is only written to the history; nothing is credited to the player here. A reward of 5
// gives "didCompleteRewardedVideo: reward 5 at location " and the place.
void MyAdManager::didCompleteRewardedVideo(const std::string& location, int reward) {
    AddLog("didCompleteRewardedVideo: reward " + std::to_string(reward) + " at location " + location);
}

void MyAdManager::didDisplayRewardedVideo(const std::string& l) {
    AddLog("didDisplayRewardedVideo: " + l);
}
void MyAdManager::didPauseClickForConfirmation() {}
void MyAdManager::willDisplayVideo(const std::string& l) {
    AddLog("willDisplayVideo: " + l);
}

// ---- first network

void MyAdManager::HandleInterstitialLoaded() {
    engine().log("HandleInterstitialLoaded event received");
}

// A failed load is not retried from here, so a network that keeps failing cannot set off an
// endless run of requests. The next one comes from another call to RequestInterstitial.
void MyAdManager::HandleInterstitialFailedToLoad(const std::string& message) {
    engine().log("HandleInterstitialFailedToLoad event received with message: " + message);
}

void MyAdManager::HandleInterstitialOpened() {
    engine().log("HandleInterstitialOpened event received");
}

void MyAdManager::HandleInterstitialClosed() {
    engine().log("HandleInterstitialClosed event received");
    // Fetches the replacement for the advert just shown. This frees the object whose event is
    // being handled, so it stays the last statement.
    RequestInterstitial();
}

void MyAdManager::HandleInterstitialLeftApplication() {
    engine().log("HandleInterstitialLeftApplication event received");
}
