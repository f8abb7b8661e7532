#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/foundation/platform/RuntimePlatformUtils.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/descriptions/Description.h"

class AdConfigGroupDescription;
class AdProviderEventManager;
class InterstitialAd;
class MoreGamesAd;
class VideoAd;

namespace Requirements {
class RequirementGroup;
class RequirementContext;
}  // namespace Requirements

/// An advert that points at the publisher's other games. No network of ours makes one.
class MoreGamesAd : public Managed {
public:
    virtual ~MoreGamesAd() = default;
    virtual void Show() = 0;
    virtual bool IsAvailable() const = 0;
};

/// One ad network that may serve a configuration. The networks make no adverts of their own here: each answers none.
class AdConfigEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual Ptr<InterstitialAd> CreateInterstitialAd() { return nullptr; }
    virtual Ptr<VideoAd> CreateVideoAd() { return nullptr; }
    virtual Ptr<MoreGamesAd> CreateMoreGamesAd() { return nullptr; }

    /// Read and kept; nothing orders the networks by them.
    int priority = 0;
    int weight = 0;
};

class ChartboostAdConfigEntryDescription : public AdConfigEntryDescription {};
class AdColonyAdConfigEntryDescription : public AdConfigEntryDescription {};
class VungleAdConfigEntryDescription : public AdConfigEntryDescription {};
class HeyzapAdConfigEntryDescription : public AdConfigEntryDescription {};

class AdMobAdConfigEntryDescription : public AdConfigEntryDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string adUnitId;
};

/// <adConfig>: the networks of a group on some platforms; no platform means every one.
class AdConfigDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<InterstitialAd>> CreateInterstitialAds(AdConfigGroupDescription* group);
    std::vector<Ptr<VideoAd>> CreateVideoAds();
    std::vector<Ptr<MoreGamesAd>> CreateMoreGamesAds();
    bool MathCurrentPlatform() const;

    std::vector<RuntimePlatformGroup> platformGroups;
    std::vector<Ptr<AdConfigEntryDescription>> providers;
};

/// <adConfigGroup>: one use of adverts, such as the sponsored video of the free offers, with a configuration per
/// platform. Its adverts come from the first configuration that fits the device; none fitting gives no list at all.
class AdConfigGroupDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// No requirements are satisfied; no context is the local player.
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    std::optional<std::vector<Ptr<InterstitialAd>>> CreateInterstitialAds();
    std::optional<std::vector<Ptr<VideoAd>>> CreateVideoAds();
    std::optional<std::vector<Ptr<MoreGamesAd>>> CreateMoreGamesAds();

    std::vector<Ptr<AdConfigDescription>> adConfigs;
    Ptr<Requirements::RequirementGroup> requirements;

private:
    AdConfigDescription* FindCurrentPlatformConfig() const;
};

/// The account of one ad network, started at launch on the platforms it names.
class AdProviderDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual Component* CreateEventManager(AdProviderEventManager* /*eventManager*/) { return nullptr; }
    virtual void Init() = 0;
    /// No platform matches every device.
    bool IsSupported() const;

    std::vector<RuntimePlatformGroup> runtimePlatformGroups;
};

/// The networks' libraries are not part of this game: starting a provider does nothing.
class AdcolonyAdProviderDescription : public AdProviderDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Init() override {}

    std::string appId;
    std::string zoneId;
    bool admobMediation = false;
};

class ChartboostAdProviderDescription : public AdProviderDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Init() override {}

    std::string appId;
    std::string appSignature;
};

class HasOffersAdProviderDescription : public AdProviderDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Init() override {}

    std::string advertiserId;
    std::string conversionKey;
    std::string overridePackageName;
};

class HeyzapAdProviderDescription : public AdProviderDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Init() override {}

    std::string publisherKey;
    bool enableInterstitial = false;
};

class PollfishAdProviderDescription : public AdProviderDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Init() override {}

    std::string apiKey;
    bool customMode = false;
};

class TapjoyAdProviderDescription : public AdProviderDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Init() override {}

    std::string appId;
    std::string secretKey;
    bool loggin = false;
};

class VungleAdProviderDescription : public AdProviderDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Init() override {}

    std::string appId;
};

/// Has no element of its own.
class AdMobAdProviderDescription : public AdProviderDescription {
public:
    void Init() override {}
};

/// Network wrappers that nothing calls, kept for the networks' accounts.
class TapjoyBase {
public:
    static void Init(const std::string& /*applicationId*/, const std::string& /*secretKey*/, bool /*enableLogging*/) {}
    static void ShowOffers() {}
    static void GetTapPoints() {}
    static void SpendTapPoints(int /*points*/) {}
};

class VungleBase {
public:
    static void Init(const std::string& /*appId*/) {}
    static bool IsVideoAvailable() { return false; }
    static void PlayAd() {}
    static void PlayIncentivizedAd() {}
    static bool IsSupported() { return true; }
};

/// Keeps the ad configuration: the built-in text of the platform, else the copy cached from the last download, and then
/// the remote file of this start when it differs. Only its ad-configuration groups are taken from such a text.
class AdConfigManager : public Managed {
public:
    static constexpr const char* CACHED_ADCONFIG_XML_PREFS_ID = "AdConfigXmlCached";

    /// Starts the download on `runner` unless the URL is empty.
    void Init(const std::string& defaultXml, const std::string& remoteUrl, Component* runner);
    /// Looked up on first use.
    const std::vector<Ptr<AdConfigGroupDescription>>& adConfigGroupDescriptions();
    const std::string& LoadedXml() const { return loadedXml; }

    /// Registers the text's ad-configuration groups; false when it is no XML, or a group cannot be registered.
    static bool LoadAdConfigXml(const std::string& xmlText);

private:
    Task Download(std::string remoteUrl);

    std::string loadedXml;
    std::optional<std::vector<Ptr<AdConfigGroupDescription>>> groups;
};

/// Starts the ad networks of the game data and the ad configuration, once for the whole run.
class AdProviderManager : public Utils::SingletonBehaviour<AdProviderManager> {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    AdConfigManager* adConfigManager() const { return configManager.Get(); }

    std::string defaultAdConfigXmlAndroid;
    std::string defaultAdConfigXmlIOS;
    std::string defaultAdConfigXmlAmazon;

private:
    Ptr<AdConfigManager> configManager;
    bool registered = false;
};

/// Where the ad networks' event components would go; none of ours has any.
class AdProviderEventManager : public Utils::SingletonBehaviour<AdProviderEventManager> {
public:
    void OnCreated() override;
};

void RegisterAdConfig();
