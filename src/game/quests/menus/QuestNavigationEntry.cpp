/*
 * Drives the cards of the quest carousel: each one measures its distance from the middle of the
 * view and turns it into scale, grey overlay and a centred state that its dot mirrors. Register
 * ties a card to its menu and dot and subscribes it to the carousel's move events. Those switch
 * isMoving, which decides whether OnFrame redraws the card, while the centred state is checked on
 * each frame. The active and inactive variants add their own content, and a tap on either hides
 * the carousel before opening what comes next.
 */
#include "game/quests/menus/QuestNavigationEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/avatars/HumanParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/quests/menus/QuestMenu.h"
#include "game/quests/menus/QuestMenuUtils.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/menus/QuestTimeLeftLabel.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr float kFullAlpha = 255;

/// The root stays, since it carries the head.
void HideLowerBody(const SceneObject& avatar) {
    // Includes inactive children, so the parts are found even while the avatar isn't showing.
    if (const auto* parts = avatar.GetInChildren<HumanParts>(Inactive::Include)) {
        for (const char* name : {"legs", "skirt", "ankle", "feet"}) {
            MenuUtils::SetActive(parts->GetBodyPart(name), false);
        }
    }
}

}  // namespace

void QuestNavigationDot::DeclareFields(Fields& fields) {
    fields.Add("selectedGameObject", selectedGameObject);
    fields.Add("deselectedGameObject", deselectedGameObject);
}

void QuestNavigationDot::SetSelected(bool selected) {
    selectedGameObject->SetActive(selected);
    deselectedGameObject->SetActive(!selected);
}

void QuestNavigationEntry::DeclareFields(Fields& fields) {
    fields.Add("questTitleLabel", questTitleLabel);
    fields.Add("newNotification", newNotification);
    fields.Add("greyLayer", greyLayer);
    fields.Add("minShrinkScale", minShrinkScale);
    fields.Add("maxGreyLayerAlphaValue", maxGreyLayerAlphaValue);
}

void QuestNavigationEntry::SetQuestDescription(QuestDescription* description) {
    questDescription = description;
    questTitleLabel->SetText(Utils::LocalizationUtils::Get(description->Name()));
}

bool QuestNavigationEntry::IsViewed() const {
    return QuestManager::GetQuestItem()->IsQuestViewed(questDescription->id);
}

void QuestNavigationEntry::Register(QuestNavigationDot& dot) {
    // Until this is set, OnEnabled and OnFrame do nothing, so a card may be enabled before it is
    // registered. The card must already be under the menu, or the lookup finds no parent.
    navigationMenu = Object()->GetInParents<QuestNavigationMenu>();
    associatedEntryDot = &dot;
    FollowCarousel();
}

void QuestNavigationEntry::RefreshDot() {
    associatedEntryDot->SetSelected(isCentered);
}

void QuestNavigationEntry::OnEnabled() {
    if (navigationMenu) {
        FollowCarousel();
    }
}

void QuestNavigationEntry::FollowCarousel() {
    // Drops earlier subscriptions first, so that registering and being enabled again can't leave
    // the card with two handlers for one event.
    StopFollowingCarousel();
    navigationMenu->DraggablePanel().DragStartedEvent.Subscribe(this, &QuestNavigationEntry::OnMoveStarted);
    navigationMenu->DraggablePanel().StoppedMovingEvent.Subscribe(this, &QuestNavigationEntry::OnMoveEnded);
    // The centring helper is optional; without it the card follows drags alone.
    if (CenterOnChild* centering = navigationMenu->GetCenterOnChild()) {
        centering->CenteringEvent.Subscribe(this, &QuestNavigationEntry::OnMoveStarted);
        centering->FinishedEvent.Subscribe(this, &QuestNavigationEntry::OnMoveEnded);
    }
}

void QuestNavigationEntry::StopFollowingCarousel() {
    if (!navigationMenu) {
        return;
    }
    navigationMenu->DraggablePanel().DragStartedEvent.UnsubscribeAll(this);
    navigationMenu->DraggablePanel().StoppedMovingEvent.UnsubscribeAll(this);
    if (CenterOnChild* centering = navigationMenu->GetCenterOnChild()) {
        centering->CenteringEvent.UnsubscribeAll(this);
        centering->FinishedEvent.UnsubscribeAll(this);
    }
}

void QuestNavigationEntry::OnMoveEnded() {
    isMoving = false;
    // A carousel that had no way to go stops in the frame that it starts in.
    ShowProximity(Proximity());
}

float QuestNavigationEntry::Proximity() const {
    const Rect view = navigationMenu->DraggablePanel().GetPanel().WorldViewRect();
    const float distance = std::abs(Object()->Position().x - view.Center().x);
    // Falls off in a straight line over half the view's width. With a view 800 wide, a card 100
    // from the centre gets 1 - 100 / 400 = 0.75, and one 500 away is clamped to 0. A view with no
    // width gives 0 and avoids the division.
    return view.width > 0 ? std::max(0.0f, 1 - distance / (view.width / 2)) : 0;
}

void QuestNavigationEntry::ShowProximity(float proximity) {
    // With the default fields, a proximity of 0.75 gives a scale of 0.8 + 0.75 * 0.2 = 0.95 and an
    // alpha of 0.25 * 200 / 255, about 0.2. In the middle the card has full size and no grey.
    const float scale = std::min(1.0f, minShrinkScale + proximity * (1 - minShrinkScale));
    Object()->SetLocalScale({scale, scale, 1});
    greyLayer->SetAlpha((1 - proximity) * maxGreyLayerAlphaValue / kFullAlpha);
}

void QuestNavigationEntry::OnFrame() {
    if (!navigationMenu) {
        return;
    }
    const float proximity = Proximity();
    if (isMoving) {
        ShowProximity(proximity);
    }
    // Goes on only when the state has to flip, so the dot and the hooks run once per change and
    // not on each frame. At the threshold of 0.8, a card in a view 800 wide counts as centred
    // while it is less than 80 from the middle.
    if (isCentered == (proximity > ON_FOCUS_PROXIMITY_THRESHOLD)) {
        return;
    }
    isCentered = !isCentered;
    RefreshDot();
    if (isCentered) {
        OnCentered();
    } else {
        OnDecentered();
    }
}

void ActiveQuestNavigationEntry::DeclareFields(Fields& fields) {
    QuestNavigationEntry::DeclareFields(fields);
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("timeGroup", timeGroup);
    fields.Add("completeButton", completeButton);
    fields.Add("tasksGroup", tasksGroup);
    fields.Add("haloCompletedEffect", haloCompletedEffect);
    fields.Add("avatarPrefab", avatarPrefab);
    fields.Add("avatarContainer", avatarContainer);
    fields.Add("taskEntryPrefab", taskEntryPrefab);
    fields.Add("taskGrid", taskGrid);
    fields.Operation("OnClick", &ActiveQuestNavigationEntry::OnClick);
}

void ActiveQuestNavigationEntry::SetQuest(Quest& activeQuest) {
    quest = &activeQuest;
    // Comes before Refresh, whose IsViewed call reads the stored description.
    SetQuestDescription(quest->description);
    // OnCentered and OnDecentered run only on a change, so the title's first state has to be set
    // here.
    questTitleLabel->SetActive(IsCentered());
    Refresh();
}

void ActiveQuestNavigationEntry::Refresh() {
    RefreshAvatar();
    RefreshTasks();

    timeGroup->SetActive(quest->CanExpire());
    timeLeftLabel->SetQuest(*quest, "TimeLeft");

    const bool canComplete = quest->CanComplete();
    completeButton->SetActive(canComplete);
    haloCompletedEffect->SetActive(canComplete);
    // The tasks give way to the complete button: one of the two shows at a time.
    tasksGroup->SetActive(!canComplete);
    newNotification->SetActive(!IsViewed());
}

void ActiveQuestNavigationEntry::RefreshAvatar() {
    // The avatar is made once and kept over later refreshes, which only trigger its animation
    // again. The trimming of the body is therefore needed just here.
    if (!avatar) {
        avatar = QuestMenuUtils::CreateAvatar(avatarPrefab, avatarContainer, quest->description->actorId);
        HideLowerBody(*avatar);
    }
    PuppetUtils::PlayAnimationTrigger(avatar, quest->description->actorAnimation);
}

void ActiveQuestNavigationEntry::RefreshTasks() {
    MenuUtils::Clear(taskGrid->Object());
    for (const QuestTask* task : quest->GetTasks()) {
        Instantiate(taskEntryPrefab, taskGrid->Object())->Get<QuestNavigationTaskEntry>()->SetTask(*task);
    }
    taskGrid->Reposition();
}

void ActiveQuestNavigationEntry::OnClick() {
    NavigationMenu()->Hide();
    const int scriptId = quest->description->openNewScriptId;
    // A quest that was already viewed, or that has no script id of 1 or more, opens its menu. An
    // unviewed one with a script runs that instead, after the active script group has been removed
    // to make room for it.
    if (IsViewed() || scriptId < 1) {
        QuestMenu::Create(*quest->description, NavigationMenu());
        return;
    }
    ScriptManager::Instance()->RemoveActiveScriptGroup();
    ScriptManager::Instance()->TryStartScriptGroup(scriptId);
}

void ActiveQuestNavigationEntry::OnCentered() {
    questTitleLabel->SetActive(true);
}

void ActiveQuestNavigationEntry::OnDecentered() {
    questTitleLabel->SetActive(false);
}

void InactiveQuestNavigationEntry::DeclareFields(Fields& fields) {
    QuestNavigationEntry::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnClick", &InactiveQuestNavigationEntry::OnClick);
}

void InactiveQuestNavigationEntry::SetQuestDescription(QuestDescription* description) {
    // The base call stores the description that RefreshBadge reads at the end.
    QuestNavigationEntry::SetQuestDescription(description);
    MenuUtils::Clear(iconContainer);
    description->CreateIcon(iconContainer);
    RefreshBadge();
}

void InactiveQuestNavigationEntry::OnEnabled() {
    QuestNavigationEntry::OnEnabled();
    // Opening the quest's menu marks the quest as viewed, so the badge is checked again whenever
    // the card comes back.
    RefreshBadge();
}

void InactiveQuestNavigationEntry::RefreshBadge() {
    // The card can be enabled before it has a description, and IsViewed would then dereference
    // null.
    newNotification->SetActive(GetQuestDescription() && !IsViewed());
}

void InactiveQuestNavigationEntry::OnClick() {
    NavigationMenu()->Hide();
    QuestMenu::Create(*GetQuestDescription(), NavigationMenu());
}

void QuestNavigationTaskEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("tickMark", tickMark);
}

void QuestNavigationTaskEntry::SetTask(const QuestTask& task) {
    MenuUtils::Clear(iconContainer);
    task.description->CreateIcon(iconContainer);
    tickMark->SetActive(task.IsComplete());
}
