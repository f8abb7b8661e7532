#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Handles.h"

class BucketLootDescription;
class MysteryBoxItem;
class MysteryBoxItemNode;

using KeptMysteryBoxList = std::vector<Ptr<MysteryBoxItem>>;

/// The mystery boxes that a timed event's item draws its prizes from: each is made at its first draw and then kept,
/// so that its buckets go on emptying.
namespace KeptMysteryBoxes {

/// The kept box of that id, made and kept when there is none yet; null when the game data have no such box.
MysteryBoxItem* FindOrCreate(KeptMysteryBoxList& boxes, int mysteryBoxId);

/// The next bucket drawn from a kept box; null when there is no box or it has nothing left to give, which is warned
/// of, naming the owner, unless the id is 0, which stands for no box at all.
BucketLootDescription* DrawNextBucket(MysteryBoxItem* box, int mysteryBoxId, std::string_view owner);

/// The boxes' records, for the owner's record.
std::vector<Ptr<MysteryBoxItemNode>> Write(const KeptMysteryBoxList& boxes);

/// The boxes of the owner's record. A box that the game data no longer have is left out, with a warning that names
/// the owner; it starts afresh when it is next drawn from.
KeptMysteryBoxList Read(const std::vector<Ptr<MysteryBoxItemNode>>& saved, std::string_view owner);

}  // namespace KeptMysteryBoxes
