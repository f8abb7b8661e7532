#pragma once

// A new player plays as a busy one would: a few minutes at a time, with the game closed now and then. He serves
// whatever the board asks for, cooks what the story wants, thinks and orders supplies for it, buys each kitchen
// once it is open to him and he can pay for it, and hands in and collects his quests. He never buys cash.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/widgets/Pointers.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/world/ground/GridPosition.h"
#include "game/world/ground/GridRect.h"
#include "tests/support/TutorialJourney.h"

class Building;
class BuildingItemDescription;
class FoodBuildingProductDescription;
class NpcInteractionTaskDescription;
class PurchaseShopItemTaskDescription;

namespace Item {
class FoodBuildingComponent;
class IngredientStorage;
}  // namespace Item

/// A point of a long journey: a level, and how far into it he has come, in hundredths of the experience that it asks
/// for the next one.
struct Milestone {
    /// Or, when 0, the end of the story.
    int level = 0;
    int percent = 0;
};

/// A part of a long journey, from the point at which it begins to the one where it ends.
struct Stretch {
    Milestone from;
    Milestone to;
};

/// The name of a record kept at that point of a journey that the prefix names: "level-14", "late-levels-14-at-50".
std::string RecordName(std::string_view journey, Milestone milestone);

/// "FromLevel09ToLevel10", "FromLevel14At50ToLevel15" or "FromLevel16ToTheEndOfTheStory", for the test that plays it.
std::string NameOf(const testing::TestParamInfo<Stretch>& stretch);

class LevelUpJourney : public TutorialJourney {
protected:
    using TutorialJourney::TutorialJourney;

    /// Called at each glance while he settles, and once he has, before he closes what has popped up: a look at the
    /// screens as they come, taken on his way.
    std::function<void(bool settled)> onGlance;

    // His town's stores, which whoever plays on from it shares.

    /// The fridge, which holds the dishes and every material, and its building.
    static constexpr int kFridgeStorage = 142003;
    static constexpr int kFridge = 204002;
    /// The pantry, which holds the supplies and the thoughts.
    static constexpr int kPantryStorage = 142002;
    static constexpr int kShed = 204018;
    /// The materials that later land asks for, and the saws that clear debris, which come with every few orders
    /// served and pile up faster than he buys land.
    static constexpr int kLandMaterials[] = {49005, 49006, 49007, 45006};
    /// Enough of each for the next plots.
    static constexpr int kKeptOfALandMaterial = 4;
    /// The thoughts, whose ingredients' ids follow one another from the first, as do their places in the menu.
    static constexpr int kFirstThought = 41001;
    static constexpr int kThoughtCount = 9;
    /// Their own ids follow one another from the first in the same way.
    static constexpr int kFirstThoughtKind = 71001;

    // The journey.

    /// Every batch that went out is in the server's journal, and he bought no cash.
    void ExpectEveryBatchAccepted();
    /// Plays `play` round after round until he `isThere`, closing the game and coming back every few rounds once the
    /// server's journal has been checked, and checks it once more at the end. How many rounds that took.
    int PlayUntil(const std::function<bool()>& isThere, const std::function<void(int)>& play);
    /// Plays through the stretches one after another, and where each but the first begins keeps the record that
    /// `recordAt` names by its level.
    void PlayThrough(std::span<const Stretch> stretches, const std::function<void(int)>& play,
                     const std::function<std::string(Milestone)>& recordAt);
    /// He has come to that level, and as far into it.
    static bool HasReached(Milestone milestone);
    /// One stay in the town, and the time until he comes back.
    void Play(int round);

    // His town as the server's neighbours have it (WritingDown.cpp).

    /// What a visitor should find: dishes on the way, the arcade at work and the truck asking for a hand.
    void Liven();
    void StockTheArcade();
    void AskForHelpWithTheTruck();
    /// As the server keeps him, less what is his account's, with the level and the time.
    JsonValue WrittenDown(int level);
    /// That, into neighbour-towns/ in the folder the run is in, named by the level and the run's seed.
    void WriteDown(int level, std::uint64_t seed);
    /// His level, experience, coins and orders so far, for whoever watches a long run.
    static void ReportProgress(int round);
    /// Plays `play` round after round, closing the game and coming back every few rounds, and writes his town down
    /// as he reaches each of the levels (in rising order), under the run's seed; at most `mostRounds` rounds in all.
    void PlayAndWriteDownTowns(std::span<const int> levels, std::uint64_t seed, int mostRounds,
                               const std::function<void(int)>& play);

    // Where a part of the journey ends and the next begins (Records.cpp).

    /// The name of the record kept when he first reached that point: "level-14", or "level-14-at-50".
    static std::string RecordAt(Milestone milestone);
    /// Plays on from the record that the part before kept, at the time when it kept it.
    void StartFrom(std::string_view name);
    /// Written down into the folder that PELLBROOK_RECORDS names, for the next part to start from; nothing is written
    /// without it. A kept record is copied to records/ beside the journey's sources.
    void KeepRecord(std::string_view name);

    // His eyes and hands (Glancing.cpp).

    /// Until nothing has popped up for a while.
    void Settle();
    /// A button of the HUD, once what is on its way in has come and been closed.
    void TapWhenFree(const char* button);
    /// Turned by that much from where the view starts, as a player turns it to see what stands behind another.
    void LookAt(Vec3 place, float turn = 0);
    /// Looks there first, as a player drags the town into view, and taps beside whatever stands in front of it
    /// until the tap has `reached` it.
    bool TapBuilding(Building& building, const std::function<bool()>& reached = {});
    /// Whether the kitchen's own menu is open.
    bool IsInMenuOf(const Building& kitchen) const;
    void CloseMenus();
    /// The building, and then points of its footprint.
    static std::vector<Target> SpotsOn(Building& building);
    /// Through whatever it has opened on top of itself.
    void GoBackFrom(const char* menu);
    /// Makes the full storage bigger when he has the parts, and gives up for now otherwise.
    void MakeRoom();
    void CloseIfThere(const char* button);
    /// Drags the list along by so many pixels, through its middle as a finger does, and waits until it has stopped.
    void DragAlong(SceneObject& list, Vec2 shift);
    /// Whether a tap there goes to a widget instead of the town.
    static bool IsOnTheInterface(const Target& spot) { return Pointers::HitTest(spot.Place().value()) != nullptr; }

    // Stocking the pantry (Stocking.cpp).

    /// What the story asks of a dish: that it is cooked, or handed in from the store.
    enum class StoryNeed { Cooked, HandedIn, Any };

    static int Count(int ingredientId) { return Player().GetItemCount(ingredientId); }
    /// What the board and the story wait for, by ingredient, with how many more of each.
    static std::map<int, int> Wanted();
    /// The dishes that the active quests ask for, by ingredient, with how many in all.
    static std::map<int, int> StoryWants(StoryNeed kind = StoryNeed::Any);
    /// What that kitchen of his cooks first, or 0.
    static int FirstDishOf(int kitchenId);
    /// The recipe of a dish that his kitchens cook, or null.
    static const FoodBuildingProductDescription* RecipeOf(int dishId);
    /// What the wanted dishes are cooked from, a second time over, by ingredient; raw and cooked alike.
    static std::map<int, int> Makings();
    /// Harvests the ripe thoughts and thinks up new ones in the free slots, those that run shortest first.
    void Think();
    /// Opens the thoughts and takes in those that are ripe, while the pantry has room for them.
    void HarvestThoughts();
    /// The places in the menu of the thoughts that the active quests ask to be started or collected.
    static std::set<int> StoryThoughts();
    /// Room for one more thought, which every dish and supply costs, once he can pay for it and still for the kitchen
    /// that waits for the money.
    void BuyThoughtSlot();
    /// Unpacks what has come and orders what the dishes want.
    void Restock();
    /// Whether a box of it leaves him one of each thought that it costs, to plant again.
    static bool LeavesSomeToPlant(int supply);
    /// Drags the shelf of supplies along until the cell is wholly in view. False when it is not there at all.
    bool ScrollTo(const std::string& cell);
    /// Drags the list along until the item is wholly in view, either way. False when it cannot be brought there.
    bool ScrollInto(SceneObject& list, const SceneObject& item);
    /// Makes the fridge bigger when he has the materials, and throws out the land materials that he cannot use yet
    /// once they leave the dishes too little room.
    void KeepTheFridge();
    /// From the storage's own menu.
    void UpgradeStorage(const Item::IngredientStorage& storage);
    /// The card of the storage's list that holds that ingredient, or null.
    static SceneObject* EntryOf(SceneObject& list, int ingredientId);
    /// One unit of what the card of the open storage holds, through the question whether he means it. False when the
    /// card has nothing that he can throw out.
    bool ThrowOut(SceneObject& entry);
    /// Another delivery slot, when no kitchen waits for the money.
    void BuyShedRoom();
    /// Whether the dishes wait for more of it than the pantry holds, or it is running low. Every box costs thoughts,
    /// which the dishes want too.
    static bool IsShort(int supply, int need);
    /// What the shed's boxes bring of it, unpacked or not.
    static int OnTheWay(int supply);

    // The kitchens (Cooking.cpp).

    /// Pays for a better recipe when no kitchen waits for the money.
    void ImproveRecipe();
    /// Taps the bubbles over the kitchens whose dishes are ready.
    void CollectReady();
    /// What is wanted, and the dishes that those are cooked from, by dish, with how many more of each.
    static std::map<int, int> ToCook();
    void Cook();
    /// Opens the mastery of the first dish whose arrow says that it has been cooked often enough, and pays for it.
    void RaiseMastery(const Item::FoodBuildingComponent& queue);
    void Serve();

    // Building (Building.cpp).

    /// Whether he can pay that and still the kitchen that waits for the money.
    static bool CanSpare(int coins);
    /// The kitchens that the shop sells him now, cheapest first.
    static std::vector<BuildingItemDescription*> OpenKitchens();
    /// Free, and outside the rooms.
    static bool IsOpenGround(const GridRect& plot);
    /// The cell nearest the middle of his land where the building and a path around it fit.
    static std::optional<GridPosition> FindRoom(Vec2Int size);
    static Vec3 MiddleOf(GridRect plot);
    /// From its shelf to the land, by dragging it out, then moving it to its place, and confirming it there. Of what
    /// is put down one after another, he puts down `copies`.
    void Buy(const BuildingItemDescription& item, GridPosition cell, int copies = 1);
    /// Drags the open shelf along until that picture can be taken from it, as a player looks for what lies beyond.
    bool SeekOnShelf(const std::string& icon);
    /// The shop, at the shelf where it stands.
    void OpenShelfOf(const BuildingItemDescription& item);
    /// Each that he can pay for, on land of its own, for which he buys more when his is full.
    void BuyKitchens();
    /// Starts the works that cost nothing, and opens the presents that finished works have left.
    void Build();
    /// The cheapest plot that he may buy and pay for, by its sign.
    void BuyLand();

    // Quests (Quests.cpp).

    /// How far each task had come, and since which round.
    struct Progress {
        int steps = 0;
        int since = 0;
    };

    /// Hands in what the quests ask for, skips for cash what has stood still too long, and collects what is done.
    void FollowQuests(int round);
    /// Whether he works at it himself, which may take a good while, as with a truck that has to be sent off a few
    /// times before it can be upgraded.
    static bool IsInHand(const QuestTask& task);
    /// Whether he does it anyway, as he cooks, serves, thinks and buys kitchens.
    static bool IsDoneInPassing(const QuestTask& task);
    void WorkOnQuest(int round);
    static bool IsLandAsked();
    void TakeUpTasks();
    /// What the shop has of those kinds that he can pay for with coins, cheapest first. The story comes before the
    /// kitchens that wait for the money.
    static std::vector<BuildingItemDescription*> Decorations(const PurchaseShopItemTaskDescription& task);
    /// The cheapest things that will do, or for a sum of coins the dearest that he can pay for, a few at a time.
    void BuyDecorations(const QuestTask& task);
    /// Calls on the neighbour whom the task names, when she is in town, and picks what the quest asks of her.
    void PayAVisit(const NpcInteractionTaskDescription& task);
    /// One more place in the queue of the first kitchen that offers one, paid for with earned cash.
    void LengthenAQueue();
    /// Loads the lines of the truck that he has the dishes for, sends it off once it is full, and upgrades it when
    /// the story asks for that.
    void RunTheTruck();
    /// Buys the arcade once it is for sale, has it built, stocks it as often as its upgrade asks, and upgrades it when
    /// the story asks for that.
    void RunTheArcade();

    /// The first unfinished task of that kind among the active quests, or null.
    template <class Kind>
    static const QuestTask* Asked(const std::function<bool(const Kind&)>& fits = {}) {
        for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
            for (const Ptr<QuestTask>& task : quest->GetTasks()) {
                const auto* kind = As<Kind>(task->description);
                if (kind && !task->IsComplete() && (!fits || fits(*kind))) {
                    return &*task;
                }
            }
        }
        return nullptr;
    }

    std::map<std::pair<int, int>, Progress> progressOf;
    /// Since the journey began, in this process.
    int playedRounds = 0;
    /// The level at which he last looked at each kind of works that he has not started.
    std::map<int, int> levelLookedAt;
};
