/*
 * Reads gift descriptions from XML and keeps a list of claimed codes, oldest first, up to a limit
 * set in the item's description. The list is saved and loaded in two forms, a binary stream and a
 * server record, and both keep its order, on which the dropping of the oldest code depends.
 */
#include "game/social/gifts/GiftDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/Lootable.h"
#include "game/server/records/PromotionNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

void GiftDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("sendable", isSendable, false);
    // Stays at -1 when the attribute is absent.
    fields.Attribute("requestItemId", requestItemId, -1);
    fields.Attribute("icon", icon);
    fields.Attribute("messageToken", messageToken);
    fields.Attribute("actionType", actionType);
    fields.Attribute("graphObjectId", graphObjectId);
    Lootable::DeclareField(fields, lootable);
}

void SingleUseCodesDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("maxStored", maxStored, 0);
}

Ptr<Item::BaseItem> SingleUseCodesDescription::CreateItem() {
    return Make<SingleUseCodesItem>(this);
}

// Null when the item's description is of another kind, which AddCode allows for.
SingleUseCodesDescription* SingleUseCodesItem::singleUseCodesDescription() const {
    return As<SingleUseCodesDescription>(description.Get());
}

// With a limit of 3 and A, B, C held, adding D drops A and leaves B, C, D. With a limit of 0 the
// new code itself is dropped. A dropped code no longer counts as claimed.
void SingleUseCodesItem::AddCode(const std::string& code) {
    claimedCodes.push_back(code);
    const SingleUseCodesDescription* codes = singleUseCodesDescription();
    // A negative limit is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // number.
    const std::size_t most = codes ? static_cast<std::size_t>(std::max(codes->maxStored, 0)) : 0;
    if (claimedCodes.size() > most) {
        claimedCodes.erase(claimedCodes.begin());
    }
}

// The match is exact, including case.
bool SingleUseCodesItem::IsCodeClaimed(const std::string& code) const {
    return std::ranges::find(claimedCodes, code) != claimedCodes.end();
}

// Header, count and codes must keep the order in which ReadSaveDataImpl reads them.
void SingleUseCodesItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(static_cast<std::int32_t>(claimedCodes.size()));
    for (const std::string& code : claimedCodes) {
        writer.WriteString(code);
    }
}

void SingleUseCodesItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    const std::int32_t count = reader.ReadInt32();
    // A count of zero or less reads no codes.
    for (std::int32_t i = 0; i < count; ++i) {
        claimedCodes.push_back(reader.ReadString());
    }
}

Ptr<ItemNode> SingleUseCodesItem::WriteSaveDataImpl() {
    auto node = Make<SingleUseCodesItemNode>();
    node->codes = claimedCodes;
    return node;
}

void SingleUseCodesItem::ReadSaveDataImpl(const ItemNode& record) {
    // A record of another type leaves the list as it is.
    if (const auto* node = As<SingleUseCodesItemNode>(&record)) {
        claimedCodes.insert(claimedCodes.end(), node->codes.begin(), node->codes.end());
    }
}
