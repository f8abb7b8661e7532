/*
 * Shows a character's name, level and portrait, a way to visit his world, and a list of
 * interactions that the player's avatar can start with him. Show stores the friend record, finds
 * the matching character in the world and builds the list, which is rebuilt when a quest is ready
 * to expire. Entries are created from the prefabs named in the interaction descriptions and
 * numbered in display order. The menu closes when the character's actor is destroyed, and closing
 * it during play also destroys it.
 */
#include "game/actors/characters/menus/InteractionVisitorMenu.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/behaviours/HumanAvatarBehaviour.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/actors/characters/menus/CharacterInteractionEntries.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/menus/QuestAvatarInteractionEntry.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/tasks/InteractionTasks.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Null for an id that the game data lacks. CreateEntry accepts that and makes nothing.
CharacterInteractionDescription* FindInteraction(int id) {
    return DescriptionDatabase::FindDescription<CharacterInteractionDescription>(id);
}

// Also null when the player's character is of another kind. The list then goes without the entries
// for joining and calling over.
HumanAvatarBehaviour* FindLocalAvatar() {
    return As<HumanAvatarBehaviour>(Utils::ActorActivityUtils::GetLocalPlayerCharacter());
}

}  // namespace

void VisitorMenu::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("helpRequestGroup", helpRequestGroup);
    fields.Add("shipHelpRequestGroup", shipHelpRequestGroup);
    fields.Add("visitEnabledContainer", visitEnabledContainer);
    fields.Add("visitDisabledContainer", visitDisabledContainer);
    fields.Add("visitDisabledLabel", visitDisabledLabel);
    fields.Operation("OnVisitClick", &VisitorMenu::OnVisitClick);
}

void VisitorMenu::Show(FriendNode* node, bool canVisit) {
    friendNode = node;
    GetMenuBase()->Activate();
    nameLabel->SetPlainText(FriendNodeExtensions::GetFullName(*node));
    levelLabel->SetText(std::to_string(node->level));
    MenuUtils::SetActive(helpRequestGroup, node->helpRequests > 0);
    // Ordinary requests take precedence. With two of them and one for a ship, the first group
    // alone is shown; with none and one, the ship group is.
    MenuUtils::SetActive(shipHelpRequestGroup, node->helpRequests == 0 && node->shipHelpRequests > 0);
    playerPortrait->SetFriendNode(node);
    visitEnabledContainer->SetActive(canVisit);
    visitDisabledContainer->SetActive(!visitEnabledContainer->IsActiveSelf());
    if (!canVisit) {
        const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
        // Tells apart the two reasons for a closed door: the player is already in this person's
        // world, or visits are not possible. A record without a user id counts as the second.
        const bool isHere = viewed && node->userId && *node->userId == viewed->userId;
        MenuUtils::SetText(visitDisabledLabel,
                           Utils::LocalizationUtils::Get(isHere ? "VisitorHere" : "VisitorNoVisits"));
    }
}

void VisitorMenu::OnVisitClick() {
    if (!friendNode) {
        return;
    }
    // A game-owned neighbour has no account to load, so his world is opened by a separate call
    // that takes no record.
    if (VisitorBehaviour::IsNpcFriendNode(*friendNode)) {
        UserManager::Instance()->ReloadGameForNpc(VisitFriendSource::Pedestrian);
    } else {
        UserManager::Instance()->ReloadGameForPlayer(*friendNode, VisitFriendSource::Pedestrian);
    }
}

InteractionVisitorMenu* InteractionVisitorMenu::Create(FriendNode* node, bool canVisit) {
    auto* menu = UIController::Instance()->CreateMenu<InteractionVisitorMenu>("UI/Menu/InteractionVisitorMenu");
    menu->Show(node, canVisit);
    return menu;
}

void InteractionVisitorMenu::DeclareFields(Fields& fields) {
    VisitorMenu::DeclareFields(fields);
    fields.Add("grid", grid);
    fields.Add("emptyNotice", emptyNotice);
}

void InteractionVisitorMenu::Show(FriendNode* node, bool canVisit) {
    // Comes first because it stores the friend record, which the entries built below depend on.
    VisitorMenu::Show(node, canVisit);
    friendSocialCharacterInterface = Utils::ActorActivityUtils::GetCharacter(node->userId.value_or(""));
    // Without a character in the world the menu still opens, with an empty list and the notice in
    // its place.
    if (friendSocialCharacterInterface) {
        friendSocialCharacterInterface->GetGameActor()->DestroyedEvent.Subscribe(
            this, &InteractionVisitorMenu::OnCharacterDestroyed);
    }
    TryRefreshAvatarInteractionEntries();
}

void InteractionVisitorMenu::OnStarted() {
    if (QuestManager* quests = QuestManager::Instance()) {
        // Quest entries depend on the time at which they are gathered, so an expiring quest calls
        // for a new list.
        quests->QuestReadyToBeExpiredEvent.Subscribe(this, &InteractionVisitorMenu::TryRefreshAvatarInteractionEntries);
    }
}

// Deactivating the menu ends here and destroys it, so a menu is not reused after closing. The
// character is forgotten first, which makes OnCharacterDestroyed do nothing if it is called later.
// Outside play the menu is left alone.
void InteractionVisitorMenu::OnDisabled() {
    if (MainController::IsPlaying()) {
        friendSocialCharacterInterface = nullptr;
        GetUIController()->DestroyMenu(GetMenuBase());
    }
}

void InteractionVisitorMenu::OnCharacterDestroyed() {
    if (MainController::IsPlaying() && friendSocialCharacterInterface) {
        // Deactivating is enough, since OnDisabled then does the destroying.
        GetMenuBase()->Deactivate();
    }
}

// Builds the list from scratch in a fixed order: quests, joining, the character's own
// interactions, calling over. Suppose there are two quest entries, joining is possible and the
// character offers three interactions. The quests take 1 and 2, joining takes 3, the offers lose
// their first and take 4 and 5, and calling over gets 6.
void InteractionVisitorMenu::TryRefreshAvatarInteractionEntries() {
    MenuUtils::Clear(grid->Object());
    if (const SocialCharacterInterface* character = friendSocialCharacterInterface) {
        int index = AddQuestEntries();

        CharacterInteractions offered = character->GetCharacterInteractions();
        if (TryAddAskToJoinEntry(index)) {
            ++index;
            // The invitation takes the place of the first offer. The list is a local copy, so the
            // character keeps its own, and an empty one is left as it is.
            offered.erase(offered.begin(), offered.begin() + (offered.empty() ? 0 : 1));
        }
        for (CharacterInteractionDescription* interaction : offered) {
            AddEntry(interaction, index++);
        }
        const HumanAvatarBehaviour* avatar = FindLocalAvatar();
        if (avatar && avatar->IsCallOverInteractionAvailable(*character->GetGameActor())) {
            AddEntry(FindInteraction(CALL_OVER_INTERACTION_ID), index);
        }
    }
    LayOut();
}

int InteractionVisitorMenu::AddQuestEntries() {
    // Counting starts at 1, because 0 is kept for InsertInteraction. The result is the next free
    // number, and a task without a usable entry does not use one up.
    int index = 1;
    const QuestItem* quests = MainController::GetLocalPlayer()->GetQuestItem();
    if (!quests) {
        return index;
    }
    for (auto* task : quests->GetDisplayedAvatarInteractionTasks(friendNode->userId.value_or(""), NowUtc())) {
        if (auto* entry = CreateQuestEntry(*task, index)) {
            entry->SetQuestTask(task, friendNode);
            ++index;
        }
    }
    return index;
}

QuestAvatarInteractionEntry* InteractionVisitorMenu::CreateQuestEntry(const AvatarInteractionTask& task, int index) {
    const AvatarInteractionTaskDescription& description = task.InteractionDescription();
    const CharacterInteractionDescription* interaction = description.GetCharacterInteractionDescription();
    CharacterInteractionEntry* created = CreateEntry(interaction, index);
    auto* entry = As<QuestAvatarInteractionEntry>(created);
    if (!entry) {
        // An entry that cannot take the task would sit in the list doing nothing when tapped.
        if (created) {
            // Removed at once, because LayOut counts the grid's children to decide on the notice.
            DestroyNow(created->Object());
        }
        Log::Warning("Quest {} leaves out its task with interaction {}: that interaction has no quest entry",
                     task.GetQuestDescription()->id, description.interactionId);
    }
    return entry;
}

bool InteractionVisitorMenu::TryAddAskToJoinEntry(int index) {
    const HumanAvatarBehaviour* avatar = FindLocalAvatar();
    if (!avatar || !avatar->IsAskToJoinInteractionAvailable(*friendSocialCharacterInterface)) {
        return false;
    }
    CharacterInteractionDescription* interaction = FindInteraction(ASK_TO_JOIN_INTERACTION_ID);
    auto* entry = As<AskToJoinCharacterInteractionEntry>(CreateEntry(interaction, index));
    if (entry) {
        // Relies on the check at the top: joining may be offered only while the avatar's current
        // activity is the use of a building, as that building is read from it here.
        const auto* use = As<UseInteractiveBuilding>(avatar->GetGameActor()->CurrentActivity());
        entry->SetCharacterInteractionDescription(use->Interactor().interactiveBuilding, interaction, friendNode);
    }
    // False when the prefab yields no suitable entry. The caller then keeps the character's first
    // offer.
    return entry != nullptr;
}

CharacterInteractionEntry* InteractionVisitorMenu::CreateEntry(const CharacterInteractionDescription* interaction,
                                                               int index) {
    SceneObject* entry =
        interaction ? MenuUtils::CreateFromTemplate(interaction->entryPrefab, grid->Object()) : nullptr;
    if (!entry) {
        return nullptr;
    }
    // Padded with zeros so that names sort as numbers do: 9 becomes "009" and 10 becomes "010",
    // while plain "10" would sort before "9".
    entry->SetName(fmt::format("{:03}", index));
    return entry->Get<CharacterInteractionEntry>();
}

void InteractionVisitorMenu::AddEntry(CharacterInteractionDescription* interaction, int index) {
    if (CharacterInteractionEntry* entry = CreateEntry(interaction, index)) {
        entry->SetCharacterInteraction(interaction, friendNode);
    }
}

void InteractionVisitorMenu::InsertInteraction(int interactionId) {
    // Number 0 gives the name "000", ahead of the regular entries, which start at "001". The next
    // refresh clears this entry along with the others.
    AddEntry(FindInteraction(interactionId), 0);
    LayOut();
}

// Needed after any change to the list, as both the positions and the notice for an empty list
// depend on the grid's current children.
void InteractionVisitorMenu::LayOut() {
    grid->Reposition();
    MenuUtils::SetActive(emptyNotice, grid->Object()->ChildCount() == 0);
}

// Null for an empty grid, so callers have to check.
BasicCharacterInteractionEntry* InteractionVisitorMenu::FindFirstInteractionEntry() const {
    const std::vector<SceneObject*> entries = grid->Entries();
    return entries.empty() ? nullptr : entries.front()->Get<BasicCharacterInteractionEntry>();
}
