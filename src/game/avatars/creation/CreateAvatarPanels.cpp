/*
 * Runs the pages on which a new avatar is dressed and named. The main page changes the actor
 * directly and then has the puppet redraw itself from that actor, while the customize page equips
 * each item as it is selected. Control passes between them by hiding one page and calling Show on
 * the other with the same actor object, so no choices have to be copied back. Each page keeps a
 * count of what the player did there.
 */
#include "game/avatars/creation/CreateAvatarPanels.h"

#include "engine/templates/Fields.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/quests/scripts/TutorialStepAnalyticsUtils.h"

void CreateAvatarMainPanel::DeclareFields(Fields& fields) {
    fields.Add("customizeMenu", customizeMenu);
    fields.Add("focusPuppetDuration", focusPuppetDuration);
    fields.Operation("OnSwitchGenderClick", &CreateAvatarMainPanel::OnSwitchGenderClick);
    fields.Operation("OnRandomizeClick", &CreateAvatarMainPanel::OnRandomizeClick);
    fields.Operation("OnCustomizeClick", &CreateAvatarMainPanel::OnCustomizeClick);
    fields.Operation("OnGenderButtonClick", &CreateAvatarMainPanel::RandomizeFirstName);
}

AvatarInfoPanel& CreateAvatarMainPanel::InfoPanel() const {
    return *Ref<AvatarInfoPanel>(Object()->Get<AvatarInfoPanel>());
}

// The pose the puppet container has at the start is kept as home, so that ResetPuppetPosition can
// return to it whatever has moved the container since.
void CreateAvatarMainPanel::OnStarted() {
    focusPuppetPose = GetPuppet()->Pose();
}

void CreateAvatarMainPanel::Show(Item::GameActorItem* actor) {
    InfoPanel().Show(actor);
}

void CreateAvatarMainPanel::ResetPuppetPosition() {
    GetPuppet()->MovePuppetToTarget(focusPuppetDuration, focusPuppetPose);
}

void CreateAvatarMainPanel::OnSwitchGenderClick() {
    Item::GameActorItem* actor = InfoPanel().GetGameActorItem();
    actor->SetGender(actor->gender == Gender::FEMALE ? Gender::MALE : Gender::FEMALE);
    // RefreshPuppet picks the animator controller by the actor's gender, so the gender must be set
    // before it.
    GetPuppet()->RefreshPuppet();
    RandomizeFirstName();
    StartTask(WaveSoon());
}

// Lets a frame pass after the refresh, which may have swapped the animator's controller, before
// looking at its state. A wave already under way is left to finish instead of being started over.
Task CreateAvatarMainPanel::WaveSoon() {
    co_await NextFrame();
    if (!GetPuppet()->IsPuppetAnimationPlaying(AvatarCustomizationAnimationTrigger::Wave)) {
        GetPuppet()->ForceAnimatePuppet(AvatarCustomizationAnimationTrigger::Wave);
    }
}

void CreateAvatarMainPanel::OnRandomizeClick() {
    // Counts clicks on this button only; the new names given by the other buttons do not raise it.
    ++randomizeCount;
    Item::GameActorItem* actor = InfoPanel().GetGameActorItem();
    actor->EquipRandomFreeAvatarItems();
    actor->SetRandomBodySize();
    GetPuppet()->RefreshPuppet();
    RandomizeFirstName();
}

void CreateAvatarMainPanel::OnCustomizeClick() {
    SetActive(false);
    customizeMenu->Show(InfoPanel().GetGameActorItem());
    TutorialStepAnalyticsUtils::SendTutorialStepAnalyticsEvent("AvatarTutorial_1_Customise");
}

void CreateAvatarMainPanel::RandomizeFirstName() {
    InfoPanel().GetPlayerAvatarComponent()->RandomizeFirstName();
}

void CreateAvatarCustomizeMenu::DeclareFields(Fields& fields) {
    AvatarAppearanceMenu::DeclareFields(fields);
    fields.Add("mainPanel", mainPanel);
    fields.Operation("OnBackClick", &CreateAvatarCustomizeMenu::OnBackClick);
}

void CreateAvatarCustomizeMenu::Show(Item::GameActorItem* actor) {
    // The actor and outfit are handed over before the page is activated, so whatever wakes with it
    // finds them set.
    AvatarAppearanceMenu::Show(actor, OutfitType::Casual, nullptr);
    SetActive(true);
}

void CreateAvatarCustomizeMenu::OnBackClick() {
    SetActive(false);
    mainPanel->Show(GetGameActorItem());
    mainPanel->ResetPuppetPosition();
    // That is what the avatar will step out in.
    GetPuppet()->ChangeOutfit(OutfitType::Casual);
}

// Called by SetSelectedAvatarItem once the puppet shows the preview. A null item means nothing is
// selected, and the actor then keeps what it wears.
void CreateAvatarCustomizeMenu::OnSelectedAvatarItem() {
    AvatarItemDescription* item = SelectedAvatarItem();
    if (!item) {
        return;
    }
    Item::GameActorItem& actor = *GetGameActorItem();
    // An item that allows Shared goes there whichever tab is open. One that does not, picked on
    // the Casual tab, goes to Casual.
    const OutfitType outfit = item->IsAvailableForOutfit(OutfitType::Shared) ? OutfitType::Shared : SelectedOutfit();
    // A refused item ends here, so it is neither reported nor counted.
    if (!actor.TryEquipItem(item, outfit, /*validation=*/false)) {
        return;
    }
    // In a shared category the item also goes to every other outfit that accepts it. The results
    // are ignored: a refusal here does not undo the first equip.
    if (Item::GameActorItem::IsOutfitSharedCategory(item->category)) {
        for (const OutfitType other : EnumValues<OutfitType>()) {
            if (other != outfit && item->IsAvailableForOutfit(other)) {
                actor.TryEquipItem(item, other, /*validation=*/false);
            }
        }
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::tutorialAvatarSelect, MainController::GetLocalPlayer());
    AddItemParams(event, *item);
    event.Send();
    ++customizationCount;
}

void CreateAvatarInfoPanel::DeclareFields(Fields& fields) {
    AvatarInfoPanel::DeclareFields(fields);
    fields.Operation("OnRandomizeFirstNameClick", &CreateAvatarInfoPanel::RandomizeFirstName);
}

void CreateAvatarInfoPanel::RandomizeFirstName() {
    GetPlayerAvatarComponent()->RandomizeFirstName();
    ShowFirstName();
}

bool CreateAvatarItemsPanel::IsItemVisible(const AvatarItemDescription& item, const Item::GameActorItem& actor,
                                           ItemCategory inCategory, OutfitType inOutfit) const {
    // The base filter is asked first, so price and requirements are checked only for items it lets
    // through.
    return AvatarItemsPanel::IsItemVisible(item, actor, inCategory, inOutfit) &&
           item.IsFree(*MainController::GetLocalPlayer()) && item.AreRequirementsSatisfied();
}
