/*
 * Loads, saves and compares the descriptions of avatar items, and answers what an item covers,
 * which outfits it suits and which of its parts are modified. DeclareFields serves reading and
 * writing alike, so the places where the two differ ask the XmlFields for its direction. Compare
 * adds text listings for outfits, parts and modifiers, built by the local helpers. The queries
 * leave the description as it is and work on copies where they need to filter or extend a list.
 */
#include "game/avatars/AvatarItemDescription.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/avatars/AvatarItem.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/parts/AvatarPartDescription.h"
#include "game/avatars/parts/AvatarPartModifierDescription.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace {

constexpr std::size_t kColorDigits = 6;

/// <occupyCategory>
struct OccupiedCategory : Description {
    void DeclareFields(XmlFields& fields) override {
        fields.Attribute("category", category, fields.IsReading() ? ItemCategory::Workstation : ItemCategory::None);
    }

    ItemCategory category{};
};

std::vector<std::string> PartLines(const AvatarItemDescription* item) {
    std::vector<std::string> lines;
    // A null item yields an empty temporary list, which the range-for keeps alive, so a missing
    // item simply has no lines.
    for (const AvatarPartDescription* part : item ? item->parts : AvatarParts()) {
        lines.push_back(part->GetDiffToolDisplay());
    }
    return lines;
}

// Erasing takes out all equal lines, so repeats do not count: A, B, B against a single B leaves
// just A. Against a null item the full list remains.
std::string PartsOnlyIn(const AvatarItemDescription* item, const AvatarItemDescription* other) {
    std::vector<std::string> lines = PartLines(item);
    for (const std::string& common : PartLines(other)) {
        std::erase(lines, common);
    }
    return Join(lines, "\n");
}

// No item gives nullopt, whereas an item without outfits gives an empty text, so the comparison
// can tell the two apart.
OptionalText OutfitLines(const AvatarItemDescription* item) {
    if (!item) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (const AvatarItemOutfitDescription* outfit : item->outfits) {
        lines.push_back("Weight: " + std::to_string(outfit->randomizeWeight) + " - Type: " + EnumName(outfit->type));
    }
    return Join(lines, "\n");
}

OptionalText ModifierLines(const AvatarItemDescription* item) {
    if (!item) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (const AvatarPartModifierDescription* modifier : item->modifiers) {
        lines.push_back(modifier->part);
    }
    return Join(lines, "\n");
}

}  // namespace

void AvatarItemOutfitDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    if (fields.IsWriting()) {
        // The type is written as its number, which makes the numeric values of OutfitType part of
        // the written data. Reading goes through the enum itself.
        int number = static_cast<int>(type);
        fields.Attribute("type", number);
    } else {
        fields.Attribute("type", type);
    }
    fields.Attribute("randomizeWeight", randomizeWeight);
}

void AvatarItemDescription::DeclareFields(XmlFields& fields) {
    ShopItemDescription::DeclareFields(fields);
    fields.Attribute("mannequin", mannequin).Compared();
    fields.Attribute("removeEntry", removeEntry).Compared();
    fields.Attribute("defaultEntry", defaultEntry).Compared();
    DeclareColor(fields);
    fields.AnyCaseAttribute("gender", gender).Compared();
    fields.Children("outfit", outfits);
    DeclareOccupyCategories(fields);
    fields.Kinds<AvatarPartXmlToTypeMappings>("parts", parts);
    fields.Kinds<AvatarPartModifierXmlToTypeMappings>("modifiers", modifiers);
}

void AvatarItemDescription::DeclareColor(XmlFields& fields) {
    std::string digits = fields.IsReading() ? "" : color.ToHex();
    fields.Attribute("color", digits).Compared();
    if (fields.IsReading()) {
        // Digits past the sixth are ignored, so "FF8800CC" is read as "FF8800".
        const std::optional<Color> parsed = Color::FromHex(digits.substr(0, kColorDigits));
        // The dereference below relies on Require not returning when the colour could not be
        // parsed.
        fields.Require(parsed.has_value(), "color must be RRGGBB");
        color = *parsed;
    }
}

// The categories are plain enum values, so each is wrapped in an OccupiedCategory to become an
// element of its own, and unwrapped again after reading. When fields neither reads nor writes, no
// such children are declared.
void AvatarItemDescription::DeclareOccupyCategories(XmlFields& fields) {
    std::vector<Ptr<OccupiedCategory>> elements;
    for (const ItemCategory occupied : occupyCategories) {
        elements.emplace_back(Make<OccupiedCategory>())->category = occupied;
    }
    if (fields.IsWriting()) {
        fields.Children("occupyCategory", elements);
    } else if (fields.IsReading()) {
        fields.Children("occupyCategory", elements);
        // Without clearing, the categories held before would stay in front of those just read.
        occupyCategories.clear();
        for (const OccupiedCategory* element : elements) {
            occupyCategories.push_back(element->category);
        }
    }
}

void AvatarItemDescription::Compare(const Description& baseDescription, const Description* otherDescription,
                                    DiffToolResults& results) const {
    ShopItemDescription::Compare(baseDescription, otherDescription, results);
    // The other side may be missing, so the helpers below accept null. All parts of this item then
    // show up as its own and none as the other's.
    const auto* other = As<AvatarItemDescription>(otherDescription);
    UpdateDiffCheck(baseDescription, "avatarParts Diffs", PartsOnlyIn(this, other), PartsOnlyIn(other, this), results);
    UpdateDiffCheck(baseDescription, "outfits", OutfitLines(this), OutfitLines(other), results);
    UpdateDiffCheck(baseDescription, "modifiers", ModifierLines(this), ModifierLines(other), results);
}

Ptr<Item::BaseItem> AvatarItemDescription::CreateItem() {
    return Make<Item::AvatarItem>(this);
}

// Gives null when no mannequin is named or when the database cannot instantiate it, so callers
// have to check the result.
SceneObject* AvatarItemDescription::CreateIcon(SceneObject* parent) {
    if (mannequin.empty()) {
        return nullptr;
    }
    SceneObject* icon = SceneObjectDatabase::Instance()->InstantiateSceneObject(mannequin, parent);
    // Inactive children are searched as well, so a BodyParts that is switched off in the mannequin
    // is still found and dressed.
    if (icon) {
        PuppetUtils::ApplyAvatarParts(icon->GetInChildren<BodyParts>(Inactive::Include), parts, modifiers);
    }
    return icon;
}

AvatarItemOutfitDescription* AvatarItemDescription::GetOutfitDescription(OutfitType outfit) const {
    // If an outfit is listed twice, the first entry counts.
    const auto found = std::ranges::find(outfits, outfit, [](const auto& entry) { return entry->type; });
    return found == outfits.end() ? nullptr : found->Get();
}

int AvatarItemDescription::GetRandomizationWeightForOutfit(OutfitType outfit) const {
    const AvatarItemOutfitDescription* entry = GetOutfitDescription(outfit);
    // An outfit that is not listed weighs 0, the same as one that is never picked at random.
    return entry ? entry->randomizeWeight : 0;
}

std::vector<ItemCategory> AvatarItemDescription::GetOccupyingCategories() const {
    std::vector<ItemCategory> categories = occupyCategories;
    // The insertion is made in a copy: category Face with Eye in occupyCategories gives Face, Eye,
    // and the stored list stays as it was.
    categories.insert(categories.begin(), category);
    return categories;
}

bool AvatarItemDescription::IsOccupyingAnyCategory(const std::vector<ItemCategory>& categories) const {
    // The item's own category counts as occupied too. An empty list of categories gives false.
    return std::ranges::find_first_of(categories, GetOccupyingCategories()) != categories.end();
}

AvatarParts AvatarItemDescription::GetModifiedParts(const AvatarPartModifiers& wornModifiers) const {
    AvatarParts modified = parts;
    std::erase_if(modified, [&](const AvatarPartDescription* part) {
        // A part goes when no worn modifier can alter it, so an empty wornModifiers leaves no
        // parts.
        return std::ranges::none_of(wornModifiers, [&](const auto& modifier) { return modifier->CanModify(*part); });
    });
    return modified;
}

bool AvatarItemDescription::ContainsSkinPart() const {
    return !DescriptionsOf<SkinAvatarPartDescription>(parts).empty();
}
