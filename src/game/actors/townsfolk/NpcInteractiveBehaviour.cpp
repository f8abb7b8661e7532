/*
 * Runs a character that stands idle, offers social interactions and can change its idle animation
 * once certain requirements hold. On start it registers with NpcManager, hands its friend record
 * to the visitor behaviour and picks its interactions. If the requirements are not met yet, it
 * subscribes to quest events, and each notification or skipped task tests them again. When they
 * hold while the character stands idle, it drops the notification subscription and restarts the
 * idle activity, which then chooses the alternative trigger.
 */
#include "game/actors/townsfolk/NpcInteractiveBehaviour.h"

#include "game/actors/GameActor.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/actors/characters/NpcManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/tasks/QuestTask.h"

void NpcInteractiveComponentDescription::DeclareFields(XmlFields& fields) {
    DefaultActorComponentDescription::DeclareFields(fields);
    fields.ListAttribute("characterInteractionIds", characterInteractionIds);
    fields.Attribute("defaultIdleTrigger", defaultIdleTrigger);
    fields.Attribute("alternativeIdleTrigger", alternativeIdleTrigger);
    fields.Child("alternativeIdleTriggerRequirements", alternativeIdleTriggerRequirements);
    fields.Attribute("npcId", npcId);
}

Ptr<Item::ItemComponent> NpcInteractiveComponentDescription::CreateComponent() {
    return Make<NpcInteractiveComponent>(this);
}

bool NpcInteractiveComponentDescription::AreAlternativeIdleTriggerRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(alternativeIdleTriggerRequirements);
}

const NpcInteractiveComponentDescription& NpcInteractiveBehaviour::Settings() const {
    return *As<NpcInteractiveComponentDescription>(actorItemComponent->description);
}

void NpcInteractiveBehaviour::OnStarted() {
    if (NpcManager* npcs = NpcManager::Instance()) {
        npcs->AddInteractiveNpc(this);
        VisitorBehaviour* visitor = Object()->Get<VisitorBehaviour>();
        // Both are needed: the visitor part is set up from the record, and a character that lacks
        // either goes on without it.
        if (FriendNode* record = npcs->GetNpcFriendNode(Settings().npcId); record && visitor) {
            visitor->Initialize(record);
            visitor->RefreshQuestInteractionContainer();
        }
    }
    RefreshCharacterInteractions(MainController::GetLocalPlayer());
    // Requirements that already hold need no watching, because StartDefaultActivity then picks the
    // alternative trigger by itself.
    if (!Settings().AreAlternativeIdleTriggerRequirementsSatisfied()) {
        WatchQuests();
    }
}

void NpcInteractiveBehaviour::StartDefaultActivity() {
    // The requirements are tested on each call and the result is not stored, so restarting the
    // activity is enough to change the animation.
    const GameActorAnimationTrigger trigger = Settings().AreAlternativeIdleTriggerRequirementsSatisfied()
                                                  ? Settings().alternativeIdleTrigger
                                                  : Settings().defaultIdleTrigger;
    GetGameActor()->QueueActivity(Make<StandIdleActorActivityDescription>(TriggerRequest{.trigger = trigger}));
}

bool NpcInteractiveBehaviour::IsReadyForSocialActivity(LocalPlayer*) const {
    return Utils::ActorActivityUtils::IsFreeForSocialActivity(*GetGameActor());
}

void NpcInteractiveBehaviour::RefreshCharacterInteractions(LocalPlayer*) {
    // The new list replaces the old one as a whole. The player is not used, as the choice depends
    // just on the configured ids.
    characterInteractions =
        CharacterInteractionDatabase::Instance().PickPredefinedInteractions(Settings().characterInteractionIds);
}

bool NpcInteractiveBehaviour::IsRunning(int, float& speed) const {
    speed = 0;
    return false;
}

void NpcInteractiveBehaviour::WatchQuests() {
    QuestItem* quests = MainController::GetLocalPlayer()->GetQuestItem();
    if (!quests) {
        return;
    }
    quests->QuestsNotifiedEvent.Subscribe(this, &NpcInteractiveBehaviour::OnQuestsNotified);
    quests->QuestStartedEvent.Subscribe(this, &NpcInteractiveBehaviour::OnQuestStarted);
    // Quests that are already active had their start before this subscription, so their tasks are
    // hooked up here by hand.
    for (Quest* quest : quests->GetActiveQuests()) {
        OnQuestStarted(quest);
    }
}

void NpcInteractiveBehaviour::OnQuestStarted(Quest* quest) {
    for (QuestTask* task : quest->GetTasks()) {
        // A skipped task may satisfy the requirements too, so it leads to the same check as a
        // notification.
        task->SkippedEvent.Subscribe(this, &NpcInteractiveBehaviour::OnQuestsNotified);
    }
}

void NpcInteractiveBehaviour::OnQuestsNotified() {
    const ActorActivity* current = GetGameActor()->CurrentActivity();
    const auto* standing = current ? As<StandIdleActorActivityDescription>(current->GetDescription()) : nullptr;
    // While the character is busy with something else, the subscriptions stay, and a later event
    // tries again.
    if (!standing || !Settings().AreAlternativeIdleTriggerRequirementsSatisfied()) {
        return;
    }
    MainController::GetLocalPlayer()->GetQuestItem()->QuestsNotifiedEvent.UnsubscribeAll(this);
    // If the alternative trigger is already playing, the activity is left alone and the animation
    // does not restart.
    if (standing->triggerRequest.trigger != Settings().alternativeIdleTrigger) {
        // The standing activity is removed first, so that the new one does not queue up behind it.
        GetGameActor()->RemoveCurrentActivity();
        StartDefaultActivity();
    }
}
