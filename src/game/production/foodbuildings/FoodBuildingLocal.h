#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "game/production/foodbuildings/BuildingProductionInterface.h"
#include "game/production/foodbuildings/FoodBuilding.h"

class FoodBuildingCompletedProductPanel;
class FoodBuildingGuildEventBadge;
class ItemDescription;
class Sound;

/// One of the player's own food buildings. It is the clock of its production, and a tap collects or opens the menu.
class FoodBuildingLocal : public FoodBuilding, public BuildingProductionInterface {
public:
    static constexpr const char* AUDIO_PATH = "Audios/";

    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

    void SetProductionStartedEventHandler(const Managed* listener, Handler handler, bool remove) override;
    void SetProductionEndedEventHandler(const Managed* listener, Handler handler, bool remove) override;
    bool IsProductionActive() const override { return FoodBuilding::IsProductionActive(); }
    float GetActiveProductionTimeLeft() const override;
    int GetProductionChainLength() const override;

    /// Marks the building as one that cooks for this event.
    void ShowEventBadge(ItemDescription* eventDescription);
    /// For when the event's products have been removed.
    void OnEventStopped();
    void OnBingoEventStartedEvent();
    void OnBingoEventStopped();
    void OnGuildEventStartedEvent();
    void OnGuildEventStopped();

    /// Where the menu's row of products was left.
    std::optional<Vec2> menuScrollPosition;

private:
    void OnBuildingAddedToMap();
    void OnProductionStartedEvent();
    void OnProductReadyEvent();
    Task WaitForProductReady();
    void RefreshCompletedProducts();

    Ref<FoodBuildingCompletedProductPanel> completedProductsPanel;
    Ref<FoodBuildingGuildEventBadge> eventBadge;
    Ptr<Sound> productReadyAudioClip;
};
