/*
 * Turns a tap on a menu line into activities for the player's avatar and the other character. The
 * basic entry's click handler runs the virtual TryCreateInteraction, refreshes the character's
 * interactions and closes the menu, while derived entries replace just the interaction itself, its
 * texts or its analytics name. The plain version lets the two meet, the call-over version brings a
 * friend to a cell beside the avatar, and the ask-to-join version sends both to a building. An
 * entry must be given its interaction and friend record before it can be clicked.
 */
#include "game/actors/characters/menus/CharacterInteractionEntries.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/AISettings.h"
#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/CallOverActivity.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/activities/TravelActivities.h"
#include "game/actors/activities/UseSocialInteractiveBuilding.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/actors/characters/InteractionAnalytics.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"

using namespace Utils::ActorActivityUtils;
using namespace Utils::InteractiveBuildingActivityUtils;

namespace {

// Queued exits count as well as a current one. Ask before calling RemoveAllActivities, which would
// wipe out the answer.
bool IsLeaving(const GameActor& actor) {
    return actor.HasCurrentOrInQueueActivity<ExitSceneActivityDescription>();
}

// Searches among the friend characters, whereas CharacterInteractionEntry::FindCharacter goes
// through the general GetCharacter.
SocialCharacterInterface* FindFriend(const FriendNode& node) {
    return FriendCharacterManager::Instance()->GetFriendCharacter(node.userId.value_or(""));
}

}  // namespace

void CharacterInteractionEntry::DeclareFields(Fields& fields) {
    fields.Add("descriptionLabel", descriptionLabel);
}

void CharacterInteractionEntry::SetCharacterInteraction(CharacterInteractionDescription* interaction,
                                                        FriendNode* node) {
    // Both members are set before the texts are gathered, because GetTempReplacementTexts reads
    // the friend record. The replacements in turn must be in place before the action text is
    // looked up.
    characterInteractionDescription = interaction;
    friendNode = node;
    for (const auto& [name, text] : GetTempReplacementTexts()) {
        Utils::LocalizationUtils::SetTempReplacementText(name, text);
    }
    // It may hold the name that another player has chosen.
    descriptionLabel->SetPlainText(Utils::LocalizationUtils::Get(interaction->actionText));
}

CharacterInteractionEntry::Replacements CharacterInteractionEntry::GetTempReplacementTexts() const {
    return {{"friendName", FriendNodeExtensions::GetFirstName(*friendNode)}};
}

// The untranslated text key, so that reports do not vary with the player's language.
std::string CharacterInteractionEntry::GetAnalyticsInteractionType() const {
    return characterInteractionDescription->actionText;
}

// Looked up afresh on each call instead of being stored, as the character can leave while the menu
// is open.
SocialCharacterInterface* CharacterInteractionEntry::FindCharacter() const {
    return GetCharacter(friendNode->userId.value_or(""));
}

void CharacterInteractionEntry::SendAnalyticsEvent() const {
    InteractionAnalytics::SendPlayerInteraction(friendNode->userId.value_or(""), GetAnalyticsInteractionType());
}

void CharacterInteractionEntry::TryCreateInteraction() {
    const SocialCharacterInterface* own = GetLocalPlayerCharacter();
    const SocialCharacterInterface* tapped = FindCharacter();
    if (!own || !tapped) {
        return;
    }
    GameActor& avatar = *own->GetGameActor();
    GameActor& other = *tapped->GetGameActor();
    TriggerDescription* trigger =
        avatar.SelectRandomMatchingTrigger(characterInteractionDescription->CreateTriggerRequest());
    // Noted before the activities are cleared. Otherwise a character on its way out would forget
    // to leave after the meeting.
    const bool wasLeaving = IsLeaving(other);
    // Both drop what they were doing even if no meeting can be created afterwards. In that case
    // nothing is reported and no script starts.
    avatar.RemoveAllActivities();
    other.RemoveAllActivities();

    const auto meeting =
        SocialStandActorActivity::TryCreateActivity(avatar, other, trigger, /*canUseTeleportation=*/true);
    if (meeting) {
        avatar.QueueActivity(meeting);
        SendAnalyticsEvent();
    }
    // Goes to the back of the queue, and applies whether or not the meeting came about.
    if (wasLeaving) {
        other.QueueActivity(Make<ExitSceneActivityDescription>());
    }
    // A script id of zero or less means that the interaction has no script.
    if (meeting && characterInteractionDescription->scriptId > 0) {
        ScriptManager::Instance()->TryStartScriptGroup(characterInteractionDescription->scriptId);
    }
}

void BasicCharacterInteractionEntry::DeclareFields(Fields& fields) {
    CharacterInteractionEntry::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnClick", &BasicCharacterInteractionEntry::OnClick);
}

void BasicCharacterInteractionEntry::SetCharacterInteraction(CharacterInteractionDescription* interaction,
                                                             FriendNode* node) {
    CharacterInteractionEntry::SetCharacterInteraction(interaction, node);
    // Removes the icon of an earlier interaction, so an entry can be set again, even to one
    // without an icon.
    MenuUtils::Clear(iconContainer);
    if (!interaction->iconPrefab.empty()) {
        MenuUtils::SetIcon(iconContainer, interaction->iconPrefab);
    }
}

// The character is looked up again after the interaction, since it may be gone by then. The
// refresh and the closing of the menu also happen when no interaction could be started.
void BasicCharacterInteractionEntry::OnClick() {
    TryCreateInteraction();
    if (SocialCharacterInterface* character = FindCharacter()) {
        character->RefreshCharacterInteractions(MainController::GetLocalPlayer());
    }
    GetMenuBase()->Deactivate();
}

void CallOverCharacterInteractionEntry::TryCreateInteraction() {
    const SocialCharacterInterface* own = GetLocalPlayerCharacter();
    const SocialCharacterInterface* called = FindFriend(*friendNode);
    if (!own || !called) {
        return;
    }
    GameActor& avatar = *own->GetGameActor();
    // Looks for a cell next to the avatar in the same room, excluding door tiles and the avatar's
    // own cell. If there is none, the method ends with both characters undisturbed and nothing
    // reported.
    const std::optional<GridPosition> beside = AIUtils::FindClosestWalkableGridPositionInSameRoom(
        avatar.GetGridPosition(), 1, /*isDoorBuildingTileAllowed=*/false, called->GetGameActor()->GetGridPosition(),
        nullptr, /*isOriginAllowed=*/false);
    if (!beside) {
        return;
    }
    // Made first, since an avatar that gets up from a seat steps to another cell.
    const auto call = Make<CallOverActivityDescription>(avatar, *called->GetGameActor(), *beside);
    avatar.RemoveAllActivities();
    // Puts the avatar on the calling cell stored in the activity, so that its place still fits the
    // cell chosen for the friend.
    avatar.SetGridPosition(call->gameActorCallingPosition);
    avatar.QueueActivity(call);
    SendAnalyticsEvent();
}

void AskToJoinCharacterInteractionEntry::SetCharacterInteractionDescription(
    InteractiveBuilding* building, CharacterInteractionDescription* interaction, FriendNode* node) {
    // Must precede SetCharacterInteraction, which builds the label at once and asks the override
    // below for the building's name.
    interactiveBuilding = building;
    SetCharacterInteraction(interaction, node);
}

// Gives the name as a text key: the label translates it, the analytics use it as it is. Empty once
// the building is gone.
std::string AskToJoinCharacterInteractionEntry::BuildingName() const {
    return interactiveBuilding ? interactiveBuilding->GetBuilding()->GetBuildingItemDescription()->Name() : "";
}

CharacterInteractionEntry::Replacements AskToJoinCharacterInteractionEntry::GetTempReplacementTexts() const {
    // Extends the inherited list, so an action text can mention both the friend and the building.
    Replacements texts = BasicCharacterInteractionEntry::GetTempReplacementTexts();
    texts.emplace_back("building", Utils::LocalizationUtils::Get(BuildingName()));
    return texts;
}

std::string AskToJoinCharacterInteractionEntry::GetAnalyticsInteractionType() const {
    // A building whose name is "Sofa" is reported as "Invite to Join - Sofa".
    return "Invite to Join - " + BuildingName();
}

void AskToJoinCharacterInteractionEntry::TryCreateInteraction() {
    const SocialCharacterInterface* host = GetLocalPlayerCharacter();
    const SocialCharacterInterface* guest = FindFriend(*friendNode);
    if (!host || !guest || !interactiveBuilding) {
        return;
    }
    // Read before either way of joining, since both can clear the guest's activities.
    const bool wasLeaving = IsLeaving(*guest->GetGameActor());
    // A shared activity is tried first, and separate use of the building is the fallback. The
    // invitation is reported once, whichever way it goes.
    if (!TryUseTogether(*host, *guest)) {
        Join(*host, *guest);
    }
    SendAnalyticsEvent();
    if (wasLeaving) {
        guest->GetGameActor()->QueueActivity(Make<ExitSceneActivityDescription>());
    }
}

bool AskToJoinCharacterInteractionEntry::TryUseTogether(const SocialCharacterInterface& host,
                                                        const SocialCharacterInterface& guest) {
    // The chance is a percentage. With a setting of 30, a draw of 12.5 goes on to the shared
    // activity, while 30 or 64 falls back to Join.
    if (Utils::RandomUtils::RangeFloat(0, 100) >=
        AISettingsDatabase::Instance().Settings().joinUseSocialBuildingChance) {
        return false;
    }
    GameActor& avatar = *host.GetGameActor();
    const std::vector<AnchorTriggerData> entries =
        interactiveBuilding->GetInteractiveBuildingData().GetMatchingAnchorTriggers(
            avatar, {.type = AnimationTriggerType::SocialInteract,
                     .maxRelationshipLevel = GetRelationshipLevel(host, guest),
                     .searchForAnchors = false});
    // Kept in step with the entries, so that the index picked from the weights also fits them.
    std::vector<float> weights;
    for (const AnchorTriggerData& entry : entries) {
        weights.push_back(entry.GetWeight());
    }
    const int index = Utils::RandomUtils::PickRandomWeightedFloats(weights);
    // A negative index means that nothing was picked, and must not reach the list.
    if (index < 0) {
        return false;
    }

    const AnchorTriggerData& entry = entries[index];
    // Whoever holds or has reserved the chosen anchor, or the one opposite, is sent off before the
    // activity is created, so that the places can be free for the pair. If creation fails all the
    // same, those actors are not brought back.
    if (!entry.anchors.empty()) {
        entry.anchors.front()->TryKickGameActorReservingOrOccupier();
    }
    if (ArcadeAnchor* opposite = entry.trigger->matchingSocialAnchor) {
        opposite->TryKickGameActorReservingOrOccupier();
    }
    const auto shared = UseSocialInteractiveBuilding::TryCreateActivity(avatar, *guest.GetGameActor(),
                                                                        *interactiveBuilding, entry, false);
    // Neither character's activities have been cleared at this point, so Join can still see
    // whether one of them is already using the building.
    if (!shared) {
        return false;
    }
    avatar.RemoveAllActivities();
    guest.GetGameActor()->RemoveAllActivities();
    shared->AllowTeleportation();
    // Queued on the avatar alone: the guest was handed to the activity when it was created.
    avatar.QueueActivityAtFront(shared);
    return true;
}

// Handles the host first, then the guest, each by itself. One who is already using this building
// and has not yet played an animation there stays and gets an extra one. Otherwise the character
// stops what it is doing and is sent to the building.
void AskToJoinCharacterInteractionEntry::Join(const SocialCharacterInterface& host,
                                              const SocialCharacterInterface& guest) {
    for (const SocialCharacterInterface* character : {&host, &guest}) {
        GameActor& actor = *character->GetGameActor();
        // A shared use with someone else ends first. The current activity is then read again
        // below, because the earlier one is no longer valid.
        if (As<UseSocialInteractiveBuilding>(actor.CurrentActivity())) {
            actor.RemoveAllActivities();
        }
        auto* use = As<UseInteractiveBuilding>(actor.CurrentActivity());
        if (use && use->Interactor().interactiveBuilding == interactiveBuilding &&
            !use->HasPlayedTriggerInsideBuilding()) {
            use->TryAddAdditionalPlayAnimationTriggerAction();
            continue;
        }
        actor.RemoveAllActivities();
        // Counted after the actor's own activities are cleared, as that may free an anchor. Say a
        // building has two anchors, one used by the host and one by a stranger: the host stays, no
        // anchor is free for the guest, and a random occupant has to go. Host and guest are passed
        // in so that neither is the one chosen.
        if (interactiveBuilding->GetFreeAnchors().empty()) {
            TryKickRandomGameActorFromInteractiveBuilding(*interactiveBuilding,
                                                          {host.GetGameActor(), guest.GetGameActor()});
        }
        SendToBuilding(*character);
    }
}

void AskToJoinCharacterInteractionEntry::SendToBuilding(const SocialCharacterInterface& character) {
    GameActor& actor = *character.GetGameActor();
    // A functional building sets no condition on the animation, while others are limited to the
    // basic ones. Interactor and request must carry the same tags.
    const AnimationTags tags =
        IsFunctionalBuilding(*interactiveBuilding) ? AnimationTags() : AnimationTags{AnimationTagName::Basic};
    const auto interactor = Make<BuildingInteractor>(&actor, nullptr, tags);
    const TriggerRequest request{.type = AnimationTriggerType::Interact,
                                 .tags = tags,
                                 .maxRelationshipLevel = GetRelationshipLevelWithCurrentlyViewedPlayer(character)};
    // If the building cannot be used, the actor is left without a new activity.
    if (TryUseInteractiveBuilding(*interactor, *interactiveBuilding, request)) {
        interactor->canUseTeleportation = actor.CanUseTeleportation(interactiveBuilding->GetBuilding()->Position());
        // Its own analytics event is switched off because TryCreateInteraction already reports the
        // invitation.
        actor.QueueActivityAtFront(
            Make<UseInteractiveBuildingDescription>(interactor, /*randomStart=*/false, /*sendAnalyticsEvent=*/false));
    }
}
