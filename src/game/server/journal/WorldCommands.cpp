/*
 * Turns changes to the game world, its rooms, layouts, actors and pets into journal entries. Each
 * method builds one JournalCommand, chains the arguments onto it under fixed string keys, and
 * hands the finished command to Record; nothing here changes game state itself. Arguments with
 * inner structure, such as tile grids, moved buildings or uid lists, are first wrapped in record
 * nodes by the helpers in the unnamed namespace. The command names and keys are plain strings that
 * the compiler does not check, so renaming a C++ method or parameter leaves the recorded entry as
 * it was, and the strings have to be kept in step by hand.
 */
#include "game/server/journal/ValidationManager.h"

#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/server/journal/JournalCommand.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/server/records/WorldNodes.h"

namespace {

// Identifies the expansion by both its description id and its own uid, then writes every added
// item out in full through WriteItem. The expansion must have a description and addedItems must
// hold no null entries, because both are dereferenced unchecked.
Ptr<PurchaseExpansionItemNode> ExpansionNodeOf(const Item::BaseItem& expansion,
                                               const std::vector<Ptr<Item::BaseItem>>& addedItems) {
    auto node = Make<PurchaseExpansionItemNode>();
    node->id = expansion.description->id;
    node->uid = expansion.Uid();
    // Starting from an empty list means an expansion that brings no items still ends up with a
    // defined, empty addItems.
    node->addItems = {};
    for (Item::BaseItem* item : addedItems) {
        node->addItems.push_back(Utils::JsonSaveUtils::WriteItem(*item));
    }
    return node;
}

Ptr<TileGridNode> TileGridNodeOf(const std::vector<int>& tileIds) {
    auto node = Make<TileGridNode>();
    node->tileIds = tileIds;
    return node;
}

// Keeps just the uid and the new position of each building, in the order given. A building with
// uid 7 placed at x 3, y 4 becomes an entry with uid 7, x 3, y 4; anything else held in
// PlacedBuilding is dropped.
Ptr<MoveRoomBuildingsNode> MovedBuildingsNodeOf(const std::vector<PlacedBuilding>& buildings) {
    auto node = Make<MoveRoomBuildingsNode>();
    node->buildings = {};
    for (const PlacedBuilding& building : buildings) {
        auto moved = Make<MoveRoomBuildingNode>();
        moved->uid = building.uid;
        moved->x = building.x;
        moved->y = building.y;
        node->buildings.push_back(moved);
    }
    return node;
}

Ptr<UidsNode> UidsNodeOf(const std::vector<int>& uids) {
    auto node = Make<UidsNode>();
    node->uids = uids;
    return node;
}

}  // namespace

// questRewards goes through plain Add whether or not it is null, unlike the tile grid in MoveRoom,
// which goes through AddIfGiven. The other methods that take questRewards do the same.
void ValidationManager::PurchaseBuilding(const PlacedBuilding& building, int layoutId, const LootsNode* questRewards) {
    Record(JournalCommand("PurchaseBuilding")
               .AddBuilding(building)
               .Add("layoutId", layoutId)
               .Add("questRewards", questRewards));
}

// An already placed item is named by uid plus its new position, so this uses AddPosition where
// PurchaseBuilding and UnstashBuildingItem use AddBuilding.
void ValidationManager::MoveItem(const PlacedBuilding& building, int layoutId) {
    Record(JournalCommand("MoveItem").Add("uid", building.uid).AddPosition(building).Add("layoutId", layoutId));
}

void ValidationManager::UnstashBuildingItem(const PlacedBuilding& building, int layoutId) {
    Record(JournalCommand("UnstashBuildingItem").AddBuilding(building).Add("layoutId", layoutId));
}

void ValidationManager::RemoveFromLayout(int uid, int layoutId) {
    Record(JournalCommand("RemoveFromLayout").Add("uid", uid).Add("layoutId", layoutId));
}

void ValidationManager::StashItem(const Item::BaseItem& item) {
    Record(JournalCommand("StashItem").Add("uid", item.Uid()));
}

// Records the same single uid as StashItem; the command name is the sole difference between the
// two entries, so callers must pick the right method.
void ValidationManager::StashStatefulItem(const Item::BaseItem& building) {
    Record(JournalCommand("StashStatefulItem").Add("uid", building.Uid()));
}

void ValidationManager::SellItem(int uid) {
    Record(JournalCommand("SellItem").Add("uid", uid));
}

void ValidationManager::RemoveBuilding(int uid) {
    Record(JournalCommand("RemoveBuilding").Add("uid", uid));
}

void ValidationManager::StartBuilding(int uid) {
    Record(JournalCommand("StartBuilding").Add("uid", uid));
}

void ValidationManager::UnpackBuilding(int uid, const LootsNode* questRewards) {
    // The command is named CompleteBuilding although the method is UnpackBuilding. The label
    // carries both names, which lets this entry be told apart without altering the command name.
    Record(JournalCommand("CompleteBuilding")
               .LabelledAs("CompleteBuilding/UnpackBuilding")
               .Add("uid", uid)
               .Add("questRewards", questRewards));
}

void ValidationManager::SkipBuilding(int uid) {
    Record(JournalCommand("SkipBuilding").Add("uid", uid));
}

void ValidationManager::PurchaseExpansion(const Item::BaseItem& expansion,
                                          const std::vector<Ptr<Item::BaseItem>>& addedItems,
                                          const LootsNode* questRewards) {
    Record(JournalCommand("PurchaseExpansion")
               .Add("expansion", ExpansionNodeOf(expansion, addedItems).Get())
               .Add("questRewards", questRewards));
}

void ValidationManager::SaveTileGrid(int uid, const std::vector<int>& tileIds, int layoutId) {
    Record(JournalCommand("SaveTileGrid")
               .Add("uid", uid)
               .Add("layoutId", layoutId)
               .Add("tileGrid", TileGridNodeOf(tileIds).Get()));
}

void ValidationManager::AddRoom(int uid, int sizeX, int sizeY, int x, int y, int layoutId) {
    Record(JournalCommand("AddRoom")
               .Add("uid", uid)
               .Add("sizeX", sizeX)
               .Add("sizeY", sizeY)
               .Add("x", x)
               .Add("y", y)
               .Add("layoutId", layoutId));
}

// Carries the same room fields as AddRoom plus questRewards. The six int parameters are easy to
// swap unnoticed, since the compiler accepts them in any order.
void ValidationManager::BuyRoom(int uid, int sizeX, int sizeY, int x, int y, int layoutId,
                                const LootsNode* questRewards) {
    Record(JournalCommand("BuyRoom")
               .Add("uid", uid)
               .Add("sizeX", sizeX)
               .Add("sizeY", sizeY)
               .Add("x", x)
               .Add("y", y)
               .Add("layoutId", layoutId)
               .Add("questRewards", questRewards));
}

// Records the room's size and position together with the buildings that moved along with it, so
// one entry covers the whole move. The buildings list is written even when it is empty, whereas
// tileGrid is optional.
void ValidationManager::MoveRoom(int uid, int sizeX, int sizeY, int x, int y,
                                 const std::vector<PlacedBuilding>& movedBuildings, const TileGridNode* tileGrid,
                                 int layoutId) {
    Record(JournalCommand("MoveRoom")
               .Add("uid", uid)
               .Add("sizeX", sizeX)
               .Add("sizeY", sizeY)
               .Add("x", x)
               .Add("y", y)
               .Add("layoutId", layoutId)
               .AddIfGiven("tileGrid", tileGrid)
               .Add("buildings", MovedBuildingsNodeOf(movedBuildings).Get()));
}

// The buildings key holds a plain uid list here, while MoveRoom stores uid and position entries
// under the same key. Code that reads the key has to look at the command name first.
void ValidationManager::StashRoom(int uid, const std::vector<int>& buildingUids, int layoutId) {
    Record(JournalCommand("StashRoom")
               .Add("uid", uid)
               .Add("layoutId", layoutId)
               .Add("buildings", UidsNodeOf(buildingUids).Get()));
}

// Has the same argument layout as SaveTileGrid, including the tileGrid key, and differs from it in
// the command name alone.
void ValidationManager::SaveRoomTiles(int uid, const std::vector<int>& tileIds, int layoutId) {
    Record(JournalCommand("SaveRoomTiles")
               .Add("uid", uid)
               .Add("layoutId", layoutId)
               .Add("tileGrid", TileGridNodeOf(tileIds).Get()));
}

void ValidationManager::SaveRoomWallpaper(int uid, const RoomWallpaperNode* wallpaper, int layoutId) {
    Record(JournalCommand("SaveRoomWallpaper").Add("uid", uid).Add("layoutId", layoutId).Add("wallpaper", wallpaper));
}

void ValidationManager::SetActiveLayout(int layoutId) {
    Record(JournalCommand("SetActiveLayout").Add("layoutId", layoutId));
}

void ValidationManager::SetLayoutName(int layoutId, const OptionalText& name) {
    // The layout is sent under the key id here, not layoutId as in the neighbouring commands. The
    // name goes through AddIfNotEmpty, while ChangeName uses AddIfGiven for its texts, so the two
    // should not be exchanged without checking how each treats an empty name.
    Record(JournalCommand("SetLayoutName").Add("id", layoutId).AddIfNotEmpty("name", name));
}

void ValidationManager::UnlockLayout() {
    Record(JournalCommand("UnlockLayout"));
}

// Source comes first and destination second. Both are plain ints, so a swapped call would still
// compile and record the copy in the wrong direction.
void ValidationManager::CloneLayout(int fromLayoutId, int toLayoutId) {
    Record(JournalCommand("CloneLayout").Add("fromLayoutId", fromLayoutId).Add("toLayoutId", toLayoutId));
}

void ValidationManager::StashAll(int layoutId) {
    Record(JournalCommand("StashAll").Add("layoutId", layoutId));
}

void ValidationManager::CreateGameActor(const GameActorItemNode* actor) {
    Record(JournalCommand("CreateGameActor").Add("actor", actor));
}

// The actor's uid is stored under actorUid here, whereas ChangeGender, ChangeName, ChangeBodySize
// and SetOutfit use uid.
void ValidationManager::EquipBodyPart(int actorUid, int partId, int outfit) {
    Record(JournalCommand("EquipBodyPart").Add("actorUid", actorUid).Add("partId", partId).Add("outfit", outfit));
}

void ValidationManager::ChangeGender(int uid, const GameActorItemNode* actor) {
    Record(JournalCommand("ChangeGender").Add("uid", uid).Add("actor", actor));
}

// First and last name are added independently, so a change to one of them can be recorded without
// the other.
void ValidationManager::ChangeName(int uid, const OptionalText& firstName, const OptionalText& lastName) {
    Record(JournalCommand("ChangeName")
               .Add("uid", uid)
               .AddIfGiven("firstName", firstName)
               .AddIfGiven("lastName", lastName));
}

void ValidationManager::ChangeBodySize(int uid, int bodySize) {
    Record(JournalCommand("ChangeBodySize").Add("uid", uid).Add("bodySize", bodySize));
}

void ValidationManager::SetOutfit(int uid, int outfit) {
    Record(JournalCommand("SetOutfit").Add("uid", uid).Add("outfit", outfit));
}

void ValidationManager::BuyPet(const PlacedBuilding& petHouse, std::string_view name,
                               const std::vector<int>& equippedItemIds, const LootsNode* questRewards) {
    Record(JournalCommand("BuyPet")
               .AddBuilding(petHouse)
               .Add("name", name)
               .Add("equippedItemIds", equippedItemIds)
               .Add("questRewards", questRewards));
}

void ValidationManager::StartPet(int uid) {
    Record(JournalCommand("StartPet").Add("uid", uid));
}

void ValidationManager::CollectPet(int uid, const LootsNode* questRewards) {
    Record(JournalCommand("CollectPet").Add("questRewards", questRewards).Add("uid", uid));
}

void ValidationManager::ClaimPetBond(int uid) {
    Record(JournalCommand("ClaimPetBond").Add("uid", uid));
}

void ValidationManager::ChangePetName(int uid, std::string_view name) {
    Record(JournalCommand("ChangePetName").Add("uid", uid).Add("name", name));
}

void ValidationManager::EquipPetPart(int uid, int itemId) {
    Record(JournalCommand("EquipPetPart").Add("uid", uid).Add("itemId", itemId));
}

// AddUpgrade takes the previous uid first, the reverse of this method's own parameter order.
void ValidationManager::UpgradePet(const PlacedBuilding& upgraded, int previousUid) {
    Record(JournalCommand("UpgradePet").AddUpgrade(previousUid, upgraded));
}
