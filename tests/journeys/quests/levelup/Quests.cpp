/*
 * Moves the player's quests on through the game's own menus. FollowQuests first notes in
 * progressOf when each task of the active quests last moved, then opens the quests' cards one by
 * one and leaves their rows to WorkOnQuest, which reads the same notes to decide what is handed in
 * and what is skipped for cash. TakeUpTasks is the other half: it looks at what the open tasks ask
 * for and does it in the town, by buying, visiting, lengthening a queue, or running the truck and
 * the arcade. The town's helpers act on what the game's state shows at that moment and do little
 * per call, so a task is finished over several rounds.
 */
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/townsfolk/NpcInteractiveBehaviour.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/quests/CompleteOrderQuestTask.h"
#include "game/orders/quests/UpgradeFoodTruckTask.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckComponentDescription.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/production/quests/ThoughtTasks.h"
#include "game/production/quests/UpgradeFunctionalItemTask.h"
#include "game/quests/menus/QuestTaskEntry.h"
#include "game/quests/tasks/InteractionTasks.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/QuestProgressTask.h"
#include "game/quests/tasks/TownTasks.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace {

constexpr int kTruck = 204004;
/// The cheapest of the buildings that are stocked and upgraded, on the shop's Premium shelf.
constexpr int kArcade = 20001;

/// Rounds in which a task has not moved before its player gives up on doing it himself and skips it.
constexpr int kPatienceRounds = 4;
/// And when he works at it himself.
constexpr int kPatienceInHand = 24;

}  // namespace

// The notes are brought up to date before any card is opened, since WorkOnQuest measures patience
// against them. It is the round given here that is written down, so rounds must rise from call to
// call.
void LevelUpJourney::FollowQuests(int round) {
    Settle();
    for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
        for (const Ptr<QuestTask>& task : quest->GetTasks()) {
            const auto key = std::pair(quest->description->id, task->description->id);
            Progress& progress = progressOf[key];
            // A since of 0 marks a task that has only now come into the map. Any change of
            // progress starts its patience afresh.
            if (task->GetProgress() != progress.steps || progress.since == 0) {
                progress = {task->GetProgress(), round};
            }
        }
    }
    // The number of quests is asked anew at each pass, because completing one inside the loop can
    // change the list.
    for (int card = 0; card < std::ssize(Player().GetQuestItem()->GetActiveQuests()); ++card) {
        TapWhenFree("QuestButton/Content");
        game.Wait(0.6);
        const std::string name = fmt::format("Cards/{:02}", card);
        // No quest page has opened in this case, so only the navigation menu is left before the
        // next card is tried.
        if (!game.CanTap(name)) {
            GoBackFrom("QuestNavigationMenu");
            continue;
        }
        game.Tap(name);
        game.Wait(0.6);
        WorkOnQuest(round);
        // Looked at after the rows, as a task handed in or skipped there may have been the quest's
        // last.
        if (game.CanTap("StoryPage/Complete")) {
            game.Tap("StoryPage/Complete");
            game.WaitFor("QuestCompleteMenu/Confirm", 5);
            game.Wait(0.5);
            game.Tap("QuestCompleteMenu/Confirm");
            game.Wait(1);
        }
        GoBackFrom("QuestMenu");
        GoBackFrom("QuestNavigationMenu");
        Settle();
    }
}

// Picks the longer patience in WorkOnQuest. Land is told by its action, as its description type
// serves other actions too; the others are told by type alone. A new kind of task that the player
// learns to do himself belongs here, or it is skipped after kPatienceRounds.
bool LevelUpJourney::IsInHand(const QuestTask& task) {
    const QuestTaskDescription* kind = task.description;
    const auto* progress = As<QuestProgressTaskDescription>(kind);
    return (progress && progress->action == QuestTaskAction::PurchaseExpansion) ||
           As<PurchaseShopItemTaskDescription>(kind) || As<NpcInteractionTaskDescription>(kind) ||
           As<IncreaseCapacityTaskDescription>(kind) || As<LevelUpProductTaskDescription>(kind) ||
           As<UpgradeFoodTruckTaskDescription>(kind);
}

// The kinds that WorkOnQuest does not skip, however long they stand still, since ordinary cooking,
// thinking and serving carry them forward. A kind that is neither here nor in IsInHand gets the
// short patience.
bool LevelUpJourney::IsDoneInPassing(const QuestTask& task) {
    const QuestTaskDescription* kind = task.description;
    return As<CollectProductTaskDescription>(kind) || As<StartProductTaskDescription>(kind) ||
           As<StartThoughtTaskDescription>(kind) || As<CollectThoughtTaskDescription>(kind) ||
           As<CompleteOrderQuestTaskDescription>(kind) || As<ConsumeIngredientTaskDescription>(kind) ||
           As<OwnItemTaskDescription>(kind);
}

// Needs the quest's page to be open, as the rows are read from its grid.
void LevelUpJourney::WorkOnQuest(int round) {
    const SceneObject& grid = game.Object("Tasks/View/Grid");
    for (int row = 0; row < grid.ChildCount(); ++row) {
        SceneObject* entry = grid.Child(row);
        SceneObject* handIn = entry->FindDescendant("HandIn");
        if (handIn && game.CanTap(handIn)) {
            game.Tap(handIn);
            game.Wait(0.5);
        }
        const QuestTask& task = entry->Get<QuestTaskEntry>()->GetTask();
        // The key must be built just as in FollowQuests, from quest and task ids. One that was not
        // noted there would come up new, with a since of 0, and look as if it had stood still from
        // the start.
        const Progress& progress = progressOf[{task.GetQuestDescription()->id, task.description->id}];
        SceneObject* skip = entry->FindDescendant("Skip");
        const int patience = IsInHand(task) ? kPatienceInHand : kPatienceRounds;
        // A task that last moved in round 5 is stuck from round 9 on with a patience of 4, and
        // from round 29 on with one of 24.
        const bool isStuck = !IsDoneInPassing(task) && round - progress.since >= patience;
        if (isStuck && skip && game.CanTap(skip) && task.GetSkipCash() <= Player().Cash()) {
            game.Tap(skip);
            game.Wait(0.5);
        }
    }
}

bool LevelUpJourney::IsLandAsked() {
    return Asked<QuestProgressTaskDescription>(
        [](const QuestProgressTaskDescription& task) { return task.action == QuestTaskAction::PurchaseExpansion; });
}

// The checks do not exclude one another, so one round can serve several tasks. The truck and the
// arcade are run whether or not a task names them, as they decide for themselves if there is
// anything to do.
void LevelUpJourney::TakeUpTasks() {
    if (const QuestTask* task = Asked<PurchaseShopItemTaskDescription>()) {
        BuyDecorations(*task);
    }
    if (const QuestTask* task = Asked<NpcInteractionTaskDescription>()) {
        PayAVisit(*As<NpcInteractionTaskDescription>(task->description));
    }
    if (IsLandAsked()) {
        BuyLand();
    }
    if (Asked<IncreaseCapacityTaskDescription>()) {
        LengthenAQueue();
    }
    RunTheTruck();
    RunTheArcade();
}

// Lists what would count for the task and can be paid for in coins right now, cheapest first.
// Anything with a cash price is left out, and so is anything that costs nothing. A subcategory of
// Any or None sets no limit beyond the category.
std::vector<BuildingItemDescription*> LevelUpJourney::Decorations(const PurchaseShopItemTaskDescription& task) {
    std::vector<BuildingItemDescription*> found;
    for (BuildingItemDescription* item : DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {
        const bool isOfKind = std::ranges::find(task.categories, item->category) != task.categories.end() &&
                              (task.subcategory == ItemSubcategory::Any || task.subcategory == ItemSubcategory::None ||
                               task.subcategory == item->subcategory);
        if (isOfKind && item->IsPurchasable() && !item->IsHiddenInShop() && item->AreRequirementsSatisfied() &&
            item->GetCashCost() == 0 && item->GetCoinCost() > 0 && item->GetCoinCost() <= Player().Coins()) {
            found.push_back(item);
        }
    }
    std::ranges::sort(found, {}, [](const BuildingItemDescription* item) { return item->GetCoinCost(); });
    return found;
}

// With useCoins the task's count is a sum of coins to spend, not a number of things, and so is
// what is left of it. The list may come back empty, and then nothing is bought this round.
void LevelUpJourney::BuyDecorations(const QuestTask& task) {
    const auto& kind = *As<PurchaseShopItemTaskDescription>(task.description);
    const int left = kind.count - task.GetProgress();
    std::vector<BuildingItemDescription*> items = Decorations(kind);
    if (kind.useCoins) {
        // The dearest that the sum still wants all of, and else the cheapest that makes it up.
        const auto within = std::ranges::partition(
            items, [&](const BuildingItemDescription* item) { return item->GetCoinCost() <= left; });
        // The list arrives cheapest first, so turning round the part that fits the sum puts its
        // dearest in front. With 100 coins left and prices of 20, 50, 80, 150 and 300, the order
        // becomes 80, 50, 20, 150, 300.
        std::reverse(items.begin(), within.begin());
        // A partition does not promise to keep the order of what it splits, so the dearer part is
        // sorted again.
        std::sort(within.begin(), within.end(),
                  [](const auto* one, const auto* other) { return one->GetCoinCost() < other->GetCoinCost(); });
    }
    for (BuildingItemDescription* item : items) {
        // An item that finds no room gives way to the next in the list; the first that does find
        // room ends the call.
        const std::optional<GridPosition> cell = FindRoom(item->Size());
        if (!cell) {
            continue;
        }
        // What is left is a number of copies only when the task counts things. As a sum of coins
        // it would buy far too many.
        const int copies = kind.useCoins ? 1 : left;
        Buy(*item, *cell, item->continuousPlacement ? copies : 1);
        return;
    }
}

// Goes to the first actor who is both a character to talk to and a visitor, and whose player id is
// the task's number written as text. If nobody matches, nothing is tapped.
void LevelUpJourney::PayAVisit(const NpcInteractionTaskDescription& task) {
    for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
        const auto* npc = actor->Object()->Get<NpcInteractiveBehaviour>();
        const auto* visitor = actor->Object()->Get<VisitorBehaviour>();
        if (!npc || !visitor || npc->PlayerId() != std::to_string(task.npcId)) {
            continue;
        }
        // He looks her way, and his avatar walks over to her.
        for (GameActor* anyone : GameActorManager::Instance()->GameActors()) {
            anyone->SetActive(true);
        }
        MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
        const Vec3 place = actor->Object()->Position();
        // Centred on her, so that the indicator tapped below comes into view.
        camera.CenterZoomRotate(place.x, place.z, camera.GetDefaultZoomDistance(), 0, {}, 0);
        game.Wait(0.5);
        // Without an indicator that can be tapped the visit ends here, and a task still open is
        // taken up again in a later round.
        if (visitor->Indicator() && game.CanTap(visitor->Indicator())) {
            game.Tap(visitor->Indicator());
            game.Wait(0.5);
            // The quest's own wish heads her menu.
            CloseIfThere("InteractionVisitorMenu/List/View/Grid/001");
            game.Wait(2);
        }
        CloseMenus();
        return;
    }
}

// Tries the finished kitchens in turn until the menu of one opens, and stops after that one,
// whether or not its queue grew.
void LevelUpJourney::LengthenAQueue() {
    for (Building* kitchen : BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
        const auto isOpen = [&] { return IsInMenuOf(*kitchen); };
        if (!kitchen->IsBuildingCompleted() || !TapBuilding(*kitchen, isOpen)) {
            CloseMenus();
            continue;
        }
        // The price may ask to be confirmed.
        for (int tap = 0;
             tap < 2 && Asked<IncreaseCapacityTaskDescription>() && game.CanTap("FoodBuildingMenu/ExpandSlot"); ++tap) {
            // The task is asked for again before the second tap, so a queue that grew at the first
            // is not lengthened twice.
            game.Tap("FoodBuildingMenu/ExpandSlot");
            game.Wait(0.5);
        }
        // The alert has to go before the kitchen's menu is left.
        CloseIfThere("NotEnoughCashMenu/Close");
        GoBackFrom("FoodBuildingMenu");
        Settle();
        return;
    }
}

// Settles beforehand whether there is a line to load, an order to send or an upgrade to buy, and
// opens the truck's menu only then.
void LevelUpJourney::RunTheTruck() {
    Building* stop = BuildingManager::Instance()->GetBuildingWithId(kTruck);
    const auto* order = Player().FindItemWithType<FoodTruckOrderItem>();
    const auto* truck = Player().FindItemComponent<Item::FoodTruckComponent>();
    if (!stop || !stop->IsBuildingCompleted() || !order || !truck || !order->IsRunning()) {
        return;
    }
    // A line is loaded whole or not at all: with 3 in store and 4 asked, it waits.
    const auto canLoad = [](const FoodTruckOrderIngredient* line) {
        return !line->IsComplete() && Count(line->ingredientItemDescription->id) >= line->count;
    };
    const FoodTruckLevelDescription* next = truck->GetNextLevelDescription();
    // CanLevelUp comes before the cost is read, as next is only followed once it has said yes. A
    // level without a cost counts as affordable.
    const bool canUpgrade = Asked<UpgradeFoodTruckTaskDescription>() && truck->CanLevelUp() &&
                            (!next->cost || next->cost->CanAfford(Player()));
    if (!std::ranges::any_of(order->OrderIngredients(), canLoad) && !order->IsComplete() && !canUpgrade) {
        return;
    }
    if (!TapBuilding(*stop, [&] { return game.Shows("FoodTruckMenu/Send"); })) {
        return CloseMenus();
    }
    for (const FoodTruckOrderIngredient* line : order->OrderIngredients()) {
        // Asked again line by line, as an earlier load may have used what this line counted on.
        if (canLoad(line)) {
            game.Tap(fmt::format("Line{}", line->SlotIndex()));
            game.Wait(0.3);
            CloseIfThere("Detail/Load");
        }
    }
    if (canUpgrade) {
        game.Tap("FoodTruckMenu/LevelButton");
        game.Wait(0.5);
        // The stars are numbered by level in two digits, so a truck at level 2 taps Stars/03.
        game.Tap(fmt::format("Stars/{:02}", truck->Level() + 1));
        CloseIfThere("LevelUp/Upgrade");
        CloseIfThere("FoodTruckUpgradeConfirmMenu/Yes");
    } else if (order->IsComplete() && game.CanTap("FoodTruckMenu/Send")) {
        // Completeness is read after the loading, so an order filled on this visit leaves on it
        // too. When an upgrade was possible, sending waits for a later round.
        game.Tap("FoodTruckMenu/Send");
        game.Wait(0.5);
        CloseIfThere("Collect");
    }
    CloseMenus();
    Settle();
}

// Takes the arcade through its life as far as the moment allows: bought, built, unpacked, then
// emptied and either upgraded or stocked. The early returns keep a stage from being tried before
// the one it rests on is over.
void LevelUpJourney::RunTheArcade() {
    const auto* description = DescriptionDatabase::FindDescription<BuildingItemDescription>(kArcade);
    const std::vector<Building*> owned =
        BuildingManager::Instance()->GetBuildingsWithComponent<FunctionalBuildingComponent>();
    if (owned.empty()) {
        // It opens in the shop's Premium shelf long before the story asks for its upgrade.
        const std::optional<GridPosition> cell = description ? FindRoom(description->Size()) : std::nullopt;
        // The cell is empty when the description was not found, so testing it first also guards
        // the uses of the description behind it.
        if (cell && description->AreRequirementsSatisfied() && CanSpare(description->GetCoinCost())) {
            Buy(*description, *cell);
        }
        return;
    }
    Building& arcade = *owned.front();
    const auto* works = arcade.baseItem->FindComponent<Item::BuildableBuildingComponent>();
    // A building without works of its own counts as ready.
    if (works && !works->IsBuildingUnpacked()) {
        // Its works, which the kitchens that wait for the money need not hold up; the wrapping comes off with the rest.
        if (!works->IsBuilding(NowUtc()) && !works->CanBeUnpacked(NowUtc()) && works->CanStartBuilding() &&
            works->CanAffordToStartBuilding()) {
            TapBuilding(arcade);
            CloseIfThere("BuildableRepairMenu/Build");
            CloseMenus();
            Settle();
        }
        return;
    }
    const auto& machine = *arcade.baseItem->FindComponent<FunctionalBuildingComponent>();
    const FunctionalBuildingDescription& kind = *machine.functionalBuildingDescription;
    const FunctionalBuildingDescription* next = kind.GetNextLevelDescription();
    // The tap on the building is itself the collecting. It comes first because the machine is
    // asked below whether it can be upgraded or stocked, and its answer may depend on being empty.
    if (machine.CanCollect(NowUtc())) {
        TapBuilding(arcade);
        CloseMenus();
        Settle();
    }
    const auto showsMenu = [&] { return game.Shows("FunctionalBuildingActivationMenu/Close"); };
    const bool isAsked = Asked<UpgradeFunctionalItemTaskDescription>() != nullptr;
    // Upgraded only when the story asks for it. At the highest level next is null, and neither
    // this branch nor the stocking is entered.
    if (next && machine.CanUpgrade() && isAsked && (!next->upgradeCost || next->upgradeCost->CanAfford(Player()))) {
        if (TapBuilding(arcade, showsMenu) && game.CanTap("FunctionalBuildingActivationMenu/Upgrade")) {
            game.Tap("FunctionalBuildingActivationMenu/Upgrade");
            game.Wait(1);
            CloseIfThere("ReplaceBuildingInstruction/Confirm");
        }
    } else if (next && machine.CanActivate() && machine.RestockCount() < next->upgradeRestockCount &&
               (!kind.productionCost || kind.productionCost->CanAfford(Player()))) {
        // Stocked as often as its next level asks, with the thoughts that it costs.
        if (TapBuilding(arcade, showsMenu) && game.CanTap("FunctionalBuildingActivationMenu/Stock")) {
            // If the next level asks for 5 restocks, he stocks at counts of 0 to 4 and no longer
            // at 5.
            game.Tap("FunctionalBuildingActivationMenu/Stock");
            game.Wait(0.5);
        }
    }
    CloseMenus();
    Settle();
}
