/*
 * Leads the player through making an avatar, from opening the menu to the confirmed actor. Create
 * builds the menu and calls Show, which makes one default actor item and hands it to the panels.
 * Play opens the confirm panel, No hides it, and Yes turns the item into a game actor and closes
 * the menu. Closing leads to OnDisabled, which destroys the menu and brings back the default
 * music. Analytics events mark the steps.
 */
#include "game/avatars/creation/CreateAvatarMenu.h"

#include "engine/audio/Sound.h"
#include "engine/templates/Fields.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/creation/CreateAvatarPanels.h"
#include "game/foundation/audio/BgMusicPlayer.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/TutorialStepAnalyticsUtils.h"
#include "game/ui/menus/UIController.h"

using TutorialStepAnalyticsUtils::SendTutorialStepAnalyticsEvent;

CreateAvatarMenu* CreateAvatarMenu::Create(PlayerAvatarDescription* description) {
    auto* menu = UIController::Instance()->CreateMenu<CreateAvatarMenu>(MENU_PREFAB);
    // Show may close the menu at once, so a returned menu is not necessarily an open one. Callers
    // have to test IsShown.
    menu->Show(description);
    return menu;
}

void CreateAvatarMenu::DeclareFields(Fields& fields) {
    fields.Add("mainPanel", mainPanel);
    fields.Add("confirmPanel", confirmPanel);
    fields.Add("music", music);
    fields.Operation("OnPlayClick", &CreateAvatarMenu::OnPlayClick);
    fields.Operation("OnYesClick", &CreateAvatarMenu::OnYesClick);
    fields.Operation("OnNoClick", &CreateAvatarMenu::OnNoClick);
}

void CreateAvatarMenu::Show(PlayerAvatarDescription* description) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // A player who already has an actor item needs no new one. Returning here leaves gameActorItem
    // unset and sends no start event.
    if (player->GetGameActorItem()) {
        GetMenuBase()->Deactivate();
        return;
    }
    gameActorItem = description->CreateDefaultGameActorItem();
    // The owner is set before the panels receive the item, so they get it complete.
    gameActorItem->SetOwner(player);
    mainPanel->Show(gameActorItem);
    // The puppet shows the same item as the panel, not a copy made here.
    mainPanel->GetPuppet()->Show(gameActorItem, OutfitType::Casual);
    SendTutorialStepAnalyticsEvent("AvatarTutorial_0_StartAvatar");
}

void CreateAvatarMenu::OnEnabled() {
    if (music && BgMusicPlayer::Instance()) {
        BgMusicPlayer::Instance()->FadeInMusic(music);
    }
}

void CreateAvatarMenu::OnDisabled() {
    // Skips the cleanup when the game is not playing, so that shutting down neither destroys menus
    // nor starts music.
    if (!MainController::IsPlaying()) {
        return;
    }
    // Each menu serves one run, since Create builds a new one every time.
    GetUIController()->DestroyMenu(GetMenuBase());
    if (BgMusicPlayer* player = BgMusicPlayer::Instance()) {
        player->FadeInDefaultMusic();
    }
}

void CreateAvatarMenu::OnPlayClick() {
    // A second tap while the confirm panel is open does nothing, so the event is not sent twice
    // for one opening.
    if (!confirmPanel->Object()->IsActiveSelf()) {
        confirmPanel->Show(gameActorItem);
        SendTutorialStepAnalyticsEvent("AvatarTutorial_2_PlayNow");
    }
}

void CreateAvatarMenu::OnYesClick() {
    // Both names must be valid. Otherwise the menu stays open and no actor is created.
    if (!confirmPanel->IsFirstNameValid() || !confirmPanel->IsLastNameValid()) {
        return;
    }
    PlayerAvatarManager::Instance()->CreatePlayerAvatarGameActor(gameActorItem);
    GetMenuBase()->Deactivate();
    SendTutorialStepAnalyticsEvent("AvatarTutorial_3_Confirm");
    SendCreatedEvent();
}

void CreateAvatarMenu::OnNoClick() {
    // Hiding the panel also rearms OnPlayClick, which acts just when the panel is inactive.
    confirmPanel->SetActive(false);
}

void CreateAvatarMenu::SendCreatedEvent() const {
    using Parameter = AnalyticsEventParameter;
    // Gathers its values from two sources: the panels count how often the player customised and
    // randomised, while the actor item holds the chosen gender, body size and clothes.
    ZarvoAnalyticsEvent event(AnalyticsEventName::tutorialAvatarCustomizationEnd, MainController::GetLocalPlayer());
    event.AddParam(Parameter::tutorialAvatarCustomizationCount, mainPanel->CustomizeMenu()->CustomizationCount());
    event.AddParam(Parameter::randomizeUses, mainPanel->RandomizeCount());
    // Sent as the name of the enum value, while the body size below goes out as a number.
    event.AddParam(Parameter::characterGender, EnumName(gameActorItem->gender));
    event.AddParam(Parameter::characterShape, gameActorItem->bodySize);
    AnalyticsEventUtils::AddOutfitParams(event, *gameActorItem, OutfitType::Casual);
    AnalyticsEventUtils::AddOutfitParams(event, *gameActorItem, OutfitType::Shared);
    event.Send();
}

ScriptBehaviour* CreateAvatarMenuScriptDescription::StartImpl(SceneObject* parent) {
    return StartCreateMenu<CreateAvatarMenuScript>(parent);
}

MenuBase* CreateAvatarMenuScript::CreateMenu() {
    const PlayerAvatarManager::Descriptions& kinds = PlayerAvatarManager::Instance()->PlayerAvatarDescriptions();
    // Offers the first kind of player avatar in the list. With an empty list there is no menu.
    MenuBase* menu = kinds.empty() ? nullptr : CreateAvatarMenu::Create(kinds.front())->GetMenuBase();
    // A menu that closed itself in Show, because the player already has an actor, is reported as
    // null, just like having no kinds at all.
    return menu && menu->IsShown() ? menu : nullptr;
}
