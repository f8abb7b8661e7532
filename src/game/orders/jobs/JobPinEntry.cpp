/*
 * Runs a single pin of the jobs map: its portraits, its animations and its clicks. The menu must
 * call SetMapMenu before SetOrder, which starts at most one task: the wait of a discarded order,
 * or the idle animation of a ready one. Disappear ends both and lets go of the menu, so a pin on
 * its way out no longer reacts.
 */
#include "game/orders/jobs/JobPinEntry.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Picture.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/ui/menus/MenuUtils.h"

void JobPinEntry::DeclareFields(Fields& fields) {
    fields.Add("jobType", jobType);
    fields.Add("selectedStatePanel", selectedStatePanel);
    fields.Add("unselectedStatePanel", unselectedStatePanel);
    fields.Add("unselectedPortrait", unselectedPortrait);
    fields.Add("selectedPortrait", selectedPortrait);
    fields.Add("pinAnimation", pinAnimation);
    fields.Add("minIntervalForIdleAnim", minIntervalForIdleAnim);
    fields.Add("maxIntervalForIdleAnim", maxIntervalForIdleAnim);
    fields.Operation("OnClick", &JobPinEntry::OnClick);
}

void JobPinEntry::SetMapMenu(JobsMapMenu* menu) {
    jobsMapMenu = menu;
}

void JobPinEntry::SetOrder(RestaurantOrderItem* order) {
    job = order;
    if (order->IsDiscarded()) {
        // A discarded order shows no portrait and no idle animation; the pin only waits to be
        // replaced.
        StartTask(ReplaceAfterWait());
        return;
    }
    if (const NpcDescription* npc = order->npcDescription) {
        OrderMenuUtils::ShowPortrait(unselectedPortrait, npc->portraitTexture);
        OrderMenuUtils::ShowPortrait(selectedPortrait, npc->portraitTexture);
    }
    if (IsReady()) {
        StartTask(PlayIdleAnimation());
    }
}

void JobPinEntry::SetSelect(bool value) {
    selected = value;
    MenuUtils::SetActive(selectedStatePanel, selected);
    MenuUtils::SetActive(unselectedStatePanel, !selected);
    pinAnimation->Play(selected ? ANIM_SELECT : ANIM_UNSELECT);
}

float JobPinEntry::Disappear() {
    // The tasks stop first, or an idle animation could cut into the one played here. Without its
    // menu the pin ignores clicks until it is destroyed.
    StopAllTasks();
    jobsMapMenu = nullptr;
    pinAnimation->Play(ANIM_DISAPPEAR);
    return pinAnimation->Length(ANIM_DISAPPEAR);
}

bool JobPinEntry::IsAppearing() const {
    return pinAnimation->IsPlaying(ANIM_APPEAR);
}

void JobPinEntry::OnClick() {
    if (jobsMapMenu) {
        jobsMapMenu->SelectPin(this);
    }
}

Task JobPinEntry::PlayIdleAnimation() {
    while (true) {
        // A new pause is drawn each round, 3 to 5 seconds by default. A selected pin skips its
        // turn, but the loop goes on for when it is unselected.
        co_await Seconds(Utils::RandomUtils::RangeFloat(minIntervalForIdleAnim, maxIntervalForIdleAnim));
        if (!selected) {
            pinAnimation->Play(ANIM_READY_IDLE);
        }
    }
}

Task JobPinEntry::ReplaceAfterWait() {
    // By the clock, which also runs while the game is paused.
    do {
        // Waiting comes before the first check, so a wait that is already over does not replace
        // the pin while the menu is still creating it.
        co_await NextFrame();
    } while (!job->IsDiscardFinished(NowUtc()));
    jobsMapMenu->ReplacePin(this);
}
