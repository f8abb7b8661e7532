/*
 * Puts a badge with a portrait over an actor that stands for some player or NPC, and opens a menu
 * about that person on a tap. Initialize supplies the person and makes the badge; the behaviour
 * then passes the person on to the indicator component, which fills the portrait and decides on
 * the quest marker. While enabled, the behaviour listens to the local player's quests so that the
 * marker follows them.
 */
#include "game/actors/behaviours/VisitorBehaviour.h"

#include "engine/templates/Fields.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/characters/menus/InteractionVisitorMenu.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/model/QuestItem.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"

namespace {

QuestItem* LocalQuests() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->GetQuestItem() : nullptr;
}

}  // namespace

void VisitorComponentDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("indicatorPrefab", indicatorPrefab);
    fields.Child("appearRequirements", appearRequirements);
}

Ptr<Item::ItemComponent> VisitorComponentDescription::CreateComponent() {
    return Make<VisitorComponent>(this);
}

void VisitorIndicator::DeclareFields(Fields& fields) {
    fields.Add("questInteractionContainer", questInteractionContainer);
    fields.Add("playerPortrait", playerPortrait);
}

void VisitorIndicator::SetPlayerPortraitFriendNode(FriendNode* node) {
    // Kept as well as passed on, because the quest marker is worked out later from this node's
    // user id.
    friendNode = node;
    playerPortrait->SetFriendNode(node);
}

void VisitorIndicator::RefreshQuestInteractionContainer() {
    const QuestItem* quests = LocalQuests();
    const std::string userId = friendNode ? friendNode->userId.value_or("") : "";
    // The marker needs all three: a local player with quests, an interaction task open for this
    // user now, and a character found for that user. A node without an id is looked up as an empty
    // string.
    MenuUtils::SetActive(questInteractionContainer, quests &&
                                                        quests->IsAvatarInteractionTaskAvailable(userId, NowUtc()) &&
                                                        Utils::ActorActivityUtils::GetCharacter(userId));
}

bool VisitorBehaviour::IsNpcFriendNode(const FriendNode& friendNode) {
    return NpcDatabase::Instance().IsNpc(friendNode.userId.value_or(""));
}

void VisitorBehaviour::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &VisitorBehaviour::OnClick);
    fields.Operation("OnClickThrough", &VisitorBehaviour::OnClickThrough);
}

void VisitorBehaviour::Initialize(FriendNode* friendNode) {
    visitorFriendNode = friendNode;
    const std::string& prefab = As<VisitorComponentDescription>(actorItemComponent->description)->indicatorPrefab;
    // May be called again for another person: the existing badge stays and only its data is
    // refreshed. With no prefab configured there is no badge, and OnClickThrough then ignores
    // taps.
    if (!indicator && !prefab.empty()) {
        indicator = IngameBadgeIconManager::CreateIngameBadgeIcon(Template(prefab), Object(), "UIAnchorPoint");
    }
    RefreshVisitorData();
}

void VisitorBehaviour::RefreshVisitorData() {
    if (indicator) {
        indicator->Get<VisitorIndicator>()->SetPlayerPortraitFriendNode(visitorFriendNode);
    }
}

void VisitorBehaviour::RefreshQuestInteractionContainer() {
    if (indicator) {
        indicator->Get<VisitorIndicator>()->RefreshQuestInteractionContainer();
    }
}

void VisitorBehaviour::OnEnabled() {
    MenuUtils::SetActive(indicator, true);
    if (QuestItem* quests = LocalQuests()) {
        quests->QuestStartedEvent.Subscribe(this, &VisitorBehaviour::RefreshQuestInteractionContainer);
        quests->QuestCompletedEvent.Subscribe(this, &VisitorBehaviour::RefreshQuestInteractionContainer);
        quests->QuestInteractionTaskStartedEvent.Subscribe(this, &VisitorBehaviour::RefreshQuestInteractionContainer);
    }
}

void VisitorBehaviour::OnDisabled() {
    MenuUtils::SetActive(indicator, false);
    // Undoes the three subscriptions of OnEnabled, but looks for the local player only while the
    // game is playing.
    if (QuestItem* quests = MainController::IsPlaying() ? LocalQuests() : nullptr) {
        quests->QuestStartedEvent.UnsubscribeAll(this);
        quests->QuestCompletedEvent.UnsubscribeAll(this);
        quests->QuestInteractionTaskStartedEvent.UnsubscribeAll(this);
    }
}

void VisitorBehaviour::OnClick() {
    // A direct click has no result to share, so a local one is used and dropped afterwards.
    OnClickResult result;
    OnClickThrough(&result);
}

void VisitorBehaviour::OnClickThrough(OnClickResult* result) {
    // A click that something else has already processed opens no menu. The check for the node also
    // protects CanVisit, which reads it without a test of its own.
    if (IsEnabled() && !result->processed && indicator && visitorFriendNode) {
        InteractionVisitorMenu::Create(visitorFriendNode, CanVisit());
        result->processed = true;
    }
}

bool VisitorBehaviour::CanVisit() const {
    const std::string userId = visitorFriendNode->userId.value_or("");
    // NPCs come first, as their own description settles the matter. Any other person can be
    // visited unless his world is the one on view: while viewing user "a", the card of "a" offers
    // no visit and the card of "b" does.
    if (const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(userId)) {
        return npc->canBeVisited;
    }
    return userId != MainController::GetCurrentlyViewedPlayer()->userId;
}
