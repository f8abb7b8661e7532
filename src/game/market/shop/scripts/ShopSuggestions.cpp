// The game guide's suggestions that lead into the shop.

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/market/shop/ToolTipOpenBuildingShop.h"
#include "game/market/shop/scripts/ShopScripts.h"
#include "game/quests/guidance/Suggestions.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/catalogue/ShopItemDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

/// <decorateSuggestion>: the living-room shelf of the shop.
class DecorateSuggestionDescription : public RequirementsSuggestionDescription {
public:
    // The shelf is fixed in code, so the data cannot redirect this link; whether the suggestion is
    // offered is left to the base class.
    Ptr<ToolTipLink> CreateToolTipLink() const override {
        return Make<ToolTipOpenBuildingShop>(ItemCategory::Indoor, ItemSubcategory::Living);
    }
};

/// <newShopItemSuggestion>: a building of that shelf that the player could put up now. Its text names the first as
/// "workstation".
class NewShopItemSuggestionDescription : public SuggestionDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        SuggestionDescription::DeclareFields(fields);
        fields.Attribute("itemCategory", itemCategory, ItemCategory::None);
        fields.Attribute("itemSubcategory", itemSubcategory, ItemSubcategory::None);
    }

    // The match is not stored: this and GetText each scan the catalogue again, so the text follows
    // the current state and may name another item than the one that made the suggestion available.
    bool IsAvailable() const override { return FirstMatch() != nullptr; }

    Ptr<ToolTipLink> CreateToolTipLink() const override {
        // The link uses the configured shelf and not the shelf of the matching item, so it can be
        // made without a match.
        return Make<ToolTipOpenBuildingShop>(itemCategory, itemSubcategory);
    }

    std::string GetText() const override {
        // The replacement has to be set before the base class builds the text that refers to it.
        // Without a match no new replacement is set, and the base text is returned all the same.
        if (const ShopItemDescription* item = FirstMatch()) {
            Utils::LocalizationUtils::SetTempReplacementText("workstation",
                                                             Utils::LocalizationUtils::Get(item->Name()));
        }
        return SuggestionDescription::GetText();
    }

private:
    ShopItemDescription* FirstMatch() const {
        // Taken once, so that all items in a scan are judged at the same instant.
        const DateTime now = NowUtc();
        for (ShopItemDescription* item : ShopItemDatabase::Instance().ShopItemDescriptions()) {
            if (Matches(*item, now)) {
                return item;
            }
        }
        return nullptr;
    }

    bool Matches(const ShopItemDescription& item, DateTime now) const {
        const auto* building = As<BuildingItemDescription>(&item);
        // The order of this chain matters: building is null for an item that is not a building,
        // and its test must stay ahead of the call to PlaceRequirements.
        return ItemCategoryExtensions::CompareEqual(itemCategory, item.category) &&
               ItemSubcategoryExtensions::CompareEqual(itemSubcategory, item.subcategory) &&
               item.AreRequirementsSatisfied() && item.IsAvailableNow(now) && building &&
               Requirements::IsSatisfiedNullChecked(building->PlaceRequirements());
    }

    ItemCategory itemCategory = ItemCategory::None;
    ItemSubcategory itemSubcategory = ItemSubcategory::None;
};

}  // namespace

void RegisterShopSuggestions() {
    using Kinds = SuggestionXmlToTypeMappings;
    Kinds::AddMapping<DecorateSuggestionDescription>("decorateSuggestion");
    Kinds::AddMapping<NewShopItemSuggestionDescription>("newShopItemSuggestion");
}
