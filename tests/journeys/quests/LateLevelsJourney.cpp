// A player who has reached level 12 as the busy player does plays on in the same way, through the story's last quests
// to the fair at level 15. What the later levels ask of him besides: he throws out of the fridge and the pantry what he
// cannot use, drags the row of thoughts along to the later ones and a kitchen's row of dishes to those at its end, and
// orders at the shed the supplies that a quest asks him to hand in, and hands them in before the kitchens take them.

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <ranges>
#include <set>
#include <string>

#include "engine/base/Random.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "tests/journeys/quests/levelup/LevelUpJourney.h"
#include "tests/support/LevelTwelvePlayer.h"

namespace {

constexpr int kStart = 12;
constexpr int kGoal = 15;
/// The fair, which closes the story at level 15.
constexpr int kLastStoryQuest = 310028;

/// The crates that the shed has at its last level.
constexpr int kMostCrates = 6;
/// The share of a storage that may be full before he looks for what to throw out.
constexpr float kFullEnough = 0.9f;
/// Of a supply or a thought that nothing waits for, he keeps so many.
constexpr int kKeptOfASupply = 10;
constexpr int kFirstDish = 42001;
/// What he throws out at one visit, a unit at a time.
constexpr int kMostThrownOut = 30;

/// The row of thoughts shows so many before it is dragged along.
constexpr int kShownThoughts = 6;
/// How far one drag moves a row along, as a share of its length.
constexpr float kDragShare = 0.6f;

class LateLevelsJourney : public LevelUpJourney {
protected:
    void PlayOn(int round) {
        // Before the first thoughts take every slot, and the kitchens what the story asks to be handed in.
        ThinkOfTheLaterThoughts();
        HandInSupplies(round);
        Play(round);
        MakeRoomIn(kFridgeStorage);
        MakeRoomIn(kPantryStorage);
        CookTheLaterDishes();
    }

    // Room.

    static Item::IngredientStorage& Storage(int id) { return *Item::IngredientStorage::FindStorage(Player(), id); }

    /// How many of it he can do without: land materials beyond the next plot's, and supplies and thoughts beyond a
    /// few that nothing waits for. Dishes he serves, and the other materials raise his storages.
    static int Spare(int id, const std::map<int, int>& makings) {
        const int count = Count(id);
        if (std::ranges::find(kLandMaterials, id) != std::end(kLandMaterials)) {
            return count - kKeptOfALandMaterial;
        }
        const auto need = makings.find(id);
        return id < kFirstDish ? count - std::max(kKeptOfASupply, need == makings.end() ? 0 : need->second) : 0;
    }

    /// Opens the storage, and throws out a unit at a time of what he has most to spare.
    void MakeRoomIn(int storageId) {
        const Item::IngredientStorage& storage = Storage(storageId);
        const bool isNearlyFull =
            static_cast<float>(storage.GetContainedCount()) >= static_cast<float>(storage.GetCapacity()) * kFullEnough;
        if (!isNearlyFull || !OpenStorage(storageId)) {
            return;
        }
        const std::map<int, int> makings = Makings();
        for (int unit = 0; unit < kMostThrownOut; ++unit) {
            SceneObject* entry = MostToSpare(makings);
            if (!entry || !ThrowOut(*entry)) {
                break;
            }
        }
        GoBackFrom("InventoryMenu");
        Settle();
    }

    /// The fridge from its building, the pantry from the basket in the thoughts.
    bool OpenStorage(int storageId) {
        if (storageId == kFridgeStorage) {
            Building* fridge = BuildingManager::Instance()->GetBuildingWithId(kFridge);
            return fridge && TapBuilding(*fridge, [&] { return game.Shows("InventoryMenu/Close"); });
        }
        TapWhenFree("ThoughtsButton");
        game.WaitFor("ThoughtsMenu/StorageButton", 3);
        game.Wait(0.5);
        game.Tap("ThoughtsMenu/StorageButton");
        game.Wait(1);
        if (!game.Shows("InventoryMenu/Close")) {
            GoBackFrom("ThoughtsMenu");
            return false;
        }
        return true;
    }

    SceneObject* MostToSpare(const std::map<int, int>& makings) {
        const SceneObject& grid = game.Object("InventoryMenu/Items/View/Grid");
        SceneObject* most = nullptr;
        int mostSpare = 0;
        for (int row = 0; row < grid.ChildCount(); ++row) {
            SceneObject* entry = grid.Child(row);
            const auto* stack = entry->Get<InventoryEntry>();
            const int spare =
                stack && stack->GetIngredientItem() ? Spare(stack->GetIngredientItem()->description->id, makings) : 0;
            if (spare > mostSpare) {
                most = entry;
                mostSpare = spare;
            }
        }
        if (most) {
            ScrollIntoView("InventoryMenu/Items/View", *most);
        }
        return most;
    }

    // Hand-ins.

    /// The supplies that the story asks him to hand in, of which he has fewer than it asks.
    static std::vector<const IngredientItemDescription*> SuppliesToHandIn() {
        // The shed's description is a part of its building's.
        const auto* shed = DescriptionDatabase::FindDescription<BuildingItemDescription>(kShed)
                               ->GetItemComponentDescription<SupplyShedDescription>();
        std::vector<const IngredientItemDescription*> supplies;
        for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
            for (const Ptr<QuestTask>& task : quest->GetTasks()) {
                const auto* give = As<ConsumeIngredientTaskDescription>(task->description);
                const auto* supply =
                    give ? DescriptionDatabase::FindDescription<IngredientItemDescription>(give->ingredientId)
                         : nullptr;
                if (supply && shed && !task->IsComplete() && shed->FindResourcesBox(supply->id) &&
                    Count(supply->id) < give->count) {
                    supplies.push_back(supply);
                }
            }
        }
        return supplies;
    }

    /// Unpacks at the shed what has come, orders more of what the story asks for, and hands it in before the kitchens
    /// take it.
    void HandInSupplies(int round) {
        const std::vector<const IngredientItemDescription*> supplies = SuppliesToHandIn();
        Building* shed = BuildingManager::Instance()->GetBuildingWithId(kShed);
        if (supplies.empty() || !shed) {
            return;
        }
        if (!TapBuilding(*shed, [&] { return game.Shows("SupplyShedMenu/Close"); })) {
            return CloseMenus();
        }
        for (int box = 0; box < kMostCrates && !game.Shows("StorageAlert/Close"); ++box) {
            const std::string crate = fmt::format("Boxes/{:03}", box);
            if (game.Shows(crate + "/Count")) {
                game.Tap(crate);
                game.Wait(0.3);
            }
        }
        CloseIfThere("StorageAlert/Close");
        for (const IngredientItemDescription* supply : supplies) {
            const std::string cell = "Grid/" + supply->Name();
            if (ScrollTo(cell) && game.CanTap("Orders/View/" + cell)) {
                game.Tap("Orders/View/" + cell);
                game.Wait(0.3);
            }
        }
        GoBackFrom("SupplyShedMenu");
        Settle();
        FollowQuests(round);
    }

    // The ends of the rows.

    /// Drags the row until the cell is wholly in view, as a player drags a strip along with his finger.
    void ScrollIntoView(const std::string& view, const SceneObject& cell) {
        SceneObject& row = game.Object(view);
        const ScrollView& scroll = *row.Get<ScrollView>();
        const Rect window = scroll.GetPanel().WorldViewRect();
        const bool isAcross = !scroll.CanMoveVertically();
        for (int drag = 0; drag < 4; ++drag) {
            const Rect place = WidgetBounds(cell).value();
            const float start = isAcross ? place.x : place.y;
            const float length = isAcross ? place.width : place.height;
            const float from = isAcross ? window.x : window.y;
            const float to = from + (isAcross ? window.width : window.height);
            if (start >= from && start + length <= to) {
                return;
            }
            // Within the row, so that the drag starts on it.
            const float reach = (to - from) * kDragShare;
            const float step = start > from ? -reach : reach;
            // The screen's y runs downwards, and the world's upwards.
            const Vec2 along = isAcross ? Vec2(step, 0) : Vec2(0, -step);
            DragAlong(row, along);
        }
    }

    /// The thoughts that the story asks for, and those that the wanted dishes and supplies are made from, beyond the
    /// few that the row shows at first. He first takes in those that are ripe.
    void ThinkOfTheLaterThoughts() {
        ThoughtSlotsItem& thinking = *Player().FindItemWithType<ThoughtSlotsItem>();
        const std::map<int, int> makings = Makings();
        const std::set<int> story = StoryThoughts();
        std::vector<int> wanted;
        for (int thought = kShownThoughts; thought < kThoughtCount; ++thought) {
            const auto* kind = DescriptionDatabase::FindDescription<ThoughtDescription>(kFirstThoughtKind + thought);
            const auto need = makings.find(kFirstThought + thought);
            const bool isWanted =
                story.contains(thought) || (need != makings.end() && Count(need->first) < need->second);
            const bool canPlant = Count(kFirstThought + thought) > 0 || thinking.IsFreeThought(kind);
            if (kind->AreRequirementsSatisfied() && isWanted && canPlant) {
                wanted.push_back(thought);
            }
        }
        if (wanted.empty()) {
            return;
        }
        HarvestThoughts();
        const auto& slots = thinking.ThoughtSlots();
        const auto isFree = [](const Ptr<ThoughtSlot>& slot) { return slot->CanBeUsed(); };
        for (const int thought : wanted) {
            const std::string name = fmt::format("Thoughts/View/Grid/{:02}", thought);
            if (!std::ranges::any_of(slots, isFree) || game.Shows("StorageAlert/Close")) {
                break;
            }
            ScrollIntoView("ThoughtsMenu/Window/Thoughts/View", game.Object(name));
            if (game.CanTap(name + "/Thought")) {
                game.Tap(name + "/Thought");
                game.Wait(0.4);
            }
        }
        CloseIfThere("StorageAlert/Close");
        GoBackFrom("ThoughtsMenu");
        Settle();
    }

    /// The dishes that the story asks for, where their kitchen's row shows them only once it is dragged along.
    void CookTheLaterDishes() {
        const std::map<int, int> story = StoryWants();
        for (Building* kitchen :
             BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
            const auto* queue = kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>();
            const auto& products = queue->foodBuildingDescription->products;
            const auto isAsked = [&](const Ptr<FoodBuildingProductDescription>& product) {
                const IngredientItemDescription* dish = product->GetIngredient();
                return dish && story.contains(dish->id) && Count(dish->id) < story.at(dish->id);
            };
            if (!kitchen->IsBuildingCompleted() || std::ranges::none_of(products, isAsked)) {
                continue;
            }
            const auto isOpen = [&] { return IsInMenuOf(*kitchen); };
            if (!TapBuilding(*kitchen, isOpen)) {
                CloseMenus();
                continue;
            }
            for (const Ptr<FoodBuildingProductDescription>& product : products | std::views::filter(isAsked)) {
                const std::string cell = "FoodBuildingMenu/Products/View/Grid/" + product->Name();
                ScrollIntoView("FoodBuildingMenu/Products/View", game.Object(cell));
                if (game.CanTap(cell + "/Cook")) {
                    game.Tap(cell + "/Cook");
                    game.Wait(0.3);
                    CloseIfThere("NotEnoughProductsMenu/Close");
                }
            }
            GoBackFrom("FoodBuildingMenu");
            Settle();
        }
    }
};

/// His way from level 12 to the fair, in stretches that play beside one another: the first from the player at level 12,
/// each later one from the record that the journey kept where it begins. The story ends some way into level 17.
constexpr Stretch kStretches[] = {
    {{kStart}, {12, 50}}, {{12, 50}, {13}},     {{13}, {13, 25}},    {{13, 25}, {13, 50}}, {{13, 50}, {14}},
    {{14}, {14, 50}},     {{14, 50}, {14, 75}}, {{14, 75}, {kGoal}}, {{kGoal}, {15, 25}},  {{15, 25}, {15, 37}},
    {{15, 37}, {15, 50}}, {{15, 50}, {16}},     {{16}, {16, 40}},    {{16, 40}, {16, 70}}, {{16, 70}, {17}},
    {{17}, {17, 25}},     {{17, 25}, {17, 50}}, {{17, 50}, {}}};

std::string LateRecordAt(Milestone milestone) {
    return RecordName("late-levels", milestone);
}

class LateLevelsStretch : public LateLevelsJourney, public testing::WithParamInterface<Stretch> {};

TEST_P(LateLevelsStretch, IsPlayedByTapsAndTimeAlone) {
    const auto [from, to] = GetParam();
    if (from.level == kStart && !from.percent) {
        EnterWorld(LevelTwelvePlayer());
        ASSERT_EQ(Player().LevelNumber(), kStart);
    } else {
        StartFrom(LateRecordAt(from));
        ASSERT_TRUE(HasReached(from));
    }
    const auto isAtTheFair = [&] { return Player().GetQuestItem()->IsQuestCompleted(kLastStoryQuest); };
    PlayUntil([&] { return to.level ? HasReached(to) : isAtTheFair(); }, [&](int round) { PlayOn(round); });
    if (to.level) {
        EXPECT_TRUE(HasReached(to)) << game.DescribeScreen();
        // So that the part after it can be started again from where this one ends, when only it has changed.
        KeepRecord(LateRecordAt(to));
    } else {
        EXPECT_GE(Player().LevelNumber(), kGoal) << game.DescribeScreen();
        EXPECT_TRUE(isAtTheFair()) << "the story stopped short of the fair";
    }
}

INSTANTIATE_TEST_SUITE_P(LateLevelsJourney, LateLevelsStretch, testing::ValuesIn(kStretches), NameOf);

/// The whole way in one run, which keeps the records that the stretches start from. It is run by hand, when the game
/// has changed enough for the records to be out of date:
///
///     cd build/release && PELLBROOK_RECORDS=../../tests/journeys/quests/levelup/records \
///         ./pellbrook-tests --gtest_also_run_disabled_tests --gtest_filter="LateLevelsJourney.DISABLED_*"
TEST_F(LateLevelsJourney, DISABLED_APlayerAtLevelTwelvePlaysToTheFairAndKeepsARecordWhereEachStretchBegins) {
    EnterWorld(LevelTwelvePlayer());
    PlayThrough(
        kStretches, [&](int round) { PlayOn(round); }, LateRecordAt);
}

/// The server's neighbours beyond the story are his town at these levels, written down as NeighbourTowns.cpp tells,
/// in a run of each seed.
constexpr int kLaterTownLevels[] = {16, 17, 18, 19, 20};
constexpr int kMostLaterRounds = 900;

class LaterTowns : public LateLevelsJourney, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(LaterTowns, DISABLED_PlaysOnPastTheStoryAndWritesDownTheLaterTowns) {
    Random::Seed(GetParam());
    EnterWorld(LevelTwelvePlayer());
    PlayAndWriteDownTowns(kLaterTownLevels, GetParam(), kMostLaterRounds, [this](int round) { PlayOn(round); });
}

INSTANTIATE_TEST_SUITE_P(Runs, LaterTowns, testing::Values(53, 59));

}  // namespace
