/*
 * Tests whether the local player owns enough items, and names the wanted item in localised text.
 * The counting requirements run a match predicate over the player's items and over the stash, and
 * a subclass supplies the match and the name. The other two ask the player about one id instead.
 * The dispatchers listen to the player's item events with a filter, so that only matching items
 * lead to a new test.
 */
#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerEventDispatcher.h"

namespace Requirements {

namespace {

/// Each tests its requirement again when an item that concerns it comes or goes.
using OwnItemRequirementEventDispatcher = PlayerSatisfyEventDispatcher;
using HaveItemRequirementEventDispatcher = PlayerSatisfyEventDispatcher;
using HaveItemRequirementUnsatisfyEventDispatcher = PlayerUnsatisfyEventDispatcher;

// The id is captured by value, so a dispatcher keeps the id that it was made with even if the
// requirement's field changes later.
ItemTest HasDescriptionId(int id) {
    return [id](Item::BaseItem& item) { return item.description->id == id; };
}

}  // namespace

void OwnItemRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("count", count, 1);
}

bool OwnItemRequirement::IsSatisfied(const RequirementContext*) const {
    // The player is tested first because a missing one counts as 0 items, which would satisfy a
    // count of 0. Passing `count` as the cap can't change the answer: once the capped part reaches
    // it, that is already enough.
    return TestedPlayer() && GetCurrentCount(count) >= count;
}

Ptr<RequirementEventDispatcher> OwnItemRequirement::CreateEventDispatcher(const RequirementContext* context) {
    // The filter holds a plain `this`, so the requirement must outlive the dispatcher.
    return Make<OwnItemRequirementEventDispatcher>(this, context, &LocalPlayer::ItemAddedEvent,
                                                   [this](Item::BaseItem& item) { return ItemMatch(item); });
}

std::string OwnItemRequirement::GetDefaultDescriptionText() const {
    // Looking the name up would use up any replacement that was already set.
    const std::string itemName = GetItemName();
    Utils::LocalizationUtils::SetTempReplacementText("count", count);
    Utils::LocalizationUtils::SetTempReplacementText("name", itemName);
    return Utils::LocalizationUtils::Get("OwnItemRequirement");
}

int OwnItemRequirement::GetCurrentCount(int maxCount) const {
    LocalPlayer* player = TestedPlayer();
    if (!player) {
        return 0;
    }
    // Only the first term is capped. With a cap of 3, five matching items held and two in the
    // stash, the result is 3 + 2 = 5, so the progress shown can exceed GetMaxCount().
    return player->GetItemCount([this](Item::BaseItem& item) { return ItemMatch(item); }, maxCount) +
           player->GetItemCountInStash([this](ItemDescription& stashed) { return ItemMatchInStash(stashed); });
}

void OwnSpecificItemRequirement::DeclareFields(XmlFields& fields) {
    OwnItemRequirement::DeclareFields(fields);
    fields.Attribute("itemId", itemDescriptionLoader);
}

SceneObject* OwnSpecificItemRequirement::CreateDefaultIcon(SceneObject* parent) const {
    ItemDescription* description = GetItemDescription();
    return description ? description->CreateIcon(parent) : nullptr;
}

bool OwnSpecificItemRequirement::ItemMatch(const Item::BaseItem& item) const {
    // Shares the stash's comparison, so that both places count by the same rule.
    return ItemMatchInStash(*item.description);
}

bool OwnSpecificItemRequirement::ItemMatchInStash(const ItemDescription& description) const {
    return description.id == itemDescriptionLoader.DescriptionId();
}

std::string OwnSpecificItemRequirement::GetItemName() const {
    const ItemDescription* description = GetItemDescription();
    return description ? Utils::LocalizationUtils::Get(description->Name()) : "";
}

void OwnScriptItemRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("scriptId", scriptId);
}

bool OwnScriptItemRequirement::IsSatisfied(const RequirementContext*) const {
    const LocalPlayer* player = TestedPlayer();
    // The script's id is passed where HaveItemRequirement passes an item id.
    return player && player->OwnsItem(scriptId);
}

void HaveItemRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("itemId", itemId);
    fields.Attribute("count", count, 1);
}

bool HaveItemRequirement::IsSatisfied(const RequirementContext*) const {
    const LocalPlayer* player = TestedPlayer();
    // The player does the counting here, and nothing is added from the stash as in
    // OwnItemRequirement.
    return player && player->OwnsItem(itemId, count);
}

Ptr<RequirementEventDispatcher> HaveItemRequirement::CreateEventDispatcher(const RequirementContext* context) {
    return Make<HaveItemRequirementEventDispatcher>(this, context, &LocalPlayer::ItemAddedEvent,
                                                    HasDescriptionId(itemId));
}

Ptr<RequirementEventDispatcher> HaveItemRequirement::CreateUnsatisfyEventDispatcher(const RequirementContext* context) {
    // The counterpart of the dispatcher above: losing an item can break this requirement, so
    // removals are watched with the same id filter.
    return Make<HaveItemRequirementUnsatisfyEventDispatcher>(this, context, &LocalPlayer::ItemRemovedEvent,
                                                             HasDescriptionId(itemId));
}

}  // namespace Requirements
