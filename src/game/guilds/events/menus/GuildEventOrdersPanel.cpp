/*
 * Fills the board of event orders, carries out what the player does with its cards, and draws the
 * bar of event points. A card does not change its order itself: it finds the GuildEventOrdersPanel
 * above it and hands itself over. The panel then acts on the order and starts a task that waits
 * for the card's animation before it swaps the card or closes the menu. What a serve has earned
 * waits in earnedMysteryBox and earnedBadge until that task or OnDisabled takes it, whichever
 * comes first. Both the panel and the bar hold back their first filling until OnStarted, fill
 * again at later enablings, and drop their subscriptions when disabled.
 */
#include "game/guilds/events/menus/GuildEventOrdersPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/EventLeaderboardPanels.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/events/menus/GuildEventLeaderboardLookups.h"
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/actions/CreateMenuGameAction.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/LoadingBar.h"

namespace Texts = Utils::LocalizationUtils;
using namespace GuildEventLeaderboardLookups;

// The entries.

void GuildEventOrderEntry::DeclareFields(Fields& fields) {
    OrderEntry::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("timeLabel", timeLabel);
}

// The mastery bonus stands beside the points and is not added to them: 12 points with a bonus of 3
// read "12 (+3)", and without a bonus just "12".
std::string GuildEventOrderEntry::PointsText(int points, int masteryBonus) {
    return masteryBonus > 0 ? fmt::format("{} (+{})", points, masteryBonus) : std::to_string(points);
}

void GuildEventOrderEntry::SetGuildEventOrderItem(GuildEventOrderItem* order) {
    // Must come first: RefreshTimeLabel below takes no order but reads it back from the card
    // through guildEventOrderItem().
    SetOrderItem(order);
    if (pointsLabel) {
        pointsLabel->SetText(PointsText(order->CalculateRewardEventPoints(), order->GetMasteryBonusPoints()));
    }
    if (iconContainer) {
        // Clears the last icon, so that setting an order on the same card again does not stack two
        // icons.
        MenuUtils::Clear(iconContainer);
        if (auto* description = order->GetGuildEventOrderItemDescription()) {
            MenuUtils::SetUILayer(description->CreateIcon(iconContainer));
        }
    }
    RefreshTimeLabel();
}

// Null while the card has no order; OnFrame, RefreshTimeLabel and the panel's methods test for
// that before they use it.
GuildEventOrderItem* GuildEventOrderEntry::guildEventOrderItem() const {
    return As<GuildEventOrderItem>(GetOrderItem());
}

void GuildEventOrderEntry::OnFrame() {
    GuildEventOrderItem* order = guildEventOrderItem();
    if (!order || expired) {
        return;
    }
    if (order->isExpressOrder() && order->IsExpired(NowUtc())) {
        // Set before the panel is told. The card lives on for the length of its disappearing
        // animation and OnFrame may still run, so without the flag each of those frames would
        // expire the order and start another replacement.
        expired = true;
        if (GuildEventOrdersPanel* panel = FindOnParents<GuildEventOrdersPanel>(*this)) {
            panel->ExpireOrderEntry(this);
        }
        return;
    }
    RefreshTimeLabel();
}

// Runs when the order is set and then from OnFrame. Ordinary orders leave at the first test, so
// expireAppointment is read for express orders alone.
void GuildEventOrderEntry::RefreshTimeLabel() {
    const GuildEventOrderItem* order = guildEventOrderItem();
    if (!timeLabel || !order || !order->isExpressOrder()) {
        return;
    }
    // An express order can outlast the feast on its last day; its clock stops with the feast.
    const DateTime now = NowUtc();
    double orderLeft = order->expireAppointment->GetTimeLeft(now);
    const GuildEventManager* events = Events();
    if (const GuildEventItem* event = events ? events->activeGuildEventItem() : nullptr) {
        // With 7200 seconds left to the order and 3000 to the event, the card shows 3000. An event
        // that gives no time left falls back to the order's own time, which leaves the minimum
        // unchanged.
        orderLeft = std::min(orderLeft, event->GetExpireTimeLeftInSeconds(now).value_or(orderLeft));
    }
    // Rounded up, so the last 0.2 seconds still read as 1 and not as 0. The whole number also lets
    // the test below skip the frames in which the text would stay the same.
    const auto left = static_cast<float>(std::ceil(orderLeft));
    if (left != prevTimeLeft) {
        prevTimeLeft = left;
        timeLabel->SetText(FormatSeconds(left));
    }
}

void GuildEventOrderEntry::Serve() {
    if (GuildEventOrdersPanel* panel = FindOnParents<GuildEventOrdersPanel>(*this)) {
        panel->ServeOrderEntry(this);
    }
}

void GuildEventOrderEntry::Discard() {
    if (GuildEventOrdersPanel* panel = FindOnParents<GuildEventOrdersPanel>(*this)) {
        panel->DiscardOrderEntry(this);
    }
}

void GuildEventDiscardedOrderEntry::Complete() {
    if (GuildEventOrdersPanel* panel = FindOnParents<GuildEventOrdersPanel>(*this)) {
        panel->CompleteDiscardedOrderEntry(this);
    }
}

// The panel.

void GuildEventOrdersPanel::DeclareFields(Fields& fields) {
    fields.Add("orderEntryPrefab", orderEntryPrefab);
    fields.Add("expressOrderEntryPrefab", expressOrderEntryPrefab);
    fields.Add("discardedEntryPrefab", discardedEntryPrefab);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("infoLabel", infoLabel);
    fields.Add("rankLabel", rankLabel);
    fields.Add("rankReasonLabel", rankReasonLabel);
    fields.Add("leaderboardButton", leaderboardButton);
    fields.Add("flyIconTarget", flyIconTarget);
    fields.Operation("OnLeaderboardButtonClick", &GuildEventOrdersPanel::OnLeaderboardButtonClick);
}

void GuildEventOrdersPanel::OnStarted() {
    started = true;
    Open();
}

// An enabling that comes before OnStarted does nothing, so the first showing fills the board and
// subscribes once, from OnStarted. Later enablings open the board from here.
void GuildEventOrdersPanel::OnEnabled() {
    if (started) {
        Open();
    }
}

void GuildEventOrdersPanel::Open() {
    // Refreshed before subscribing: a RefreshedEvent raised within this call does not reach the
    // panel, but Refresh writes the button and the labels itself after it has asked the cache.
    Refresh();
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &GuildEventOrdersPanel::OnGuildInfo);
    }
    if (GuildEventLeaderboardGroupCache* cache = Events() ? Events()->leaderboardGroupCache() : nullptr) {
        cache->RefreshedEvent.Subscribe(this, &GuildEventOrdersPanel::RefreshLeaderboardButtonAndInfo);
    }
}

void GuildEventOrdersPanel::OnDisabled() {
    // Closed while the served order's card was still going: what it earned is not lost with the card.
    if (earnedMysteryBox || earnedBadge) {
        // The exchange clears both flags as it hands them on, so a second disabling finds nothing
        // to give. The last argument tells AfterServe that the menu was closed from elsewhere and
        // not by the panel's own task.
        AfterServe(std::exchange(earnedMysteryBox, false), std::exchange(earnedBadge, false), true);
    }
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
    if (draggablePanel) {
        // Kept for the next opening, when Refresh hands it to ResetCenteredScrollGrid.
        scrollPosition = draggablePanel->ScrollPosition();
    }
    if (GuildEventLeaderboardGroupCache* cache = Events() ? Events()->leaderboardGroupCache() : nullptr) {
        cache->RefreshedEvent.UnsubscribeAll(this);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

// After an error, or when the player is in no club, the button and the labels keep what they last
// showed.
void GuildEventOrdersPanel::OnGuildInfo(ServerErrorNode* error) {
    const GuildManager* guilds = GuildManager::Instance();
    if (!error && guilds && guilds->IsPlayerInGuild()) {
        RefreshLeaderboardButtonAndInfo();
    }
}

// The order matters: the cache is asked before the labels are written, so they can tell that a
// lookup is under way, and the orders are updated before CreateEntries draws them. Without an
// event manager the board is left untouched.
void GuildEventOrdersPanel::Refresh() {
    GuildEventManager* events = Events();
    if (!events) {
        return;
    }
    if (events->GetEligibleForLeaderboardPointsLeft() > 0) {
        events->TryRefreshPlayerGuildInLeaderboard();
    }
    if (GuildEventLeaderboardGroupCache* cache = events->leaderboardGroupCache()) {
        cache->Refresh();
    }
    RefreshLeaderboardButtonAndInfo();
    if (GuildEventOrdersManager* orders = GuildEventOrdersManager::Instance()) {
        orders->UpdateOrders();
    }
    CreateEntries();
    MenuUtils::ResetCenteredScrollGrid(grid, draggablePanel, scrollPosition);
}

// The button and the rank need the club's info to have arrived as well as a membership. The info
// label is refreshed in either case, since it has its own test and empties itself without a club.
// A missing cache counts as rank 0.
void GuildEventOrdersPanel::RefreshLeaderboardButtonAndInfo() {
    const GuildManager* guilds = GuildManager::Instance();
    const bool shown = guilds && guilds->HasGotPlayerGuildInfo() && guilds->IsPlayerInGuild();
    if (leaderboardButton) {
        leaderboardButton->SetActive(shown);
    }
    if (shown && rankLabel) {
        const GuildEventManager* events = Events();
        const GuildEventLeaderboardGroupCache* cache = events ? events->leaderboardGroupCache() : nullptr;
        ShowEventRank(rankLabel, rankReasonLabel,
                      {.rank = cache ? cache->GetPlayerGuildRank() : 0,
                       .pointsLeft = events ? events->GetEligibleForLeaderboardPointsLeft() : 0,
                       .isLookingUp = cache && cache->IsRefreshing()});
    }
    RefreshInfoLabel();
}

// Shows one message, and the order of the tests is their priority: the player's own orders for the
// prize, then the club's points for the leaderboard, then a running lookup, then a missing rank,
// and last the rank. With 2 orders and 50 points left it speaks of the orders; with 0 and 50, of
// the points; with 0 and 0 and a finished lookup at rank 3, of the rank.
void GuildEventOrdersPanel::RefreshInfoLabel() {
    if (!infoLabel) {
        return;
    }
    const Guild* guild = PlayerGuild();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const GuildEventManager* events = Events();
    if (!guild || !player || !events) {
        infoLabel->SetText("");
        return;
    }
    const GuildEventLeaderboardGroupCache* cache = events->leaderboardGroupCache();
    const int ordersLeft = GuildEventUtils::GetEligibleForPrizeOrdersLeft(guild, *player);
    const int pointsLeft = events->GetEligibleForLeaderboardPointsLeft();
    if (ordersLeft >= 1) {
        infoLabel->SetText(Texts::GetWithAmount("GuildEventSpeechBubbleNeedMoreOrders", ordersLeft));
    } else if (pointsLeft >= 1) {
        // The replacement has to be set before the Get that builds the text with it.
        Texts::SetTempReplacementText("points", pointsLeft);
        infoLabel->SetText(Texts::Get("GuildEventSpeechBubbleNeedMorePoints"));
    } else if (cache && cache->IsRefreshing()) {
        infoLabel->SetText(Texts::Get("GuildEventSpeechBubbleRefreshingLeaderboard"));
    } else if (!cache || cache->GetPlayerGuildRank() < 1) {
        infoLabel->SetText(Texts::Get("GuildEventSpeechBubblePreparingLeaderboard"));
    } else {
        Texts::SetTempReplacementText("rank", cache->GetPlayerGuildRank());
        infoLabel->SetText(Texts::Get("GuildEventSpeechBubbleLeaderboardRank"));
    }
}

void GuildEventOrdersPanel::CreateEntries() {
    MenuUtils::Clear(grid->Object());
    const GuildEventOrdersManager* manager = GuildEventOrdersManager::Instance();
    if (!manager) {
        return;
    }
    // Sorts a copy of the pointers, so the manager's own list keeps its order. The sort is stable:
    // orders with the same menuOrder stay as the manager has them.
    std::vector<GuildEventOrderItem*> orders(manager->orderItems().begin(), manager->orderItems().end());
    std::ranges::stable_sort(orders, {}, &GuildEventOrderItem::menuOrder);
    for (GuildEventOrderItem* order : orders) {
        CreateEntry(*order);
    }
    grid->SetSortByName(true);
    grid->Reposition();
}

// Picks the card by the order's state. Discarded is tested before express, so a discarded express
// order gets the discarded card and no running clock.
BaseOrderEntry* GuildEventOrdersPanel::CreateEntry(GuildEventOrderItem& order) {
    const Template& prefab = order.IsDiscarded()      ? discardedEntryPrefab
                             : order.isExpressOrder() ? expressOrderEntryPrefab
                                                      : orderEntryPrefab;
    SceneObject* object = Instantiate(prefab, grid->Object());
    // The grid sorts by name, that is, as text. The leading zero puts "02" before "10", where a
    // bare "2" would come after it; two digits keep this right up to 99.
    object->SetName(fmt::format("{:02}", order.menuOrder));
    auto* entry = object->Get<BaseOrderEntry>();
    if (auto* orderEntry = As<GuildEventOrderEntry>(entry)) {
        orderEntry->SetGuildEventOrderItem(&order);
    } else {
        // A card of another kind has no event points or clock to fill, so it gets the order alone.
        entry->SetOrderItem(&order);
    }
    return entry;
}

// Worked out afresh from the orders still needed for the prize, not stored. TryServe relies on
// this when it asks before and after a serve to see whether that very serve brought the badge.
bool GuildEventOrdersPanel::HasEventBadge() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player && GuildEventUtils::GetEligibleForPrizeOrdersLeft(PlayerGuild(), *player) < 1;
}

// Tries to serve at once, and takes a refusal as a reason to offer the missing ingredients; only a
// card without an order or an owner stops there. The callback goes through TryServe again, with
// all its checks. A second refusal is dropped without another offer.
void GuildEventOrdersPanel::ServeOrderEntry(GuildEventOrderEntry* entry) {
    if (TryServe(entry)) {
        return;
    }
    GuildEventOrderItem* order = entry->guildEventOrderItem();
    LocalPlayer* player = order ? order->Owner() : nullptr;
    if (!player) {
        return;
    }
    const auto event = Make<GemSpendAnalyticsEvent>(player, GemSpendGameAction::BuyMissingIngredientsOrderMenu,
                                                    GemSpendType::Ingredients, GemSpendGameFeature::CoreLoop_Orders,
                                                    GuildEventManager::GetActiveGuildEventLevel());
    event->AddParam(AnalyticsEventParameter::progressRemainingPerc,
                    IngredientUtils::GetMissingIngredientsRatioFromCost(*order->ServeCost(), *player));
    event->AddParam(AnalyticsEventParameter::eventFlag, true);
    IngredientUtils::TryShowBuyMissingIngredientsFromCost(
        order->ServeCost(), *player, GetMenuBase(), event,
        Bind(entry, [this, entry](ZarvoAnalyticsEvent*) { TryServe(entry); }), true);
}

bool GuildEventOrdersPanel::TryServe(GuildEventOrderEntry* entry) {
    GuildEventOrderItem* order = entry->guildEventOrderItem();
    GuildEventItem* item = ActiveItem();
    GuildEventManager* events = Events();
    LocalPlayer* player = order ? order->Owner() : nullptr;
    if (!order || !item || !events || !player) {
        return false;
    }
    // The badge, the club's eligibility and the last-thought ingredients are read before the
    // serve, because the serve changes what they are worked out from. Read afterwards, the badge
    // would never seem newly unlocked.
    const bool hadBadge = HasEventBadge();
    const bool wasEligible = events->IsPlayerGuildEligibleForLeaderboard();
    const IngredientUtils::Ingredients lastThoughts =
        IngredientUtils::GetLastThoughtIngredients(*player, *order->ServeCost());
    LootRewards rewards;
    int eventPoints = 0;
    int masteryBonusPoints = 0;
    const Ptr<GuildEventOrderItem> served = order;
    if (!order->TryServe(NowUtc(), item, GuildEventManager::GetCurrentGuildForAnalytics(),
                         events->leaderboardGroupCache(), rewards, eventPoints, masteryBonusPoints)) {
        return false;
    }
    IngredientUtils::SendLastThoughtAnalyticsEvents(*player, lastThoughts);
    const bool badgeUnlocked = !hadBadge && HasEventBadge();
    if (badgeUnlocked || (!wasEligible && events->IsPlayerGuildEligibleForLeaderboard())) {
        // Flushed only when this serve crossed a threshold: with 1 order left for the prize before
        // and 0 after, the badge is new and the queues go out. The next serve finds hadBadge true
        // and does not flush for the badge again.
        ServerManager::Instance()->FlushQueues();
    }
    const bool mysteryBox = item->CanClaimSubLevelReward() || item->CanLevelUp();
    if (badgeUnlocked || mysteryBox) {
        // Joined with what is already waiting, so a serve that brings only the badge does not wipe
        // out a box still to be shown. Both flags are set before the task starts, so a menu closed
        // during the animation leaves them for OnDisabled.
        earnedMysteryBox = earnedMysteryBox || mysteryBox;
        earnedBadge = earnedBadge || badgeUnlocked;
        StartTask(WaitToDeactivate(entry, ORDER_COMPLETE_ANIMATION));
    } else {
        StartTask(WaitToReplaceOrderEntry(entry, ORDER_COMPLETE_ANIMATION));
    }
    RefreshInfoLabel();
    FlyPoints(entry->Object(), *item, eventPoints, masteryBonusPoints);
    Rewardlet::CreateFromRewards(rewards, entry->Object());
    return true;
}

// Without an event, a target or an event icon nothing flies, not even the mastery icons.
void GuildEventOrdersPanel::FlyPoints(SceneObject* from, GuildEventItem& item, int eventPoints,
                                      int masteryBonusPoints) {
    GuildEventDescription* event = item.guildEventDescription();
    if (!event || !flyIconTarget || event->iconPrefab.empty()) {
        return;
    }
    // Divides rounding up, so even a small gain sends one icon. If an icon stood for 10 points, 25
    // points would give (25 + 9) / 10 = 3 icons, and 0 points would give none.
    const int icons = (eventPoints + EVENT_POINTS_PER_REWARDLET - 1) / EVENT_POINTS_PER_REWARDLET;
    for (int i = 0; i < icons; ++i) {
        FlyIcon::Create(Template(event->iconPrefab), from, flyIconTarget);
    }
    const int masteryIcons =
        masteryBonusPoints > 0 ? (masteryBonusPoints + EVENT_POINTS_PER_REWARDLET - 1) / EVENT_POINTS_PER_REWARDLET : 0;
    for (int i = 0; i < masteryIcons; ++i) {
        FlyIcon::Create(Template(GuildEventDescription::MASTERY_ICON_CONTAINER), from, flyIconTarget);
    }
}

void GuildEventOrdersPanel::DiscardOrderEntry(GuildEventOrderEntry* entry) {
    if (GuildEventOrderItem* order = entry->guildEventOrderItem()) {
        order->Discard(NowUtc());
    }
    StartTask(WaitToReplaceOrderEntry(entry, ORDER_DISAPPEAR_ANIMATION));
}

// Called by the card's OnFrame, once for each card, as its expired flag sees to that.
void GuildEventOrdersPanel::ExpireOrderEntry(GuildEventOrderEntry* entry) {
    if (GuildEventOrderItem* order = entry->guildEventOrderItem()) {
        order->TryExpire(NowUtc());
    }
    StartTask(WaitToReplaceOrderEntry(entry, ORDER_DISAPPEAR_ANIMATION));
}

void GuildEventOrdersPanel::CompleteDiscardedOrderEntry(BaseOrderEntry* entry) {
    if (GuildEventOrdersManager* orders = GuildEventOrdersManager::Instance()) {
        // Updated before the task starts, since the task looks for the next card's order in the
        // manager's list.
        orders->UpdateOrders();
    }
    StartTask(WaitToReplaceOrderEntry(entry, ORDER_DISAPPEAR_ANIMATION));
}

// The entry and the animation's name are taken by value because the coroutine goes on after its
// caller has returned; a reference to a temporary string would dangle after the wait.
Task GuildEventOrdersPanel::WaitToReplaceOrderEntry(Ref<BaseOrderEntry> entry, std::string animation) {
    entry->DisableAllColliders();
    co_await entry->WaitForContentAnimationToStop(animation);
    // Destroyed before the search below. An order that is still in the manager's list, now
    // discarded for instance, would otherwise count as shown through its old card and never get
    // its new one.
    DestroyNow(entry->Object());
    const GuildEventOrdersManager* manager = GuildEventOrdersManager::Instance();
    if (manager) {
        // One card went, so at most one comes: the first order without a card gets it and the loop
        // ends. With orders A, B and C and cards for A and C, B gets the card. If every order has
        // one, the grid just closes the gap.
        for (GuildEventOrderItem* order : manager->orderItems()) {
            const bool shown = std::ranges::any_of(
                grid->Object()->GetAllInChildren<BaseOrderEntry>(),
                [order](const BaseOrderEntry* existing) { return existing->GetOrderItem() == order; });
            if (!shown) {
                CreateEntry(*order)->PlayContentAnimation(ORDER_APPEAR_ANIMATION);
                break;
            }
        }
    }
    grid->Reposition();
}

Task GuildEventOrdersPanel::WaitToDeactivate(Ref<BaseOrderEntry> entry, std::string animation) {
    // Every card is locked, not only the served one, so that no other order can be served or
    // discarded while the menu is about to close.
    for (BaseOrderEntry* other : grid->Object()->GetAllInChildren<BaseOrderEntry>()) {
        other->DisableAllColliders();
    }
    co_await entry->WaitForContentAnimationToStop(animation);
    // Taken before Deactivate, which can bring on OnDisabled: with the flags still set, that would
    // hand out the box and the badge a second time. If OnDisabled was here first, both are false
    // and AfterServe does nothing.
    const bool mysteryBox = std::exchange(earnedMysteryBox, false);
    const bool badgeUnlocked = std::exchange(earnedBadge, false);
    GetMenuBase()->Deactivate();
    AfterServe(mysteryBox, badgeUnlocked, false);
}

// When the panel closed the menu itself, the box's menu opens directly; otherwise it is queued.
// The badge's menu is queued in both cases, and after the box's, so the box comes first in the
// queue.
void GuildEventOrdersPanel::AfterServe(bool mysteryBox, bool badgeUnlocked, bool menuClosed) {
    if (mysteryBox) {
        if (!menuClosed) {
            UIController::Instance()->CreateMenu(Template(GuildEventManager::MYSTERY_BOX_MENU));
        } else if (GameActionQueue* queue = GameActionQueue::Instance()) {
            // The menu that closed the board may still be on its way: the box comes once the town is clear.
            queue->QueueAction(Make<CreateMenuGameActionDescription>(Template(GuildEventManager::MYSTERY_BOX_MENU)));
        }
    }
    if (badgeUnlocked) {
        const Guild* guild = PlayerGuild();
        const GuildEventItem* item = ActiveItem();
        const GuildEventDescription* event = item ? item->guildEventDescription() : nullptr;
        ZarvoAnalyticsEvent earned(AnalyticsEventName::guildEventBadgeEarned, MainController::GetLocalPlayer());
        earned.AddParam(AnalyticsEventParameter::guildEventName, event ? event->Name() : "");
        earned.AddParam(AnalyticsEventParameter::guildID, guild ? guild->guildId : "None");
        earned.AddParam(AnalyticsEventParameter::guildName, guild ? guild->name : "None");
        earned.Send();
        if (GameActionQueue* queue = GameActionQueue::Instance()) {
            queue->QueueAction(Make<CreateMenuGameActionDescription>(Template(GUILD_EVENT_BADGE_UNLOCKED_MENU_PREFAB)));
        }
        // The announcement goes to the club's channel, so without a club it is left out, while the
        // analytics event above is still sent with "None" in the club's place.
        if (ChatManager* chat = ChatManager::Instance(); chat && guild) {
            // The club's text names who earned the badge, as the club's other news name their member.
            LocalPlayer* player = MainController::GetLocalPlayer();
            const Ptr<FriendNode> self = player ? player->GetFriendNode() : nullptr;
            chat->PublishAnnouncement(guild->channel, "GuildAnnouncementEventBadgeUnlocked",
                                      ChatTextMap{{"name", self ? FriendNodeExtensions::GetFullName(*self) : ""},
                                                  {"event", event ? event->Name() : ""}});
        }
    }
}

void GuildEventOrdersPanel::OnLeaderboardButtonClick() {
    GuildEventLeaderboardMenu::Show();
}

// The points bar.

void GuildEventPointsBar::DeclareFields(Fields& fields) {
    fields.Add("rewardClaimedIconPrefab", rewardClaimedIconPrefab);
    fields.Add("label", label);
    fields.Add("levelLabel", levelLabel);
    fields.Add("levelTag", levelTag);
    fields.Add("loadingBar", loadingBar);
    fields.Add("iconContainer", iconContainer);
    fields.Add("subLevelIconContainers", subLevelIconContainers);
}

// The share of the whole level, kept within 0 and 1: 30 of 120 points give 0.25, and 150 of 120
// give 1 rather than a bar past its end.
float GuildEventPointsBar::Progress(int points, int levelPoints) {
    // A level that costs nothing has no share to show.
    if (levelPoints < 1) {
        return 0;
    }
    return std::clamp(static_cast<float>(points) / static_cast<float>(levelPoints), 0.0F, 1.0F);
}

// Places a box on the same scale as Progress, so the bar's end reaches it as its points are
// earned. With 50 of 200 points, a full width of 400 and an origin of 10, x is 0.25 * 400 + 10 =
// 110. A level without points puts it at the origin instead of dividing by zero.
float GuildEventPointsBar::SubLevelX(int subLevelPoints, int levelPoints, float fullScaleX, float originX) {
    if (levelPoints < 1) {
        return originX;
    }
    return static_cast<float>(subLevelPoints) / static_cast<float>(levelPoints) * fullScaleX + originX;
}

void GuildEventPointsBar::OnStarted() {
    isStarted = true;
    Show();
}

void GuildEventPointsBar::OnEnabled() {
    if (isStarted) {
        Show();
    }
}

void GuildEventPointsBar::Show() {
    GuildEventItem* item = ActiveItem();
    if (!item) {
        return;
    }
    // The active event may have changed since the last showing. The bar leaves the old item first,
    // or that item's events would go on redrawing it.
    if (shownItem && shownItem != item) {
        OnDisabled();
    }
    shownItem = item;
    item->LevelUpEvent.Subscribe(this, &GuildEventPointsBar::OnLevelUp);
    item->SubLevelRewardClaimedEvent.Subscribe(this, &GuildEventPointsBar::RefreshSubLevelBoxes);
    item->PointsUpdatedEvent.Subscribe(this, &GuildEventPointsBar::OnPointsUpdated);
    RefreshPoints(false);
    RefreshLevel();
    RefreshLevelBox();
    RefreshSubLevelBoxes();
}

// Unsubscribes from the remembered item and not from ActiveItem(), which may by now be another or
// none. Show also calls this to change items. With shownItem null the refresh methods do nothing
// until the next Show.
void GuildEventPointsBar::OnDisabled() {
    if (shownItem) {
        shownItem->LevelUpEvent.UnsubscribeAll(this);
        shownItem->SubLevelRewardClaimedEvent.UnsubscribeAll(this);
        shownItem->PointsUpdatedEvent.UnsubscribeAll(this);
        shownItem = nullptr;
    }
}

void GuildEventPointsBar::OnPointsUpdated() {
    RefreshPoints(true);
}

// The bar and the label count differently: the bar takes the whole level, the label only the
// stretch between two milestones. At 55 points of a 100-point level, with milestones at 40 and 70,
// the bar stands at 0.55 and the label reads "15/30". Only a gain of points eases the bar; opening
// and a new level set it at once.
void GuildEventPointsBar::RefreshPoints(bool ease) {
    const GuildEventItem* item = shownItem;
    const GuildEventLevelDescription* level = item ? item->LevelDescription() : nullptr;
    if (!item || !level) {
        return;
    }
    if (loadingBar) {
        loadingBar->SetProgress(Progress(item->Points(), level->points), ease);
    }
    if (label) {
        const int previous = item->GetPrevMilestonePoints();
        label->SetText(fmt::format("{}/{}", item->Points() - previous, item->GetNextMilestonePoints() - previous));
    }
}

void GuildEventPointsBar::RefreshLevel() {
    if (!shownItem) {
        return;
    }
    // The milestones passed: a bare 0 beside the bar would read as a level of nothing.
    const int milestonesPassed = shownItem->Level() - 1;
    if (levelLabel) {
        levelLabel->SetText(std::to_string(milestonesPassed));
    }
    if (levelTag) {
        levelTag->SetActive(milestonesPassed > 0);
    }
}

void GuildEventPointsBar::RefreshLevelBox() {
    const GuildEventLevelDescription* level = shownItem ? shownItem->LevelDescription() : nullptr;
    if (!iconContainer || !level) {
        return;
    }
    MenuUtils::Clear(iconContainer);
    // An id with no box description leaves the container empty, since the old icon is already
    // cleared.
    if (auto* box = DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(level->mysteryBoxId)) {
        MenuUtils::SetUILayer(box->CreateIcon(iconContainer));
    }
}

void GuildEventPointsBar::RefreshSubLevelBoxes() {
    const GuildEventLevelDescription* level = shownItem ? shownItem->LevelDescription() : nullptr;
    if (!level) {
        return;
    }
    const GuildEventSubLevelDescription* pending = shownItem->SubLevelDescription();
    for (std::size_t i = 0; i < subLevelIconContainers.size(); ++i) {
        SceneObject* container = subLevelIconContainers[i];
        if (!container) {
            continue;
        }
        // The template may have more containers than the level has sub-levels; the spare ones are
        // hidden, and shown again when a later level needs them.
        if (i >= level->subLevels.size()) {
            container->SetActive(false);
            continue;
        }
        container->SetActive(true);
        const GuildEventSubLevelDescription* subLevel = level->subLevels[i];
        MenuUtils::Clear(container);
        // Relies on ids that rise along the level. With ids 1, 2 and 3 and 2 pending, the first
        // shows the claimed icon and the other two their boxes. With nothing pending, all count as
        // claimed.
        if (pending && pending->id <= subLevel->id) {
            if (auto* box = DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(subLevel->mysteryBoxId)) {
                MenuUtils::SetUILayer(box->CreateIcon(container));
            }
        } else if (rewardClaimedIconPrefab) {
            MenuUtils::CreateFromTemplate(rewardClaimedIconPrefab, container);
        }
        if (loadingBar) {
            Vec3 position = container->LocalPosition();
            // Only x is changed, so the container keeps the height and depth the template gave it.
            position.x = SubLevelX(subLevel->points, level->points, loadingBar->FullScaleX(), loadingBar->OriginX());
            container->SetLocalPosition(position);
        }
    }
}

// A new level brings its own box, sub-levels and points, so everything is drawn again. The bar is
// set without easing, as its old share was measured against another level's points.
void GuildEventPointsBar::OnLevelUp() {
    RefreshLevelBox();
    RefreshLevel();
    RefreshSubLevelBoxes();
    RefreshPoints(false);
}
