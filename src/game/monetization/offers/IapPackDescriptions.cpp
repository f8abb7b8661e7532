/*
 * Declares how offers and their state machine are laid out in XML, tests whether a timed offer is
 * on sale, and finds the states and transitions of the machine. Each `DeclareFields` calls its
 * base first and serves reading, writing and comparing alike, so a field is bound to its attribute
 * in one place. The machine is a list of states whose transitions name their target by id, and
 * those ids are resolved at each lookup instead of being turned into pointers on load.
 */
#include "game/monetization/offers/IapPackDescriptions.h"

#include <algorithm>

#include "game/actors/GenderRequirement.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/offers/IapPackStates.h"

void IapPackIconDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
}

void IapPackBaseDescription::DeclareFields(XmlFields& fields) {
    IAPDescription::DeclareFields(fields);
    const bool isWritten = fields.IsWriting();
    fields.Attribute("hudIconPrefab", hudIconPrefab);
    // This attribute and `tutorialScriptId` are read but left out of written data.
    if (!isWritten) {
        fields.Attribute("percentageOff", percentageOff);
    }
    fields.Attribute("badgeText", badgeText);
    fields.Attribute("menuPrefab", menuPrefab);
    fields.Attribute("bgPrefab", bgPrefab);
    fields.Attribute("title", title);
    fields.Attribute("shopEntryPrefab", shopEntryPrefab);
    fields.Attribute("shopEntryBgPrefab", shopEntryBgPrefab);
    if (!isWritten) {
        fields.Attribute("tutorialScriptId", tutorialScriptId, 0);
    }
    fields.Attribute("characterPrefab1", characterPrefab1);
    fields.Attribute("characterPrefab2", characterPrefab2);
    fields.Attribute("portraitPrefab1", portraitPrefab1);
    fields.Attribute("actorId1", actorId1, 0);
    fields.Attribute("actorAnimation1", actorAnimation1);
    fields.Attribute("portraitPrefab2", portraitPrefab2);
    fields.Attribute("actorId2", actorId2, 0);
    fields.Attribute("actorAnimation2", actorAnimation2);
    fields.Attribute("maxPurchaseAmountAllowed", maxPurchaseAmountAllowed, 1);
    fields.Children("icon", icons);
    // `iconPrefabs` is derived from `icons` in the same order, so the third icon gives
    // `iconPrefabs[2]`. It must come after the `icon` children have been read, and the clear keeps
    // a second read from appending to the first.
    if (fields.IsReading()) {
        iconPrefabs.clear();
        std::ranges::transform(icons, std::back_inserter(iconPrefabs), [](const auto& icon) { return icon->prefab; });
    }
    // The order in which the data tools list the differences.
    fields.ComparedText("shopEntryPrefab", [this] { return shopEntryPrefab; });
    fields.ComparedText("shopEntryBgPrefab", [this] { return shopEntryBgPrefab; });
    fields.ComparedText("menuPrefab", [this] { return menuPrefab; });
    fields.ComparedText("hudIconPrefab", [this] { return hudIconPrefab; });
    fields.ComparedText("portraitPrefab1", [this] { return portraitPrefab1; });
    fields.ComparedText("badgeText", [this] { return badgeText; });
    // The comparison takes text, so numbers are converted.
    fields.ComparedText("tutorialScriptId", [this] { return std::to_string(tutorialScriptId); });
    fields.ComparedText("actorId1", [this] { return std::to_string(actorId1); });
    fields.ComparedText("actorAnimation1", [this] { return actorAnimation1; });
    fields.ComparedText("maxPurchaseAmountAllowed", [this] { return std::to_string(maxPurchaseAmountAllowed); });
}

void IapPackDescription::DeclareFields(XmlFields& fields) {
    IapPackBaseDescription::DeclareFields(fields);
    // Written data holds only the base fields of a pack; the fields below are for the other modes.
    if (fields.IsWriting()) {
        return;
    }
    fields.Attribute("groupId", groupId, 0);
    fields.Seconds("duration", duration, 0);
    fields.Attribute("repeatable", repeatable, false);
    fields.Attribute("minPricePointSegment", minPricePointSegment, 0);
    fields.Attribute("maxPricePointSegment", maxPricePointSegment, 0);
    fields.Child("appearRequirements", appearRequirements);
}

void TimedIapDescription::DeclareFields(XmlFields& fields) {
    IapPackBaseDescription::DeclareFields(fields);
    fields.Child("times", times).Compared();
    fields.Attribute("hudBadgeText", hudBadgeText).Compared();
    fields.Attribute("isApplePromoted", isApplePromoted, false).Compared();
    fields.Attribute("autoShow", autoShow, false).Compared();
}

// The list has one entry in every case, and that entry is null for an offer without times.
std::vector<Ptr<TimeGroupDescription>> TimedIapDescription::GetTimeGroupDescriptions() const {
    return {times};
}

// The player is tested first, because the requirement context and the item count both need one.
// With a limit of 1, a count of 0 passes and a count of 1 does not. An offer without times is not
// available at any moment.
bool TimedIapDescription::IsAvailable(LocalPlayer* player, DateTime now) const {
    if (!player || !IsAvailableToPurchase(Make<Requirements::RequirementContext>(player).Get())) {
        return false;
    }
    return player->GetItemCount(id, 0) < maxPurchaseAmountAllowed && times && times->GetActiveTimeFrame(now);
}

// Overwrites the fields in place, whatever the data held before.
void TimedIapDescription::SetDefaults() {
    actorId1 = 0;
    if (requirements) {
        // Loops because a group may hold several gender requirements. It ends only because each
        // removal takes away at least one of those that the search finds.
        while (requirements->FindRequirement<Requirements::GenderRequirement>()) {
            requirements->RemoveRequirement<Requirements::GenderRequirement>();
        }
    }
    isApplePromoted = false;
    // Follows from the script: an offer with script 12 shows itself, one with 0 does not.
    autoShow = tutorialScriptId > 0;
    // The id alone decides the SKU: offer 345 gets "SP345".
    skuId = "SP" + std::to_string(id);
    // `front()` needs an entry to exist, so an empty list gets one added instead.
    if (runtimePlatformGroups.empty()) {
        runtimePlatformGroups.push_back(RuntimePlatformGroup::ALL);
    } else {
        runtimePlatformGroups.front() = RuntimePlatformGroup::ALL;
    }
    consumable = false;
}

void IapPackStateMachineTransitionDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("stateId", stateId, 0).Compared();
    fields.Seconds("duration", duration, 0).Compared();
    fields.Child("requirements", requirements).Compared();
}

void IapPackStateMachineStateDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("iapPackRequirements", iapPackRequirements).Compared();
    fields.Children("transition", transitions).Compared();
}

// Returns a pointer borrowed from `transitions`. The machine is passed in because a state does not
// know which machine it belongs to.
IapPackStateMachineTransitionDescription* IapPackStateMachineStateDescription::GetValidTransition(
    const IapPackStateMachineDescription& machine) const {
    // A balance update may have dropped the state that a transition leads to: it then leads nowhere.
    const auto valid =
        std::ranges::find_if(transitions, [&](const IapPackStateMachineTransitionDescription* transition) {
            // The target is looked up first, so the requirements of a transition that leads
            // nowhere are not evaluated. With transitions to 7 and 3 and no state 7 in the
            // machine, the first is passed over and 3 is taken if its requirements hold.
            return machine.FindState(transition->stateId) &&
                   Requirements::IsSatisfiedNullChecked(transition->requirements);
        });
    return valid != transitions.end() ? valid->Get() : nullptr;
}

void IapPackStateMachineDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("state", states).Compared();
}

// If two states share an id, the first in the data is found and the second cannot be reached.
IapPackStateMachineStateDescription* IapPackStateMachineDescription::FindState(int stateId) const {
    const auto found = std::ranges::find(states, stateId, [](const auto& state) { return state->id; });
    return found != states.end() ? found->Get() : nullptr;
}

void IapPackStatesItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Child("stateMachine", stateMachine).Compared();
}

Ptr<Item::BaseItem> IapPackStatesItemDescription::CreateItem() {
    return Make<IapPackStatesItem>(this);
}

// Only the top-level elements are mapped here. The `icon`, `state` and `transition` elements are
// declared by their parents through `Children`.
void RegisterIapPackDescriptions() {
    XmlToTypeMappings::AddMapping<IapPackDescription>("iapPack");
    XmlToTypeMappings::AddMapping<TimedIapDescription>("timedIap");
    XmlToTypeMappings::AddMapping<IapPackStatesItemDescription>("iapPackStates");
}
