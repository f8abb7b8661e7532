#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/platform/RuntimePlatformUtils.h"
#include "game/items/BaseItem.h"

class Lootable;
class VideoAd;
class VideoAdManager;
class LootReward;

/// A reward for something done outside the game's economy: following a page or a link, installing another app,
/// reviewing the game, watching a sponsored video. Its `claimCount` limits the claims; 0 or less is no limit.
class FreeOfferDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    bool IsAvailableOnCurrentPlatform() const;

    std::string iconPrefab;
    std::string descriptionText;
    int claimCount = 0;
    std::string bgSprite;
    Ptr<Lootable> lootable;
    std::vector<RuntimePlatformGroup> runtimePlatformGroups;
};

/// The player's claims of one free offer. Its reward is rolled once, when it is made.
class FreeOfferItem : public Item::BaseItem {
public:
    explicit FreeOfferItem(ItemDescription* description);

    FreeOfferDescription* freeOfferDescription() const;
    /// Does nothing while a claim is in progress.
    void OpenFreeOffer();
    void ClaimReward();
    void ClaimRewardFailed();
    bool HasClaimedAll() const;
    bool IsClaiming() const { return claiming; }
    int ClaimCount() const { return claimCount; }

    virtual bool IsAvailable() const { return true; }
    /// Null without one.
    virtual LootReward* GetLootReward() const;

    /// True when the reward was given.
    Event<bool> ClaimedEvent;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    virtual void OpenFreeOfferImpl() = 0;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

    std::vector<Ptr<LootReward>> rewards;
    bool claiming = false;

private:
    int claimCount = 0;
};

/// <facebookLikeFreeOffer>
class FacebookLikeFreeOfferDescription : public FreeOfferDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    std::string facebookId;
};

class FacebookLikeFreeOfferItem : public FreeOfferItem {
public:
    using FreeOfferItem::FreeOfferItem;

protected:
    void OpenFreeOfferImpl() override;
};

/// <facebookLoginFreeOffer>
class FacebookLoginFreeOfferDescription : public FreeOfferDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

class FacebookLoginFreeOfferItem : public FreeOfferItem {
public:
    using FreeOfferItem::FreeOfferItem;

    bool IsAvailable() const override;

protected:
    void OpenFreeOfferImpl() override;

private:
    void OnLogin(bool success);
};

/// <installAppFreeOffer>
class InstallAppFreeOfferDescription : public FreeOfferDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    AppID appId;
};

class InstallAppFreeOfferItem : public FreeOfferItem {
public:
    using FreeOfferItem::FreeOfferItem;

protected:
    void OpenFreeOfferImpl() override;
};

/// <openLinkFreeOffer>
class OpenLinkFreeOfferDescription : public FreeOfferDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    std::string url;
};

class OpenLinkFreeOfferItem : public FreeOfferItem {
public:
    using FreeOfferItem::FreeOfferItem;

protected:
    void OpenFreeOfferImpl() override;
};

/// <reviewFreeOffer>
class ReviewFreeOfferDescription : public FreeOfferDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

class ReviewFreeOfferItem : public FreeOfferItem {
public:
    using FreeOfferItem::FreeOfferItem;

protected:
    void OpenFreeOfferImpl() override;
};

/// <offerWallFreeOffer>: never available, and pays nothing.
class OfferWallFreeOfferDescription : public FreeOfferDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

class OfferWallFreeOfferItem : public FreeOfferItem {
public:
    using FreeOfferItem::FreeOfferItem;

    bool IsAvailable() const override { return false; }

protected:
    void OpenFreeOfferImpl() override;
};

/// <videoFreeOffer>: a sponsored video, when one can be shown.
class VideoFreeOfferDescription : public FreeOfferDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

/// Plays a sponsored video of the ad group of free offers, and pays once it has been watched.
class VideoFreeOfferItem : public FreeOfferItem {
public:
    using FreeOfferItem::FreeOfferItem;

    /// When the ad group makes a video that this device plays.
    bool IsAvailable() const override;
    /// The video's own coins when it pays any, else the offer's reward.
    LootReward* GetLootReward() const override;

    /// Filled on first use.
    VideoAdManager* GetVideoAdManager() const;
    /// The manager's first available video, kept until it completes; null without one.
    VideoAd* GetCurrentVideoAd() const;

protected:
    void OpenFreeOfferImpl() override;

private:
    void OnVideoAdCompleted(VideoAd* videoAd, bool success);

    mutable Ptr<VideoAdManager> videoAdManager;
    mutable Ptr<VideoAd> currentVideoAd;
    mutable Ptr<LootReward> videoReward;
};

void RegisterFreeOffers();
