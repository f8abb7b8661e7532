/*
 * Implements the free offers: descriptions read from XML, items that count their claims, and the
 * element names that tie the two together. OpenFreeOffer raises the claiming flag and hands over
 * to the OpenFreeOfferImpl of the kind, which normally ends in ClaimReward or ClaimRewardFailed.
 * The like, install, link and review kinds pay as soon as their page has been asked for, while
 * login and video can wait for a callback. ClaimReward pays, counts and announces the claim, and
 * the count is what gets saved.
 */
#include "game/monetization/offers/FreeOffers.h"

#include <algorithm>

#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/rewards/Loots.h"
#include "game/monetization/ads/AdConfig.h"
#include "game/monetization/ads/VideoAds.h"
#include "game/quests/GameEventManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/PurchaseNodes.h"
#include "game/server/saves/SerializerUtils.h"
#include "sdk/device/Device.h"

namespace {

/// The social network's public page of an account.
constexpr const char* kSocialNetworkPageUrl = "https://social.pellbrook.example/";

}  // namespace

void FreeOfferDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("iconPrefab", iconPrefab).Compared();
    fields.Attribute("description", descriptionText).Compared();
    // Left out, this is 0, which HasClaimedAll treats as no limit.
    fields.Attribute("claimCount", claimCount, 0).Compared();
    fields.Attribute("bgSprite", bgSprite).Compared();
    Lootable::DeclareField(fields, lootable);
    fields.ChildTexts("platform", runtimePlatformGroups, true);
}

// Gives null when no prefab is set.
SceneObject* FreeOfferDescription::CreateIcon(SceneObject* parent) {
    return iconPrefab.empty() ? nullptr : Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

bool FreeOfferDescription::IsAvailableOnCurrentPlatform() const {
    return RuntimePlatformUtils::MatchCurrentPlatformGroups(runtimePlatformGroups);
}

FreeOfferItem::FreeOfferItem(ItemDescription* description) : BaseItem(description) {
    const FreeOfferDescription* offer = freeOfferDescription();
    // The loot is created once, together with the item, so repeated claims draw on the same
    // rewards. Without a description or a lootable the list stays empty, and a claim then counts
    // without paying loot.
    if (const Ptr<Loots> loots = offer && offer->lootable ? offer->lootable->CreateLoots() : nullptr) {
        rewards = loots->rewards;
    }
}

FreeOfferDescription* FreeOfferItem::freeOfferDescription() const {
    return As<FreeOfferDescription>(description);
}

void FreeOfferItem::OpenFreeOffer() {
    if (claiming) {
        return;
    }
    // Set before the call below, because many kinds finish the claim inside it. Setting it
    // afterwards would leave the offer claiming for good, and the guard above would refuse every
    // later tap.
    claiming = true;
    OpenFreeOfferImpl();
}

// With a limit of 3 this turns true at the third claim. A limit of 0 or less never does.
bool FreeOfferItem::HasClaimedAll() const {
    const int limit = freeOfferDescription()->claimCount;
    return limit > 0 && claimCount >= limit;
}

LootReward* FreeOfferItem::GetLootReward() const {
    // Only the first reward counts, both for display and for payment.
    return rewards.empty() ? nullptr : rewards.front().Get();
}

void FreeOfferItem::ClaimReward() {
    // A claim that ends after the last one has been paid gives nothing, but it does end.
    if (HasClaimedAll()) {
        claiming = false;
        return;
    }
    // The flag and the count change before any listener is told, since FreeOfferEntry asks
    // HasClaimedAll while handling ClaimedEvent. With a limit of 1 the count goes from 0 to 1
    // here, and the entry then knows that it has to go.
    claiming = false;
    ++claimCount;
    LocalPlayer* player = MainController::GetLocalPlayer();
    LootReward* reward = GetLootReward();
    if (reward && player) {
        reward->AddToPlayer(*player);
    }
    // The first claim makes the item one of the player's own. Later claims find it there and do
    // not add it a second time.
    const std::vector<Item::BaseItem*> owned = player ? player->GetOwnedItems() : std::vector<Item::BaseItem*>();
    if (player && std::ranges::find(owned, this) == owned.end()) {
        player->AddItem(this);
    }
    // No command carries a claim: the player's next checkpoint keeps it.
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->UnjournalledChangeEvent.Fire();
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyFreeOfferClaimed(this, reward);
    }
    ClaimedEvent.Fire(true);
}

// Nothing is paid or counted, so the offer can be opened again.
void FreeOfferItem::ClaimRewardFailed() {
    claiming = false;
    ClaimedEvent.Fire(false);
}

// The reader below must take the header and the count in this same order.
void FreeOfferItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(claimCount);
}

void FreeOfferItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    claimCount = reader.ReadInt32();
}

// The record form carries the same single count as the binary one.
Ptr<ItemNode> FreeOfferItem::WriteSaveDataImpl() {
    const auto node = Make<FreeOfferItemNode>();
    node->claimCount = claimCount;
    return node;
}

void FreeOfferItem::ReadSaveDataImpl(const ItemNode& record) {
    claimCount = RecordAs<FreeOfferItemNode>(record).claimCount;
}

void FacebookLikeFreeOfferDescription::DeclareFields(XmlFields& fields) {
    FreeOfferDescription::DeclareFields(fields);
    fields.Attribute("facebookId", facebookId).Compared();
}

Ptr<Item::BaseItem> FacebookLikeFreeOfferDescription::CreateItem() {
    return Make<FacebookLikeFreeOfferItem>(this);
}

void FacebookLikeFreeOfferItem::OpenFreeOfferImpl() {
    const auto* offer = As<FacebookLikeFreeOfferDescription>(description);
    // The id is escaped because it becomes part of the address. The reward follows at once,
    // whatever the player then does on the page.
    Device::Current().OpenUrl(kSocialNetworkPageUrl + BasePlatform::EscapeUrl(offer->facebookId));
    ClaimReward();
}

Ptr<Item::BaseItem> FacebookLoginFreeOfferDescription::CreateItem() {
    return Make<FacebookLoginFreeOfferItem>(this);
}

bool FacebookLoginFreeOfferItem::IsAvailable() const {
    return FacebookAccess::IsSupported();
}

void FacebookLoginFreeOfferItem::OpenFreeOfferImpl() {
    // A player who has already granted the permission is paid without another login.
    if (FacebookAccess::HasPermission(FacebookPermissionType::publish_actions)) {
        ClaimReward();
        return;
    }
    // Subscribed before the request, so that an answer given during the call is not missed.
    FacebookAccess::loginEvent().Subscribe(this, &FacebookLoginFreeOfferItem::OnLogin);
    FacebookAccess::EnsurePublishPermissions({FacebookPermissionType::publish_actions});
}

void FacebookLoginFreeOfferItem::OnLogin(bool success) {
    // The login event is shared by the whole game. Without this, a later login made for another
    // reason would pay the offer again.
    FacebookAccess::loginEvent().UnsubscribeAll(this);
    if (success) {
        ClaimReward();
    } else {
        ClaimRewardFailed();
    }
}

void InstallAppFreeOfferDescription::DeclareFields(XmlFields& fields) {
    FreeOfferDescription::DeclareFields(fields);
    std::string apple;
    std::string google;
    std::string windows;
    // The three ids live in a map, while the attributes bind to plain strings. When writing, the
    // strings are filled from the map beforehand; when reading, the map is rebuilt from them
    // afterwards. An id missing from the XML ends up as an empty string under its key.
    if (!fields.IsReading()) {
        apple = appId.ids[AppStoreIDType::ITUNES_APPLE_ID];
        google = appId.ids[AppStoreIDType::GOOGLE_PLAY];
        windows = appId.ids[AppStoreIDType::WP8_APP_ID];
    }
    fields.Attribute("appAppleId", apple);
    fields.Attribute("appPackageName", google);
    fields.Attribute("windowsAppId", windows);
    if (fields.IsReading()) {
        appId.ids = {{AppStoreIDType::ITUNES_APPLE_ID, apple},
                     {AppStoreIDType::GOOGLE_PLAY, google},
                     {AppStoreIDType::WP8_APP_ID, windows}};
    }
}

Ptr<Item::BaseItem> InstallAppFreeOfferDescription::CreateItem() {
    return Make<InstallAppFreeOfferItem>(this);
}

void InstallAppFreeOfferItem::OpenFreeOfferImpl() {
    BasePlatform::GetPlatform()->OpenAppPage(As<InstallAppFreeOfferDescription>(description)->appId);
    ClaimReward();
}

void OpenLinkFreeOfferDescription::DeclareFields(XmlFields& fields) {
    FreeOfferDescription::DeclareFields(fields);
    fields.Attribute("url", url).Compared();
}

Ptr<Item::BaseItem> OpenLinkFreeOfferDescription::CreateItem() {
    return Make<OpenLinkFreeOfferItem>(this);
}

void OpenLinkFreeOfferItem::OpenFreeOfferImpl() {
    Device::Current().OpenUrl(As<OpenLinkFreeOfferDescription>(description)->url);
    ClaimReward();
}

Ptr<Item::BaseItem> ReviewFreeOfferDescription::CreateItem() {
    return Make<ReviewFreeOfferItem>(this);
}

void ReviewFreeOfferItem::OpenFreeOfferImpl() {
    BasePlatform::GetPlatform()->OpenAskForReviewPage();
    ClaimReward();
}

Ptr<Item::BaseItem> OfferWallFreeOfferDescription::CreateItem() {
    return Make<OfferWallFreeOfferItem>(this);
}

void OfferWallFreeOfferItem::OpenFreeOfferImpl() {
    // Ends the claim at once, with no payment, no count and no ClaimedEvent.
    claiming = false;
}

Ptr<Item::BaseItem> VideoFreeOfferDescription::CreateItem() {
    return Make<VideoFreeOfferItem>(this);
}

bool VideoFreeOfferItem::IsAvailable() const {
    return GetVideoAdManager()->HasSupportedAdProviders();
}

// Builds the manager on first use and keeps it for the life of the item. Ads join in the order of
// the config group, without the unsupported ones. A missing group leaves a manager with no ads
// rather than a null one, so callers can use the result unchecked.
VideoAdManager* VideoFreeOfferItem::GetVideoAdManager() const {
    if (videoAdManager) {
        return videoAdManager.Get();
    }
    videoAdManager = Make<VideoAdManager>();
    auto* group =
        DescriptionDatabase::FindDescription<AdConfigGroupDescription>(GameConstants::VIDEO_AD_CONFIG_GROUP_ID);
    const std::optional<std::vector<Ptr<VideoAd>>> videoAds = group ? group->CreateVideoAds() : std::nullopt;
    for (const Ptr<VideoAd>& videoAd : videoAds.value_or(std::vector<Ptr<VideoAd>>())) {
        if (videoAd->IsSupported()) {
            videoAdManager->AddVideoAd(videoAd);
        }
    }
    return videoAdManager.Get();
}

VideoAd* VideoFreeOfferItem::GetCurrentVideoAd() const {
    // The chosen ad is kept until it completes. If none was available, the next call searches
    // again.
    if (!currentVideoAd) {
        currentVideoAd = GetVideoAdManager()->GetFirstAvailableVideo();
    }
    return currentVideoAd.Get();
}

// An ad that names its own currency amount replaces the offer's loot: one with 25 pays 25 coins,
// one with 0 falls back to the base reward. It reads the current ad without choosing one, so
// asking for the reward does not start a search. The member holds the new reward so that the
// returned pointer stays valid after the call, though the next call may replace it.
LootReward* VideoFreeOfferItem::GetLootReward() const {
    const VideoAd* videoAd = currentVideoAd.Get();
    if (videoAd && videoAd->GetRewardCurrency() > 0) {
        videoReward = Make<LootCoinReward>(videoAd->GetRewardCurrency());
        return videoReward.Get();
    }
    return FreeOfferItem::GetLootReward();
}

void VideoFreeOfferItem::OpenFreeOfferImpl() {
    if (VideoAd* videoAd = GetCurrentVideoAd()) {
        // Subscribed before Show, so that even an ad that ends at once reports back.
        videoAd->CompletedEvent.Subscribe(this, &VideoFreeOfferItem::OnVideoAdCompleted);
        videoAd->Show();
        return;
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyShowAlert(Utils::LocalizationUtils::Get("Sponsored video not available"),
                                Utils::LocalizationUtils::Get("OK"));
    }
    // Without an ad the claim still has to end, or the offer would stay claiming and refuse
    // further taps.
    ClaimRewardFailed();
}

void VideoFreeOfferItem::OnVideoAdCompleted(VideoAd* videoAd, bool success) {
    videoAd->CompletedEvent.UnsubscribeAll(this);
    if (success) {
        ClaimReward();
    } else {
        ClaimRewardFailed();
    }
    // Cleared only after the claim, because GetLootReward reads the amount from this ad. The next
    // opening then picks a new one.
    currentVideoAd = nullptr;
}

// The element name decides which description type is created, and its CreateItem makes the
// matching item. A new kind of offer needs its own line here to be read from XML.
void RegisterFreeOffers() {
    XmlToTypeMappings::AddMapping<FacebookLikeFreeOfferDescription>("facebookLikeFreeOffer");
    XmlToTypeMappings::AddMapping<FacebookLoginFreeOfferDescription>("facebookLoginFreeOffer");
    XmlToTypeMappings::AddMapping<InstallAppFreeOfferDescription>("installAppFreeOffer");
    XmlToTypeMappings::AddMapping<OpenLinkFreeOfferDescription>("openLinkFreeOffer");
    XmlToTypeMappings::AddMapping<ReviewFreeOfferDescription>("reviewFreeOffer");
    XmlToTypeMappings::AddMapping<OfferWallFreeOfferDescription>("offerWallFreeOffer");
    XmlToTypeMappings::AddMapping<VideoFreeOfferDescription>("videoFreeOffer");
}
