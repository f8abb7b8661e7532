/*
 * Decides whether an interaction with a character counts for a quest task, takes its price and
 * journals it. The shared base matches the arguments to the task, checks availability, pays and
 * builds the rewards. The player and npc variants narrow the availability through the virtual
 * IsInteractionAvailable, and write the journal once the base has accepted the step. Progress is
 * not raised here: an accepted step only hands back rewards and true.
 */
#include "game/quests/tasks/InteractionTasks.h"

#include "game/actors/GameActor.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/AccountRequirements.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestRewards.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/QuestNodes.h"
#include "game/social/friends/ToolTipOpenFriendMenu.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/relationships/LootSocialExpReward.h"
#include "game/ui/tooltips/ToolTipShowGameActor.h"

namespace {

/// The places of an interaction's arguments.
enum Argument { kTask, kUserId, kBuyMissing, kNow };

}  // namespace

void AvatarInteractionTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("interactionId", interactionId);
    fields.Child("cost", cost);
}

// An id of 0, the default, means that the task is tied to no particular interaction, so the
// database is not asked.
CharacterInteractionDescription* AvatarInteractionTaskDescription::GetCharacterInteractionDescription() const {
    return interactionId > 0 ? DescriptionDatabase::FindDescription<CharacterInteractionDescription>(interactionId)
                             : nullptr;
}

const AvatarInteractionTaskDescription& AvatarInteractionTask::InteractionDescription() const {
    return DescriptionAs<AvatarInteractionTaskDescription>();
}

// True only when the interaction's own requirements include a visit. Without an interaction or
// requirements the task can be done at home.
bool AvatarInteractionTask::IsVisitingRequired() const {
    const CharacterInteractionDescription* interaction = InteractionDescription().GetCharacterInteractionDescription();
    return interaction && interaction->requirements &&
           interaction->requirements->ContainsRequirement(typeid(Requirements::IsVisitingRequirement));
}

// The user is ignored at this level; the subclasses add their conditions about him. A task that
// needs a visit is open only while the player is at a friend's.
bool AvatarInteractionTask::IsInteractionAvailable(std::string_view /*userId*/, DateTime now) const {
    return (MainController::IsVisitingFriend() || !IsVisitingRequired()) && !IsComplete() && !GetQuest().IsExpired(now);
}

// The qualified name bypasses the virtual call on purpose of the result: a unique player task
// still displays its interaction with a friend who has already counted, though it is no longer
// available.
bool AvatarInteractionTask::IsInteractionDisplayed(std::string_view userId, DateTime now) const {
    return AvatarInteractionTask::IsInteractionAvailable(userId, now);
}

// On true the step has been paid for, so an override must not refuse it afterwards. The arguments
// have to come in the order of the Argument enum.
bool AvatarInteractionTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto* userId = args.ValueAt<std::string>(kUserId);
    const auto* buyMissing = args.ValueAt<bool>(kBuyMissing);
    const auto* now = args.ValueAt<DateTime>(kNow);
    // The action names the one task it is meant for, so other tasks with the same action turn it
    // down here. A missing value or one of another type is refused as well.
    if (args.ObjectAt<QuestTask>(kTask) != this || !userId || !buyMissing || !now) {
        return false;
    }
    // This call is virtual, so the subclass's conditions hold too. Payment comes last, so that a
    // step refused for another reason costs nothing.
    if (!IsInteractionAvailable(*userId, *now) || !TryPayForStep(*buyMissing)) {
        return false;
    }
    rewards = {Make<LootQuestTaskIconReward>(GetQuest().description, &ProgressDescription())};
    // The bond with whom the player did it grows too; the caller credits it to him.
    const auto* quests = As<QuestItemDescription>(GetQuest().GetQuestItem().description.Get());
    // The quest item may have another kind of description, or grant no such experience; the step
    // then brings the task's reward alone.
    if (quests && quests->interactionTaskSocialExp > 0) {
        rewards.push_back(Make<LootSocialExpReward>(quests->interactionTaskSocialExp));
    }
    return true;
}

// Pays for one step, not for the whole task. With buyMissingIngredients the gaps in the stock are
// bought first, so that the deduction that follows can be met.
bool AvatarInteractionTask::TryPayForStep(bool buyMissingIngredients) const {
    const CostGroupDescription* cost = InteractionDescription().cost;
    if (!cost) {
        return true;
    }
    if (buyMissingIngredients) {
        GemSpendAnalyticsEvent spend(&Owner(), GemSpendGameAction::QuestTaskInteraction, GemSpendType::Ingredients,
                                     GemSpendGameFeature::Quests);
        // These parameters tie the gems spent to the quest and the task they were spent on.
        spend.AddParam(AnalyticsEventParameter::questID, GetQuest().Id());
        spend.AddParam(AnalyticsEventParameter::questName, GetQuest().description->Name());
        spend.AddParam(AnalyticsEventParameter::questTaskID, description->id);
        // When the purchase fails, nothing is deducted for the step.
        if (!IngredientUtils::TryBuyMissingIngredientsFromCost(*cost, Owner(), spend, /*validation=*/true)) {
            return false;
        }
    }
    return cost->TryDeductFromPlayer(Owner(), nullptr);
}

// Takes the rewards by value, so that the filter below leaves the caller's list whole. Of the two
// id arguments in the journal call one is filled and the other stays empty, depending on isNpc.
void AvatarInteractionTask::JournalStep(const std::string& userId, bool isNpc, LootRewards rewards) {
    std::erase_if(rewards, [](LootReward* reward) { return !As<LootQuestTaskReward>(reward); });
    const OptionalText nobody;
    ValidationManager::Instance()->InteractWithCharacter(isNpc ? nobody : userId, isNpc ? userId : nobody,
                                                         Loots::WriteLootsNode(rewards));
}

void PlayerInteractionTaskDescription::DeclareFields(XmlFields& fields) {
    AvatarInteractionTaskDescription::DeclareFields(fields);
    fields.Attribute("uniqueInteraction", uniqueInteraction);
}

Ptr<QuestTask> PlayerInteractionTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<PlayerInteractionTask>(quest, this);
}

bool PlayerInteractionTask::IsUnique() const {
    return DescriptionAs<PlayerInteractionTaskDescription>().uniqueInteraction;
}

// For a unique task, a friend in friendIds is turned down. Otherwise the same friend can count
// again and again until the task is complete.
bool PlayerInteractionTask::IsInteractionAvailable(std::string_view userId, DateTime now) const {
    return AvatarInteractionTask::IsInteractionAvailable(userId, now) &&
           !(IsUnique() && friendIds.contains(std::string(userId)));
}

bool PlayerInteractionTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    if (!AvatarInteractionTask::TryNotifyTaskAction(rewards, args)) {
        return false;
    }
    // Can be dereferenced without a test, since the base returns true only when this argument is
    // present.
    const std::string& userId = *args.ValueAt<std::string>(kUserId);
    // Recorded only after the base has accepted and been paid. Done earlier, the availability test
    // would find the friend already listed and refuse the step.
    if (IsUnique()) {
        friendIds.insert(userId);
    }
    JournalStep(userId, NpcDatabase::Instance().IsNpc(userId), rewards);
    return true;
}

Ptr<QuestTaskNode> PlayerInteractionTask::CreateQuestTaskNode() const {
    const auto node = Make<PlayerInteractionTaskNode>();
    // The set is written as a list in sorted order, and ReadSaveData turns it back into a set,
    // which drops duplicates.
    node->friendIds = std::vector(friendIds.begin(), friendIds.end());
    return node;
}

void PlayerInteractionTask::ReadSaveData(const Utils::JsonNode& record) {
    AvatarInteractionTask::ReadSaveData(record);
    // A record of another type leaves friendIds as they are.
    if (const auto* node = As<const PlayerInteractionTaskNode>(&record)) {
        friendIds = std::set(node->friendIds.begin(), node->friendIds.end());
    }
}

void NpcInteractionTaskDescription::DeclareFields(XmlFields& fields) {
    AvatarInteractionTaskDescription::DeclareFields(fields);
    fields.Attribute("npcId", npcId);
}

Ptr<QuestTask> NpcInteractionTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<NpcInteractionTask>(quest, this);
}

// Characters are looked up and compared by text ids, so the number from the description is
// converted: 12 becomes "12".
std::string NpcInteractionTask::NpcUserId() const {
    return std::to_string(DescriptionAs<NpcInteractionTaskDescription>().npcId);
}

bool NpcInteractionTask::IsInteractionAvailable(std::string_view userId, DateTime now) const {
    return AvatarInteractionTask::IsInteractionAvailable(userId, now) && userId == NpcUserId();
}

// Uses the virtual check, unlike the base, so that the interaction is displayed for this one
// neighbour and not for others.
bool NpcInteractionTask::IsInteractionDisplayed(std::string_view userId, DateTime now) const {
    return IsInteractionAvailable(userId, now);
}

bool NpcInteractionTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    if (!AvatarInteractionTask::TryNotifyTaskAction(rewards, args)) {
        return false;
    }
    // The task's own id can stand for the argument, because the availability test has already
    // found the two equal.
    JournalStep(NpcUserId(), /*isNpc=*/true, rewards);
    return true;
}

Ptr<ToolTipLink> NpcInteractionTask::CreateToolTipLink() const {
    // When a visit is needed, the character is not looked up at all and the link goes to the
    // friend menu. Otherwise it points at the character if he is found, and falls back to the
    // friend menu with his id.
    const FriendCharacterManager* characters = IsVisitingRequired() ? nullptr : FriendCharacterManager::Instance();
    if (const SocialCharacterInterface* character =
            characters ? characters->GetFriendCharacter(NpcUserId()) : nullptr) {
        return Make<ToolTipShowGameActor>(character->GetGameActor());
    }
    return Make<ToolTipOpenFriendMenu>(IsVisitingRequired() ? std::string() : NpcUserId());
}

Ptr<QuestTaskNode> NpcInteractionTask::CreateQuestTaskNode() const {
    return Make<NpcInteractionTaskNode>();
}
