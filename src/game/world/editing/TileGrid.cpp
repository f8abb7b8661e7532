/*
 * Converts a list of tile ids to and from comma-separated text and save records.
 */
#include "game/world/editing/TileGrid.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "game/server/records/WorldNodes.h"

std::string TileGrid::EncodeTileIds() const {
    return fmt::format("{}", fmt::join(tileIds, ","));
}

void TileGrid::DecodeTileIds(std::string_view text) {
    tileIds.clear();
    for (const std::string& piece : Split(text, ',')) {
        if (!piece.empty()) {
            // An unreadable piece keeps its place as 0, so later ids do not shift, whereas an
            // empty one takes no place: "3,,x,5" becomes 3, 0, 5.
            tileIds.push_back(ParseInt(piece).value_or(0));
        }
    }
}

Ptr<TileGridNode> TileGrid::WriteSaveData() const {
    const Ptr<TileGridNode> record = Make<TileGridNode>();
    record->tileIds = tileIds;
    return record;
}

void TileGrid::ReadSaveData(const TileGridNode* record) {
    tileIds.clear();
    if (record) {
        tileIds = record->tileIds;
    }
}
