/*
 * Decides which ads the game may use on this device, from XML descriptions and from a
 * configuration text that a download can replace. AdProviderManager starts the supported
 * providers, then hands the built-in text and the remote URL to an AdConfigManager. That manager
 * registers the groups of the cached or built-in text, and a later download may swap them in
 * DescriptionDatabase. Callers ask an AdConfigGroupDescription for ads; it picks the first
 * AdConfigDescription that fits the platform, which asks its entries to create them.
 * RegisterAdConfig has to run before such XML is read.
 */
#include "game/monetization/ads/AdConfig.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Xml.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/monetization/ads/InterstitialAds.h"
#include "game/monetization/ads/VideoAds.h"
#include "sdk/device/Device.h"

namespace {

using AdConfigEntryXmlToTypeMappings = DescriptionXmlToTypeMappings<AdConfigEntryDescription>;

// Shared by RegisterAdConfig, which maps the element, and LoadAdConfigXml, which accepts no other,
// so the two cannot drift apart.
constexpr const char* kGroupElement = "adConfigGroup";

}  // namespace

// Like the other description overrides here, calls the base class first, so that the inherited
// fields are declared along with the new ones.
void AdConfigEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("priority", priority, 0);
    fields.Attribute("weight", weight, 0);
}

void AdMobAdConfigEntryDescription::DeclareFields(XmlFields& fields) {
    AdConfigEntryDescription::DeclareFields(fields);
    fields.Attribute("adUnitId", adUnitId);
}

void AdConfigDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.ChildTexts("platform", platformGroups, true);
    // Child elements find their class in the entry table, not the general one: chartboost becomes
    // a ChartboostAdConfigEntryDescription, while chartboostAdProvider is a separate description.
    fields.Kinds<AdConfigEntryXmlToTypeMappings>(providers);
}

bool AdConfigDescription::MathCurrentPlatform() const {
    return platformGroups.empty() || RuntimePlatformUtils::MatchCurrentPlatformGroups(platformGroups);
}

// Gathers at most one ad per entry, in the order of the providers list. The result can be empty,
// which callers can tell apart from the nullopt of a group without a fitting configuration.
std::vector<Ptr<InterstitialAd>> AdConfigDescription::CreateInterstitialAds(AdConfigGroupDescription* group) {
    std::vector<Ptr<InterstitialAd>> ads;
    for (AdConfigEntryDescription* provider : providers) {
        Ptr<InterstitialAd> ad = provider ? provider->CreateInterstitialAd() : nullptr;
        if (ad && ad->IsSupported()) {
            // InterstitialAdManager compares this group's id to tell whose ad is loading or
            // loaded, and reads the group's requirements through it.
            ad->adConfigGroupDescription = group;
            ads.push_back(ad);
        }
    }
    return ads;
}

// Unlike the interstitials, these ads are not filtered by IsSupported and carry no link to the
// group, so the caller receives each one that was created.
std::vector<Ptr<VideoAd>> AdConfigDescription::CreateVideoAds() {
    std::vector<Ptr<VideoAd>> ads;
    for (AdConfigEntryDescription* provider : providers) {
        if (Ptr<VideoAd> ad = provider ? provider->CreateVideoAd() : nullptr) {
            ads.push_back(ad);
        }
    }
    return ads;
}

std::vector<Ptr<MoreGamesAd>> AdConfigDescription::CreateMoreGamesAds() {
    std::vector<Ptr<MoreGamesAd>> ads;
    for (AdConfigEntryDescription* provider : providers) {
        if (Ptr<MoreGamesAd> ad = provider ? provider->CreateMoreGamesAd() : nullptr) {
            ads.push_back(ad);
        }
    }
    return ads;
}

void AdConfigGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("adConfig", adConfigs);
    fields.Child("requirements", requirements);
}

bool AdConfigGroupDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements.Get(), context);
}

// The order of the configurations matters: one without platforms fits everywhere, so placed first
// it hides those after it. Put it last to make it the fallback.
AdConfigDescription* AdConfigGroupDescription::FindCurrentPlatformConfig() const {
    for (AdConfigDescription* config : adConfigs) {
        if (config && config->MathCurrentPlatform()) {
            return config;
        }
    }
    return nullptr;
}

// The nullopt means no configuration fits this platform; an empty list means one fits but its
// entries gave no usable ad.
std::optional<std::vector<Ptr<InterstitialAd>>> AdConfigGroupDescription::CreateInterstitialAds() {
    AdConfigDescription* config = FindCurrentPlatformConfig();
    if (!config) {
        return std::nullopt;
    }
    return config->CreateInterstitialAds(this);
}

std::optional<std::vector<Ptr<VideoAd>>> AdConfigGroupDescription::CreateVideoAds() {
    AdConfigDescription* config = FindCurrentPlatformConfig();
    if (!config) {
        return std::nullopt;
    }
    return config->CreateVideoAds();
}

std::optional<std::vector<Ptr<MoreGamesAd>>> AdConfigGroupDescription::CreateMoreGamesAds() {
    AdConfigDescription* config = FindCurrentPlatformConfig();
    if (!config) {
        return std::nullopt;
    }
    return config->CreateMoreGamesAds();
}

void AdProviderDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.ChildTexts("platform", runtimePlatformGroups, true);
}

// Asked before Init and before CreateEventManager, so an account limited to other platforms is
// skipped in both places.
bool AdProviderDescription::IsSupported() const {
    return runtimePlatformGroups.empty() || RuntimePlatformUtils::MatchCurrentPlatformGroups(runtimePlatformGroups);
}

void AdcolonyAdProviderDescription::DeclareFields(XmlFields& fields) {
    AdProviderDescription::DeclareFields(fields);
    fields.Attribute("appId", appId);
    fields.Attribute("zoneId", zoneId);
    fields.Attribute("admobMediation", admobMediation, false);
}

void ChartboostAdProviderDescription::DeclareFields(XmlFields& fields) {
    AdProviderDescription::DeclareFields(fields);
    fields.Attribute("appId", appId);
    fields.Attribute("appSignature", appSignature);
}

void HasOffersAdProviderDescription::DeclareFields(XmlFields& fields) {
    AdProviderDescription::DeclareFields(fields);
    fields.Attribute("advertiserId", advertiserId);
    fields.Attribute("conversionKey", conversionKey);
    fields.Attribute("overridePackageName", overridePackageName);
}

void HeyzapAdProviderDescription::DeclareFields(XmlFields& fields) {
    AdProviderDescription::DeclareFields(fields);
    fields.Attribute("publisherKey", publisherKey);
    fields.Attribute("enableInterstitial", enableInterstitial, false);
}

void PollfishAdProviderDescription::DeclareFields(XmlFields& fields) {
    AdProviderDescription::DeclareFields(fields);
    fields.Attribute("apiKey", apiKey);
    fields.Attribute("customMode", customMode, false);
}

void TapjoyAdProviderDescription::DeclareFields(XmlFields& fields) {
    AdProviderDescription::DeclareFields(fields);
    fields.Attribute("appId", appId);
    fields.Attribute("secretKey", secretKey);
    // The attribute is spelled "loggin", and the data has to spell it the same way.
    fields.Attribute("loggin", loggin, false);
}

void VungleAdProviderDescription::DeclareFields(XmlFields& fields) {
    AdProviderDescription::DeclareFields(fields);
    fields.Attribute("appId", appId);
}

// Handles each group by itself: a bad one is skipped and the rest are still registered. With a
// good group 12 and a second group of id 0, group 12 is registered and the result is false, which
// keeps Download from caching the text.
bool AdConfigManager::LoadAdConfigXml(const std::string& xmlText) {
    const XmlElement root = XmlElement::TryParse(xmlText);
    if (!root) {
        Log::Warning("The ad configuration is no XML, and is left unread");
        return false;
    }
    // Cleared only by a refused group. An element of another kind is skipped with a warning and
    // leaves the result true.
    bool loaded = true;
    for (XmlElement& child : root.Children()) {
        // Such a text comes from outside the game data: it may add ad groups and nothing else.
        if (child.Name() != kGroupElement) {
            Log::Warning("The ad configuration holds a <{}>, which is left out", child.Name());
            continue;
        }
        const auto group = Make<AdConfigGroupDescription>();
        try {
            group->SetXmlElement(child);
            // Read now, so that a group that cannot be read is refused here rather than failing whoever uses it.
            group->TryInitialize();
        } catch (const DataError& error) {
            Log::Warning("An ad group of the ad configuration cannot be read: {}", error.what());
            loaded = false;
            continue;
        }
        // Groups are found and replaced by id, so one without a positive id could not be told
        // apart from others.
        if (group->id <= 0) {
            Log::Warning("An ad group of the ad configuration has no id, and is left out");
            loaded = false;
            continue;
        }
        // Only an ad group may take the place of an existing description. If id 40 already belongs
        // to a cash pack, the group is refused, since replacing it would remove the pack from the
        // game data.
        const Description* existing = DescriptionDatabase::FindDescription(group->id);
        if (existing && !As<const AdConfigGroupDescription>(existing)) {
            Log::Warning("The ad group {} of the ad configuration has the id of other game data, and is left out",
                         group->id);
            loaded = false;
            continue;
        }
        // A group with an id already in use by an ad group takes over from it, which lets the text
        // override the groups loaded before.
        DescriptionDatabase::ReplaceDescription(group);
    }
    return loaded;
}

void AdConfigManager::Init(const std::string& defaultXml, const std::string& remoteUrl, Component* runner) {
    const std::optional<std::string> cached = Prefs::GetString(CACHED_ADCONFIG_XML_PREFS_ID);
    // A copy cached from an earlier download wins over the built-in text, which serves only until
    // the first one is stored.
    loadedXml = cached.value_or(defaultXml);
    LoadAdConfigXml(loadedXml);
    if (!remoteUrl.empty() && runner) {
        // The groups loaded above are usable while the download runs, and stay in use if it brings
        // nothing new.
        runner->StartTask(Download(remoteUrl));
    }
}

// The reference points into the cached list, which Download discards when new text arrives, so
// callers should fetch it again instead of keeping it.
const std::vector<Ptr<AdConfigGroupDescription>>& AdConfigManager::adConfigGroupDescriptions() {
    if (!groups) {
        groups = DescriptionDatabase::FindDescriptions<AdConfigGroupDescription>();
    }
    return *groups;
}

// The URL is taken by value because the coroutine goes on after Init has returned, when a
// reference to the caller's string could be dangling.
Task AdConfigManager::Download(std::string remoteUrl) {
    // The clock's ticks keep every cache on the way from answering.
    const std::string url = remoteUrl + "?" + std::to_string(Clock::LocalNow().Ticks());
    const Ptr<HttpCall> call = Http::Send(HttpRequest::Get(url));
    co_await Until([call] { return call->IsDone(); });
    // Stops on a failed call, a status other than 200, an empty body or a text equal to the loaded
    // one. Only the first two are logged; an unchanged text is the ordinary case.
    if (!call->Succeeded() || call->Status() != 200 || call->Body().empty() || call->Body() == loadedXml) {
        if (!call->Succeeded() || call->Status() != 200) {
            Log::Info("The ad configuration {} did not come: {} {}", remoteUrl, call->Status(), call->Error());
        }
        co_return;
    }
    // Groups missing from the new text must not linger, so the known ones are removed before it is
    // loaded, not just overwritten by id.
    for (AdConfigGroupDescription* group : adConfigGroupDescriptions()) {
        DescriptionDatabase::RemoveDescription(group->id);
    }
    // Must follow the loop, which iterates over this very list. Without the reset, later callers
    // would still be given the removed groups.
    groups.reset();
    const std::string text = call->Body();
    // Only a text whose groups were all accepted is remembered, so the next start does not begin
    // from a partly refused one.
    if (LoadAdConfigXml(text)) {
        loadedXml = text;
        Prefs::SetValue(CACHED_ADCONFIG_XML_PREFS_ID, text);
    }
}

void AdProviderManager::DeclareFields(Fields& fields) {
    fields.Add("defaultAdConfigXmlAndroid", defaultAdConfigXmlAndroid);
    fields.Add("defaultAdConfigXmlIOS", defaultAdConfigXmlIOS);
    fields.Add("defaultAdConfigXmlAmazon", defaultAdConfigXmlAmazon);
}

void AdProviderManager::OnCreated() {
    // The scene "main" holds one each time it loads; the first one lasts for the whole run.
    if (Instance()) {
        // This object is the duplicate. It leaves before registered is set, so its OnDestroyed
        // does not remove the first one's instance.
        DestroyNow(Object());
        return;
    }
    Object()->SetParent(nullptr);
    Scenes::KeepAcrossScenes(Object());
    RegisterInstance();
    registered = true;
    for (AdProviderDescription* provider : DescriptionDatabase::FindDescriptions<AdProviderDescription>()) {
        if (provider->IsSupported()) {
            provider->Init();
        }
    }
    // The built-in text and the remote URL are chosen together, and a device that is not Android
    // takes the iOS pair.
    const bool android = Device::IsAndroid();
    const std::string& resource = android ? defaultAdConfigXmlAndroid : defaultAdConfigXmlIOS;
    const DeploymentSetting& remote = android ? GameConstants::AD_CONFIG_ANDROID_URL : GameConstants::AD_CONFIG_IOS_URL;
    configManager = Make<AdConfigManager>();
    // A missing or unnamed asset is not fatal: an empty text is passed on, and a cached copy or
    // the download can still supply the groups.
    const std::optional<std::string> defaultXml = resource.empty() ? std::nullopt : Files::ReadAsset(resource);
    if (!defaultXml) {
        Log::Warning("The built-in ad configuration {} is missing", resource);
    }
    configManager->Init(defaultXml.value_or(""), remote.Get(), this);
}

// Only the object that registered itself may clear the instance; a duplicate being destroyed must
// leave it alone.
void AdProviderManager::OnDestroyed() {
    if (registered) {
        RemoveInstance();
    }
}

// Offers itself to each supported provider as the place for its event component. The base
// CreateEventManager returns null, and the result is not used.
void AdProviderEventManager::OnCreated() {
    RegisterInstance();
    for (AdProviderDescription* provider : DescriptionDatabase::FindDescriptions<AdProviderDescription>()) {
        if (provider->IsSupported()) {
            provider->CreateEventManager(this);
        }
    }
}

// Fills two tables: the general one for groups and provider accounts, and the entry table for the
// networks listed inside an adConfig. A new network needs a line in each table it is to appear in.
void RegisterAdConfig() {
    XmlToTypeMappings::AddMapping<AdConfigGroupDescription>(kGroupElement);
    XmlToTypeMappings::AddMapping<AdcolonyAdProviderDescription>("adcolonyAdProvider");
    XmlToTypeMappings::AddMapping<ChartboostAdProviderDescription>("chartboostAdProvider");
    XmlToTypeMappings::AddMapping<HasOffersAdProviderDescription>("hasOffersAdProvider");
    XmlToTypeMappings::AddMapping<HeyzapAdProviderDescription>("heyzapAdProvider");
    XmlToTypeMappings::AddMapping<PollfishAdProviderDescription>("pollfishAdProvider");
    XmlToTypeMappings::AddMapping<TapjoyAdProviderDescription>("tapjoyAdProvider");
    XmlToTypeMappings::AddMapping<VungleAdProviderDescription>("vungleAdProvider");
    AdConfigEntryXmlToTypeMappings::AddMapping<ChartboostAdConfigEntryDescription>("chartboost");
    AdConfigEntryXmlToTypeMappings::AddMapping<AdColonyAdConfigEntryDescription>("adcolony");
    AdConfigEntryXmlToTypeMappings::AddMapping<VungleAdConfigEntryDescription>("vungle");
    AdConfigEntryXmlToTypeMappings::AddMapping<AdMobAdConfigEntryDescription>("admob");
    AdConfigEntryXmlToTypeMappings::AddMapping<HeyzapAdConfigEntryDescription>("heyzap");
    RegisterComponent<AdProviderManager>("AdProviderManager");
    RegisterComponent<AdProviderEventManager>("AdProviderEventManager");
}
