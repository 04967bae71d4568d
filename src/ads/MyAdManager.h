#pragma once
// Interstitial adverts of two networks. The second network caches its own and is
// asked first; when it has none, the first network's interstitial, kept loaded,
// is shown. When an advert comes is the app controller's business.
#include "engine/engine.h"
#include "platform/ads/first_network.h"
#include "platform/ads/second_network.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MyAdManager : public engine::Component {
  public:
    static void describe(engine::Describe<MyAdManager>& d);
    static constexpr size_t kHistoryLines = 20;
    // The store platform the ad units are chosen by: the build's, until the app
    // controller, which sits above the adverts, installs its own.
    static std::function<std::string()> storePlatform;

    std::vector<std::string> delegateHistory;
    bool showInterstitial = true;
    bool showRewardedVideo = false;
    std::unique_ptr<platform::ads::FirstInterstitial> interstitial;

    void ShowADHere();
    void ShowAdmobInterstitial();
    void TestAdmob();
    void RequestInterstitial();
    void AddLog(std::string text);
    void SetupDelegates();

    // Second network.
    void didInitialize(bool status);
    void didFailToLoadInterstitial(const std::string& location, platform::ads::ImpressionError error);
    void didDismissInterstitial(const std::string& location);
    void didCloseInterstitial(const std::string& location);
    void didClickInterstitial(const std::string& location);
    void didCacheInterstitial(const std::string& location);
    bool shouldDisplayInterstitial(const std::string& location);
    void didDisplayInterstitial(const std::string& location);
    void didFailToRecordClick(const std::string& location, platform::ads::ClickError error);
    void didFailToLoadRewardedVideo(const std::string& location, platform::ads::ImpressionError error);
    void didDismissRewardedVideo(const std::string& location);
    void didCloseRewardedVideo(const std::string& location);
    void didClickRewardedVideo(const std::string& location);
    void didCacheRewardedVideo(const std::string& location);
    bool shouldDisplayRewardedVideo(const std::string& location);
    void didCompleteRewardedVideo(const std::string& location, int reward);
    void didDisplayRewardedVideo(const std::string& location);
    void didPauseClickForConfirmation();
    void willDisplayVideo(const std::string& location);

    // First network.
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void showFirstIfLoaded();
};
