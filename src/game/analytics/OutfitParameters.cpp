/*
 * Reports an actor's outfit by giving each worn piece the parameter that belongs to its category.
 * The table decides which categories are reported, and the function walks the outfit and looks
 * each piece up in it.
 */
#include "engine/base/OrderedMap.h"
#include "game/actors/GameActorItem.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/avatars/AvatarItemDescription.h"

namespace {

// A new clothing category needs a row here, or its pieces are left out of the report without
// notice.
const OrderedMap<ItemCategory, AnalyticsEventParameter> kChoices = {
    {ItemCategory::Accessory, AnalyticsEventParameter::accessoryChoice},
    {ItemCategory::Dress, AnalyticsEventParameter::dressChoice},
    {ItemCategory::Glasses, AnalyticsEventParameter::glassesChoice},
    {ItemCategory::HairStyle, AnalyticsEventParameter::hairstyleChoice},
    {ItemCategory::Hat, AnalyticsEventParameter::hatChoice},
    {ItemCategory::LowerBodyWear, AnalyticsEventParameter::lowerBodyWearChoice},
    {ItemCategory::Makeup, AnalyticsEventParameter::makeupChoice},
    {ItemCategory::Moustache, AnalyticsEventParameter::moustacheChoice},
    {ItemCategory::Shoe, AnalyticsEventParameter::shoeChoice},
    {ItemCategory::Sock, AnalyticsEventParameter::sockChoice},
    {ItemCategory::UpperBodyWear, AnalyticsEventParameter::upperBodyWearChoice},
    {ItemCategory::Skin, AnalyticsEventParameter::skinColorChoice},
};

}  // namespace

void AnalyticsEventUtils::AddOutfitParams(AnalyticsEvent& event, const Item::GameActorItem& actor, OutfitType outfit) {
    for (const AvatarItemDescription* item : actor.GetAvatarItemDescriptions(outfit)) {
        // Find gives null for a category without a row, and that piece is skipped.
        if (const AnalyticsEventParameter* choice = kChoices.Find(item->category)) {
            // Name and colour share one text with a comma and no space between them. Two pieces of
            // the same category would go to the same parameter.
            event.AddParam(*choice, item->Name() + "," + item->color.ToHex());
        }
    }
}
