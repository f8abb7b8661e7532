/*
 * Keeps a list of mystery boxes for an owner, draws from them, and turns the list into records and
 * back. A box enters the list when it is first asked for, and drawing changes its state, so later
 * draws and saving must use the same list.
 */
#include "game/items/drops/KeptMysteryBoxes.h"

#include "engine/base/Log.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/drops/MysteryBox.h"
#include "game/server/records/RandomRewardNodes.h"

namespace KeptMysteryBoxes {

MysteryBoxItem* FindOrCreate(KeptMysteryBoxList& boxes, int mysteryBoxId) {
    for (MysteryBoxItem* box : boxes) {
        if (box->description->id == mysteryBoxId) {
            return box;
        }
    }
    auto* boxDescription = DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(mysteryBoxId);
    if (!boxDescription) {
        // An unknown id adds nothing, so no null entry gets into the list.
        return nullptr;
    }
    return boxes.emplace_back(Make<MysteryBoxItem>(boxDescription));
}

BucketLootDescription* DrawNextBucket(MysteryBoxItem* box, int mysteryBoxId, std::string_view owner) {
    BucketLootDescription* bucket = box ? box->NextBucketLoot() : nullptr;
    // A null box with a real id is reported too, which covers an id that FindOrCreate did not
    // know.
    if (!bucket && mysteryBoxId != 0) {
        Log::Warning("{} mystery box {} has nothing to give", owner, mysteryBoxId);
    }
    return bucket;
}

std::vector<Ptr<MysteryBoxItemNode>> Write(const KeptMysteryBoxList& boxes) {
    std::vector<Ptr<MysteryBoxItemNode>> records;
    for (MysteryBoxItem* box : boxes) {
        // The box's record is narrowed to the type that Read takes.
        records.push_back(As<MysteryBoxItemNode>(box->WriteSaveData()));
    }
    return records;
}

KeptMysteryBoxList Read(const std::vector<Ptr<MysteryBoxItemNode>>& saved, std::string_view owner) {
    KeptMysteryBoxList boxes;
    for (const MysteryBoxItemNode* record : saved) {
        // A null record is treated like an unknown box and logged with the id 0.
        auto* box = record ? DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(record->id) : nullptr;
        if (!box) {
            Log::Warning("{} saved a mystery box {} that the game data do not have; it is left out", owner,
                         record ? record->id : 0);
            continue;
        }
        const Ptr<MysteryBoxItem> item = Make<MysteryBoxItem>(box);
        // The description gives a fresh box; the record then sets its bucket and its count of
        // draws.
        item->ReadSaveData(*record);
        boxes.push_back(item);
    }
    return boxes;
}

}  // namespace KeptMysteryBoxes
