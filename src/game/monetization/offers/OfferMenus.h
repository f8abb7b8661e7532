#pragma once

#include <optional>
#include <vector>

#include "engine/templates/Template.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/AnalyticsValues.h"
#include "game/gamedata/time/TimeFrame.h"
#include "game/ui/menus/MenuElement.h"

class IAPDescription;
class IapPackBaseDescription;
class IapPackState;
class IapShopEntry;
class Label;
class LootReward;
class TimedIapDescription;

/// Fills one offer's card: its title, badge, time, pictures and rewards. The store entry on the same object shows the
/// price and buys it.
class IapPackBaseEntry : public MenuElement {
public:
    virtual bool IsRewardVisible(const LootReward& /*reward*/) const { return true; }
    /// In whole seconds.
    virtual int GetTimeLeft() const = 0;
    virtual bool CanExpire() const = 0;
    virtual void OnReceiptValidatedEvent(bool success, IAPDescription* product) = 0;

    /// The purchase button: tells the analytics, then buys.
    void OnBuy();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

protected:
    void Fill(IapPackBaseDescription& description);
    virtual void SendTapButtonPurchase() = 0;
    IapShopEntry* GetShopEntry() const;

private:
    void RefreshTime(bool force);
    void FillRewards(const IapPackBaseDescription& description);

    Template defaultEntryPrefab;
    Template shopItemEntryPrefab;
    Template smallEntryPrefab;
    std::vector<Ref<SceneObject>> rewardIconContainers;
    std::vector<Ref<SceneObject>> smallRewardIconContainers;
    Ref<Label> titleLabel;
    Ref<Label> timeLabel;
    Ref<Label> purchaseCountLabel;
    Ref<Label> percentageOffLabel;
    Ref<SceneObject> percentageOffBadge;
    Ref<SceneObject> timePanel;
    Ref<SceneObject> debugLabel;
    Ref<SceneObject> prefab1Container;
    Ref<SceneObject> prefab2Container;
    Ref<SceneObject> avatar1Container;
    Ref<SceneObject> avatar2Container;
    Ref<SceneObject> bgContainer;
    bool useShopEntryBg = false;
    int prevTimeLeft = -1;
    bool updatesTime = false;
};

class IapPackEntry : public IapPackBaseEntry {
public:
    void SetIapPackState(IapPackState* packState);
    IapPackState* GetIapPackState() const { return state; }

    int GetTimeLeft() const override;
    bool CanExpire() const override;
    void OnReceiptValidatedEvent(bool success, IAPDescription* product) override;

protected:
    void SendTapButtonPurchase() override;

private:
    Ptr<IapPackState> state;
};

class TimedIapEntry : public IapPackBaseEntry {
public:
    void Show(TimedIapDescription* timedIap);
    TimedIapDescription* GetTimedIapDescription() const { return timedIapDescription; }

    bool IsRewardVisible(const LootReward& reward) const override;
    int GetTimeLeft() const override;
    bool CanExpire() const override { return true; }
    void OnReceiptValidatedEvent(bool success, IAPDescription* product) override;

protected:
    void SendTapButtonPurchase() override;

private:
    Ptr<TimedIapDescription> timedIapDescription;
    std::optional<TimeFrame> timeFrame;
};

/// Closes on any purchase that goes through, and sets the purchases' source back when it closes.
class OfferMenuBase : public MenuElement {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnReceiptValidated(bool success, IAPDescription* product);
};

/// One offer pack. Its template is the pack's `menuPrefab`.
class IapPackMenu : public OfferMenuBase {
public:
    /// Starts the pack if it has not started. Null when the template is missing.
    static IapPackMenu* Create(IapPackState* packState, AnalyticsUIAction uiAction,
                               TransactionUISource source = TransactionUISource::OFFER_POPUP);

    void DeclareFields(Fields& fields) override;

private:
    Ref<IapPackEntry> entry;
};

/// One timed offer. Its template is the offer's `menuPrefab`.
class TimedIapMenu : public OfferMenuBase {
public:
    static TimedIapMenu* Create(TimedIapDescription* timedIap, AnalyticsUIAction uiAction,
                                TransactionUISource source = TransactionUISource::OTHER);

    void DeclareFields(Fields& fields) override;

private:
    Ref<TimedIapEntry> entry;
};

void RegisterOfferMenus();
