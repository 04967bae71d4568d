// The parts of both ad networks that every implementation shares: the trace of
// each call and event, and which implementation is in use.
#include "first_network.h"
#include "local_ads.h"
#include "second_network.h"

#include "engine/engine.h"

namespace platform::ads {

// Adds a line under the "ad" tag to the running engine's trace. With no engine running it does
// nothing, so a caller need not check for one first.
void traceAd(const std::string& text) {
    if (engine::Engine::running()) engine::Engine::current().trace("ad", text);
}

namespace {
const char* boolText(bool b) {
    return b ? "true" : "false";
}
} // namespace

// ---- first network

void FirstInterstitial::loadAd(const AdRequest& request) {
    // Traced before load(), so that events the implementation reports from inside load() stand
    // after the call that caused them. show() and destroy() keep the same order.
    traceAd("first load " + adUnitId_);
    load(request);
}

void FirstInterstitial::show() {
    traceAd("first show");
    present();
}

void FirstInterstitial::destroy() {
    traceAd("first destroy");
    release();
}

// Each handler list is copied before it runs: a handler may free this object.
void FirstInterstitial::reportLoaded() {
    traceAd("first loaded");
    // The copy lives on the stack, and nothing after fire() touches a member. Keep it so when
    // adding a step to any of these report methods.
    auto e = onAdLoaded;
    e.fire();
}

void FirstInterstitial::reportFailedToLoad(const std::string& message) {
    traceAd("first failed " + message);
    auto e = onAdFailedToLoad;
    e.fire(message);
}

void FirstInterstitial::reportOpening() {
    traceAd("first opened");
    auto e = onAdOpening;
    e.fire();
}

void FirstInterstitial::reportClosed() {
    traceAd("first closed");
    auto e = onAdClosed;
    e.fire();
}

void FirstInterstitial::reportLeftApplication() {
    traceAd("first left");
    auto e = onAdLeavingApplication;
    e.fire();
}

void FirstNetwork::initialize(std::function<void()> done) {
    traceAd("first init");
    start(std::move(done));
}

std::unique_ptr<FirstInterstitial> FirstNetwork::createInterstitial(const std::string& adUnitId) {
    traceAd("first create " + adUnitId);
    return make(adUnitId);
}

// ---- second network

const char* nameOf(ImpressionError e) {
    switch (e) {
    case ImpressionError::Internal:
        return "Internal";
    case ImpressionError::InternetUnavailable:
        return "InternetUnavailable";
    case ImpressionError::NetworkFailure:
        return "NetworkFailure";
    case ImpressionError::NoAdFound:
        return "NoAdFound";
    case ImpressionError::SessionNotStarted:
        return "SessionNotStarted";
    case ImpressionError::ImpressionAlreadyVisible:
        return "ImpressionAlreadyVisible";
    case ImpressionError::UserCancellation:
        return "UserCancellation";
    }
    // Reached by a value outside the enumerators, which then reads the same as a real Internal. A
    // new enumerator needs its own case, or its trace lines would carry this name.
    return "Internal";
}

const char* nameOf(ClickError e) {
    switch (e) {
    case ClickError::UriInvalid:
        return "UriInvalid";
    case ClickError::UriUnrecognized:
        return "UriUnrecognized";
    case ClickError::AgeGateFailure:
        return "AgeGateFailure";
    case ClickError::Internal:
        return "Internal";
    }
    return "Internal";
}

const char* nameOf(Consent c) {
    // Any value but NoBehavioral reads as YesBehavioral, so a further kind of consent would need
    // its own branch here.
    return c == Consent::NoBehavioral ? "NoBehavioral" : "YesBehavioral";
}

void SecondNetwork::setAutoCacheAds(bool on) {
    // The literal is wrapped in std::string because boolText() gives a const char*, and two C
    // strings cannot be joined with +.
    traceAd(std::string("second autocache ") + boolText(on));
    autoCache(on);
}

void SecondNetwork::addDataUseConsent(Consent c) {
    traceAd(std::string("second consent ") + nameOf(c));
    consent(c);
}

bool SecondNetwork::isInitialized() {
    // Asked before the trace, since the line carries the answer.
    const bool on = initialized();
    traceAd(std::string("second initialized ") + boolText(on));
    return on;
}

void SecondNetwork::cacheInterstitial(const Location& where) {
    traceAd("second cache " + where);
    cache(where);
}

void SecondNetwork::showInterstitial(const Location& where) {
    traceAd("second show " + where);
    present(where);
}

// Passes the answer on without a trace line, unlike isInitialized().
bool SecondNetwork::hasInterstitial(const Location& where) {
    return has(where);
}

void SecondNetwork::reportInitialize(bool status) {
    traceAd(std::string("second didInitialize ") + boolText(status));
    didInitialize.fire(status);
}

void SecondNetwork::reportCache(const Location& where) {
    traceAd("second didCacheInterstitial " + where);
    didCacheInterstitial.fire(where);
}

void SecondNetwork::reportFailToLoad(const Location& where, ImpressionError e) {
    traceAd("second didFailToLoadInterstitial " + where + " " + nameOf(e));
    didFailToLoadInterstitial.fire(where, e);
}

bool SecondNetwork::askShouldDisplay(const Location& where) {
    // With several handlers the last one subscribed decides: answers of false, then true, give
    // true. The trace comes after the question because it holds the answer.
    const bool yes = shouldDisplayInterstitial.ask(true, where);
    traceAd("second shouldDisplayInterstitial " + where + " " + boolText(yes));
    return yes;
}

void SecondNetwork::reportDisplay(const Location& where) {
    traceAd("second didDisplayInterstitial " + where);
    didDisplayInterstitial.fire(where);
}

void SecondNetwork::reportClick(const Location& where) {
    traceAd("second didClickInterstitial " + where);
    didClickInterstitial.fire(where);
}

void SecondNetwork::reportFailToRecordClick(const Location& where, ClickError e) {
    traceAd("second didFailToRecordClick " + where + " " + nameOf(e));
    didFailToRecordClick.fire(where, e);
}

// The dismissed handlers finish before the closed line is traced, so whatever they trace stands
// between the two. The location is a reference used until the end: do not pass a string that a
// dismissed handler may erase, such as an element of a set it changes.
void SecondNetwork::reportDismissAndClose(const Location& where) {
    traceAd("second didDismissInterstitial " + where);
    didDismissInterstitial.fire(where);
    traceAd("second didCloseInterstitial " + where);
    didCloseInterstitial.fire(where);
}

// ---- which implementation

namespace {
// Null selects the local implementation. Neither pointer is owned: whoever sets one keeps that
// network alive until it is replaced or set back to null.
FirstNetwork* firstOverride = nullptr;
SecondNetwork* secondOverride = nullptr;
} // namespace

// Chosen anew at each call, so a reference kept from an earlier call does not follow a later
// setFirstNetwork().
FirstNetwork& firstNetwork() {
    return firstOverride ? *firstOverride : localFirstNetwork();
}
void setFirstNetwork(FirstNetwork* n) {
    firstOverride = n;
}
SecondNetwork& secondNetwork() {
    return secondOverride ? *secondOverride : localSecondNetwork();
}
// Handlers belong to the network object they were subscribed on and are not carried over by a
// switch, so set the network before subscribing.
void setSecondNetwork(SecondNetwork* n) {
    secondOverride = n;
}

} // namespace platform::ads
