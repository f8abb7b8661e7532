/*
 * Enters the UI's component classes in the component registry, pairing a C++ type with the string
 * that names it. RegisterUI is the entry point and runs six local functions, grouped by the kind
 * of UI they cover, then hands over to RegisterHud. The compiler checks the type in a pair but not
 * the string, so a mistyped name still builds and leaves the class registered under the wrong key.
 * No name occurs twice in the six lists, and a new entry should keep it that way.
 */
#include "game/ui/RegisterUI.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/menus/ItemCountLabel.h"
#include "game/ui/buttons/Buttons.h"
#include "game/ui/buttons/MenuButtons.h"
#include "game/ui/costs/CostEntry.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/dialogs/AppointmentSkipMenu.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/dialogs/InfoAlert.h"
#include "game/ui/dialogs/InfoPanels.h"
#include "game/ui/dialogs/NotEnoughProductsMenu.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/dialogs/SkipMenu.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/hud/HudSlot.h"
#include "game/ui/hud/RegisterHud.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/notifications/RewardEntry.h"
#include "game/ui/notifications/ShopIndicators.h"
#include "game/ui/notifications/SlidingNotification.h"
#include "game/ui/tooltips/IngredientToolTip.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/tooltips/ToolTipBase.h"
#include "game/ui/tooltips/ToolTipHook.h"
#include "game/ui/tooltips/ToolTipPlacement.h"
#include "game/ui/widgets/Clipping.h"
#include "game/ui/widgets/CollectibleIcon.h"
#include "game/ui/widgets/ComingEventPanel.h"
#include "game/ui/widgets/GridScroller.h"
#include "game/ui/widgets/LabelEffects.h"
#include "game/ui/widgets/LoadingBar.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/ui/widgets/ValueLabel.h"
#include "game/ui/widgets/WidgetDrivers.h"
#include "game/ui/widgets/WordsKeptClearByBadges.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Like the other five groups, this function sits in an unnamed namespace and is invisible outside
// this source file. Adding a class takes two things: an include of its header above, since the
// template argument needs the type, and a line with its name.
void RegisterMenus() {
    RegisterComponent<CloseMenuBackgroundLayer>("CloseMenuBackgroundLayer");
    RegisterComponent<ClickInterceptor>("ClickInterceptor");
    RegisterComponent<DestroyMenuOnDisable>("DestroyMenuOnDisable");
    RegisterComponent<MenuBackButton>("MenuBackButton");
    RegisterComponent<MenuCross>("MenuCross");
    RegisterComponent<MenuBase>("MenuBase");
    RegisterComponent<MenuButtonNavigation>("MenuButtonNavigation");
    RegisterComponent<MenuDestroyButton>("MenuDestroyButton");
    RegisterComponent<MenuKeyboardNavigation>("MenuKeyboardNavigation");
    RegisterComponent<ScreenFade>("ScreenFade");
    RegisterComponent<TabbedPanelMenu>("TabbedPanelMenu");
    RegisterComponent<TabbedPanelMenuTab>("TabbedPanelMenuTab");
    RegisterComponent<UIController>("UIController");
    RegisterComponent<UIInputLimiter>("UIInputLimiter");
    // The one entry whose key isn't the class's own name: the type is Registry inside Menus, yet
    // it is known as "Menus". Looking it up as "Registry" or "Menus::Registry" would not match
    // this entry.
    RegisterComponent<Menus::Registry>("Menus");
}

// The name registered here identifies the class alone. Names of fields and operations, such as
// "disabledColor" or "ConsumeInput" of BasicButton, are declared in the class's own DeclareFields,
// so adding a field needs no change in this list.
void RegisterControls() {
    RegisterComponent<BasicButton>("BasicButton");
    RegisterComponent<CircularLoadingBar>("CircularLoadingBar");
    RegisterComponent<Clip3D>("Clip3D");
    RegisterComponent<ClipCamera>("ClipCamera");
    RegisterComponent<CollectibleIcon>("CollectibleIcon");
    RegisterComponent<EmptyTextureWidget>("EmptyTextureWidget");
    RegisterComponent<GotoMenuButton>("GotoMenuButton");
    RegisterComponent<GreyableButton>("GreyableButton");
    RegisterComponent<GridScroller>("GridScroller");
    RegisterComponent<HorizontalClipLoadingBar>("HorizontalClipLoadingBar");
    // Not to be confused with WordsKeptClearByBadges further down: they are separate classes with
    // separate keys, and one entry doesn't cover the other.
    RegisterComponent<KeptClearByBadges>("KeptClearByBadges");
    RegisterComponent<LabelAddOutline>("LabelAddOutline");
    RegisterComponent<LabelFontHandler>("LabelFontHandler");
    RegisterComponent<LabelFontScaler>("LabelFontScaler");
    RegisterComponent<LabelFontSettings>("LabelFontSettings");
    RegisterComponent<LoadingBar>("LoadingBar");
    RegisterComponent<MenuButtonEffect>("MenuButtonEffect");
    RegisterComponent<MenuButtonPressable>("MenuButtonPressable");
    RegisterComponent<MouseEventProxy>("MouseEventProxy");
    RegisterComponent<OpenMenuButton>("OpenMenuButton");
    RegisterComponent<ProgressMarker>("ProgressMarker");
    RegisterComponent<ResizePanelClipping>("ResizePanelClipping");
    RegisterComponent<ScrollingTextureWidget>("ScrollingTextureWidget");
    RegisterComponent<StretchToScreen>("StretchToScreen");
    RegisterComponent<UIFollow>("UIFollow");
    RegisterComponent<WordsKeptClearByBadges>("WordsKeptClearByBadges");
    RegisterComponent<ValueLabel>("ValueLabel");
    RegisterComponent<ComingEventPanel>("ComingEventPanel");
    RegisterComponent<WidgetColorAccessor>("WidgetColorAccessor");
}

// Dialogs are registered together with their parts. SkipMenu, for example, has SkipCancelButton
// and SkipConfirmButton as entries of their own, because registering a menu class doesn't register
// the classes of its buttons.
void RegisterDialogs() {
    RegisterComponent<AmountCostIconEntry>("AmountCostIconEntry");
    RegisterComponent<AppointmentInfoPanel>("AppointmentInfoPanel");
    RegisterComponent<AppointmentSkipMenu>("AppointmentSkipMenu");
    RegisterComponent<ConfirmButton>("ConfirmButton");
    RegisterComponent<ConfirmCancelButton>("ConfirmCancelButton");
    RegisterComponent<ConfirmMenu>("ConfirmMenu");
    RegisterComponent<CostEntry>("CostEntry");
    RegisterComponent<CostEntryBuyLinkButton>("CostEntryBuyLinkButton");
    RegisterComponent<CostEntryBuySkipButton>("CostEntryBuySkipButton");
    RegisterComponent<CostIcon>("CostIcon");
    RegisterComponent<HelpInfoPanel>("HelpInfoPanel");
    RegisterComponent<InfoAlert>("InfoAlert");
    RegisterComponent<ItemCountLabel>("ItemCountLabel");
    RegisterComponent<NotEnoughProductsMenu>("NotEnoughProductsMenu");
    // The spelling "Enought" belongs to the class name, and the key repeats it. The key differs in
    // this from "NotEnoughProductsMenu" above, so copy it exactly wherever the entry is named.
    RegisterComponent<NotEnoughtProductMenuEntry>("NotEnoughtProductMenuEntry");
    RegisterComponent<PurchaseConfirmButton>("PurchaseConfirmButton");
    RegisterComponent<PurchaseConfirmMenu>("PurchaseConfirmMenu");
    RegisterComponent<SkipCancelButton>("SkipCancelButton");
    RegisterComponent<SkipConfirmButton>("SkipConfirmButton");
    RegisterComponent<SkipMenu>("SkipMenu");
}

// Several tooltips come as a pair, such as RewardToolTip and RewardToolTipHook, and both halves
// need a line. The pairing isn't a rule, though: TextToolTipHook and BingoEventRewardToolTipHook
// have no tooltip of the same stem in this list.
void RegisterToolTips() {
    RegisterComponent<BingoEventRewardToolTipHook>("BingoEventRewardToolTipHook");
    RegisterComponent<DoubleConfirmToolTip>("DoubleConfirmToolTip");
    RegisterComponent<IngredientDescriptionToolTip>("IngredientDescriptionToolTip");
    RegisterComponent<IngredientToolTipHook>("IngredientToolTipHook");
    RegisterComponent<MagnifiedRewardToolTip>("MagnifiedRewardToolTip");
    RegisterComponent<MagnifiedRewardToolTipHook>("MagnifiedRewardToolTipHook");
    RegisterComponent<PrizeTentRewardToolTip>("PrizeTentRewardToolTip");
    RegisterComponent<PrizeTentRewardToolTipHook>("PrizeTentRewardToolTipHook");
    RegisterComponent<RewardListToolTip>("RewardListToolTip");
    RegisterComponent<RewardListToolTipHook>("RewardListToolTipHook");
    RegisterComponent<RewardListToolTipRewardEntry>("RewardListToolTipRewardEntry");
    RegisterComponent<RewardToolTip>("RewardToolTip");
    RegisterComponent<RewardToolTipHook>("RewardToolTipHook");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<TextToolTipHook>("TextToolTipHook");
    RegisterComponent<ToolTipBase>("ToolTipBase");
    RegisterComponent<ToolTipKeepInFrame>("ToolTipKeepInFrame");
}

void RegisterNotifications() {
    RegisterComponent<IngameBadgeIcon>("IngameBadgeIcon");
    RegisterComponent<KeyItemCategoryIndicator>("KeyItemCategoryIndicator");
    RegisterComponent<KeyItemIndicator>("KeyItemIndicator");
    RegisterComponent<PromoGiftRewardEntry>("PromoGiftRewardEntry");
    RegisterComponent<RewardEntry>("RewardEntry");
    RegisterComponent<SlidingNotificationManager>("SlidingNotificationManager");
    RegisterComponent<UnlockItemEntry>("UnlockItemEntry");
    // This manager goes through RegisterGroundManager, not RegisterComponent like the icon class
    // it is named after. The word Manager in a name doesn't decide the call:
    // SlidingNotificationManager above is registered as a plain component.
    RegisterGroundManager<IngameBadgeIconManager>("IngameBadgeIconManager");
}

// Holds just the slot and the grouping classes of the HUD. Further HUD registrations belong to
// RegisterHud, which RegisterUI calls right after this function.
void RegisterHudFrame() {
    RegisterComponent<GameObjectGroup>("GameObjectGroup");
    RegisterComponent<GameObjectStateGroup>("GameObjectStateGroup");
    RegisterComponent<HudGameObjectGroups>("HudGameObjectGroups");
    RegisterComponent<HudSlot>("HudSlot");
    RegisterComponent<RandomButtonGroupActivation>("RandomButtonGroupActivation");
}

}  // namespace

// The only function here with external linkage. A new group must be called from this body, or its
// entries never reach the registry.
void RegisterUI() {
    RegisterMenus();
    RegisterControls();
    RegisterDialogs();
    RegisterToolTips();
    RegisterNotifications();
    RegisterHudFrame();
    // Comes from RegisterHud.h, not from the unnamed namespace above, so its list is maintained
    // separately from the six groups.
    RegisterHud();
}
