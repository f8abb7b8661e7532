/*
 * Keeps the quest button and its three flash panels in step with the player's quests. OnStarted
 * subscribes to the player, the quest item and each active quest, and the handlers refresh the
 * icons or mark a panel as waiting. Marking and showing are separate steps: OnFrame tries the
 * waiting panels each frame and fades the one that is up. The panels share panelDisplayTimer,
 * which works because TryShow opens none while another is shown.
 */
#include "game/quests/menus/QuestButton.h"

#include <algorithm>

#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr float kSecondsBeforeFirstNews = 2;

}  // namespace

bool QuestButton::FlashPanel::IsShown() const {
    return panel->Object()->IsActiveSelf();
}

void QuestButton::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("normalIcon", normalIcon);
    fields.Add("completeIcon", completeIcon);
    fields.Add("newIndicator", newIndicator);
    fields.Add("taskCompletedArrow", taskCompletedArrow.panel);
    fields.Add("questCompletedPanel", questCompletedPanel.panel);
    fields.Add("newQuestPanel", newQuestPanel.panel);
    fields.Operation("OnClick", &QuestButton::OnClick);
}

void QuestButton::OnStarted() {
    QuestItem* questItem = QuestManager::GetQuestItem();
    // With no quest item or manager the button hides its content and subscribes to nothing, as the
    // refreshing code relies on both.
    if (!questItem || !QuestManager::Instance()) {
        content->SetActive(false);
        return;
    }
    MainController::GetLocalPlayer()->LevelUpdated.Subscribe(this, &QuestButton::Refresh);
    questItem->QuestStartedEvent.Subscribe(this, &QuestButton::OnQuestStarted);
    questItem->QuestViewedEvent.Subscribe(this, &QuestButton::RefreshNewIndicator);
    // Quests that are already running get their listeners here; later ones get them in
    // OnQuestStarted.
    for (Quest* quest : questItem->GetActiveQuests()) {
        AddQuestListeners(*quest);
    }
    Refresh();
    StartTask(AnnounceAfterLoading());
}

void QuestButton::OnClick() {
    QuestNavigationMenu::Create(nullptr);
}

bool QuestButton::IsContentVisible() {
    const QuestItem& questItem = *QuestManager::GetQuestItem();
    const auto canStart = [&](QuestDescription* offer) { return offer->CanStart(questItem, NowUtc()); };
    return questItem.GetQuestCount() > 0 ||
           std::ranges::any_of(QuestManager::Instance()->OpportunityQuestDescriptions(), canStart);
}

bool QuestButton::HasNewQuest() {
    const QuestItem& questItem = *QuestManager::GetQuestItem();
    const auto isNew = [&](Quest* quest) { return !questItem.IsQuestViewed(quest->Id()); };
    const auto isNewOffer = [&](OpportunityQuestDescription* offer) {
        return !questItem.IsQuestViewed(offer->id) && offer->CanStartBase(questItem, NowUtc());
    };
    return std::ranges::any_of(questItem.GetActiveQuests(), isNew) ||
           std::ranges::any_of(QuestManager::Instance()->OpportunityQuestDescriptions(), isNewOffer);
}

void QuestButton::Refresh() {
    // Read before SetActive, to tell below whether the visibility changed; the layout is redone
    // only then.
    const bool wasVisible = content->IsActiveSelf();
    content->SetActive(IsContentVisible());
    SceneObject* column = Object()->Parent();
    ChildLayout* layout = column ? column->Get<ChildLayout>() : nullptr;
    if (layout && content->IsActiveSelf() != wasVisible) {
        // The HUD's column places the button by the size it has only while it shows: without a new place at once,
        // it would be drawn for a frame on the column's corner, over the level bar.
        layout->Reposition();
    }
    if (content->IsActiveSelf()) {
        RefreshIcons();
        RefreshNewIndicator();
    }
}

void QuestButton::RefreshIcons() {
    const bool canComplete = QuestManager::GetQuestItem()->HasCompletableQuest();
    completeIcon->SetActive(canComplete);
    normalIcon->SetActive(!canComplete);
}

void QuestButton::RefreshNewIndicator() {
    newIndicator->SetActive(HasNewQuest());
}

void QuestButton::AddQuestListeners(Quest& quest) {
    quest.CompleteEvent.Subscribe(this, &QuestButton::OnQuestFinished);
    quest.ExpireEvent.Subscribe(this, &QuestButton::OnQuestFinished);
    if (auto* opportunity = As<OpportunityQuest>(&quest)) {
        opportunity->DiscardedEvent.Subscribe(this, &QuestButton::OnQuestFinished);
    }
    // Once for each quest, so a busy player sees a task's arrow a second time.
    QuestManager::Instance()->ProgressUpdatedEvent.Subscribe(this, &QuestButton::RefreshIcons);
    QuestManager::Instance()->TaskCompletedEvent.Subscribe(this, &QuestButton::OnTaskCompleted);
}

void QuestButton::OnQuestStarted(Quest* quest) {
    AddQuestListeners(*quest);
    CheckNewQuestPanel();
    Refresh();
}

void QuestButton::OnQuestFinished(Quest* quest) {
    quest->CompleteEvent.UnsubscribeAll(this);
    quest->ExpireEvent.UnsubscribeAll(this);
    // The manager's events are subscribed once per quest, so one finished quest gives up one
    // subscription to each.
    QuestManager::Instance()->ProgressUpdatedEvent.Unsubscribe(this, &QuestButton::RefreshIcons);
    QuestManager::Instance()->TaskCompletedEvent.Unsubscribe(this, &QuestButton::OnTaskCompleted);
    Refresh();
}

void QuestButton::OnTaskCompleted(Quest* quest, QuestTask* /*task*/) {
    // A task that leaves its quest ready to complete flashes the completed panel instead of the
    // arrow. With two quests active this runs twice for one task: on a free screen the first call
    // shows the arrow, the second marks it as waiting again, and OnFrame shows it once more after
    // it has faded.
    FlashPanel& flash = quest->CanComplete() ? questCompletedPanel : taskCompletedArrow;
    flash.isWaiting = true;
    TryShow(flash);
}

void QuestButton::CheckNewQuestPanel() {
    newQuestPanel.isWaiting |= HasNewQuest();
}

// Only marks the panels, with |= so that a mark set during the two seconds isn't lost; OnFrame
// does the showing.
Task QuestButton::AnnounceAfterLoading() {
    co_await Seconds(kSecondsBeforeFirstNews);
    questCompletedPanel.isWaiting |= QuestManager::GetQuestItem()->HasCompletableQuest();
    CheckNewQuestPanel();
}

void QuestButton::OnFrame() {
    // The order is the priority: of several waiting panels, the completed quest goes first, then
    // the new quest, then the arrow.
    for (FlashPanel* flash : {&questCompletedPanel, &newQuestPanel, &taskCompletedArrow}) {
        TryShow(*flash);
        if (flash->IsShown()) {
            Fade(*flash);
        }
    }
}

// This guards only the opening: a panel that is already up goes on fading when a menu opens or an
// action is queued.
bool QuestButton::CanShowQuestPanels() const {
    return !questCompletedPanel.IsShown() && !newQuestPanel.IsShown() && !taskCompletedArrow.IsShown() &&
           IsActiveAndEnabled() && !UIController::Instance()->GetActiveMenu() && GameActionQueue::Instance()->IsEmpty();
}

void QuestButton::TryShow(FlashPanel& flash) {
    if (flash.isWaiting && CanShowQuestPanels()) {
        flash.isWaiting = false;
        // Alpha is zeroed before the panel is activated, so that it can't appear at an older value
        // before Fade first runs on it.
        flash.panel->SetAlpha(0);
        flash.panel->SetActive(true);
    }
}

void QuestButton::Fade(FlashPanel& flash) {
    panelDisplayTimer += Frame::Delta();
    // The nearer end of the display time sets the alpha. With a duration of 3 and a fade of 0.4,
    // it is 0.5 at 0.2 s, reaches 1 at 0.4 s, and is back at 0.5 at 2.8 s.
    flash.panel->SetAlpha(std::min(panelDisplayTimer, flash.duration - panelDisplayTimer) / FADE_DURATION);
    if (panelDisplayTimer >= flash.duration) {
        panelDisplayTimer = 0;
        flash.panel->SetActive(false);
    }
}

void ShowQuestMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ShowQuestMenuButton::OnClick);
}

void ShowQuestMenuButton::OnClick() {
    QuestNavigationMenu::CreateIfScreenIsFree(nullptr);
}
