/*
 * Gives an item a count that is kept within the bound of its description. The description creates
 * the component and stays its source for the bound, and both ways of loading pass through
 * SetCount, so a saved count is fitted to the present bound.
 */
#include "game/items/Stackable.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/saves/BinaryStream.h"

void StackableDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("maxCount", maxCount);
    fields.Attribute("permanent", permanent);
}

Ptr<Item::ItemComponent> StackableDescription::CreateComponent() {
    return Make<Item::Stackable>(this);
}

namespace Item {

Stackable::Stackable(StackableDescription* description)
    : ItemComponent(description), stackableDescription(description) {}

// With a maxCount of 5, 8 becomes 5 and -2 becomes 0. With a maxCount of 0, 8 stays 8 and only the
// lower limit applies.
void Stackable::SetCount(int value) {
    const int maxCount = stackableDescription->maxCount;
    count = maxCount > 0 ? std::clamp(value, 0, maxCount) : std::max(value, 0);
}

bool Stackable::IsAtMaxCount() const {
    return stackableDescription->maxCount > 0 && count >= stackableDescription->maxCount;
}

void Stackable::WriteSaveData(BinaryWriter& writer) {
    ItemComponent::WriteSaveData(writer);
    writer.WriteInt32(count);
}

// Reads in the order of the binary WriteSaveData, base data first and then the count. Changing one
// without the other would misread the stream.
void Stackable::ReadSaveData(BinaryReader& reader) {
    ItemComponent::ReadSaveData(reader);
    SetCount(reader.ReadInt32());
}

Ptr<Utils::JsonNode> Stackable::WriteSaveData() {
    const auto node = Make<StackableComponentNode>();
    node->count = count;
    return node;
}

void Stackable::ReadSaveData(const Utils::JsonNode& record) {
    SetCount(RecordAs<StackableComponentNode>(record).count);
}

}  // namespace Item
