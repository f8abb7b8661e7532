/*
 * Works out which chef challenge notifications lie ahead and in how many seconds each should come.
 * Every kind is a description that XML can name through the mappings registered at the end, and
 * its CreatePendingNotifications looks at the player's state afresh, giving an empty list when
 * there is nothing to tell. Task forecasts collect the finishing times of fitting dishes or crops
 * and pick the one that would complete the task. The replacement texts are shared, so they are set
 * for one task just before its notification is made.
 */
#include "game/events/chefchallenge/ChefChallengeNotifications.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/notifications/NotificationDescription.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"
#include "game/events/chefchallenge/ChefChallengeTaskKinds.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingProducts.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

using Utils::LocalizationUtils::SetTempReplacementText;
using Kitchens = std::vector<Item::FoodBuildingComponent*>;
using DishTest = bool (*)(const IngredientItemDescription* dish, const IngredientItemDescription* asked);

constexpr double kPercent = 100;

LocalPlayer* Player() {
    return MainController::GetLocalPlayer();
}

// Null also for an item that is merely kept between two challenges, so callers need just this one
// test.
ChefChallengeItem* StartedChallenge() {
    LocalPlayer* player = Player();
    ChefChallengeItem* challenge = player ? player->GetChefChallengeItem() : nullptr;
    return challenge && challenge->HasStarted() ? challenge : nullptr;
}

std::string NameOf(const Description& description) {
    return Utils::LocalizationUtils::Get(description.Name());
}

/// Whether a notice so many seconds from now would come while the show is still on: once it has ended, its tasks, their
/// slots and their heat are gone, and there is nothing left to tell.
bool ComesBeforeTheEnd(const ChefChallengeItem& challenge, float seconds, DateTime now) {
    // The comparison is strict: with 100 seconds left, a notice in 99 seconds passes and one in
    // 100 is dropped.
    return seconds < challenge.GetTimeLeft(now);
}

/// The tasks that still wait for dishes, crops or orders, and whose time runs.
std::vector<ChefChallengeTask*> OpenTasks(const ChefChallengeItem& challenge, DateTime now) {
    std::vector<ChefChallengeTask*> open;
    for (ChefChallengeTask* task : challenge.Tasks()) {
        // Tests for null first, as a slot can be empty. A task that is ready needs nothing more,
        // and one that is not active can no longer be advanced.
        if (task && !task->CanComplete() && task->IsActive(now)) {
            open.push_back(task);
        }
    }
    return open;
}

/// Sets "task", and "ingredient" for a task that names one; the text id to use is the second one for those.
const std::string& NameTask(const ChefChallengeTask& task, const std::string& textId, const std::string& textId2) {
    // The returned reference is to one of the two strings passed in, not to a copy, so those must
    // outlive its use; the callers pass members of their description.
    SetTempReplacementText("task", NameOf(*task.TaskDescription()));
    if (const IngredientItemDescription* ingredient = task.Ingredient()) {
        SetTempReplacementText("ingredient", NameOf(*ingredient));
        return textId2;
    }
    return textId;
}

/// The wait until the remaining-th shortest of the times, or none when there are fewer of them.
std::optional<float> NthShortest(std::vector<float> times, int remaining) {
    // The task is finished when as many items as it lacks are done, so the answer is that position
    // in sorted order: times of 300, 60 and 120 with two lacking give 120. The test also keeps the
    // index within the list, since a count of 0 would read before its start.
    if (remaining <= 0 || std::ssize(times) < remaining) {
        return std::nullopt;
    }
    std::sort(times.begin(), times.end());
    return times[remaining - 1];
}

const IngredientItemDescription* DishOf(const ProductItemDescription* product) {
    return product ? product->GetIngredientItemDescription() : nullptr;
}

bool IsTheAskedDish(const IngredientItemDescription* dish, const IngredientItemDescription* asked) {
    // Descriptions are compared by address, not by id. The null test keeps a product without a
    // dish from matching a task without an ingredient.
    return dish && dish == asked;
}

bool IsChallengeDish(const IngredientItemDescription* dish, const IngredientItemDescription* /*asked*/) {
    // The storage divides the challenge dishes between this test and the next, so no dish passes
    // both. The unused parameter is there to fit DishTest.
    return dish && dish->ingredientChefChallengeDescription && dish->storageId != ZarvoConstants::EVENT_STORAGE_ID;
}

bool IsChallengeEventDish(const IngredientItemDescription* dish, const IngredientItemDescription* /*asked*/) {
    return dish && dish->ingredientChefChallengeDescription && dish->storageId == ZarvoConstants::EVENT_STORAGE_ID;
}

/// When the kitchens will have cooked the dishes that the task still lacks; none when dishes waiting to be
/// collected finish it already, or the kitchens are not cooking enough of them.
std::optional<float> DishWait(const ChefChallengeTask& task, const Kitchens& kitchens, DishTest passes, DateTime now) {
    int remaining = task.countLeft();
    const IngredientItemDescription* asked = task.Ingredient();
    for (const Item::FoodBuildingComponent* kitchen : kitchens) {
        for (const FoodBuildingCompletedProduct* done : kitchen->GetCompletedProducts()) {
            // Dishes waiting to be collected are taken off first, and only fitting ones lower the
            // count. With 3 lacking and 2 waiting, the kitchens need to finish 1 more; with 3
            // waiting the task depends on the player and not on time, so there is no forecast.
            if (passes(DishOf(done->productItemDescription), asked) && --remaining <= 0) {
                return std::nullopt;
            }
        }
    }
    std::vector<float> times;
    for (const Item::FoodBuildingComponent* kitchen : kitchens) {
        // Starts again for each kitchen, as they cook side by side, while products in one kitchen
        // follow each other. If all of them fit, 40 seconds left on the active product and queued
        // ones of 60 and 90 give the times 40, 100 and 190.
        float sum = 0;
        const FoodBuildingQueuedProduct* active = kitchen->ActiveProduct();
        if (active && passes(DishOf(active->GetProductItemDescription()), asked)) {
            sum = kitchen->GetActiveProductTimeLeft(now);
            times.push_back(sum);
        }
        for (const FoodBuildingQueuedProduct* queued : kitchen->GetQueuedProducts()) {
            if (passes(DishOf(queued->GetProductItemDescription()), asked)) {
                sum += queued->CookTime();
                times.push_back(sum);
            }
        }
    }
    // The times of all kitchens are ranked together: 40 and 100 from one and 70 from another, with
    // two dishes lacking, give 70.
    return NthShortest(std::move(times), remaining);
}

/// When the thoughts will have grown the crops that the task still lacks.
std::optional<float> CropWait(const ChefChallengeTask& task, LocalPlayer& player, DateTime now) {
    int remaining = task.countLeft();
    std::vector<float> times;
    for (ThoughtSlotsItem* thoughts : player.FindAllItemsWithType<ThoughtSlotsItem>()) {
        for (const ThoughtSlot* slot : thoughts->ThoughtSlots()) {
            if (!slot->ContainsItem(task.Ingredient())) {
                continue;
            }
            // A ready slot takes one off the count, a growing one adds its time, and one without a
            // time left adds nothing. With 3 crops lacking, one ready slot and others at 200, 50
            // and 400 seconds, two are still needed and the wait is 200. The ranking has to follow
            // the whole loop, because a later slot may still lower the count.
            if (slot->IsReadyToBeCollected(now)) {
                if (--remaining <= 0) {
                    return std::nullopt;
                }
            } else if (const std::optional<float> left = slot->GetTimeLeft(now)) {
                times.push_back(*left);
            }
        }
    }
    return NthShortest(std::move(times), remaining);
}

Kitchens KitchensOf(LocalPlayer& player) {
    return player.FindItemComponents<Item::FoodBuildingComponent>();
}

/// The first kitchen of the kind that cooks the task's dish.
Kitchens ProducerOf(const ChefChallengeTask& task, LocalPlayer& player) {
    const IngredientItemDescription* dish = task.Ingredient();
    for (Item::FoodBuildingComponent* kitchen : KitchensOf(player)) {
        const Item::BuildingItem* building = kitchen->GetBuildingItem();
        if (dish && building && building->GetBuildingItemDescription()->id == dish->producerId) {
            return {kitchen};
        }
    }
    // An empty list tells WaitFor that the player has no building for this dish, and so no
    // forecast is made.
    return {};
}

// Announces the moment the first cooling slot is free for a new task. One notification at most is
// made, however many slots are cooling down.
class ChefChallengeNewTaskNotificationDescription : public NotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override {
        const ChefChallengeItem* challenge = StartedChallenge();
        if (!challenge) {
            return {};
        }
        const DateTime now = NowUtc();
        std::optional<float> soonest;
        for (const ChefChallengeTask* task : challenge->Tasks()) {
            const Item::Appointment& cooldown = task->CooldownAppointment();
            if (cooldown.HasStarted() && !cooldown.IsCompleted(now)) {
                // For the first cooldown found, value_or supplies its own time, so it is compared
                // with itself; after that the smaller stays. Cooldowns of 300 and then 120 seconds
                // leave 120.
                soonest = std::min(soonest.value_or(cooldown.GetTimeLeft(now)), cooldown.GetTimeLeft(now));
            }
        }
        if (!soonest || !ComesBeforeTheEnd(*challenge, *soonest, now)) {
            return {};
        }
        return {NotifyIn(*soonest)};
    }
};

// Reminds the player when timeLeft seconds of the challenge remain.
class ChefChallengeEndSoonNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        // The base class declares the fields that all notifications share; without this call they
        // would not be declared for this kind.
        NotificationDescription::DeclareFields(fields);
        fields.Seconds("timeLeft", timeLeft);
    }

    PendingNotifications CreatePendingNotifications() const override {
        const ChefChallengeItem* challenge = StartedChallenge();
        // A challenge still at level 1 gets no reminder.
        if (!challenge || challenge->Level() == 1) {
            return {};
        }
        const float left = challenge->GetTimeLeft(NowUtc());
        // With 7200 seconds left and a timeLeft of 3600 the reminder comes in 3600 seconds. Once
        // 3600 or fewer are left its moment has passed and none is made, which also keeps the wait
        // above zero.
        return left > timeLeft ? PendingNotifications{NotifyIn(left - timeLeft)} : PendingNotifications();
    }

private:
    float timeLeft = 0;
};

/// Comes a while after the show's end, when its final standings and the prize are ready.
class ChefChallengeEndPrizeNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        NotificationDescription::DeclareFields(fields);
        fields.Seconds("timeDelay", timeDelay);
    }

    PendingNotifications CreatePendingNotifications() const override {
        const std::optional<DateTime> end = EndTime();
        const DateTime now = NowUtc();
        if (!end) {
            return {};
        }
        // The end itself may already be past; only the delayed moment counts. For an end at 18:00
        // and a delay of 600 seconds, asking at 17:50 gives a wait of 1200 seconds, at 18:04 one
        // of 360, and from 18:10 on nothing.
        const DateTime due = end->AddSeconds(timeDelay);
        if (now >= due) {
            return {};
        }
        return {NotifyIn((due - now).TotalSeconds())};
    }

private:
    // Takes the end from one of two places. While a challenge counts as started, its own expire
    // time is used, and only if the player has qualified for the leaderboard; a prize left from an
    // earlier one is then not looked at. Otherwise the pending prize, if there is one, tells when
    // its challenge ended.
    static std::optional<DateTime> EndTime() {
        LocalPlayer* player = Player();
        ChefChallengeItem* challenge = player ? player->GetChefChallengeItem() : nullptr;
        if (!challenge || !challenge->HasStarted()) {
            const auto* prize = player ? player->FindItemWithType<ChefChallengePendingPrizeItem>() : nullptr;
            return prize ? prize->GetChefChallengeEndTime() : std::nullopt;
        }
        return challenge->IsEligibleForLeaderboard() ? challenge->GetExpireTime() : std::nullopt;
    }

    float timeDelay = 0;
};

// Warns about a single task: of those that are nearly done, the one that comes first to having
// just taskTimeLeft seconds left.
class ChefChallengeTaskAlmostExpiredNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        NotificationDescription::DeclareFields(fields);
        fields.Attribute("minCompletionInPercent", minCompletionInPercent);
        fields.Seconds("taskTimeLeft", taskTimeLeft);
        fields.Attribute("textId2", textId2);
    }

    PendingNotifications CreatePendingNotifications() const override {
        const ChefChallengeItem* challenge = StartedChallenge();
        if (!challenge) {
            return {};
        }
        const DateTime now = NowUtc();
        const ChefChallengeTask* chosen = nullptr;
        float soonest = 0;
        for (const ChefChallengeTask* task : OpenTasks(*challenge, now)) {
            if (!Qualifies(*task)) {
                continue;
            }
            // A task with 1500 seconds left and a taskTimeLeft of 600 gives a wait of 900. At zero
            // or below the warning moment has passed, so the task is left out and a later one can
            // still be chosen.
            const float wait = task->ActiveAppointment().GetTimeLeft(now) - static_cast<float>(taskTimeLeft);
            if (wait > 0 && (!chosen || wait < soonest)) {
                chosen = task;
                soonest = wait;
            }
        }
        if (!chosen || !ComesBeforeTheEnd(*challenge, soonest, now)) {
            return {};
        }
        const std::string& messageId = NameTask(*chosen, textId, textId2);
        SetTempReplacementText("points", std::to_string(chosen->GetHeatPoints()));
        return {NotifyIn(soonest, messageId)};
    }

private:
    bool Qualifies(const ChefChallengeTask& task) const {
        // Guards the division below against a target of zero.
        if (task.TargetCount() <= 0) {
            return false;
        }
        // Converted to double before dividing, since whole numbers would give 0 until the task is
        // full. The share is rounded up: 2 of 3 is 66.7 percent, counts as 67 and so meets a
        // minimum of 67.
        const double progress = std::ceil(static_cast<double>(task.Count()) / task.TargetCount() * kPercent);
        // A task lacking just one item passes whatever its percentage, as 1 of 2 does at 50.
        // Targets of 1 are excepted, because there one left means that nothing has been done yet.
        return (task.countLeft() == 1 && task.TargetCount() > 1) || progress >= minCompletionInPercent;
    }

    int minCompletionInPercent = 0;
    int taskTimeLeft = 0;
    std::string textId2;
};

/// One for each task whose last dishes or crops are cooking or growing: it comes when the last of them is ready.
class ChefChallengeTaskCompleteNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        NotificationDescription::DeclareFields(fields);
        fields.Attribute("textId2", textId2);
    }

    PendingNotifications CreatePendingNotifications() const override {
        const ChefChallengeItem* challenge = StartedChallenge();
        LocalPlayer* player = Player();
        if (!challenge || !player) {
            return {};
        }
        const DateTime now = NowUtc();
        PendingNotifications notifications;
        for (const ChefChallengeTask* task : OpenTasks(*challenge, now)) {
            const std::optional<float> wait = WaitFor(*task, *player, now);
            if (!wait || !ComesBeforeTheEnd(*challenge, *wait, now)) {
                continue;
            }
            const bool crop = IsCropTask(*task);
            // The texts are set inside the loop, right before NotifyIn, because the next task sets
            // the same names again.
            const std::string& messageId = crop ? NameCropTask(*task) : NameTask(*task, textId, textId2);
            notifications.push_back(NotifyIn(*wait, messageId));
        }
        return notifications;
    }

private:
    static bool IsCropTask(const ChefChallengeTask& task) {
        return dynamic_cast<const HarvestSpecificCropTask*>(&task) ||
               dynamic_cast<const HarvestSpecificEventCropTask*>(&task);
    }

    // Chooses the forecast by the task's class, and gives none for kinds whose finish cannot be
    // read from kitchens or thoughts. Since dynamic_cast also accepts derived classes, the order
    // of the tests matters wherever one kind derives from another.
    static std::optional<float> WaitFor(const ChefChallengeTask& task, LocalPlayer& player, DateTime now) {
        if (dynamic_cast<const CollectSpecificDishTask*>(&task) ||
            dynamic_cast<const CollectSpecificEventDishTask*>(&task)) {
            const Kitchens producer = ProducerOf(task, player);
            return producer.empty() ? std::nullopt : DishWait(task, producer, IsTheAskedDish, now);
        }
        if (dynamic_cast<const CollectEventDishTask*>(&task)) {
            // The task names no single dish, so every kitchen counts and the test alone picks out
            // the event dishes.
            return DishWait(task, KitchensOf(player), IsChallengeEventDish, now);
        }
        if (dynamic_cast<const CollectDishTask*>(&task)) {
            return DishWait(task, KitchensOf(player), IsChallengeDish, now);
        }
        // The ingredient is tested here because CropWait searches the slots for it and
        // NameCropTask dereferences it without a check. That is sound only because a crop task is
        // named after this method has returned a wait.
        if (IsCropTask(task) && task.Ingredient()) {
            return CropWait(task, player, now);
        }
        return std::nullopt;
    }

    const std::string& NameCropTask(const ChefChallengeTask& task) const {
        SetTempReplacementText("task", NameOf(*task.TaskDescription()));
        SetTempReplacementText("ingredient", NameOf(*task.Ingredient()));
        return textId2;
    }

    std::string textId2;
};

}  // namespace

// Has to run before notifications are created from XML, or these names have no class to stand for.
// The strings must match the names used in the game data exactly.
void RegisterChefChallengeNotifications() {
    using Kinds = NotificationXmlToTypeMappings;
    Kinds::AddMapping<ChefChallengeNewTaskNotificationDescription>("chefChallengeNewTaskNotification");
    Kinds::AddMapping<ChefChallengeEndSoonNotificationDescription>("chefChallengeEndSoonNotification");
    Kinds::AddMapping<ChefChallengeEndPrizeNotificationDescription>("chefChallengeEndPrizeNotification");
    Kinds::AddMapping<ChefChallengeTaskCompleteNotificationDescription>("chefChallengeTaskCompleteNotification");
    Kinds::AddMapping<ChefChallengeTaskAlmostExpiredNotificationDescription>(
        "chefChallengeTaskAlmostExpiredNotification");
}
