/*
 * Picks the offers that get an arrow on their HUD button, fades the arrows in and out, and
 * remembers when each offer last had its attention arrow. `OnStarted` starts a task that waits for
 * a free screen and then makes one pass in `ShowIndicators`. That pass fills `arrowList` and
 * resets the timer from which `OnFrame` works out the alpha of the arrows, until it destroys them.
 * The times live in an item of the local player, which is saved with epoch milliseconds and sent
 * to the server only when a pass has changed it.
 */
#include "game/monetization/offers/IapIndicator.h"

#include <algorithm>

#include "engine/scene/Frame.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStateMachineManager.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/TimedIapManager.h"
#include "game/monetization/offers/TimedIapPanel.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/PurchaseNodes.h"
#include "game/ui/menus/UIController.h"

using Utils::TimeUtils::GetMillisecondsSinceEpoch;

namespace {

// A null button gives a null object, so a caller tests one pointer for both cases.
SceneObject* ObjectOfButton(const Component* button) {
    return button ? button->Object() : nullptr;
}

}  // namespace

Ptr<Item::BaseItem> IapIndicatorDescription::CreateItem() {
    return Make<IapIndicatorItem>(this);
}

// The result is borrowed from `iapList` and is good only while that entry stays in the list;
// `RemoveUnusedIap` and a load can drop it.
IapIndicator* IapIndicatorItem::GetIndicator(int iapId) const {
    const auto found = std::ranges::find(iapList, iapId, &IapIndicator::iapDescriptionId);
    return found != iapList.end() ? found->Get() : nullptr;
}

IapIndicator* IapIndicatorItem::GetOrCreateIndicator(int iapId) {
    if (IapIndicator* found = GetIndicator(iapId)) {
        return found;
    }
    iapList.push_back(Make<IapIndicator>(iapId));
    return iapList.back();
}

// Keeps the entries whose id is in `usedIds` and drops the rest, so an empty `usedIds` empties the
// list.
bool IapIndicatorItem::RemoveUnusedIap(const std::vector<int>& usedIds) {
    return std::erase_if(iapList, [&](const IapIndicator* indicator) {
               return std::ranges::find(usedIds, indicator->iapDescriptionId) == usedIds.end();
           }) > 0;
}

void IapIndicatorItem::NotifyServer() {
    if (ValidationManager* journal = ValidationManager::Instance()) {
        const Ptr<IapIndicatorItemNode> record = As<IapIndicatorItemNode>(WriteSaveData());
        journal->UpdateIapIndicator(record);
    }
}

Ptr<ItemNode> IapIndicatorItem::WriteSaveDataImpl() {
    const auto node = Make<IapIndicatorItemNode>();
    node->iapIndicators = {};
    for (const IapIndicator* indicator : iapList) {
        const auto record = Make<IapIndicatorNode>();
        record->iapId = indicator->iapDescriptionId;
        record->lastDisplayTime = GetMillisecondsSinceEpoch(indicator->lastDisplayTime);
        node->iapIndicators.push_back(record);
    }
    return node;
}

// Clears the list first, so that a load replaces the times instead of adding to them. The times
// are epoch milliseconds, as `WriteSaveDataImpl` stores them.
void IapIndicatorItem::ReadSaveDataImpl(const ItemNode& record) {
    iapList.clear();
    for (const IapIndicatorNode* saved : RecordAs<IapIndicatorItemNode>(record).iapIndicators) {
        // Null records are skipped, and of two records with the same id the first one counts.
        if (saved && !GetIndicator(saved->iapId)) {
            // One for an offer that is gone is dropped by the next pass, which finds it unused.
            IapIndicator* indicator = GetOrCreateIndicator(saved->iapId);
            indicator->lastDisplayTime = DateTime::FromEpochMilliseconds(saved->lastDisplayTime);
        }
    }
}

// These ids are held in the manager alone and are not part of the item's save data.
void IapIndicatorManager::RegisterShownIapIntro(int iapId) {
    if (std::ranges::find(shownIapsIntro, iapId) == shownIapsIntro.end()) {
        shownIapsIntro.push_back(iapId);
    }
}

// The item is looked up once and then kept. While the player or the description is missing the
// result stays null, and the next call tries again.
IapIndicatorItem* IapIndicatorManager::GetIapIndicatorItem() {
    if (!item) {
        LocalPlayer* player = MainController::GetLocalPlayer();
        const auto* description = DescriptionDatabase::FindDescription<IapIndicatorDescription>();
        item = player && description ? As<IapIndicatorItem>(player->FindOrAddItem(description)) : nullptr;
    }
    return item;
}

void IapIndicatorManager::OnStarted() {
    if (!MainController::IsVisitingFriend() && MainController::GetLocalPlayer()) {
        StartTask(TriggerArrows());
    }
}

Task IapIndicatorManager::TriggerArrows() {
    co_await Seconds(2);
    // A controller, queue or script manager that does not exist counts as idle, so its absence
    // does not hold up the arrows.
    co_await Until([] {
        const UIController* ui = UIController::Instance();
        const GameActionQueue* queue = GameActionQueue::Instance();
        const ScriptManager* scripts = ScriptManager::Instance();
        return !(ui && ui->GetActiveMenu()) && !(queue && !queue->IsEmpty()) &&
               !(scripts && scripts->ActiveScriptGroupItem());
    });
    co_await Seconds(2);
    ShowIndicators();
}

// Looks at the active pack first and then at the timed offers. `used` gathers the ids whose stored
// times survive this pass; the times of all other offers are removed at the end.
void IapIndicatorManager::ShowIndicators() {
    IapIndicatorItem* indicators = GetIapIndicatorItem();
    LocalPlayer* player = MainController::GetLocalPlayer();
    TimedIapPanel* panel = TimedIapPanel::Instance();
    if (!indicators || !player) {
        return;
    }
    const DateTime now = NowUtc();
    const auto isIntroduced = [&](int id) { return std::ranges::find(shownIapsIntro, id) != shownIapsIntro.end(); };
    // A new indicator starts at the Unix epoch, so it is due at once. The comparison is strict:
    // after exactly 7200 seconds an offer is not yet due, after 7201 it is.
    const auto isDue = [&](const IapIndicator* indicator) {
        return (now - indicator->lastDisplayTime).TotalSeconds() > DELAY_BETWEEN_OFFER_INDICATOR;
    };
    std::vector<int> used;
    bool recorded = false;

    IapPackStateMachineManager* machine = IapPackStateMachineManager::Instance();
    const IapPackState* pack = machine ? machine->GetActiveIapPackState() : nullptr;
    if (pack && !isIntroduced(pack->description->id)) {
        used.push_back(pack->description->id);
        if (SceneObject* button = panel ? ObjectOfButton(panel->GetIapPackButton(pack)) : nullptr) {
            const std::optional<double> left = pack->GetTimeToExpire(now);
            // With 18000 seconds left (five hours) the pack gets the expiring arrow in every pass,
            // and its stored time is left alone. With 25200 left (seven hours) it gets the offer
            // arrow, and only when that is due.
            if (!left || *left <= MAX_TIME_EXPIRED_SOON) {
                PutArrow(button, ARROW_EXPIRING_PREFAB);
            } else if (IapIndicator* indicator = indicators->GetOrCreateIndicator(pack->description->id);
                       isDue(indicator)) {
                indicator->lastDisplayTime = now;
                PutArrow(button, ARROW_OFFER_PREFAB);
                recorded = true;
            }
        }
    }

    if (TimedIapManager* timed = TimedIapManager::Instance()) {
        for (const TimedIapDescription* offer : timed->TimedIapDescriptions()) {
            const auto context = Make<Requirements::RequirementContext>(player);
            SceneObject* button = panel ? ObjectOfButton(panel->GetTimedIapButton(offer)) : nullptr;
            if (!offer->IsAvailableToPurchase(context.Get()) ||
                player->GetItemCount(offer->id, 0) >= offer->maxPurchaseAmountAllowed || !button ||
                isIntroduced(offer->id)) {
                continue;
            }
            // Reached only by an offer that can be bought, is below its purchase limit, has a
            // button and was not introduced in this scene.
            used.push_back(offer->id);
            const std::optional<TimeFrame> frame = offer->times ? offer->times->GetActiveTimeFrame(now) : std::nullopt;
            const double left = frame ? frame->GetSecondsLeft(now) : 0;
            // The same split as for the pack: exactly 21600 seconds still counts as expiring, and
            // only the offer arrow records a time.
            if (left > MAX_TIME_EXPIRED_SOON) {
                if (IapIndicator* indicator = indicators->GetOrCreateIndicator(offer->id); isDue(indicator)) {
                    indicator->lastDisplayTime = now;
                    PutArrow(button, ARROW_OFFER_PREFAB);
                    recorded = true;
                }
            } else {
                PutArrow(button, ARROW_EXPIRING_PREFAB);
            }
        }
    }

    // Set even when no arrow was put up, so `IsDisplaying` holds for the full display time either
    // way. All arrows share this one timer and fade together.
    isDisplaying = true;
    displayTimer = 0;
    // The removal has to stand first: after a true `recorded` the `||` would skip it, and unused
    // entries would stay in the list.
    if (indicators->RemoveUnusedIap(used) || recorded) {
        indicators->NotifyServer();
    }
}

void IapIndicatorManager::PutArrow(SceneObject* button, const char* prefab) {
    SceneObject* arrow = Utils::SceneObjectUtils::InstantiateSceneObject(prefab, button);
    if (!arrow) {
        return;
    }
    arrow->SetLocalPosition(ARROW_OFFSET);
    // The fade works through a panel, so a prefab that has none on its root gets one here.
    Panel* arrowPanel = arrow->Get<Panel>();
    if (!arrowPanel) {
        arrowPanel = arrow->Add<Panel>();
    }
    // Starts invisible, because the first alpha of the fade is set only by a later `OnFrame`.
    arrowPanel->SetAlpha(0);
    arrowPanel->SetDepth(ARROW_DEPTH);
    arrowList.emplace_back(arrowPanel);
}

void IapIndicatorManager::OnFrame() {
    if (!isDisplaying) {
        return;
    }
    displayTimer += Frame::Delta();
    // An arrow is a child of its button and can be destroyed along with it. Dead references must
    // go before the loop below uses them.
    std::erase_if(arrowList, [](const Ref<Panel>& arrow) { return !arrow; });
    const float fade = 1 / FADE_DURATION;
    for (Panel* arrow : arrowList) {
        // The fade factor is 1 / 0.4 = 2.5. At 0.2 seconds the alpha is 0.5, from 0.4 to 3.6
        // seconds it is 1, and at 3.8 it is (4 - 3.8) * 2.5 = 0.5 again.
        if (displayTimer < FADE_DURATION) {
            arrow->SetAlpha(displayTimer * fade);
        } else if (displayTimer > ARROW_DISPLAY_DURATION - FADE_DURATION) {
            arrow->SetAlpha((ARROW_DISPLAY_DURATION - displayTimer) * fade);
        } else {
            arrow->SetAlpha(1);
        }
    }
    if (displayTimer >= ARROW_DISPLAY_DURATION) {
        isDisplaying = false;
        displayTimer = 0;
        RemoveArrows();
    }
}

// Destroys the whole arrow object, not just its panel. It uses each reference unchecked and relies
// on `OnFrame` having dropped the dead ones just before.
void IapIndicatorManager::RemoveArrows() {
    for (Panel* arrow : arrowList) {
        Destroy(arrow->Object());
    }
    arrowList.clear();
}
