#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Handles.h"

class CostDescription;
class LocalPlayer;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// What the player did, as quest tasks count it. Each name is also a text id. These carry arguments:
///
///     BookmarkFriend                 user id
///     CollectProduct                 product id, id of the food building's description
///     CollectSocialProduct           ingredient id, or 0
///     CollectThought, StartThought   thought id
///     CompleteOrder                  the list of serve costs
///     CollectSale, PurchaseSale      price
///     Interaction                    the task, user id, whether what is missing is bought, now
///     LevelUpRelationship            user id, the new status's description
///     PurchaseBuildingItem, PurchaseAvatarItem, UnpackBuildingItem   the item
///     ViewBillboardVideo             campaign id, video id
///     StartProduction                product id
///     LevelUpProduct                 id of the storage of the product's ingredient
///     IncreaseCapacity               the building's description
///     BingoMilestone                 level
NAMED_ENUM(QuestTaskAction, AddRoom, BookmarkFriend, CollectBox, CollectDailyReward, CollectFunctionalItem,
           CollectProduct, CollectSocialProduct, CollectThought, CompleteFoodTruckOrder,
           CompleteFoodTruckOrderIngredient, CompleteEventOrder, CompleteOrder, CompleteChefChallengeTask, CollectSale,
           HelpWithFunctionalBuilding, Interaction, LevelUpRelationship, PurchaseBuildingItem, PurchaseAvatarItem,
           PurchaseExpansion, PurchaseSale, UnpackBuildingItem, TapBillboard, QualifyChefChallenge,
           LevelUpChefChallenge, ViewBillboardVideo, StartProduction, StartThought, LevelUpProduct, IncreaseCapacity,
           BingoMilestone);

/// The arguments of a task action, by position: `{product->id, building->id}`. Items and descriptions go as pointers.
class QuestTaskArguments {
public:
    using Costs = std::vector<Ptr<CostDescription>>;
    using Value = std::variant<int, bool, std::string, DateTime, Managed*, Costs>;

    QuestTaskArguments() = default;
    QuestTaskArguments(std::initializer_list<Value> values) : values(values) {}

    std::size_t Size() const { return values.size(); }

    bool Equals(std::size_t index, int number) const;
    /// An id below 1 stands for any.
    bool MatchesId(std::size_t index, int wantedId) const { return wantedId < 1 || Equals(index, wantedId); }

    // Both are null for an argument that is missing or of another type.

    template <class T>
    const T* ValueAt(std::size_t index) const {
        return index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    }

    template <class T>
    T* ObjectAt(std::size_t index) const {
        Managed* const* object = ValueAt<Managed*>(index);
        return object ? As<T>(*object) : nullptr;
    }

private:
    std::vector<Value> values;
};

/// Tells the player's quests what he has just done, and credits their progress as pending rewards. The caller journals
/// those with its own command and then shows them, which ends their pending:
///
///     const LootRewards questRewards = ReportTaskAction(player, QuestTaskAction::StartThought, {thought->id});
///     ValidationManager::Instance()->StartThought(..., Loots::WriteLootsNode(questRewards));
///     Rewardlet::CreateFromRewards(questRewards, source);
LootRewards ReportTaskAction(LocalPlayer& player, QuestTaskAction action, const QuestTaskArguments& args = {});
