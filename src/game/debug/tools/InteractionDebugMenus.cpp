/*
 * Two debug menus that make the player's avatar carry out a chosen animation trigger, one at a
 * building and one with another character. Each menu clears its grid, adds a button for each
 * trigger that fits, and gives the button a callback leading back to the menu. A click looks the
 * avatar up again and tries the interaction first; only when that succeeds are running activities
 * cleared, the new one queued and the menu closed. Otherwise the activities are left alone and the
 * menu stays open.
 */
#include "game/debug/tools/InteractionDebugMenus.h"

#include <algorithm>

#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/BuildingInteractor.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

// Destroyed at once, so that the old buttons are out of the grid before new ones are added and
// Reposition lays them out.
void ClearGrid(LayoutGrid& grid) {
    for (SceneObject* child : grid.Object()->Children()) {
        DestroyNow(child);
    }
}

GameActor* PlayerAvatar() {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    return avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
}

}  // namespace

UseInteractiveBuildingDebugMenu* UseInteractiveBuildingDebugMenu::Create(InteractiveBuilding* building) {
    auto* menu = UIController::Instance()->CreateMenu<UseInteractiveBuildingDebugMenu>(Template(MENU_TEMPLATE));
    menu->Show(building);
    return menu;
}

void UseInteractiveBuildingDebugMenu::DeclareFields(Fields& fields) {
    fields.Add("buildingLabel", buildingLabel);
    fields.Add("triggerButtonTemplate", triggerButtonTemplate);
    fields.Add("triggersGrid", triggersGrid);
}

void UseInteractiveBuildingDebugMenu::OnDisabled() {
    if (UIController* ui = UIController::Instance()) {
        ui->DeactivateMenu(GetMenuBase());
    }
}

// The building, its item description and each entry's trigger are used without a null check, so
// the caller has to pass a building that is fully set up.
void UseInteractiveBuildingDebugMenu::Show(InteractiveBuilding* building) {
    interactiveBuilding = building;
    buildingLabel->SetText(
        Utils::LocalizationUtils::Get(building->GetBuilding()->GetBuildingItemDescription()->Name()));
    ClearGrid(*triggersGrid);
    for (const AnchorTriggerData& data : building->GetInteractiveBuildingData().anchorTriggers) {
        if (data.trigger->type != AnimationTriggerType::Interact) {
            continue;
        }
        auto* button = Instantiate<AnchorTriggerDataDebugButton>(triggerButtonTemplate, triggersGrid->Object());
        // The button may be clicked after the menu has gone, so the callback holds a Ref and tests
        // it. The data is captured by copy, so the button does not depend on the building's list
        // staying in place.
        const Ref<UseInteractiveBuildingDebugMenu> self(this);
        button->SetAnchorTriggerData(data, [self, data] {
            if (self) {
                self->OnTriggerButtonClicked(data);
            }
        });
    }
    triggersGrid->Reposition();
    GetMenuBase()->Activate();
}

void UseInteractiveBuildingDebugMenu::OnTriggerButtonClicked(const AnchorTriggerData& data) {
    GameActor* avatar = PlayerAvatar();
    if (!avatar || !interactiveBuilding) {
        return;
    }
    // One interactor serves both the check below and the queued activity, so the activity runs
    // with what was checked.
    const auto interactor = Make<BuildingInteractor>(avatar, nullptr, data.trigger->triggerTags);
    std::vector<ArcadeAnchor*> anchors;
    for (ArcadeAnchor* free : interactiveBuilding->GetFreeAnchors()) {
        // Keeps the free anchors that the entry lists: with A and B listed and B and C free, only
        // B remains. An entry without anchors keeps none.
        if (std::ranges::any_of(data.anchors, [free](const Ref<ArcadeAnchor>& allowed) { return allowed == free; })) {
            anchors.push_back(free);
        }
    }
    // The index needs Range to leave out its upper end: three anchors must give 0, 1 or 2. With no
    // candidates the request carries a null anchor.
    ArcadeAnchor* anchor = anchors.empty()
                               ? nullptr
                               : anchors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(anchors.size())))];
    const TriggerRequest request = TriggerRequest::For(*data.trigger, anchor);
    // Tried before anything is cleared, so a refusal does not interrupt what the avatar is doing.
    if (!UseInteractiveBuilding::TryUseAnyOf(
            UseInteractiveBuilding::GetInteractiveBuildingTriggers(interactor, {interactiveBuilding.Get()}, request))) {
        return;
    }
    // Cleared first, or the new activity would be removed along with the old ones.
    avatar->RemoveAllActivities();
    avatar->QueueActivity(
        Make<UseInteractiveBuildingDescription>(interactor, /*randomStart=*/false, /*sendAnalyticsEvent=*/false));
    GetMenuBase()->Deactivate();
}

void AnchorTriggerDataDebugButton::DeclareFields(Fields& fields) {
    fields.Add("anchorsLabel", anchorsLabel);
    fields.Add("triggerLabel", triggerLabel);
    fields.Operation("OnClick", &AnchorTriggerDataDebugButton::OnClick);
}

void AnchorTriggerDataDebugButton::SetAnchorTriggerData(const AnchorTriggerData& data, std::function<void()> callback) {
    triggerLabel->SetPlainText(std::string(EnumName(data.trigger->trigger)));
    std::vector<std::string> names;
    // Empty references are skipped, so Left, an empty one and Right read as "Left, Right". If no
    // name remains, the label shows ANY_ANCHOR.
    for (const Ref<ArcadeAnchor>& anchor : data.anchors) {
        if (anchor) {
            names.push_back(anchor->Object()->Name());
        }
    }
    anchorsLabel->SetPlainText(names.empty() ? ANY_ANCHOR : Join(names, ", "));
    clickCallback = std::move(callback);
}

void AnchorTriggerDataDebugButton::OnClick() {
    // Calling an empty std::function throws std::bad_function_call, so a button without a callback
    // ignores the click.
    if (clickCallback) {
        clickCallback();
    }
}

SocialInteractionDebugMenu* SocialInteractionDebugMenu::Create(AvatarBehaviour* character) {
    auto* menu = UIController::Instance()->CreateMenu<SocialInteractionDebugMenu>(Template(MENU_TEMPLATE));
    menu->Show(character);
    return menu;
}

void SocialInteractionDebugMenu::DeclareFields(Fields& fields) {
    fields.Add("avatarLabel", avatarLabel);
    fields.Add("triggerButtonTemplate", triggerButtonTemplate);
    fields.Add("triggersGrid", triggersGrid);
}

void SocialInteractionDebugMenu::OnDisabled() {
    if (UIController* ui = UIController::Instance()) {
        ui->DeactivateMenu(GetMenuBase());
    }
}

// Offers the triggers that the player's avatar can start and the character can answer. If either
// actor is missing the grid stays empty, but the menu still opens with the character's name.
void SocialInteractionDebugMenu::Show(AvatarBehaviour* character) {
    avatarBehaviour = character;
    avatarLabel->SetPlainText(character->Object()->Name());
    ClearGrid(*triggersGrid);
    GameActor* initiator = PlayerAvatar();
    GameActor* receiver = character->GetGameActor();
    if (initiator && receiver) {
        const TriggerRequest everything{.type = AnimationTriggerType::Social,
                                        .maxRelationshipLevel = RelationshipLevel::Invalid,
                                        .searchForAnchors = true};
        for (TriggerDescription* trigger : initiator->GetMatchingTriggers(everything)) {
            // The trigger is turned into a request for its counterpart; when the receiver has no
            // match for it, no button is made.
            if (receiver->GetMatchingTriggers(TriggerRequest::CreateSocialMatchingRequest(*trigger)).empty()) {
                continue;
            }
            auto* button = Instantiate<SocialInteractTriggerDebugButton>(triggerButtonTemplate, triggersGrid->Object());
            const Ref<SocialInteractionDebugMenu> self(this);
            // The trigger is not captured here: the button keeps it and passes it back when
            // clicked.
            button->SetTriggerDescription(trigger, [self](TriggerDescription* chosen) {
                if (self) {
                    self->OnTriggerButtonClicked(chosen);
                }
            });
        }
    }
    triggersGrid->Reposition();
    GetMenuBase()->Activate();
}

void SocialInteractionDebugMenu::OnTriggerButtonClicked(TriggerDescription* trigger) {
    GameActor* initiator = PlayerAvatar();
    // The character may have gone since the menu was shown, so the reference is tested before its
    // actor is asked for.
    GameActor* receiver = avatarBehaviour ? avatarBehaviour->GetGameActor() : nullptr;
    if (!initiator || !receiver) {
        return;
    }
    // Created before either actor's activities are cleared, so that a null result leaves both as
    // they were.
    const Ptr<SocialStandActorActivityDescription> activity =
        SocialStandActorActivity::TryCreateActivity(*initiator, *receiver, trigger, /*canUseTeleportation=*/true);
    if (!activity) {
        return;
    }
    // Both actors drop what they are doing, but only the initiator has the activity queued here.
    // Clearing has to come before queueing, or it would remove the new activity.
    initiator->RemoveAllActivities();
    receiver->RemoveAllActivities();
    initiator->QueueActivity(activity);
    GetMenuBase()->Deactivate();
}

void SocialInteractTriggerDebugButton::DeclareFields(Fields& fields) {
    fields.Add("triggerLabel", triggerLabel);
    fields.Add("matchingTriggerLabel", matchingTriggerLabel);
    fields.Add("relationshipLevelRequiredLabel", relationshipLevelRequiredLabel);
    fields.Operation("OnClick", &SocialInteractTriggerDebugButton::OnClick);
}

void SocialInteractTriggerDebugButton::SetTriggerDescription(TriggerDescription* trigger,
                                                             std::function<void(TriggerDescription*)> callback) {
    // Kept for OnClick, which hands it to the callback. It must not be null, since the three
    // labels are read from it.
    triggerDescription = trigger;
    clickCallback = std::move(callback);
    triggerLabel->SetPlainText(std::string(EnumName(trigger->trigger)));
    matchingTriggerLabel->SetPlainText(std::string(EnumName(trigger->matchingSocialTrigger)));
    relationshipLevelRequiredLabel->SetPlainText(std::string(EnumName(trigger->relationshipLevelRequired)));
}

void SocialInteractTriggerDebugButton::OnClick() {
    if (clickCallback) {
        clickCallback(triggerDescription);
    }
}
