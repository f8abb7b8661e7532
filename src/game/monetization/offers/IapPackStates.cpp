/*
 * Holds the packs that the player has been offered and the machine state that decides when the
 * next may come. A machine state opens at createIapPackStartTime; from then on
 * TryCreateIapPackState can pick a random candidate, which waits with DateTime::Min() as its start
 * until Start gives it a real one. Once a pack has started in the open state, no other is created
 * until TryUpdateMachineState replaces that state. Creations, starts and transitions are reported
 * to the ValidationManager when there is one, and the save methods carry both the pack list and
 * the machine state.
 */
#include "game/monetization/offers/IapPackStates.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/products/IapItems.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/PurchaseNodes.h"

using Utils::TimeUtils::GetMillisecondsSinceEpoch;

IapPackState::IapPackState(IapPackDescription* description, DateTime startTime)
    : description(description), startTime(startTime) {}

IapPackStateMachineState::IapPackStateMachineState(IapPackStateMachineStateDescription* description,
                                                   DateTime createIapPackStartTime, int maxPricePoint)
    : description(description), createIapPackStartTime(createIapPackStartTime), maxPricePoint(maxPricePoint) {}

void IapPackState::Start(DateTime start) {
    // The time is set before the event fires, because the manager's listener starts its expiry
    // wait at once and reads the expiry time from it.
    startTime = start;
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->StartIapPackState(description->id);
    }
    startedEvent.Fire();
}

bool IapPackState::CanExpire() const {
    // A duration of 0 or less, in seconds, means that the pack stays until something other than
    // time ends it.
    return description->duration > 0;
}

bool IapPackState::IsExpired(DateTime now) const {
    // The end is inclusive: with a duration of 3600, a pack is still running after 3599 seconds
    // and expired at 3600. The start is not checked here, so an unstarted pack is measured from
    // DateTime::Min(); callers that care test IsStarted as well.
    return CanExpire() && (now - startTime).TotalSeconds() >= description->duration;
}

std::optional<DateTime> IapPackState::GetExpireDateTime() const {
    if (!IsStarted()) {
        return std::nullopt;
    }
    // A started pack with a duration of 0 gets its own start time back, so callers test CanExpire
    // or IsExpired before they use the result as an end.
    return startTime.AddSeconds(description->duration);
}

std::optional<double> IapPackState::GetTimeToExpire(DateTime now) const {
    if (!IsStarted() || !CanExpire()) {
        return std::nullopt;
    }
    // With a duration of 3600, a pack that started 3000 seconds ago has 600 left; one that started
    // 4000 seconds ago gives 0, not -400.
    return std::max(0.0, (startTime.AddSeconds(description->duration) - now).TotalSeconds());
}

bool IapPackState::IsActive(DateTime now, const LocalPlayer* owner) const {
    if (!IsStarted() || IsExpired(now) || !owner) {
        return false;
    }
    // Below the purchase limit the pack is active whether it is repeatable or not. With a limit of
    // 1 and a count of 0, the method ends here.
    if (owner->GetItemCount(description->id, 0) < description->maxPurchaseAmountAllowed) {
        return true;
    }
    if (!description->repeatable) {
        return false;
    }
    // A repeatable pack at its limit is judged by this appearance alone. If the limit of 1 was
    // used up in an earlier appearance, the pack is active again until a transaction with its id
    // falls between this start and this start plus the duration.
    const IapTransactionItem* transactions = IapTransactionItem::Of(MainController::GetLocalPlayer());
    if (!transactions) {
        return true;
    }
    const auto within =
        transactions->GetTransactionsWithinPeriod(startTime, startTime.AddSeconds(description->duration));
    return std::ranges::none_of(within, [&](const auto& record) { return record->iapId == description->id; });
}

IapPackStatesItem* IapPackStatesItem::Of(const LocalPlayer* player) {
    return player ? As<IapPackStatesItem>(player->FindItem(ZarvoConstants::IAP_PACK_STATES_ID)) : nullptr;
}

IapPackStatesItemDescription* IapPackStatesItem::GetIapPackStatesItemDescription() const {
    return As<IapPackStatesItemDescription>(description);
}

IapPackStateMachineDescription* IapPackStatesItem::StateMachineDescription() const {
    return GetIapPackStatesItemDescription()->stateMachine;
}

IapPackStateMachineState* IapPackStatesItem::StateMachineState() {
    // Creation is put off until the state is needed, so a new player and a save whose state was
    // dropped both begin here. The first state opens at once, with the owner's price point of that
    // moment.
    if (!stateMachineState && StateMachineDescription()) {
        IapPackStateMachineStateDescription* first =
            StateMachineDescription()->FindState(IapPackStatesItemDescription::FIRST_STATE_ID);
        if (first) {
            stateMachineState = Make<IapPackStateMachineState>(first, NowUtc(), IapUtils::GetMaxPricePoint(Owner()));
        }
    }
    return stateMachineState;
}

IapPackState* IapPackStatesItem::GetState(int iapPackId) const {
    const auto found = std::ranges::find(states, iapPackId, [](const auto& state) { return state->description->id; });
    return found != states.end() ? found->Get() : nullptr;
}

IapPackState* IapPackStatesItem::GetState(const IapPackDescription* pack) const {
    return pack ? GetState(pack->id) : nullptr;
}

IapPackState* IapPackStatesItem::GetActiveIapPackState(DateTime now) const {
    // Packs are tried in list order, so the earliest entry wins if several are active.
    const auto found = std::ranges::find_if(states, [&](const auto& state) { return state->IsActive(now, Owner()); });
    return found != states.end() ? found->Get() : nullptr;
}

IapPackState* IapPackStatesItem::GetUnstartedIapPackState() const {
    const auto found = std::ranges::find_if(states, [](const auto& state) { return !state->IsStarted(); });
    return found != states.end() ? found->Get() : nullptr;
}

IapPackState* IapPackStatesItem::GetLastShownIapPackState() const {
    const auto last =
        std::ranges::max_element(states, std::ranges::less(), [](const auto& state) { return state->startTime; });
    // max_element keeps the last of equal ones; the first of them is wanted.
    if (last == states.end()) {
        return nullptr;
    }
    const auto first =
        std::ranges::find(states, (*last)->startTime, [](const auto& state) { return state->startTime; });
    return first->Get();
}

IapPackState* IapPackStatesItem::GetLastShownIapPackStateInState() {
    IapPackState* last = GetLastShownIapPackState();
    const IapPackStateMachineState* machine = StateMachineState();
    // IsStarted is needed because the last shown pack can be an unstarted one when none has
    // started. A pack that started at 09:00 does not count for a machine state that opened at
    // 10:00; one that started at exactly 10:00 does.
    return last && last->IsStarted() && machine && last->startTime >= machine->createIapPackStartTime ? last : nullptr;
}

bool IapPackStatesItem::TryUpdateMachineState(DateTime now) {
    const IapPackStateMachineState* current = StateMachineState();
    // The machine description can be dereferenced here, because a current state is only ever made
    // from one of its states.
    const IapPackStateMachineTransitionDescription* transition =
        current ? current->description->GetValidTransition(*StateMachineDescription()) : nullptr;
    if (!transition) {
        return false;
    }
    DateTime base = now;
    // The delay runs from the expiry of this state's pack, not from the moment it is noticed, so
    // time away from the game counts. If the pack expired at 12:00, the update runs at 12:10 and
    // the transition lasts 900 seconds, the next state opens at 12:15. This has to be read before
    // stateMachineState is replaced, since the lookup compares with the current state's opening
    // time.
    if (const IapPackState* last = GetLastShownIapPackStateInState(); last && last->IsExpired(now)) {
        base = *last->GetExpireDateTime();
    }
    const DateTime start = base.AddSeconds(transition->duration);
    const int pricePoint = IapUtils::GetMaxPricePoint(Owner());
    stateMachineState =
        Make<IapPackStateMachineState>(StateMachineDescription()->FindState(transition->stateId), start, pricePoint);
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->EnterIapPackStateMachineState(transition->stateId, start, pricePoint);
    }
    return true;
}

std::vector<IapPackDescription*> IapPackStatesItem::AllPacks() {
    // The separate flag keeps an empty result from being searched for again.
    if (!hasPacks) {
        packs = DescriptionDatabase::FindDescriptions<IapPackDescription>();
        hasPacks = true;
    }
    // The caller gets a list of its own, which TryCreateIapPackState thins out without touching
    // the cached one.
    std::vector<IapPackDescription*> all;
    std::ranges::transform(packs, std::back_inserter(all), [](const auto& pack) { return pack.Get(); });
    return all;
}

bool IapPackStatesItem::IsCandidate(IapPackDescription& pack, const IapPackStateMachineState& machine,
                                    DateTime now) const {
    // A pack that was offered before may return only if it is repeatable and its last appearance
    // has expired. A repeatable pack without a duration never expires, so it is offered once.
    if (const IapPackState* state = GetState(&pack); state && !(state->IsExpired(now) && pack.repeatable)) {
        return false;
    }
    const auto player = Make<Requirements::RequirementContext>(Owner());
    if (!pack.IsAvailableToPurchase(player.Get()) ||
        !Requirements::IsSatisfiedNullChecked(pack.appearRequirements, player.Get())) {
        return false;
    }
    // The machine state's requirements get a context without a player: they judge the pack by its
    // group and price-point segment, while the player was dealt with above.
    const auto context = Make<Requirements::IapPackRequirementContext>(pack, nullptr);
    return Requirements::IsSatisfiedNullChecked(machine.description->iapPackRequirements, context.Get());
}

IapPackState* IapPackStatesItem::TryCreateIapPackState(DateTime now) {
    const IapPackStateMachineState* machine = StateMachineState();
    if (!machine || now < machine->createIapPackStartTime) {
        return nullptr;
    }
    // This allows one started pack per machine state. If the state opened at 10:00 and a pack
    // started at 10:05, nothing is created at 11:00; after a transition to a state that opens at
    // 12:00, the 10:05 start no longer blocks.
    if (const IapPackState* last = GetLastShownIapPackState();
        last && last->IsStarted() && last->startTime >= machine->createIapPackStartTime) {
        return nullptr;
    }
    std::vector<IapPackDescription*> candidates = AllPacks();
    std::erase_if(candidates, [&](IapPackDescription* pack) { return !IsCandidate(*pack, *machine, now); });
    if (candidates.empty()) {
        return nullptr;
    }
    // The index relies on RangeInt leaving out its upper bound: three candidates give 0, 1 or 2.
    IapPackDescription* chosen = candidates[Utils::RandomUtils::RangeInt(0, static_cast<int>(candidates.size()))];
    IapPackState* state = GetState(chosen);
    if (!state) {
        states.push_back(Make<IapPackState>(chosen, DateTime::Min()));
        state = states.back();
    }
    // A returning pack reuses its entry, which keeps one entry per pack id, and still carries its
    // old start. Without the reset it would count as started and GetUnstartedIapPackState would
    // not find it.
    state->ResetStartTime();
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->AddIapPackState(chosen->id);
    }
    return state;
}

Ptr<ItemNode> IapPackStatesItem::WriteSaveDataImpl() {
    const auto node = Make<IapPackStatesItemNode>();
    node->states = {};
    for (const IapPackState* state : states) {
        const auto record = Make<IapPackStateNode>();
        record->id = state->description->id;
        // A waiting pack is saved with DateTime::Min() converted to milliseconds. The conversion
        // back must not give a later time, or the pack would load as started.
        record->startTime = GetMillisecondsSinceEpoch(state->startTime);
        node->states.push_back(record);
    }
    // The field is read directly, because StateMachineState() would create a state merely by
    // saving.
    if (stateMachineState) {
        node->stateMachineState = Make<IapPackStateMachineStateNode>();
        node->stateMachineState->id = stateMachineState->description->id;
        node->stateMachineState->iapPackStartTime =
            GetMillisecondsSinceEpoch(stateMachineState->createIapPackStartTime);
        node->stateMachineState->maxPricePoint = stateMachineState->maxPricePoint;
    }
    return node;
}

void IapPackStatesItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<IapPackStatesItemNode>(record);
    states.clear();
    for (const IapPackStateNode* saved : node.states) {
        if (!saved) {
            continue;
        }
        // A balance update may have removed a pack that the player was offered.
        auto* pack = DescriptionDatabase::FindDescription<IapPackDescription>(saved->id);
        if (!pack) {
            Log::Warning("The saved offer pack {} is no longer in the game data", saved->id);
            continue;
        }
        // If an id occurs twice in the save, the first record wins.
        if (!GetState(pack)) {
            states.push_back(Make<IapPackState>(pack, DateTime::FromEpochMilliseconds(saved->startTime)));
        }
    }
    // Cleared before the early returns below, so that a state from before the load cannot survive
    // it.
    stateMachineState = nullptr;
    const IapPackStateMachineStateNode* machine = node.stateMachineState;
    if (!machine) {
        return;
    }
    IapPackStateMachineStateDescription* state =
        StateMachineDescription() ? StateMachineDescription()->FindState(machine->id) : nullptr;
    if (!state) {
        // Made anew in the first state when next needed.
        Log::Warning("The saved offer-pack state {} is no longer in the game data", machine->id);
        return;
    }
    // The saved price point is restored rather than worked out again, so it remains the one from
    // when the state was entered.
    stateMachineState = Make<IapPackStateMachineState>(
        state, DateTime::FromEpochMilliseconds(machine->iapPackStartTime), machine->maxPricePoint);
}

namespace Requirements {

IapPackRequirementContext::IapPackRequirementContext(const IapPackDescription& pack, LocalPlayer* player)
    : RequirementContext(player),
      groupId(pack.groupId),
      minPricePointSegment(pack.minPricePointSegment),
      maxPricePointSegment(pack.maxPricePointSegment) {}

}  // namespace Requirements
