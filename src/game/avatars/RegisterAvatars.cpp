#include "game/avatars/RegisterAvatars.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/HumanParts.h"
#include "game/avatars/NameGroupDescription.h"
#include "game/avatars/parts/AvatarPartDescription.h"
#include "game/avatars/parts/AvatarPartModifierDescription.h"

namespace {

void RegisterDescriptions() {
    XmlToTypeMappings::AddMapping<AvatarItemDescription>("bodyPartItem");
    XmlToTypeMappings::AddMapping<AvatarCustomizationDescription>("avatarCustomization");
    XmlToTypeMappings::AddMapping<NameGroupDescription>("nameGroup");

    using Parts = AvatarPartXmlToTypeMappings;
    Parts::AddMapping<PrefabAvatarPartDescription>("prefabPart");
    Parts::AddMapping<SkinAvatarPartDescription>("skinPart");
    Parts::AddMapping<OverlayAvatarPartDescription>("overlayPart");
    Parts::AddMapping<HideAvatarPartDescription>("hidePart");
    Parts::AddMapping<ShowAvatarPartDescription>("showPart");
    Parts::AddMapping<SkinnedMeshAvatarPartDescription>("skinnedMeshPart");
    Parts::AddMapping<TextureAvatarPartDescription>("texturePart");

    using Modifiers = AvatarPartModifierXmlToTypeMappings;
    Modifiers::AddMapping<SkinnedMeshModifierDescription>("skinnedMesh");
    Modifiers::AddMapping<SkinModifierDescription>("skin");
    Modifiers::AddMapping<TextureModifierDescription>("texture");
}

}  // namespace

void RegisterAvatars() {
    RegisterDescriptions();
    RegisterComponent<HumanParts>("HumanParts");
}
