#pragma once

#include "game/ui/menus/MenuElement.h"

class BingoEventRewardsContainerEntry;

/// Collects a bingo milestone. It opens through the game-action queue only, one level-up after another.
class BingoEventLevelUpMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventLevelUpMenu";

    /// Queues the menu when the running event can level up and none is queued yet.
    static bool TryQueueCreate();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCollectClick();

private:
    Ref<SceneObject> itemRewardsPanel;
    Ref<SceneObject> normalRewardsPanel;
    Ref<BingoEventRewardsContainerEntry> itemRewardsContainerEntry;
    Ref<BingoEventRewardsContainerEntry> normalRewardsContainerEntry;
    Ref<BingoEventRewardsContainerEntry> activeRewardsContainerEntry;
};
