#pragma once

#include "game/production/thoughts/menus/ThoughtsMenu.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/Menus.h"

class ThoughtsMenuStorageTarget;

/// The thoughts menu of the player's avatar, to which the camera goes first.
class PlayerThoughtsMenu : public ThoughtsMenu {
public:
    static constexpr float DEFAULT_ZOOM_DISTANCE = 40;

    void Show(GameActor* actor, ThoughtDescription* thoughtToPointAt = nullptr);
    void OnCustomizeButtonClick();
    void OnThoughtCollected(ThoughtSlotEntry* entry, const std::vector<Ptr<LootReward>>& rewards) override;

    void DeclareFields(Fields& fields) override;

protected:
    void OnThoughtsMenuDisable() override;

private:
    Task FocusAndActivate();
    void FocusOnAvatar(float zoomDistance);

    Ref<ThoughtsMenuStorageTarget> storageTarget;
    float focusTime = 0.6f;
    float focusZoomDistance = 15;
};

/// Closes the thoughts menu on a tap beside it, unless that lands on the player's avatar.
class ThoughtsMenuBackground : public CloseMenuBackgroundLayer {
public:
    void OnClick() override;
};

/// Opens the storage that thoughts go into.
class GoToMemoryStorage : public Component {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<MenuBase> previousMenu;
};

/// Swaps its menu for the one that explains how thoughts are paid for.
class CreateThoughtPurchaseInfoMenuButton : public MenuElement {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
};

namespace Menus {
inline constexpr Resident<PlayerThoughtsMenu> thoughtsMenu{"ThoughtsMenu"};
}
