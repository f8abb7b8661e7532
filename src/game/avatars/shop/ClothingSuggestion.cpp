// The game guide's suggestion to buy clothes.

#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/guidance/Suggestions.h"

namespace {

/// <buyClothingSuggestion>: the avatar shop.
class BuyClothingSuggestionDescription : public RequirementsSuggestionDescription {
public:
    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenAvatarShop>(); }
};

}  // namespace

void RegisterClothingSuggestion() {
    SuggestionXmlToTypeMappings::AddMapping<BuyClothingSuggestionDescription>("buyClothingSuggestion");
}
