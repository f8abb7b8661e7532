#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/BaseItem.h"

class Panel;

/// <iapIndicator>
class IapIndicatorDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

/// When the attention arrow last pointed at one offer.
class IapIndicator : public Managed {
public:
    explicit IapIndicator(int iapDescriptionId) : iapDescriptionId(iapDescriptionId) {}

    const int iapDescriptionId;
    DateTime lastDisplayTime = DateTime::UnixEpoch();
};

/// The attention arrows' times, by offer, so that they keep their spacing from one session to the next.
class IapIndicatorItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    IapIndicator* GetIndicator(int iapId) const;
    IapIndicator* GetOrCreateIndicator(int iapId);
    /// True when any was removed.
    bool RemoveUnusedIap(const std::vector<int>& usedIds);
    void NotifyServer();

    const std::vector<Ptr<IapIndicator>>& Indicators() const { return iapList; }

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::vector<Ptr<IapIndicator>> iapList;
};

/// Points arrows at the HUD buttons of running offers a moment after the town has loaded: an attention arrow at most
/// every two hours for each offer, and an urgent one for an offer that ends within six hours.
class IapIndicatorManager : public Utils::SingletonBehaviour<IapIndicatorManager> {
public:
    static constexpr double MAX_TIME_EXPIRED_SOON = 21600;
    static constexpr double DELAY_BETWEEN_OFFER_INDICATOR = 7200;
    static constexpr float ARROW_DISPLAY_DURATION = 4;
    static constexpr float FADE_DURATION = 0.4f;
    static constexpr int ARROW_DEPTH = 35;
    static inline const Vec3 ARROW_OFFSET{-65, 0, 0};
    static constexpr const char* ARROW_OFFER_PREFAB = "UI/IndicatorArrows/ArrowOffer_1";
    static constexpr const char* ARROW_EXPIRING_PREFAB = "UI/IndicatorArrows/ArrowOffer_2";

    /// An offer whose introduction has run in this scene gets no arrow.
    void RegisterShownIapIntro(int iapId);
    /// Found on the local player, and added when missing; null without one.
    IapIndicatorItem* GetIapIndicatorItem();

    /// One look at the running offers; the start's task runs it once the screen is free.
    void ShowIndicators();
    bool IsDisplaying() const { return isDisplaying; }
    int ArrowCount() const { return static_cast<int>(arrowList.size()); }

    void OnStarted() override;
    void OnFrame() override;

private:
    Task TriggerArrows();
    void PutArrow(SceneObject* button, const char* prefab);
    void RemoveArrows();

    std::vector<Ref<Panel>> arrowList;
    float displayTimer = 0;
    bool isDisplaying = false;
    std::vector<int> shownIapsIntro;
    Ptr<IapIndicatorItem> item;
};
