/*
 * Runs the menu of a running community event: it lists the open orders, counts down the time,
 * takes contributions and shows the town's scores. The menu keeps no copy of the event; its
 * methods fetch the active item from the manager when they need it. A click on an entry goes
 * through OnContributeButtonClick to Contribute and the item's TryContribute, and the item's
 * events bring replacement orders and new points back to the menu. Handlers are removed before
 * they are added again, and OnDisabled removes them before it destroys the menu.
 */
#include "game/events/community/menus/CommunityEventMenus.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/menus/CommunityEventResultMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/actions/CreateMenuGameAction.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/tooltips/IngredientToolTip.h"

namespace {

using Utils::LocalizationUtils::Get;
using Utils::LocalizationUtils::SetTempReplacementText;

/// The count of an order that the player cannot fill yet.
const Color kLackingCount = Color::Named("red");

CommunityEventManager* Manager() {
    return CommunityEventManager::Instance();
}

// Null when there is no manager or no active event. Fetch it anew instead of storing it, since the
// event can end while a menu is open.
CommunityEventItem* ActiveItem() {
    const CommunityEventManager* manager = Manager();
    return manager ? manager->activeCommunityEventItem.Get() : nullptr;
}

}  // namespace

std::string FormatCommunityEventTime(double seconds) {
    return TimeFormatUtils::FormatCountdown(seconds);
}

CommunityEventActiveMenu* CommunityEventActiveMenu::Create() {
    return UIController::Instance()->CreateMenu<CommunityEventActiveMenu>(TEMPLATE);
}

void CommunityEventActiveMenu::DeclareFields(Fields& fields) {
    fields.Add("infoMenuTemplate", infoMenuTemplate);
    fields.Add("orderEntryTemplate", orderEntryTemplate);
    fields.Add("pointIconTarget", pointIconTarget);
    fields.Add("titleLabel", titleLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("orderGrid", orderGrid);
    fields.Add("scoresPanel", scoresPanel);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("contentPanel", contentPanel);
    fields.Add("textPanel", textPanel);
    fields.Add("textPanelLabel", textPanelLabel);
    fields.Operation("OnInfoButtonClick", &CommunityEventActiveMenu::OnInfoButtonClick);
}

void CommunityEventActiveMenu::OnStarted() {
    if (CommunityEventManager* manager = Manager(); manager && manager->CanStartCommunityEvent()) {
        // The start has to come before Refresh, which closes the menu when there is no active
        // item.
        manager->StartCommunityEvent();
    }
    Refresh();
}

// Builds the menu from the active item. It can run again, because the grid, the entry list and the
// handlers are reset before they are filled.
void CommunityEventActiveMenu::Refresh() {
    CommunityEventItem* item = ActiveItem();
    if (!item) {
        GetMenuBase()->Deactivate();
        return;
    }
    MenuUtils::SetText(titleLabel, Get(item->communityEventDescription()->Name()));
    if (orderGrid) {
        MenuUtils::Clear(orderGrid->Object());
        communityOrderEntries.clear();
        for (CommunityEventOrderIngredient* order : item->orderIngredients) {
            SceneObject* object = MenuUtils::CreateFromTemplate(orderEntryTemplate, orderGrid->Object());
            object->SetName(fmt::format("{:03}", communityOrderEntries.size()));
            auto* entry = object->GetInChildren<CommunityEventOrderEntry>(Inactive::Include);
            entry->SetOrderIngredient(order, pointIconTarget);
            communityOrderEntries.push_back(entry);
        }
        orderGrid->Reposition();
    }
    // Removing this menu's handlers first leaves one subscription however often Refresh runs; with
    // two, one changed order would start ReplaceEntry twice.
    item->OrderIngredientChangedEvent.UnsubscribeAll(this);
    item->OrderIngredientChangedEvent.Subscribe(this, &CommunityEventActiveMenu::OnOrderIngredientChanged);
    RefreshExpireTime();
    RefreshCommunityPanel();
}

void CommunityEventActiveMenu::OnFrame() {
    RefreshExpireTime();
}

// Runs on each frame, and so is also what closes the menu when the event expires: a missing item,
// no expiry time or zero seconds left all deactivate it.
void CommunityEventActiveMenu::RefreshExpireTime() {
    const CommunityEventItem* item = ActiveItem();
    const std::optional<double> left = item ? item->GetExpireTimeLeftInSeconds(NowUtc()) : std::nullopt;
    if (!left || *left <= 0) {
        GetMenuBase()->Deactivate();
        return;
    }
    const int whole = TimeFormatUtils::CountdownSeconds(*left);
    // The label is rewritten when the whole second changes, not on each frame: while the value
    // stays 59, the calls return here. The starting value of -1 lets the first countdown through.
    if (whole == prevTimeLeft) {
        return;
    }
    prevTimeLeft = whole;
    SetTempReplacementText("time", FormatCommunityEventTime(whole));
    MenuUtils::SetText(timeLabel, Get("CommunityEventEndsInTime"));
}

void CommunityEventActiveMenu::ShowCommunityPanel(SceneObject* panel) {
    for (SceneObject* each : {loadingPanel.Get(), contentPanel.Get(), textPanel.Get()}) {
        MenuUtils::SetActive(each, each == panel);
    }
}

// Chooses one of three panels. Below the badge points it shows how many are missing; with the
// badge but scores due for a refresh it shows the loading panel and requests them; otherwise it
// shows the cached scores. It is also the handler of PointsUpdatedEvent, so reaching the badge
// moves the panel on while the menu stays open.
void CommunityEventActiveMenu::RefreshCommunityPanel() {
    CommunityEventItem* item = ActiveItem();
    CommunityEventManager* manager = Manager();
    if (!item || !manager) {
        return;
    }
    // Each run drops the subscription, and the text and content branches add it back. The loading
    // branch does not; there OnScores subscribes once the answer is in.
    item->PointsUpdatedEvent.UnsubscribeAll(this);
    const CommunityEventDescription* event = item->communityEventDescription();
    if (!item->HasReachedBadgePoints()) {
        ShowCommunityPanel(textPanel);
        // With 500 badge points and 320 given, the text names 180.
        SetTempReplacementText("points", event->badgePoints - item->GetCumulativePoints());
        MenuUtils::SetText(textPanelLabel, Get("CommunityRewardNotEligible"));
        item->PointsUpdatedEvent.Subscribe(this, &CommunityEventActiveMenu::RefreshCommunityPanel);
        return;
    }
    if (manager->ShouldRefreshCommunityEventScores(event, item->StartTime())) {
        ShowCommunityPanel(loadingPanel);
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
        manager->GetCommunityEventScoresEvent.Subscribe(this, &CommunityEventActiveMenu::OnScores);
        manager->GetActiveCommunityEventScores();
        return;
    }
    ShowCommunityPanel(contentPanel);
    if (const CommunityEventScores* cache = manager->GetCachedActiveCommunityEventScores(); cache && scoresPanel) {
        scoresPanel->Show(cache->node->scores);
    }
    // What the player gives while the scores are shown moves his own row.
    item->PointsUpdatedEvent.Subscribe(this, &CommunityEventActiveMenu::RefreshCommunityPanel);
}

// An error leaves the loading panel and the subscription in place, so a later answer can still
// fill the panel. A good answer ends the wait for scores and starts listening for points.
void CommunityEventActiveMenu::OnScores(CommunityEventScores* scores, ServerErrorNode* error) {
    if (error || !scores) {
        return;
    }
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
    }
    ShowCommunityPanel(contentPanel);
    if (scoresPanel) {
        scoresPanel->Show(scores->node->scores);
    }
    if (CommunityEventItem* item = ActiveItem()) {
        item->PointsUpdatedEvent.UnsubscribeAll(this);
        item->PointsUpdatedEvent.Subscribe(this, &CommunityEventActiveMenu::RefreshCommunityPanel);
    }
}

// The entry still holds the old order, so it is found by the order id, which the replacement
// shares. An id that no entry shows is ignored.
void CommunityEventActiveMenu::OnOrderIngredientChanged(CommunityEventOrderIngredient* replacement) {
    for (const Ref<CommunityEventOrderEntry>& entry : communityOrderEntries) {
        if (entry && entry->OrderIngredient() && entry->OrderIngredient()->orderId == replacement->orderId) {
            StartTask(ReplaceEntry(entry, replacement));
            return;
        }
    }
}

// Swaps an entry's order between two animations. It runs across frames, so both arguments are held
// by value: the Ptr keeps the replacement alive, and the Ref is tested for an entry destroyed in
// the meantime. The colliders stay off until the new order is in place, which keeps clicks from
// the finished one.
Task CommunityEventActiveMenu::ReplaceEntry(Ref<CommunityEventOrderEntry> entry,
                                            Ptr<CommunityEventOrderIngredient> replacement) {
    entry->SetCollidersEnabled(false);
    if (ClipPlayer* clips = entry->ContentAnimation(); clips && clips->Play(ORDER_COMPLETE_ANIMATION)) {
        // The entry and its clip player are tested again after each frame, since the menu may
        // close while the clip plays. If Play returns false, the wait is skipped and the new order
        // is set at once.
        while (entry && entry->ContentAnimation() && entry->ContentAnimation()->IsPlaying()) {
            co_await NextFrame();
        }
    }
    if (!entry) {
        co_return;
    }
    entry->SetOrderIngredient(replacement, pointIconTarget);
    if (ClipPlayer* clips = entry->ContentAnimation()) {
        clips->Play(ORDER_APPEAR_ANIMATION);
    }
    entry->SetCollidersEnabled(true);
}

void CommunityEventActiveMenu::OnInfoButtonClick() {
    UIController::Instance()->CreateMenu(infoMenuTemplate)->SetPrevMenu(GetMenuBase());
}

void CommunityEventActiveMenu::Unsubscribe() {
    CommunityEventManager* manager = Manager();
    if (!manager) {
        return;
    }
    manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
    if (CommunityEventItem* item = manager->activeCommunityEventItem) {
        item->PointsUpdatedEvent.UnsubscribeAll(this);
        item->OrderIngredientChangedEvent.UnsubscribeAll(this);
    }
}

void CommunityEventActiveMenu::OnDisabled() {
    Unsubscribe();
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

void CommunityEventOrderEntry::DeclareFields(Fields& fields) {
    fields.Add("pointIconTemplate", pointIconTemplate);
    fields.Add("pointIconSource", pointIconSource);
    fields.Add("coinIconSource", coinIconSource);
    fields.Add("expIconSource", expIconSource);
    fields.Add("coinLabel", coinLabel);
    fields.Add("expLabel", expLabel);
    fields.Add("pointLabel", pointLabel);
    fields.Add("countLabel", countLabel);
    fields.Add("ingredientIconContainer", ingredientIconContainer);
    fields.Add("lockedContent", lockedContent);
    fields.Add("unlockedContent", unlockedContent);
    fields.Add("lockedLabel", lockedLabel);
    fields.Operation("OnContributeButtonClick", &CommunityEventOrderEntry::OnContributeButtonClick);
}

void CommunityEventOrderEntry::OnCreated() {
    contentAnimation = Object()->GetInChildren<ClipPlayer>(Inactive::Include);
}

void CommunityEventOrderEntry::SetCollidersEnabled(bool enabled) {
    for (BoxCollider* collider : Object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
        collider->SetEnabled(enabled);
    }
}

// An order is open when the event describes it and the player's level is at least its minLevel:
// with minLevel 12, level 12 is enough and 11 is not. Without an active event, an order or a
// description it counts as locked.
bool CommunityEventOrderEntry::IsOpen() const {
    const CommunityEventItem* item = ActiveItem();
    const CommunityEventOrderDescription* order =
        item && orderIngredient ? item->communityEventDescription()->GetOrderDescription(orderIngredient->orderId)
                                : nullptr;
    return order && MainController::GetLocalPlayer()->LevelNumber() >= order->minLevel;
}

// Fills the entry when it is created and again from ReplaceEntry, so the former order's icon is
// cleared before a new one is made. The order must not be null, as its fields are read without a
// check.
void CommunityEventOrderEntry::SetOrderIngredient(CommunityEventOrderIngredient* order, SceneObject* pointTarget) {
    orderIngredient = order;
    pointIconTarget = pointTarget;
    const bool open = IsOpen();
    MenuUtils::SetActive(lockedContent, !open);
    MenuUtils::SetActive(unlockedContent, open);
    const CommunityEventOrderIngredientDescription* ingredient = order->ingredientDescription;
    if (open && ingredient) {
        IngredientItemDescription* item = ingredient->ingredientItemDescription();
        IngredientToolTipHook::SetItem(Object(), item);
        if (ingredientIconContainer) {
            MenuUtils::Clear(ingredientIconContainer);
            if (item) {
                item->CreateIcon(ingredientIconContainer);
            }
        }
        // The description gives values for one unit, so they are multiplied by the count: 4 coins
        // each for an order of 5 show as 20.
        MenuUtils::SetText(coinLabel, std::to_string(ingredient->coin * order->count));
        MenuUtils::SetText(expLabel, std::to_string(ingredient->exp * order->count));
        MenuUtils::SetText(pointLabel, std::to_string(ingredient->points * order->count));
    } else if (!open) {
        const CommunityEventItem* item = ActiveItem();
        const CommunityEventOrderDescription* description =
            item ? item->communityEventDescription()->GetOrderDescription(order->orderId) : nullptr;
        const int minLevel = description ? description->minLevel : 0;
        // A missing description ends up here as level 0, and the label then says that the order is
        // locked without naming a level.
        if (minLevel >= 1) {
            SetTempReplacementText("level", minLevel);
            MenuUtils::SetText(lockedLabel, Get("ReachLevel"));
        } else {
            MenuUtils::SetText(lockedLabel, Get("Locked"));
        }
    }
    const IngredientItemDescription* item = ingredient ? ingredient->ingredientItemDescription() : nullptr;
    // The count is a snapshot taken here. Contribute and the purchase callback adjust it by hand;
    // items gained elsewhere show up when an order is next set.
    ownedCount = item ? MainController::GetLocalPlayer()->GetItemCount(item->id) : 0;
    RefreshCount();
}

void CommunityEventOrderEntry::RefreshCount() {
    if (!countLabel || !orderIngredient) {
        return;
    }
    countLabel->SetText(fmt::format("{}/{}", ownedCount, orderIngredient->count));
    // Having exactly enough is not lacking: 5/5 is white, while 4/5 takes the lacking colour.
    countLabel->SetColor(ownedCount < orderIngredient->count ? kLackingCount : Color::White());
}

// Contributes at once when enough is owned; otherwise it offers to buy what is missing and
// contributes from the callback. IsOpen is asked again, so the level rule does not rest on the
// button being hidden.
void CommunityEventOrderEntry::OnContributeButtonClick() {
    if (!orderIngredient || !IsOpen()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    IngredientItemDescription* item = orderIngredient->ingredientDescription
                                          ? orderIngredient->ingredientDescription->ingredientItemDescription()
                                          : nullptr;
    if (!player || !item) {
        return;
    }
    if (ownedCount < orderIngredient->count) {
        // The cost names the order's whole count, not the shortfall: with 3 owned of 5 it asks for
        // 5.
        const auto cost = Make<CostGroupDescription>(
            CostGroupDescription::Costs{Make<ItemCostDescription>(item, orderIngredient->count)});
        const auto spend = Make<GemSpendAnalyticsEvent>(player, GemSpendGameAction::Other, GemSpendType::Other,
                                                        GemSpendGameFeature::Other, std::nullopt);
        IngredientUtils::TryShowBuyMissingIngredientsFromCost(cost, *player, GetMenuBase(), spend,
                                                              Bind(this,
                                                                   [this](ZarvoAnalyticsEvent*) {
                                                                       // The snapshot must be raised before Contribute,
                                                                       // which returns early while ownedCount is below the
                                                                       // order's count.
                                                                       ownedCount = orderIngredient->count;
                                                                       Contribute();
                                                                   }),
                                                              true);
        return;
    }
    Contribute();
}

// Hands the order to the event item and deals with what follows. TryContribute fills in the
// rewards, but this method applies them to the player. A new badge, an event level or a player
// level then closes the menu; without any of these it stays open and a point icon flies.
void CommunityEventOrderEntry::Contribute() {
    CommunityEventItem* item = ActiveItem();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!item || !player || ownedCount < orderIngredient->count) {
        return;
    }
    // Read before the contribution, to tell whether this very one reaches the badge. With 500
    // points needed, going from 480 to 510 does, while going from 510 to 540 does not.
    const bool hadBadge = item->HasReachedBadgePoints();
    // This reference keeps the contributed order and its count at hand even if the entry is given
    // another order during TryContribute.
    const Ptr<CommunityEventOrderIngredient> contributed = orderIngredient;
    const Ref<MenuBase> menu = GetMenuBase();
    std::optional<LootRewards> rewards;
    if (!item->TryContribute(contributed, NowUtc(), rewards)) {
        return;
    }
    ownedCount -= contributed->count;
    RefreshCount();
    if (contentAnimation) {
        contentAnimation->Play("Kit/Punch");
    }
    for (LootReward* reward : rewards.value_or(LootRewards())) {
        player->ApplyLootReward(reward);
        SceneObject* from = Object();
        if (As<LootCoinReward>(reward) && coinIconSource) {
            from = coinIconSource;
        } else if (As<LootExpReward>(reward) && expIconSource) {
            from = expIconSource;
        }
        FlyIcon::CreateFromReward(reward, from);
    }
    const bool badgeNew = !hadBadge && item->HasReachedBadgePoints();
    const bool canLevel = item->CanLevelUp();
    // Checked after the rewards are applied, since experience among them can make the player ready
    // for a new level.
    if (badgeNew || canLevel || player->CanLevelUp()) {
        if (menu) {
            menu->Deactivate();
        }
    }
    if (canLevel) {
        CommunityEventRewardMenu::Create();
    }
    if (badgeNew) {
        if (GameActionQueue* queue = GameActionQueue::Instance()) {
            queue->QueueAction(Make<CreateMenuGameActionDescription>(Template(BADGE_UNLOCKED_MENU)));
        }
        item->SendBadgeUnlockedAnalyticsEvent();
    }
    // Reached when the menu stays open, as the point icon flies to a target that belongs to the
    // menu.
    if (!badgeNew && !canLevel && !player->CanLevelUp() && pointIconSource && pointIconTarget) {
        FlyIcon::Create(pointIconTemplate, pointIconSource, pointIconTarget);
    }
}

void CommunityEventScoresPanel::DeclareFields(Fields& fields) {
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("grid", grid);
    fields.Add("scrollView", scrollView);
}

// Rebuilds the rows on each call, which also returns the scroll view to its start. The grid is
// laid out after the last row is added, and the scroll position is reset after that, when the
// content has its final size.
void CommunityEventScoresPanel::Show(const std::vector<Ptr<FriendNode>>& scores) {
    if (!grid) {
        return;
    }
    if (scrollView) {
        Utils::WidgetUtils::SetPanelClippingWidthToSafeScreenWidth(scrollView->Object()->Get<Panel>());
    }
    MenuUtils::Clear(grid->Object());
    const std::vector<CommunityEventScoreEntry::Row> rows = RowsOf(scores);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SceneObject* row = MenuUtils::CreateFromTemplate(entryTemplate, grid->Object());
        row->SetName(fmt::format("{:03}", i));
        row->GetInChildren<CommunityEventScoreEntry>(Inactive::Include)->SetScore(rows[i]);
    }
    grid->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
}

std::vector<CommunityEventScoreEntry::Row> CommunityEventScoresPanel::RowsOf(
    const std::vector<Ptr<FriendNode>>& scores) {
    // The server counts a contribution once its batch has reached it, and the answer is kept a while: the player's
    // own row reads what he has given, as the points above it do, and stands where those points put it.
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const CommunityEventItem* item = ActiveItem();
    std::vector<CommunityEventScoreEntry::Row> rows;
    for (const Ptr<FriendNode>& score : scores) {
        int points = score->communityEventPoints;
        if (player && item && score->userId == player->userId) {
            // The larger value wins. With 40 from the server and 55 given, the player's row shows
            // 55 and stands above another player's 50; if the server has the higher number, that
            // one stays.
            points = std::max(points, item->GetCumulativePoints());
        }
        // A row points at the node without owning it, so rows must not outlive the scores they
        // were made from.
        rows.push_back({.score = score.Get(), .points = points});
    }
    // The sort is stable: players with equal points keep the order in which the server listed
    // them.
    std::ranges::stable_sort(rows, std::ranges::greater{}, &CommunityEventScoreEntry::Row::points);
    return rows;
}

void CommunityEventScoreEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("portrait", portrait);
    fields.Add("localPlayerBackground", localPlayerBackground);
    fields.Add("pointsLabel", pointsLabel);
}

void CommunityEventScoreEntry::SetScore(const Row& row) {
    if (nameLabel) {
        nameLabel->SetPlainText(FriendNodeExtensions::GetFullName(*row.score));
    }
    if (portrait) {
        portrait->SetFriendNode(row.score);
    }
    // The points come from the row, not from the node, as RowsOf may have raised them.
    MenuUtils::SetText(pointsLabel, std::to_string(row.points));
    const LocalPlayer* player = MainController::GetLocalPlayer();
    MenuUtils::SetActive(localPlayerBackground, player && row.score->userId == player->userId);
}

void RegisterCommunityEventMenus() {
    RegisterComponent<CommunityEventActiveMenu>("CommunityEventActiveMenu");
    RegisterComponent<CommunityEventOrderEntry>("CommunityEventOrderEntry");
    RegisterComponent<CommunityEventScoresPanel>("CommunityEventScoresPanel");
    RegisterComponent<CommunityEventScoreEntry>("CommunityEventScoreEntry");
    RegisterCommunityEventResultMenus();
}
