#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handles.h"

class TileGridNode;

/// The floor tiles of an expansion or a room, column by column, with 0 for no tile. The list comes from outside, so it
/// may be shorter or longer than the rectangle.
class TileGrid {
public:
    const std::vector<int>& TileIds() const { return tileIds; }
    void SetTileIds(std::vector<int> ids) { tileIds = std::move(ids); }
    bool IsTileDataEqual(const std::vector<int>& ids) const { return tileIds == ids; }

    /// "1,0,2". Empty pieces are skipped, and one that is no number reads as no tile.
    std::string EncodeTileIds() const;
    void DecodeTileIds(std::string_view text);

    Ptr<TileGridNode> WriteSaveData() const;
    /// A missing record reads as no tiles.
    void ReadSaveData(const TileGridNode* record);

private:
    std::vector<int> tileIds;
};
