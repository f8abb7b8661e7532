/*
 * Loads discounts from the game data, tells whether and for how long they run, and finds one by
 * item id. The lookup ignores the times, so a caller has to ask the discount it gets whether it is
 * available.
 */
#include "game/items/costs/ItemDiscountDescription.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/costs/CostGroupDescription.h"

void ItemDiscountDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("itemId", itemId);
    fields.Child("cost", cost);
    fields.Child("times", timeGroup);
}

bool ItemDiscountDescription::IsAvailable(DateTime now) const {
    return !timeGroup || timeGroup->GetActiveTime(now);
}

float ItemDiscountDescription::GetTimeToExpire(DateTime now) const {
    // A result of 0 can mean a discount without an end as well as one that is not running;
    // IsAvailable tells them apart.
    const std::optional<TimeFrame> frame = timeGroup ? timeGroup->GetActiveTimeFrame(now) : std::nullopt;
    return frame ? frame->GetSecondsLeft(now) : 0;
}

void IAPDiscountDescription::DeclareFields(XmlFields& fields) {
    ItemDiscountDescription::DeclareFields(fields);
    fields.Attribute("linkedIAPId", linkedIAP);
    fields.ChildTexts("description", descriptions);
}

ItemDiscountDatabase& ItemDiscountDatabase::Instance() {
    return GetInstance<ItemDiscountDatabase>();
}

// The list is collected here, and lookups go through it in this order.
ItemDiscountDatabase::ItemDiscountDatabase()
    : discounts(DescriptionDatabase::FindDescriptions<ItemDiscountDescription>()) {}

ItemDiscountDescription* ItemDiscountDatabase::FindItemDiscountDescription(int itemId) const {
    for (ItemDiscountDescription* discount : discounts) {
        if (discount->itemId == itemId) {
            return discount;
        }
    }
    return nullptr;
}
