#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"

/// A building's place in one layout.
class BuildingItemLayoutNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The layout's id.
    int id = 0;
    int x = 0;
    int y = 0;
    int facing = 0;
};

class BuildingItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool gifted = false;
    RecordList<Ptr<BuildingItemLayoutNode>> layouts;
};

/// A building under construction.
class BuildableBuildingComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool unpacked = false;
    Ptr<AppointmentNode> appointment;
};

/// The tiles of a floor or of the ground, in the grid's cell order.
class TileGridNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<int> tileIds;
};

class RoomWallpaperNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The wallpaper item's id.
    int id = 0;
    int facing = 0;
    int side = 0;
};

/// A room in one layout.
class RoomItemLayoutNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The layout's id.
    int id = 0;
    int x = 0;
    int y = 0;
    int sizeX = 0;
    int sizeY = 0;
    int facing = 0;
    RecordList<Ptr<RoomWallpaperNode>> wallpapers;
    Ptr<TileGridNode> tileGrid;
};

class RoomItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<RoomItemLayoutNode>> layouts;
};

class MoveRoomBuildingNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int uid = 0;
    int x = 0;
    int y = 0;
};

/// The buildings that moved with a room, at their new cells.
class MoveRoomBuildingsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<MoveRoomBuildingNode>> buildings;
};

class ExpansionItemLayoutNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The layout's id.
    int id = 0;
    Ptr<TileGridNode> tileGrid;
};

class ExpansionItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<ExpansionItemLayoutNode>> layouts;
};

/// A bought expansion with the items that it adds. It is sent, never stored.
class PurchaseExpansionItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<ItemNode>> addItems;
};

class LayoutSlotNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    OptionalText name;
};

/// The player's world layouts.
class LayoutItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int activeLayoutId = 0;
    RecordList<Ptr<LayoutSlotNode>> slots;
};

void RegisterWorldNodes();
