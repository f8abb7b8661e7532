/*
 * Ties the names used in game data and templates to the C++ classes of the avatar feature.
 * RegisterAvatars is the single entry point and calls one helper for each area: data, appearance
 * menu, creation, shop and pets. Data classes go into mapping tables keyed by XML tag, and
 * components are registered under a name. A name can be resolved once its call has run, so
 * registration has to come before the loading of anything that uses it.
 */
#include "game/avatars/RegisterAvatars.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/HumanParts.h"
#include "game/avatars/NameGroupDescription.h"
#include "game/avatars/creation/AvatarSelectionMenu.h"
#include "game/avatars/creation/CreateAvatarMenu.h"
#include "game/avatars/creation/CreateAvatarPanels.h"
#include "game/avatars/menus/AvatarAppearanceContainer.h"
#include "game/avatars/menus/AvatarItemColorPanel.h"
#include "game/avatars/menus/AvatarMenuControls.h"
#include "game/avatars/menus/AvatarMenuTabs.h"
#include "game/avatars/parts/AvatarPartDescription.h"
#include "game/avatars/parts/AvatarPartModifierDescription.h"
#include "game/avatars/pets/PetBuilding.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/avatars/pets/PetParts.h"
#include "game/avatars/pets/PetSettingsDescription.h"
#include "game/avatars/pets/menus/PetActivationMenu.h"
#include "game/avatars/pets/menus/PetColorMenus.h"
#include "game/avatars/pets/menus/PetNameMenu.h"
#include "game/avatars/shop/AvatarIndicators.h"
#include "game/avatars/shop/AvatarShopCostPanel.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/avatars/shop/BuyAvatarItemSpendCoinAchievement.h"
#include "game/avatars/shop/DressingRoomBuilding.h"
#include "game/items/ItemXmlToTypeMappings.h"

namespace {

// Fills several separate tables, one for each place where a tag can stand. A tag put in the wrong
// table is not found by a lookup in the right one. The strings are part of the data format, so
// renaming one means changing the data with it.
void RegisterDescriptions() {
    // The tag differs from the class name, so search for the string when tracing from the data.
    // The items read through it are those that BodyPartItemDatabase collects.
    XmlToTypeMappings::AddMapping<AvatarItemDescription>("bodyPartItem");
    // This class adds no fields to its base. What it brings is a type of its own for the tag.
    XmlToTypeMappings::AddMapping<AvatarCustomizationDescription>("avatarCustomization");
    XmlToTypeMappings::AddMapping<NameGroupDescription>("nameGroup");
    XmlToTypeMappings::AddMapping<PetPartItemDescription>("petPartItem");
    XmlToTypeMappings::AddMapping<PetSettingsDescription>("petSettings");
    // Goes into the table for scripts: the description starts a CreateAvatarMenuScript, which
    // opens the creation menu.
    ScriptXmlToTypeMappings::AddMapping<CreateAvatarMenuScriptDescription>("createAvatarMenu");
    // The dressing room and the pet house are components of an item, so they go into the item
    // component table and not among the descriptions above.
    ItemComponentXmlToTypeMappings::AddMapping<DressingRoomBuildingDescription>("dressingRoomBuilding");
    ItemComponentXmlToTypeMappings::AddMapping<PetHouseDescription>("petHouse");

    using Parts = AvatarPartXmlToTypeMappings;
    // The tags for parts end in "Part", while those for modifiers below do not. A new kind of part
    // needs an entry here before an item can use it.
    Parts::AddMapping<PrefabAvatarPartDescription>("prefabPart");
    Parts::AddMapping<SkinAvatarPartDescription>("skinPart");
    Parts::AddMapping<OverlayAvatarPartDescription>("overlayPart");
    Parts::AddMapping<HideAvatarPartDescription>("hidePart");
    Parts::AddMapping<ShowAvatarPartDescription>("showPart");
    Parts::AddMapping<SkinnedMeshAvatarPartDescription>("skinnedMeshPart");
    Parts::AddMapping<TextureAvatarPartDescription>("texturePart");

    using Modifiers = AvatarPartModifierXmlToTypeMappings;
    // Three of the part kinds have a modifier with a matching tag: skinned mesh, skin and texture.
    // Prefab, overlay, hide and show parts have none.
    Modifiers::AddMapping<SkinnedMeshModifierDescription>("skinnedMesh");
    Modifiers::AddMapping<SkinModifierDescription>("skin");
    Modifiers::AddMapping<TextureModifierDescription>("texture");
}

// Here and in the helpers below, each component is registered under exactly its class name. Keep
// the two the same when renaming a class, and change the templates that refer to it as well.
void RegisterAppearanceMenu() {
    RegisterComponent<AvatarAppearanceContainer>("AvatarAppearanceContainer");
    RegisterComponent<AvatarCategoryTab>("AvatarCategoryTab");
    RegisterComponent<AvatarCustomizePuppet>("AvatarCustomizePuppet");
    RegisterComponent<AvatarHeadTab>("AvatarHeadTab");
    RegisterComponent<AvatarInfoPanel>("AvatarInfoPanel");
    RegisterComponent<AvatarInfoTab>("AvatarInfoTab");
    RegisterComponent<AvatarItemColorEntry>("AvatarItemColorEntry");
    RegisterComponent<AvatarItemColorPanel>("AvatarItemColorPanel");
    RegisterComponent<AvatarItemsPanel>("AvatarItemsPanel");
    RegisterComponent<AvatarMenuTabs>("AvatarMenuTabs");
    RegisterComponent<AvatarOutfitTab>("AvatarOutfitTab");
    RegisterComponent<AvatarPersonalityPanel>("AvatarPersonalityPanel");
    RegisterComponent<AvatarPersonalityTab>("AvatarPersonalityTab");
    RegisterComponent<BodySizeSlider>("BodySizeSlider");
    RegisterComponent<DefaultOutfitButton>("DefaultOutfitButton");
    RegisterComponent<GenderToggleButton>("GenderToggleButton");
}

// Covers both the list of avatars and the menu that creates one. The container and the locked
// entry are registered beside AvatarSelectionMenu, which creates them from its templates.
void RegisterCreation() {
    RegisterComponent<AvatarSelectionContainer>("AvatarSelectionContainer");
    RegisterComponent<AvatarSelectionLockedEntry>("AvatarSelectionLockedEntry");
    RegisterComponent<AvatarSelectionMenu>("AvatarSelectionMenu");
    RegisterComponent<CreateAvatarCustomizeMenu>("CreateAvatarCustomizeMenu");
    RegisterComponent<CreateAvatarInfoPanel>("CreateAvatarInfoPanel");
    RegisterComponent<CreateAvatarItemsPanel>("CreateAvatarItemsPanel");
    RegisterComponent<CreateAvatarMainPanel>("CreateAvatarMainPanel");
    RegisterComponent<CreateAvatarMenu>("CreateAvatarMenu");
}

// AvatarShopMenu is also what opens when an avatar is tapped in the selection list, so that list
// depends on this group too.
void RegisterAvatarShop() {
    RegisterComponent<AvatarItemCategoryIndicator>("AvatarItemCategoryIndicator");
    RegisterComponent<AvatarOutfitIndicator>("AvatarOutfitIndicator");
    RegisterComponent<AvatarShopCostPanel>("AvatarShopCostPanel");
    RegisterComponent<AvatarShopInfoPanel>("AvatarShopInfoPanel");
    RegisterComponent<AvatarShopMenu>("AvatarShopMenu");
    RegisterComponent<AvatarShopPurchaseButton>("AvatarShopPurchaseButton");
    RegisterComponent<DressingRoomLockedMenu>("DressingRoomLockedMenu");
}

// Holds just the components. The XML tags for pets are mapped in RegisterDescriptions, so a new
// pet feature may need an entry in both places.
void RegisterPets() {
    RegisterComponent<PetParts>("PetParts");
    RegisterComponent<BondLevelIndicator>("BondLevelIndicator");
    RegisterComponent<PetActivationMenu>("PetActivationMenu");
    RegisterComponent<PetColorEntry>("PetColorEntry");
    RegisterComponent<PetColorSelector>("PetColorSelector");
    RegisterComponent<PetNameInput>("PetNameInput");
    RegisterComponent<PetNameMenu>("PetNameMenu");
    RegisterComponent<PetPurchaseConfirmMenu>("PetPurchaseConfirmMenu");
    RegisterComponent<PetSwapColorConfirmMenu>("PetSwapColorConfirmMenu");
}

}  // namespace

void RegisterAvatars() {
    RegisterDescriptions();
    // PuppetUtils looks for this component through its base class BodyParts, so a person's model
    // needs it somewhere in its tree to be dressed.
    RegisterComponent<HumanParts>("HumanParts");
    RegisterAppearanceMenu();
    RegisterCreation();
    RegisterAvatarShop();
    RegisterClothingSuggestion();
    // Achievements have a mapping table of their own, beside those that RegisterDescriptions
    // fills.
    AchievementXmlToTypeMappings::AddMapping<BuyAvatarItemSpendCoinAchievementDescription>(
        "buyAvatarItemSpendCoinAchievement");
    RegisterPets();
}
