/*
 * Fills the lookup tables through which XML elements and records find their types. The general
 * table, item components, item references, costs, loot sub-entries and loot rewards are each kept
 * apart. The XML tables pair an element name with a description type, while the reward table pairs
 * a record node type with a reward type. RegisterItems runs the local groups and then the
 * registrations that live elsewhere, and it has to run before data that relies on these names is
 * read.
 */
#include "game/items/RegisterItems.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/Stackable.h"
#include "game/items/costs/AppointmentCostDescription.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CoinCostDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/costs/ItemCountBasedCostDescription.h"
#include "game/items/costs/ItemDiscountDescription.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/drops/RandomDrop.h"
#include "game/items/drops/RandomDropManager.h"
#include "game/items/kinds/CurrencyItemDescription.h"
#include "game/items/kinds/StashItem.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/levels/PlayerLevelManager.h"
#include "game/items/levels/PlayerPropertiesItem.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootLevelGroupDescription.h"
#include "game/items/loot/LootSubEntryItemDescription.h"
#include "game/items/loot/LootSubEntryMarkerDescription.h"
#include "game/items/loot/LootSubEntryMultiplierDescription.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/items/menus/RegisterItemMenus.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/items/references/PlacedPrefabDescription.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/LootMultiplierReward.h"
#include "game/items/rewards/LootPetReward.h"
#include "game/items/rewards/LootRewardTypeIdMappings.h"
#include "game/items/storage/RegisterStorage.h"
#include "game/server/records/LootNodes.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// The strings are the element names that the game data spells out, so changing one here cuts off
// the data that still uses the old name. The two components go into their own table because they
// are parts that an item carries and not items themselves.
void RegisterItemKinds() {
    XmlToTypeMappings::AddMapping<CurrencyItemDescription>("currency");
    XmlToTypeMappings::AddMapping<VoucherItemDescription>("voucher");
    XmlToTypeMappings::AddMapping<StashItemDescription>("stash");
    XmlToTypeMappings::AddMapping<PlayerPropertiesItemDescription>("playerProperties");
    XmlToTypeMappings::AddMapping<LevelDescription>("level");
    XmlToTypeMappings::AddMapping<RandomDropDescription>("randomDrop");
    XmlToTypeMappings::AddMapping<RandomDropBucketDescription>("randomDropBucket");
    XmlToTypeMappings::AddMapping<MysteryBoxItemDescription>("mysteryBox");
    ItemComponentXmlToTypeMappings::AddMapping<StackableDescription>("stackable");
    ItemComponentXmlToTypeMappings::AddMapping<StickerDescription>("sticker");
}

void RegisterReferences() {
    XmlToTypeMappings::AddMapping<InitialItemsDescription>("initialItems");
    ItemReferenceXmlToTypeMappings::AddMapping<InitialPlayerPropertiesDescription>("initialPlayerProperties");
    ItemReferenceXmlToTypeMappings::AddMapping<ItemReferenceDescription>("itemReference");
    ItemReferenceXmlToTypeMappings::AddMapping<PlacedPrefabDescription>("prefab");
    ItemReferenceXmlToTypeMappings::AddMapping<ResourceDescription>("resource");
    // A second name for the type behind "itemReference". Both elements are read into an
    // ItemReferenceDescription, so the type alone does not tell which of them an object came from.
    ItemReferenceXmlToTypeMappings::AddMapping<ItemReferenceDescription>("thoughtSlots");
}

void RegisterCosts() {
    // Belongs in the general table because AppointmentCostDescription derives from Description and
    // not from CostDescription: it holds a cost for each of its steps but cannot itself be paid.
    XmlToTypeMappings::AddMapping<AppointmentCostDescription>("appointmentCost");
    XmlToTypeMappings::AddMapping<ItemDiscountDescription>("itemDiscount");
    XmlToTypeMappings::AddMapping<IAPDiscountDescription>("iapDiscount");
    // This table decides what a cost field can hold. The skip prices in
    // AppointmentCostEntryDescription and the lists in CostGroupDescription are both read through
    // it, so a new kind of cost needs a name here before data can use it.
    CostXmlToTypeMappings::AddMapping<CashCostDescription>("cash");
    CostXmlToTypeMappings::AddMapping<CoinCostDescription>("coin");
    CostXmlToTypeMappings::AddMapping<ItemCostDescription>("item");
    CostXmlToTypeMappings::AddMapping<ItemCountBasedCostDescription>("itemCountBased");
}

void RegisterLoot() {
    XmlToTypeMappings::AddMapping<LootDescription>("loot");
    XmlToTypeMappings::AddMapping<LootLevelGroupDescription>("lootLevelGroup");
    // "coin", "cash" and "item" are also names in the cost table. They do not clash, as each table
    // is searched by itself: "coin" gives a CoinCostDescription among costs and a
    // LootSubEntryCoinDescription among loot sub-entries.
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryCoinDescription>("coin");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryExpDescription>("exp");
    // Plain "cash" is the promotional kind, and paid cash has to be asked for as "paidCash".
    // Swapping the two would change what existing loot data stands for.
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryPromoCashDescription>("cash");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryPaidCashDescription>("paidCash");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryItemDescription>("item");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryMultiplierDescription>("multiplier");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryGroupDescription>("group");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryGuildTrophyDescription>("guildTrophy");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryLeagueExpDescription>("leagueExp");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntrySocialExpDescription>("socialExp");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryBondExpDescription>("bondExp");
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryPetItemDescription>("petItem");

    // Keyed by node type instead of by name, so a LootExpRewardNode leads to a LootExpReward. Each
    // new pair of node and reward needs its own line.
    LootRewardTypeIdMappings::AddRecordMapping<LootCoinRewardNode, LootCoinReward>();
    LootRewardTypeIdMappings::AddRecordMapping<LootExpRewardNode, LootExpReward>();
    LootRewardTypeIdMappings::AddRecordMapping<LootItemRewardNode, LootItemReward>();
    LootRewardTypeIdMappings::AddRecordMapping<LootMultiplierRewardNode, LootMultiplierReward>();
    LootRewardTypeIdMappings::AddRecordMapping<LootPaidCashRewardNode, LootPaidCashReward>();
    LootRewardTypeIdMappings::AddRecordMapping<LootPromoCashRewardNode, LootPromoCashReward>();
    LootRewardTypeIdMappings::AddRecordMapping<LootPetRewardNode, LootPetReward>();
}

}  // namespace

void RegisterItems() {
    RegisterItemKinds();
    RegisterReferences();
    RegisterCosts();
    RegisterLoot();
    RegisterStorage();
    RegisterItemMenus();
    // The last two are registered under a name given as text, which does not follow along when the
    // class is renamed.
    RegisterGroundManager<RandomDropManager>("RandomDropManager");
    RegisterComponent<PlayerLevelManager>("PlayerLevelManager");
}
