/*
 * Carries maps, starting items and saves between the running game and text. The map export writes
 * the viewed player's buildings, expansions and rooms as XML; the import parses such a document,
 * swaps those kinds of item on the local player, then saves and reloads. Another export sorts
 * buildings into the expansions that hold them and rewrites a data file. The rest prints the
 * initial items as JSON, restarts the game from a Base64 save and uploads the current save.
 * Unusable typed text raises DebugInputError, while a missing controller ends an import or upload
 * quietly.
 */
#include "game/debug/tools/WorldMapTools.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/base/Digest.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Files.h"
#include "game/debug/tools/DebugUtils.h"
#include "game/foundation/diagnostics/CrashLogUploader.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/items/references/ItemReferenceDescription.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/RecordFields.h"
#include "game/server/storage/MemoryDataStorages.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/PlacedBuildingDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/rooms/RoomItem.h"
#include "game/world/rooms/RoomItemLayout.h"

namespace {

constexpr const char* kMapElement = "map";
constexpr const char* kSourceFolders[] = {"data", "source", "xml"};

// The map export follows the layout on display, while the expansion export uses the active one
// below. Both fall back to the default layout when there is no layout manager.
int DisplayedLayoutId() {
    const LayoutManager* layouts = LayoutManager::Instance();
    return layouts ? layouts->DisplayLayoutId() : Item::BuildingItem::kDefaultLayoutId;
}

int ActiveLayoutId() {
    const LayoutManager* layouts = LayoutManager::Instance();
    return layouts ? layouts->ActiveLayoutId() : Item::BuildingItem::kDefaultLayoutId;
}

// Shared edges count as inside: along one axis, an outer span of 0 to 10 holds 6 to 10 but not 8
// to 11.
bool Contains(const GridRect& outer, const GridRect& inner) {
    return inner.XMin() >= outer.XMin() && inner.YMin() >= outer.YMin() && inner.XMax() <= outer.XMax() &&
           inner.YMax() <= outer.YMax();
}

}  // namespace

std::string ExportMapDebugDescription::CreateComment(const std::string& name) {
    return fmt::format("<!-- {} -->", name);
}

// Gives nothing for a building that has no place in this layout, and the caller then leaves it
// out. Facing is written as a number here, whereas the wallpapers of a room write it by name.
std::optional<std::string> ExportMapDebugDescription::CreateXml(const Item::BuildingItem& building, int layoutId) {
    const BuildingItemLayout* layout = building.GetLayout(layoutId);
    if (!layout) {
        return std::nullopt;
    }
    const std::string attributes =
        fmt::format("itemId=\"{}\" x=\"{}\" y=\"{}\" facing=\"{}\"", building.description->id, layout->gridPosition.x,
                    layout->gridPosition.y, static_cast<int>(layout->facing));
    const std::string comment = CreateComment(building.description->Name());
    const auto* buildable = building.FindComponent<Item::BuildableBuildingComponent>();
    // Only an unpacked buildable gets the nested element; other buildings, including those still
    // packed, become a single self-closed one.
    if (buildable && buildable->IsBuildingUnpacked()) {
        return fmt::format("\t<building {}> {}{}\t\t<buildable built=\"true\"/>{}\t</building>", attributes, comment,
                           XmlSeparator, XmlSeparator);
    }
    return fmt::format("\t<building {}/> {}", attributes, comment);
}

std::string ExportMapDebugDescription::CreateXml(const ExpansionItem& expansion, int layoutId) {
    return fmt::format("\t<expansion itemId=\"{}\" tileIds=\"{}\"/>", expansion.description->id,
                       expansion.EncodeTileIds(layoutId));
}

// Gives nothing when the room is not in this layout. Each wallpaper line ends with its own
// separator, so the closing tag starts a new line with or without wallpapers.
std::optional<std::string> ExportMapDebugDescription::CreateXml(Item::RoomItem& room, int layoutId) {
    const RoomItemLayout* layout = room.GetLayout(layoutId);
    if (!layout) {
        return std::nullopt;
    }
    std::string text =
        fmt::format("\t<room itemId=\"{}\" x=\"{}\" y=\"{}\" sizeX=\"{}\" sizeY=\"{}\" tileIds=\"{}\">{}",
                    room.description->id, layout->gridPosition.x, layout->gridPosition.y, layout->size.x,
                    layout->size.y, layout->tileGrid.EncodeTileIds(), XmlSeparator);
    for (const RoomWallpaper& wallpaper : layout->wallpapers) {
        text += fmt::format("\t\t<wallpaper wallpaperId=\"{}\" facing=\"{}\" side=\"{}\"/>{}", wallpaper.wallpaperId,
                            EnumName(wallpaper.facing), EnumName(wallpaper.side), XmlSeparator);
    }
    return text + "\t</room>";
}

// Writes three groups in a fixed order: buildings, expansions, rooms. With no viewed player the
// result is an empty string, not an empty map element.
std::string ExportMapDebugDescription::CreateMapDocument() {
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    if (!player) {
        return "";
    }
    const int layoutId = DisplayedLayoutId();
    std::string text = fmt::format("{}<{}>{}", XmlHeader, kMapElement, XmlSeparator);
    bool hasBuilding = false;
    for (const Item::BuildingItem* building : player->FindAllItemsWithType<Item::BuildingItem>()) {
        if (const std::optional<std::string> element = CreateXml(*building, layoutId)) {
            // The exchange returns the flag's old value, so the first element gets no separator
            // and each later one is preceded by one. Buildings without a layout never reach this
            // line and so leave no blank lines behind.
            text += (std::exchange(hasBuilding, true) ? XmlSeparator : "") + *element;
        }
    }
    text += XmlSeparator;
    bool hasExpansion = false;
    for (const ExpansionItem* expansion : player->FindAllItemsWithType<ExpansionItem>()) {
        text += (std::exchange(hasExpansion, true) ? XmlSeparator : "") + CreateXml(*expansion, layoutId);
    }
    text += XmlSeparator;
    bool hasRoom = false;
    for (Item::RoomItem* room : player->FindAllItemsWithType<Item::RoomItem>()) {
        if (const std::optional<std::string> element = CreateXml(*room, layoutId)) {
            text += (std::exchange(hasRoom, true) ? XmlSeparator : "") + *element;
        }
    }
    return text + fmt::format("</{}>{}{}", kMapElement, XmlSeparator, XmlFooter);
}

void ExportMapDebugDescription::Start() {
    document = CreateMapDocument();
    DebugUtils::Log(document);
}

// The same test picks what the import removes and what it adds. An item with an excluded id
// therefore stays with the player as it is, and its counterpart in a document is ignored.
bool ImportMapDebugDescription::IsValidItem(const Item::BaseItem& item) {
    if (std::ranges::find(excludedIds, item.description->id) != std::end(excludedIds)) {
        return false;
    }
    return As<Item::BuildingItem>(&item) || As<ExpansionItem>(&item) || As<Item::RoomItem>(&item);
}

// The whole document is parsed before the player is touched, so a malformed one, or one with
// another root element, leaves the items as they were. Parsing errors are passed on as
// DebugInputError with their message kept.
void ImportMapDebugDescription::SetText(const std::string& value) {
    text = value;
    std::vector<Ptr<ItemReferenceDescription>> references;
    try {
        const XmlElement root = XmlElement::Parse(value, "the map document");
        if (root.Name() != kMapElement) {
            throw DebugInputError(fmt::format("a map document is a <{}>, not a <{}>", kMapElement, root.Name()));
        }
        references = ItemReferenceXmlToTypeMappings::ParseChildXmlElements(root);
    } catch (const DataError& error) {
        throw DebugInputError(error.what());
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    MainController* controller = MainController::Instance();
    if (!player || !controller) {
        return;
    }
    // Removal has to come before adding, as the new items would pass the same test and be removed
    // too.
    player->RemoveItems([](Item::BaseItem& item) { return IsValidItem(item); });
    for (const ItemReferenceDescription* reference : references) {
        const Ptr<Item::BaseItem> item = reference->CreateItem();
        // References that create no item, or an item of another kind, are skipped without an
        // error.
        if (item && IsValidItem(*item)) {
            player->AddItem(item);
        }
    }
    controller->StartTask(SaveAndReloadGame());
}

// The save comes first so that the swapped items are stored before the reload, which waits for the
// end of the frame.
Task ImportMapDebugDescription::SaveAndReloadGame() {
    MainController::Instance()->SaveGame();
    co_await EndOfFrame();
    MainController::Instance()->ReloadGame();
}

// Takes a bare file name and places it in the fixed source folder: "map.xml" becomes
// data/source/xml/map.xml below the data folder. Names with a slash, backslash or null character,
// the names "." and "..", and an empty name give nothing.
std::optional<std::filesystem::path> ExportExpansionItemsDebugDescription::TargetPath(const std::string& name) {
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
    if (!isPlain) {
        return std::nullopt;
    }
    std::filesystem::path path = Files::DataFolder();
    for (const char* folder : kSourceFolders) {
        path /= folder;
    }
    return path / name;
}

void ExportExpansionItemsDebugDescription::SetText(const std::string& value) {
    const std::optional<std::filesystem::path> path = TargetPath(value);
    if (!path) {
        throw DebugInputError(fmt::format("\"{}\" is no plain file name", value));
    }
    filename = value;
    const std::vector<Ptr<ExpansionDescription>> expansions =
        DescriptionDatabase::FindDescriptions<ExpansionDescription>();
    for (ExpansionDescription* expansion : expansions) {
        // The descriptions outlive this call, so their lists are emptied first; otherwise a second
        // export would add each building again.
        expansion->containedItemsToAdd.clear();
    }
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    const int layoutId = ActiveLayoutId();
    for (const Item::BuildingItem* building :
         player ? player->FindAllItemsWithType<Item::BuildingItem>() : std::vector<Item::BuildingItem*>{}) {
        const Ptr<PlacedBuildingDescription> placed = PlacedBuildingDescription::Create(*building, layoutId);
        if (!placed) {
            continue;
        }
        const GridRect footprint(GridPosition{placed->gridX, placed->gridY},
                                 building->GetBuildingItemDescription()->Size());
        // The first expansion that holds the whole footprint takes the building. One that
        // straddles two expansions, or lies outside them, is not exported.
        const auto holder = std::ranges::find_if(
            expansions, [&](const ExpansionDescription* expansion) { return Contains(expansion->bounds, footprint); });
        if (holder == expansions.end()) {
            continue;
        }
        // Positions are stored relative to the expansion's corner: a building at x 23 in an
        // expansion starting at x 20 is written with x 3.
        placed->gridX -= (*holder)->bounds.x;
        placed->gridY -= (*holder)->bounds.y;
        (*holder)->containedItemsToAdd.push_back(placed);
    }
    // The export only replaces a file that is already there; a mistyped name is refused rather
    // than creating a new one.
    if (!Files::Exists(*path)) {
        DebugUtils::Refuse(fmt::format("there is no {} to replace", path->string()));
        return;
    }
    DescriptionDatabase::WriteXml(*path, std::vector<Ptr<Description>>(expansions.begin(), expansions.end()));
}

void InitialItemsBalanceDataNode::DeclareFields(RecordFields& fields) {
    Utils::JsonNode::DeclareFields(fields);
    fields.Add("id", id);
    fields.Add("items", items);
}

void InitialItemsBalanceObjectNode::DeclareFields(RecordFields& fields) {
    Utils::JsonNode::DeclareFields(fields);
    fields.Add("data", data);
    fields.Add("type", type);
}

void InitialItemsNode::DeclareFields(RecordFields& fields) {
    Utils::JsonNode::DeclareFields(fields);
    fields.Add("results", results);
}

// Covers the three levels of the record that CreateJson builds: results holds objects, an object
// holds data and type, and data holds the id and the items.
void RegisterWorldMapRecords() {
    RegisterRecord<InitialItemsNode>("InitialItemsNode");
    RegisterRecord<InitialItemsBalanceObjectNode>("InitialItemsBalanceObjectNode");
    RegisterRecord<InitialItemsBalanceDataNode>("InitialItemsBalanceDataNode");
}

// Gives null when the item's save data is not an ItemNode, and CreateJson then skips it. The uid
// is set to 0, so none from the items created for this output reaches the JSON.
Ptr<ItemNode> CreateInitialItemsJsonDebugDescription::CreateJsonNode(Item::BaseItem& item) {
    const Ptr<ItemNode> node = As<ItemNode>(item.WriteSaveData());
    if (node) {
        node->uid = 0;
    }
    return node;
}

// Creates the initial items just to write out their save data; no player receives them. Without an
// initial items description the result is an empty string.
std::string CreateInitialItemsJsonDebugDescription::CreateJson() {
    const InitialItemsDescription* initialItems = DescriptionDatabase::FindDescription<InitialItemsDescription>();
    if (!initialItems) {
        return "";
    }
    const auto object = Make<InitialItemsBalanceObjectNode>();
    object->data->id = initialItems->id;
    object->data->items = {};
    for (Item::BaseItem* item : initialItems->CreateItems()) {
        if (item) {
            if (const Ptr<ItemNode> node = CreateJsonNode(*item)) {
                object->data->items.push_back(node);
            }
        }
    }
    const auto record = Make<InitialItemsNode>();
    record->results = {object};
    return record->ToJSONString();
}

void CreateInitialItemsJsonDebugDescription::Start() {
    json = CreateJson();
    DebugUtils::Log(json);
}

// The text is decoded and checked before anything is replaced, so bad Base64 or an empty save
// leaves the running game as it is.
void InputSaveDataDebugDescription::SetText(const std::string& value) {
    saveDataBase64 = value;
    const std::optional<std::string> bytes = FromBase64(value);
    if (!bytes || bytes->empty()) {
        throw DebugInputError("that is no save in Base64");
    }
    MainController* controller = MainController::Instance();
    if (!controller) {
        return;
    }
    const auto storage = Make<DebugDataStorage>();
    storage->WriteAllBytes(SAVE_NAME, *bytes);
    // The save must be in the storage before the switch, and the switch must come before the
    // reload, so that the reload finds it under SAVE_NAME.
    controller->SetGameDataStorage(storage);
    controller->ReloadGame();
}

void UploadSaveDataDebugDescription::Start() {
    MainController* controller = MainController::Instance();
    if (!controller || !MainController::GetLocalPlayer()) {
        return;
    }
    // The upload runs as a task on the controller, so Start returns without waiting for it to
    // finish.
    controller->StartTask(CrashLogUploader::UploadText(controller->GetGameSave()));
}
