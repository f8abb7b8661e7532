/*
 * Shows what surrounds a running community event: its end and payout, the previous event's result,
 * the wait for the next one, the level lock, the level rewards and two progress bars. Town scores
 * are requested from the CommunityEventManager and come back through GetCommunityEventScoresEvent,
 * so a menu subscribes before it asks and unsubscribes when it is disabled. The end menu keeps the
 * global score from that answer and hands it back when the player collects. The bars read the
 * active item and the cached scores, and place their icons on the same segments that their
 * progress is measured in.
 */
#include "game/events/community/menus/CommunityEventResultMenus.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/events/community/CommunityEventBuilding.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/menus/CommunityEventMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/rewards/Loots.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/ComingEventPanel.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

using Utils::LocalizationUtils::Get;
using Utils::LocalizationUtils::SetTempReplacementText;

CommunityEventManager* Manager() {
    return CommunityEventManager::Instance();
}

CommunityEventItem* ActiveItem() {
    const CommunityEventManager* manager = Manager();
    return manager ? manager->activeCommunityEventItem.Get() : nullptr;
}

void DestroyMenu(MenuElement& menu) {
    if (UIController* ui = menu.GetUIController(); ui && menu.GetMenuBase()) {
        ui->DestroyMenu(menu.GetMenuBase());
    }
}

/// One icon for each reward, in a grid emptied first.
std::vector<CommunityEventRewardIcon*> FillRewards(LayoutGrid* grid, const Template& entryTemplate,
                                                   const LootRewards& rewards) {
    std::vector<CommunityEventRewardIcon*> icons;
    if (!grid) {
        return icons;
    }
    MenuUtils::Clear(grid->Object());
    for (LootReward* reward : rewards) {
        SceneObject* object = MenuUtils::CreateFromTemplate(entryTemplate, grid->Object());
        object->SetName(fmt::format("{:03}", icons.size()));
        auto* icon = object->GetInChildren<CommunityEventRewardIcon>(Inactive::Include);
        icon->SetReward(reward);
        icons.push_back(icon);
    }
    grid->Reposition();
    return icons;
}

/// The first reward that a level's loot gives, rolled for show.
Ptr<LootReward> FirstRewardOf(const CommunityEventLevelDescription& level) {
    // A level without a lootable, or one whose loot gives nothing, yields null, which SetReward
    // accepts.
    const LootDescription* loot = level.lootable ? level.lootable->GetLootDescription() : nullptr;
    const LootRewards rewards = loot ? loot->CreateLootRewards() : LootRewards();
    return rewards.empty() ? nullptr : rewards.front();
}

void PlaceAt(SceneObject* object, float x) {
    object->SetLocalPosition({x, 0, 0});
}

}  // namespace

CommunityEventEndMenu* CommunityEventEndMenu::Create() {
    return UIController::Instance()->CreateMenu<CommunityEventEndMenu>(TEMPLATE);
}

void CommunityEventEndMenu::DeclareFields(Fields& fields) {
    fields.Add("rewardEntryTemplate", rewardEntryTemplate);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("successPanel", successPanel);
    fields.Add("failPanel", failPanel);
    fields.Add("successLabel", successLabel);
    fields.Add("failLabel", failLabel);
    fields.Add("rewardGrid", rewardGrid);
    fields.Operation("OnCollectButtonClick", &CommunityEventEndMenu::OnCollectButtonClick);
}

// Starts on the loading panel and asks for the scores; OnScores then picks the success or the
// failure panel. Subscribing before the request means that an answer delivered during the call is
// received too.
void CommunityEventEndMenu::OnEnabled() {
    MenuUtils::SetActive(loadingPanel, true);
    MenuUtils::SetActive(successPanel, false);
    MenuUtils::SetActive(failPanel, false);
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
        manager->GetCommunityEventScoresEvent.Subscribe(this, &CommunityEventEndMenu::OnScores);
        manager->GetActiveCommunityEventScores();
    }
}

void CommunityEventEndMenu::ShowFailure() {
    MenuUtils::SetActive(loadingPanel, false);
    MenuUtils::SetActive(successPanel, false);
    MenuUtils::SetActive(failPanel, true);
    const CommunityEventItem* item = ActiveItem();
    if (item) {
        SetTempReplacementText("event", Get(item->communityEventDescription()->Name()));
    }
    MenuUtils::SetText(failLabel, Get("CommunityEventEndMenuFailText"));
}

// Decides how the event ended for the player. Success needs both the player's own badge and a
// global score for which CreateGlobalLoots returns loots; a failed request, a missing item or the
// lack of either leads to the failure panel.
void CommunityEventEndMenu::OnScores(CommunityEventScores* scores, ServerErrorNode* error) {
    if (error || !scores) {
        ShowFailure();
        return;
    }
    // Kept for OnCollectButtonClick, which passes it on when it stops the event.
    globalScore = scores->node->globalScore;
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
    }
    const CommunityEventItem* item = ActiveItem();
    const Ptr<Loots> loots = item && item->HasReachedBadgePoints()
                                 ? item->communityEventDescription()->CreateGlobalLoots(globalScore)
                                 : nullptr;
    if (!loots) {
        ShowFailure();
        return;
    }
    MenuUtils::SetActive(loadingPanel, false);
    MenuUtils::SetActive(successPanel, true);
    // The item needs no check of its own here, since loots can be set only when the item is.
    SetTempReplacementText("event", Get(item->communityEventDescription()->Name()));
    MenuUtils::SetText(successLabel, Get("CommunityEventEndMenuSuccessText"));
    FillRewards(rewardGrid, rewardEntryTemplate, loots->rewards);
}

// Stops the event, applies the rewards that come back and closes the menu. If the event cannot be
// stopped, or no rewards are granted, the menu just closes.
void CommunityEventEndMenu::OnCollectButtonClick() {
    CommunityEventManager* manager = Manager();
    if (manager && manager->CanStopActiveCommunityEvent()) {
        std::optional<LootRewards> granted;
        manager->StopActiveCommunityEvent(globalScore, granted);
        if (granted) {
            for (LootReward* reward : *granted) {
                MainController::GetLocalPlayer()->ApplyLootReward(reward);
            }
            if (rewardGrid) {
                // The fly icons start from the icons that FillRewards placed in this menu's grid,
                // so they are created before the menu is deactivated; OnDisabled destroys it.
                for (CommunityEventRewardIcon* icon :
                     rewardGrid->Object()->GetAllInChildren<CommunityEventRewardIcon>()) {
                    icon->CreateFlyIcon();
                }
            }
        }
    }
    GetMenuBase()->Deactivate();
}

void CommunityEventEndMenu::OnDisabled() {
    // Outside play, neither the manager nor the menu is touched.
    if (!MainController::IsPlaying()) {
        return;
    }
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
    }
    DestroyMenu(*this);
}

CommunityEventPrevEventMenu* CommunityEventPrevEventMenu::Create() {
    return UIController::Instance()->CreateMenu<CommunityEventPrevEventMenu>(TEMPLATE);
}

void CommunityEventPrevEventMenu::DeclareFields(Fields& fields) {
    fields.Add("rewardEntryTemplate", rewardEntryTemplate);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("contentPanel", contentPanel);
    fields.Add("successPanel", successPanel);
    fields.Add("failPanel", failPanel);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("titleLabel", titleLabel);
    fields.Add("scoreLabel", scoreLabel);
    fields.Add("scoresPanel", scoresPanel);
}

// Shows how the last event went. The description and the start time together name one run of the
// event, both for the cache and for the request, and the menu closes if either is missing. Cached
// scores are shown at once without a subscription; otherwise the loading panel stays until
// OnScores has an answer.
void CommunityEventPrevEventMenu::OnStarted() {
    CommunityEventManager* manager = Manager();
    prevCommunityEventDescription = manager ? manager->GetPrevActiveCommunityEvent() : nullptr;
    const std::optional<DateTime> start = manager ? manager->GetPreviousCommunityEventStartTime() : std::nullopt;
    if (!prevCommunityEventDescription || !start) {
        GetMenuBase()->Deactivate();
        return;
    }
    MenuUtils::SetText(titleLabel, Get(prevCommunityEventDescription->Name()));
    if (ComingEventPanel* coming = Object()->GetInChildren<ComingEventPanel>()) {
        coming->Show("", manager->GetNextCommunityEventStartTime());
    }
    if (const CommunityEventScores* cached =
            manager->GetCachedCommunityEventScores(prevCommunityEventDescription, *start)) {
        ShowScores(*cached);
        return;
    }
    MenuUtils::SetActive(loadingPanel, true);
    MenuUtils::SetActive(contentPanel, false);
    manager->GetCommunityEventScoresEvent.Subscribe(this, &CommunityEventPrevEventMenu::OnScores);
    manager->GetCommunityEventScores(prevCommunityEventDescription, *start);
}

// On an error the loading panel stays and the subscription is kept until the menu is disabled.
void CommunityEventPrevEventMenu::OnScores(CommunityEventScores* scores, ServerErrorNode* error) {
    if (error || !scores) {
        return;
    }
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
    }
    ShowScores(*scores);
}

// Reached from the cache or from OnScores, so it sets the loading and content panels itself.
// Success depends on CreateGlobalLoots alone, where null means failure; unlike in the end menu,
// the player's own badge plays no part.
void CommunityEventPrevEventMenu::ShowScores(const CommunityEventScores& scores) {
    MenuUtils::SetActive(loadingPanel, false);
    MenuUtils::SetActive(contentPanel, true);
    MenuUtils::SetText(scoreLabel, std::to_string(scores.node->globalScore));
    const Ptr<Loots> loots = prevCommunityEventDescription->CreateGlobalLoots(scores.node->globalScore);
    MenuUtils::SetActive(successPanel, loots != nullptr);
    MenuUtils::SetActive(failPanel, loots == nullptr);
    if (loots) {
        FillRewards(rewardGrid, rewardEntryTemplate, loots->rewards);
    }
    if (scoresPanel) {
        scoresPanel->Show(scores.node->scores);
    }
}

void CommunityEventPrevEventMenu::OnDisabled() {
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
    }
    DestroyMenu(*this);
}

CommunityEventUpcomingMenu* CommunityEventUpcomingMenu::Create() {
    return UIController::Instance()->CreateMenu<CommunityEventUpcomingMenu>(TEMPLATE);
}

void CommunityEventUpcomingMenu::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
}

// Closes the menu when no next event is known. nextEventTime must be set before Refresh, which
// counts down to it here and on each frame.
void CommunityEventUpcomingMenu::OnEnabled() {
    const CommunityEventManager* manager = Manager();
    const std::optional<DateTime> next = manager ? manager->GetNextCommunityEventStartTime() : std::nullopt;
    if (!next) {
        GetMenuBase()->Deactivate();
        return;
    }
    nextEventTime = *next;
    if (ComingEventPanel* coming = Object()->GetInChildren<ComingEventPanel>()) {
        const CommunityEventDescription* event = manager->GetNextActiveCommunityEvent();
        coming->Show(event ? Get(event->Name()) : "", nextEventTime);
    }
    Refresh();
}

void CommunityEventUpcomingMenu::OnFrame() {
    Refresh();
}

// More than COUNTDOWN_SECONDS ahead, a general text is shown; from that value down, the remaining
// time. At zero the menu closes itself.
void CommunityEventUpcomingMenu::Refresh() {
    const double seconds = (nextEventTime - NowUtc()).TotalSeconds();
    if (seconds <= COUNTDOWN_SECONDS) {
        // The time is held at zero, as a frame can fall just past the start: -0.3 seconds is shown
        // as 0.
        SetTempReplacementText("time", FormatCommunityEventTime(std::max(seconds, 0.0)));
        MenuUtils::SetText(textLabel, Get("CommunityEventUpcomingTimeText"));
    } else {
        MenuUtils::SetText(textLabel, Get("CommunityEventUpcomingText"));
    }
    if (seconds <= 0) {
        GetMenuBase()->Deactivate();
    }
}

void CommunityEventUpcomingMenu::OnDisabled() {
    DestroyMenu(*this);
}

CommunityEventLockedMenu* CommunityEventLockedMenu::Create(CommunityEventBuilding* building) {
    auto* menu = UIController::Instance()->CreateMenu<CommunityEventLockedMenu>(TEMPLATE);
    menu->Show(building);
    return menu;
}

void CommunityEventLockedMenu::DeclareFields(Fields& fields) {
    fields.Add("levelLabel", levelLabel);
}

// Looks for a player level among the building's requirements. If the building, its description,
// its requirements or a level requirement is missing, the label is hidden.
void CommunityEventLockedMenu::Show(CommunityEventBuilding* building) {
    const CommunityEventBuildingDescription* description =
        building ? building->communityEventBuildingDescription() : nullptr;
    const Requirements::PlayerLevelRequirement* level =
        description && description->requirements
            ? description->requirements->FindRequirement<Requirements::PlayerLevelRequirement>()
            : nullptr;
    MenuUtils::SetActive(levelLabel ? levelLabel->Object() : nullptr, level != nullptr);
    if (level && levelLabel) {
        SetTempReplacementText(ID_LEVEL, level->level);
        levelLabel->SetText(Get(ID_UNLOCK_AT_LEVEL));
    }
}

void CommunityEventLockedMenu::OnDisabled() {
    DestroyMenu(*this);
}

CommunityEventRewardMenu* CommunityEventRewardMenu::Create() {
    return UIController::Instance()->CreateMenu<CommunityEventRewardMenu>(TEMPLATE);
}

// This is more than a getter: each call tries to raise the active item by a level and returns what
// that grants, so a second call can raise it again. With no active item, or when TryLevelUp sets
// no rewards, the list is empty.
LootRewards CommunityEventRewardMenu::CreateRewards() {
    std::optional<LootRewards> rewards;
    if (CommunityEventItem* item = ActiveItem()) {
        item->TryLevelUp(rewards);
    }
    return rewards.value_or(LootRewards());
}

void CommunityEventRewardIcon::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("tick", tick);
}

// A null reward is allowed and leaves an empty icon, with the count label hidden and the container
// cleared. The tick is reset too, so a caller that wants one must set it after this call.
void CommunityEventRewardIcon::SetReward(LootReward* value) {
    reward = value;
    if (countLabel) {
        const int count = reward ? reward->GetCount() : 0;
        MenuUtils::SetActive(countLabel->Object(), count != 0);
        countLabel->SetText(std::to_string(count));
    }
    SetCompleteTick(false);
    if (iconContainer) {
        MenuUtils::Clear(iconContainer);
        if (reward) {
            reward->CreateIcon(iconContainer);
        }
    }
}

void CommunityEventRewardIcon::SetCompleteTick(bool active) {
    MenuUtils::SetActive(tick, active);
}

// Lets the first child of the container fly, which is the icon that SetReward had the reward
// create. Without a reward or an icon nothing happens.
void CommunityEventRewardIcon::CreateFlyIcon() {
    SceneObject* icon =
        iconContainer && !iconContainer->Children().empty() ? iconContainer->Children().front() : nullptr;
    if (reward && icon) {
        FlyIcon::CreateFromReward(reward, icon, icon);
    }
}

void CommunityEventProgressBar::DeclareFields(Fields& fields) {
    fields.Add("badgeTemplate", badgeTemplate);
    fields.Add("claimedBadgeTemplate", claimedBadgeTemplate);
    fields.Add("rewardTemplate", rewardTemplate);
    fields.Add("claimedRewardTemplate", claimedRewardTemplate);
    fields.Add("iconContainer", iconContainer);
    fields.Add("milestoneLabel", milestoneLabel);
    fields.Add("milestonePanel", milestonePanel);
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("loadingBar", loadingBar);
    fields.Add("barWidth", barWidth);
}

void CommunityEventProgressBar::OnStarted() {
    isStarted = true;
    Subscribe();
}

void CommunityEventProgressBar::OnEnabled() {
    // An OnEnabled that comes before OnStarted is skipped. OnStarted makes the first subscription,
    // and later enables renew what OnDisabled removed.
    if (isStarted) {
        Subscribe();
    }
}

// Replaces its own handler and then brings the bar up to date without easing, since points may
// have changed while the bar was disabled and not listening.
void CommunityEventProgressBar::Subscribe() {
    CommunityEventItem* item = ActiveItem();
    if (!item) {
        return;
    }
    item->PointsUpdatedEvent.UnsubscribeAll(this);
    item->PointsUpdatedEvent.Subscribe(this, &CommunityEventProgressBar::RefreshPointsEased);
    RefreshPoints(false);
    RefreshRewards();
}

// Segments lie between levels, so 5 levels give 4 segments. The result is at least 1, even without
// an active event, so callers can divide by it.
float CommunityEventProgressBar::SegmentCount() const {
    const CommunityEventItem* item = ActiveItem();
    const auto levels = item ? static_cast<int>(item->communityEventDescription()->personalLevels.size()) : 0;
    // With one level there is one segment, not none.
    return static_cast<float>(std::max(levels - 1, 1));
}

// Fills a whole segment for each level passed and a part for the current one. With 5 levels a
// segment is 0.25; on level 2 with 30 of 60 points the bar stands at 0.25 * 0.5 + 0.25 * 1 =
// 0.375. On level 5, the highest, the part is 0 and the four passed segments give 1.
void CommunityEventProgressBar::RefreshPoints(bool ease) {
    const CommunityEventItem* item = ActiveItem();
    if (!item || !item->LevelDescription()) {
        return;
    }
    const float step = 1 / SegmentCount();
    const int levelPoints = item->LevelDescription()->points;
    // The test of levelPoints keeps a level that asks for no points from dividing by zero.
    const float inLevel = item->IsMaxLevel() || levelPoints <= 0
                              ? 0
                              : static_cast<float>(item->Points()) / static_cast<float>(levelPoints);
    if (loadingBar) {
        loadingBar->SetProgress(step * inLevel + step * static_cast<float>(item->Level() - 1), ease);
    }
    SetTempReplacementText("points", item->GetCumulativePoints());
    MenuUtils::SetText(pointsLabel, Get("CommunityEventPoints"));
    MenuUtils::SetActive(milestonePanel, !item->IsMaxLevel());
    if (!item->IsMaxLevel()) {
        MenuUtils::SetText(milestoneLabel, std::to_string(item->Points()) + "/" + std::to_string(levelPoints));
    }
}

// Places a reward at the end of each segment and the badge where its points fall. With 5 levels
// and a width of 400 the rewards stand at 100, 200, 300 and 400; the last level gets none, as no
// segment follows it.
void CommunityEventProgressBar::RefreshRewards() {
    const CommunityEventItem* item = ActiveItem();
    if (!item || !iconContainer) {
        return;
    }
    MenuUtils::Clear(iconContainer);
    const CommunityEventDescription* event = item->communityEventDescription();
    const float segment = barWidth / SegmentCount();
    const auto& levels = event->personalLevels;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        // A level's reward counts as claimed once the item is above that level: on level 3, those
        // of levels 1 and 2.
        const bool claimed = levels[i]->level < item->Level();
        SceneObject* icon =
            MenuUtils::CreateFromTemplate(claimed ? claimedRewardTemplate : rewardTemplate, iconContainer);
        PlaceAt(icon, segment * static_cast<float>(i + 1));
    }
    int pointsInLevel = 0;
    const CommunityEventLevelDescription* badgeLevel =
        event->GetPersonalLevelFromPoints(event->badgePoints, pointsInLevel);
    if (!badgeLevel) {
        return;
    }
    SceneObject* badge = MenuUtils::CreateFromTemplate(
        item->HasReachedBadgePoints() ? claimedBadgeTemplate : badgeTemplate, iconContainer);
    // If the badge falls 15 points into level 2, which takes 60, it stands at 100 * (0.25 + 1) =
    // 125 with segments of 100. A level that takes no points puts it at the level's start.
    const float within = badgeLevel->points > 0 ? static_cast<float>(pointsInLevel) / badgeLevel->points : 0;
    PlaceAt(badge, segment * (within + static_cast<float>(badgeLevel->level - 1)));
}

void CommunityEventProgressBar::OnDisabled() {
    if (CommunityEventItem* item = ActiveItem()) {
        item->PointsUpdatedEvent.UnsubscribeAll(this);
    }
}

void CommunityEventGlobalProgressBar::DeclareFields(Fields& fields) {
    fields.Add("rewardIconTemplate", rewardIconTemplate);
    fields.Add("iconContainer", iconContainer);
    fields.Add("textLabel", textLabel);
    fields.Add("loadingBar", loadingBar);
    fields.Add("barWidth", barWidth);
}

void CommunityEventGlobalProgressBar::OnStarted() {
    isStarted = true;
    Subscribe();
}

void CommunityEventGlobalProgressBar::OnEnabled() {
    if (isStarted) {
        Subscribe();
    }
}

// Listens for scores but does not request them: the bar starts from the cache and moves when an
// answer arrives that was asked for elsewhere.
void CommunityEventGlobalProgressBar::Subscribe() {
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
        manager->GetCommunityEventScoresEvent.Subscribe(this, &CommunityEventGlobalProgressBar::OnScores);
    }
    // Rewards come before points: RefreshRewards creates the icons unticked, and RefreshPoints
    // ticks those already reached. In the other order the new icons would stay unticked until the
    // next scores.
    RefreshRewards();
    RefreshPoints(false);
}

void CommunityEventGlobalProgressBar::RefreshRewards() {
    const CommunityEventItem* item = ActiveItem();
    // Emptied before the early return, so that RefreshPoints finds no icons from an earlier run.
    rewardIcons.clear();
    if (!item || !iconContainer) {
        return;
    }
    MenuUtils::Clear(iconContainer);
    const auto& levels = item->communityEventDescription()->globalLevels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SceneObject* object = MenuUtils::CreateFromTemplate(rewardIconTemplate, iconContainer);
        // Here each level has a segment of its own, unlike on the personal bar, and its icon
        // stands at the end of it: 3 levels on a width of 300 give 100, 200 and 300.
        PlaceAt(object, barWidth / static_cast<float>(levels.size()) * static_cast<float>(i + 1));
        auto* icon = object->GetInChildren<CommunityEventRewardIcon>(Inactive::Include);
        // A level without a loot keeps its place on the bar, with no reward in it.
        icon->SetReward(FirstRewardOf(*levels[i]));
        rewardIcons.push_back(icon);
    }
}

// A global level's points count from the start of the event, so the points of the level below are
// subtracted. With levels at 100, 300 and 600 and a score of 200 in level 2, the part is (200 -
// 100) / (300 - 100) = 0.5, and the bar stands at (0.5 + 1) / 3 = 0.5.
void CommunityEventGlobalProgressBar::RefreshPoints(bool ease) {
    const CommunityEventItem* item = ActiveItem();
    const CommunityEventManager* manager = Manager();
    if (!item || !manager) {
        return;
    }
    const CommunityEventDescription* event = item->communityEventDescription();
    const CommunityEventScores* cache = manager->GetCachedActiveCommunityEventScores();
    // Without cached scores the town counts as having 0 points.
    const long long score = cache ? cache->node->globalScore : 0;
    const CommunityEventLevelDescription* level = event->GetGlobalLevelFromPoints(score);
    if (!level) {
        return;
    }
    const auto count = static_cast<float>(event->globalLevels.size());
    const CommunityEventLevelDescription* below =
        level->level > 1 ? event->GetGlobalLevelDescription(level->level - 1) : nullptr;
    const long long prev = below ? below->points : 0;
    const double span = static_cast<double>(level->points - prev);
    // A score beyond the level's points is cut to a full segment, so the bar does not run past its
    // end. A span of zero or less also counts as full, which avoids a division by zero.
    const double within = span > 0 ? std::min(static_cast<double>(score - prev) / span, 1.0) : 1.0;
    if (loadingBar) {
        loadingBar->SetProgress(static_cast<float>((within + level->level - 1) / count), ease);
    }
    for (std::size_t i = 0; i < rewardIcons.size(); ++i) {
        // Levels below the current one are reached. The last level has none above it to show that
        // it is done, so it counts as reached once the score meets its points. Icons stand in
        // level order, so the loop can stop at the first one not reached.
        const bool reached = static_cast<int>(i) < level->level - 1 || score >= level->points;
        if (!reached) {
            break;
        }
        if (rewardIcons[i]) {
            rewardIcons[i]->SetCompleteTick(true);
        }
    }
    const CommunityEventLevelDescription* last = event->GetMaxGlobalLevel();
    if (last && score < last->points) {
        // With a score of 200 and the current level at 300, the text names 100 points still to go.
        SetTempReplacementText("points", std::max<long long>(0, level->points - score));
        MenuUtils::SetText(textLabel, Get("CommunityEventMoreGlobalPointsUntilNextMilestone"));
    } else {
        MenuUtils::SetText(textLabel, Get("CommunityEventAllGlobalMilestonesAchieved"));
    }
}

// The scores passed in are checked but not read: RefreshPoints takes its number from the manager's
// cache, so the cache must hold the new scores by the time this event is raised.
void CommunityEventGlobalProgressBar::OnScores(CommunityEventScores* scores, ServerErrorNode* error) {
    if (!error && scores) {
        RefreshPoints(true);
    }
}

void CommunityEventGlobalProgressBar::OnDisabled() {
    if (CommunityEventManager* manager = Manager()) {
        manager->GetCommunityEventScoresEvent.UnsubscribeAll(this);
    }
}

void RegisterCommunityEventResultMenus() {
    RegisterComponent<CommunityEventEndMenu>("CommunityEventEndMenu");
    RegisterComponent<CommunityEventPrevEventMenu>("CommunityEventPrevEventMenu");
    RegisterComponent<CommunityEventUpcomingMenu>("CommunityEventUpcomingMenu");
    RegisterComponent<CommunityEventLockedMenu>("CommunityEventLockedMenu");
    RegisterComponent<CommunityEventRewardMenu>("CommunityEventRewardMenu");
    RegisterComponent<CommunityEventRewardIcon>("CommunityEventRewardIcon");
    RegisterComponent<CommunityEventProgressBar>("CommunityEventProgressBar");
    RegisterComponent<CommunityEventGlobalProgressBar>("CommunityEventGlobalProgressBar");
}
