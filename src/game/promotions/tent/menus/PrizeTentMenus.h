/*
 * Declares the menus around the prize tent and the button that leads there. Each menu is made
 * through its static Create, which builds it from its template and fills it in. The opening menu
 * reports back twice, by an event when the box is claimed and by a callback when the rewards have
 * been collected; the reset menu reports once, when it closes.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/items/rewards/LootReward.h"
#include "game/promotions/tent/menus/PrizeTentMenu.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class MysteryBoxAsset;
class MysteryBoxItem;
class PrizeTentBuildingLocal;
class PrizeTentItem;
class PrizeTentMysteryBoxDescription;

/// Opens a bought box: a tap on it buys it and shows what it held, and collecting sends that to the HUD.
class PrizeTentMysteryBoxOpenMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/PrizeTent/PrizeTentMysteryBoxOpenMenu";
    using Callback = std::function<void(LootRewards)>;

    static PrizeTentMysteryBoxOpenMenu* Create(PrizeTentItem* item, PrizeTentMysteryBoxDescription* offer,
                                               Callback callback);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    // Destroys the menu, so a pointer from Create must not be kept past its closing.
    void OnDisabled() override;

    void OnClick();
    void OnCollectClick();

    // Fires on a successful claim only, before the box opens.
    Event<PrizeTentMysteryBoxDescription*> MysteryBoxClaimedEvent;

private:
    void Show(PrizeTentItem* item, PrizeTentMysteryBoxDescription* offer, Callback value);
    void CreateBox();
    // Shows Collect when the opening animation has ended.
    Task OfferCollectOnceOpen();
    // Closes the menu after the box has disappeared, then calls the callback with the rewards.
    Task CloseWhenBoxIsGone();

    // Size of the reward icons that fly off on collecting.
    float flyIconScale = 0.4f;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> collectButton;
    // Null when the offer has no box or its asset has no such component; each use checks for it.
    Ref<MysteryBoxAsset> mysteryBoxAsset;
    Ptr<PrizeTentItem> prizeTentItem;
    Ptr<PrizeTentMysteryBoxDescription> prizeTentMysteryBoxDescription;
    // Emptied just before the menu closes, so it is called once at most, and not at all when the
    // claim fails.
    Callback callback;
    // Empty until the box is claimed. An empty list is still a claimed box, which is why this is
    // optional.
    std::optional<LootRewards> rewards;
};

/// What an offer is about.
class PrizeTentMysteryBoxInfoMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/PrizeTentMysteryBoxInfoMenu";

    static PrizeTentMysteryBoxInfoMenu* Create(const std::string& text);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> descriptionLabel;
};

/// Says at which level the tent opens.
class PrizeTentLockedMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/PrizeTentLockedMenu";
    static constexpr const char* ID_UNLOCK_AT_LEVEL = "LockedUntilLevel";
    static constexpr const char* ID_LEVEL = "level";

    // Hides the level label when the building asks for no player level.
    static PrizeTentLockedMenu* Create(PrizeTentBuildingLocal* building);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> levelLabel;
};

/// Tells that a repeatable box is full again.
class MysteryBoxResetMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/PrizeTent/MysteryBoxResetMenu";

    static MysteryBoxResetMenu* Create(MysteryBoxItem* box, std::function<void()> callback);
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<Label> titleLabel;
    Ref<SceneObject> mysteryBoxIconContainer;
    // Runs once, after the menu has been disabled; may be empty.
    std::function<void()> callback;
};

/// In the not-enough-stickers menu: takes the player to the tent, which sells them.
class GotoPrizeTentButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();

private:
    // Static, since it runs on the ground's behalf after the button's menu has closed.
    static Task MoveToTent(float seconds);

    // In seconds; input stays disabled for as long.
    float moveCameraDuration = 1;
};
