/*
 * Registers the components of the HUD, of the rewards that fly to it and of the menus around it,
 * each under a string name. RegisterHud is the one entry point; it runs a helper for each group,
 * and the helpers are private to this file. Each string repeats the name of its class, letter for
 * letter. The compiler doesn't compare the two, so a slip in a string still builds.
 */
#include "game/ui/hud/RegisterHud.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/flying/MysteryBoxMenu.h"
#include "game/ui/hud/Counters.h"
#include "game/ui/hud/MakesWayForCorners.h"
#include "game/ui/hud/PlayerBanner.h"
#include "game/ui/hud/RotateWorldButton.h"
#include "game/ui/levelup/LevelUpMenu.h"
#include "game/ui/pickers/SelectIngredientMenu.h"
#include "game/ui/pickers/SelectItemMenu.h"
#include "game/ui/settings/AccountSettings.h"
#include "game/ui/settings/InfoLabels.h"
#include "game/ui/settings/LanguageButtons.h"
#include "game/ui/settings/LinkButtons.h"
#include "game/ui/settings/RatingMenus.h"
#include "game/ui/settings/SettingSwitches.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/settings/SupportMail.h"
#include "game/ui/showcase/CarouselInfoMenu.h"
#include "game/ui/showcase/CollectibleSellConfirmMenu.h"

namespace {

// Targets and the manager are registered together with the parts of the mystery box, as rewards of
// these kinds share the flying code's headers.
void RegisterFlyingRewards() {
    RegisterComponent<CashFlyTarget>("CashFlyTarget");
    RegisterComponent<CoinFlyTarget>("CoinFlyTarget");
    RegisterComponent<ExpFlyTarget>("ExpFlyTarget");
    RegisterComponent<ItemFlyTarget>("ItemFlyTarget");
    RegisterComponent<MysteryBoxFlyTarget>("MysteryBoxFlyTarget");
    RegisterComponent<FlyconManager>("FlyconManager");
    RegisterComponent<FlyconTarget>("FlyconTarget");
    RegisterComponent<MysteryBoxAsset>("MysteryBoxAsset");
    RegisterComponent<MysteryBoxRewardContainer>("MysteryBoxRewardContainer");
}

// Besides the counters and the banner, this group takes in the level-up menu and the two
// components for quitting, which have no group of their own.
void RegisterHudParts() {
    RegisterComponent<CashLabel>("CashLabel");
    RegisterComponent<CoinsLabel>("CoinsLabel");
    RegisterComponent<ExpLabel>("ExpLabel");
    RegisterComponent<VoucherLabel>("VoucherLabel");
    RegisterComponent<VoucherPanel>("VoucherPanel");
    // This component and the rotate button, the level-up menu and the banner below declare their
    // fields or operations in DeclareFields, so a new field belongs there while a new class
    // belongs in this list.
    RegisterComponent<MakesWayForCorners>("MakesWayForCorners");
    RegisterComponent<RotateWorldButton>("RotateWorldButton");
    RegisterComponent<LevelUpMenu>("LevelUpMenu");
    RegisterComponent<ShowQuitMenu>("ShowQuitMenu");
    RegisterComponent<QuitGameButton>("QuitGameButton");
    RegisterComponent<PlayerBanner>("PlayerBanner");
}

// Covers the item and ingredient pickers and also the carousel and the sell confirmation, whose
// headers come from the showcase folder.
void RegisterPickers() {
    RegisterComponent<SelectItemButton>("SelectItemButton");
    RegisterComponent<SelectIngredientButton>("SelectIngredientButton");
    RegisterComponent<SelectIngredientEntry>("SelectIngredientEntry");
    RegisterComponent<SelectIngredientPanel>("SelectIngredientPanel");
    RegisterComponent<CarouselDot>("CarouselDot");
    RegisterComponent<CarouselInfoEntry>("CarouselInfoEntry");
    RegisterComponent<CarouselInfoMenu>("CarouselInfoMenu");
    RegisterComponent<CollectibleSellConfirmMenu>("CollectibleSellConfirmMenu");
}

void RegisterSettings() {
    RegisterComponent<SettingsMenu>("SettingsMenu");
    RegisterComponent<SettingsMenuExitButton>("SettingsMenuExitButton");
    RegisterComponent<OpenSettingsButton>("OpenSettingsButton");
    RegisterComponent<PrivacyButton>("PrivacyButton");
    // The switches and the buttons are separate classes with names that differ in one word, and
    // each is registered for itself: an entry for the music switch doesn't stand in for the music
    // button.
    RegisterComponent<PrefToggleSwitch>("PrefToggleSwitch");
    RegisterComponent<MusicPrefToggleSwitch>("MusicPrefToggleSwitch");
    RegisterComponent<SoundPrefToggleSwitch>("SoundPrefToggleSwitch");
    RegisterComponent<PrefToggleButton>("PrefToggleButton");
    RegisterComponent<MusicToggleButton>("MusicToggleButton");
    RegisterComponent<SoundToggleButton>("SoundToggleButton");
    RegisterComponent<SettingGroupButton>("SettingGroupButton");
    RegisterComponent<PlayerPortraitToggleSwitch>("PlayerPortraitToggleSwitch");
    RegisterComponent<ShowFacebookPlayerPortraitButton>("ShowFacebookPlayerPortraitButton");
    RegisterComponent<LanguageButton>("LanguageButton");
    RegisterComponent<ShowLanguageMenuButton>("ShowLanguageMenuButton");
    // The account settings keep their own list behind this call, so a component of theirs is added
    // there and not here.
    RegisterAccountSettings();
}

// Labels that show a fact about the build, the server or the user are grouped here, apart from the
// settings that can be changed.
void RegisterInfoLabels() {
    RegisterComponent<GameVersionLabel>("GameVersionLabel");
    RegisterComponent<DebugSandboxLabel>("DebugSandboxLabel");
    RegisterComponent<AnalyticsIdLabel>("AnalyticsIdLabel");
    RegisterComponent<DebugExperimentLabel>("DebugExperimentLabel");
    RegisterComponent<GameBalanceLabel>("GameBalanceLabel");
    RegisterComponent<GameBalanceTypeLabel>("GameBalanceTypeLabel");
    RegisterComponent<GameBuildNumberLabel>("GameBuildNumberLabel");
    RegisterComponent<GameServerLabel>("GameServerLabel");
    RegisterComponent<UserIdLabel>("UserIdLabel");
}

void RegisterLinks() {
    RegisterComponent<EmailSupportButton>("EmailSupportButton");
    RegisterComponent<EmailSupportMenu>("EmailSupportMenu");
    RegisterComponent<CreateEmailSupportMenuButton>("CreateEmailSupportMenuButton");
    RegisterComponent<GotoURLButton>("GotoURLButton");
    RegisterComponent<GotoQuillmarchURL>("GotoQuillmarchURL");
    RegisterComponent<GotoQuillmarchFacebookURL>("GotoQuillmarchFacebookURL");
    // Spelled with a capital T, unlike the other Goto names around it; the string follows the
    // class.
    RegisterComponent<GoToLocalizedURLButton>("GoToLocalizedURLButton");
    RegisterComponent<OpenFAQMenuButton>("OpenFAQMenuButton");
    RegisterComponent<GotoAppButton>("GotoAppButton");
    RegisterComponent<GotoAppReview>("GotoAppReview");
    RegisterComponent<RateOurAppMenu>("RateOurAppMenu");
    RegisterComponent<RatingMenu>("RatingMenu");
    RegisterComponent<RatingButton>("RatingButton");
}

}  // namespace

// A new helper takes effect only once it's called from here, since nothing outside this file can
// reach it.
void RegisterHud() {
    RegisterFlyingRewards();
    RegisterHudParts();
    RegisterPickers();
    RegisterSettings();
    RegisterInfoLabels();
    RegisterLinks();
}
