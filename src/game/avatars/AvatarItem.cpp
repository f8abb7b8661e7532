/*
 * Ties an owned item to its AvatarItemDescription and saves a dummy header for it; the write and
 * the read must stay matched to keep the stream aligned.
 */
#include "game/avatars/AvatarItem.h"

#include "game/avatars/AvatarItemDescription.h"
#include "game/server/saves/SerializerUtils.h"

namespace Item {

AvatarItemDescription* AvatarItem::GetAvatarItemDescription() const {
    return As<AvatarItemDescription>(description);
}

void AvatarItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void AvatarItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

}  // namespace Item
