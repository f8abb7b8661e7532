#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/debug/menu/DebugDescription.h"
#include "game/server/records/JsonNode.h"

class ExpansionItem;
class ItemNode;

namespace Item {
class BaseItem;
class BuildingItem;
class RoomItem;
}  // namespace Item

// The debug actions that move a town and a save in and out of the game as text.

/// Writes the town on display as a map document: its buildings, land and rooms, as the initial items write them.
class ExportMapDebugDescription final : public DebugActionDescription {
public:
    static constexpr const char* XmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    static constexpr const char* XmlSeparator = "\n";
    static constexpr const char* XmlFooter = "";

    void Start() override;
    /// The map document of the viewed town in the displayed layout.
    static std::string CreateMapDocument();
    const std::string& LastDocument() const { return document; }

    static std::string CreateComment(const std::string& name);
    /// None for a building without a place in the layout.
    static std::optional<std::string> CreateXml(const Item::BuildingItem& building, int layoutId);
    static std::string CreateXml(const ExpansionItem& expansion, int layoutId);
    /// None for a room without a layout there.
    static std::optional<std::string> CreateXml(Item::RoomItem& room, int layoutId);

private:
    std::string document;
};

/// Replaces the player's buildings, land and rooms by those of a map document, then saves and starts afresh.
class ImportMapDebugDescription final : public DebugTextDescription {
public:
    /// The food truck, the trophy hall and the other buildings that every town keeps.
    static constexpr int excludedIds[] = {204013, 204014, 204004, 204010, 204007, 204012};

    bool IsAvailable() const override { return false; }
    void SetText(const std::string& value) override;
    std::string GetText() const override { return text; }

    static bool IsValidItem(const Item::BaseItem& item);
    static Task SaveAndReloadGame();

private:
    std::string text = "<map></map>";
};

/// Writes each expansion's buildings into the expansions file of the game data's sources.
class ExportExpansionItemsDebugDescription final : public DebugTextDescription {
public:
    void SetText(const std::string& value) override;
    std::string GetText() const override { return filename; }

    /// The file under the data folder's sources; none for a name that is no plain file name.
    static std::optional<std::filesystem::path> TargetPath(const std::string& name);

private:
    std::string filename = "expansions.xml";
};

/// The JSON record of a new player's items, as the server's balance data lists them.
class InitialItemsBalanceDataNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    RecordList<Ptr<ItemNode>> items;
};

class InitialItemsBalanceObjectNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<InitialItemsBalanceDataNode> data = Make<InitialItemsBalanceDataNode>();
    OptionalText type;
};

class InitialItemsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<InitialItemsBalanceObjectNode>> results;
};

/// Builds that record as JSON text.
class CreateInitialItemsJsonDebugDescription final : public DebugActionDescription {
public:
    void Start() override;
    static std::string CreateJson();
    /// The item's save record, with no unique id.
    static Ptr<ItemNode> CreateJsonNode(Item::BaseItem& item);
    const std::string& LastJson() const { return json; }

private:
    std::string json;
};

/// Starts the game from a save typed in Base64.
class InputSaveDataDebugDescription final : public DebugTextDescription {
public:
    static constexpr const char* SAVE_NAME = "save";

    void SetText(const std::string& value) override;
    std::string GetText() const override { return saveDataBase64; }

private:
    std::string saveDataBase64;
};

/// Sends the player's save to the crash log.
class UploadSaveDataDebugDescription final : public DebugActionDescription {
public:
    void Start() override;
};

void RegisterWorldMapRecords();
