/*
 * Dresses one puppet as a friend's avatar and photographs it with the booth's camera into a
 * mipmapped texture. LookOf reads the same inputs, outfit and body size, without touching a booth,
 * so UserBadge can use its text as a cache key before it creates one. Whatever else comes to
 * change the picture must also go into LookOf, or a kept portrait of another look is shown.
 */
#include "game/social/portraits/AvatarPortraitRenderer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/templates/Fields.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"

void AvatarPortraitRenderer::DeclareFields(Fields& fields) {
    fields.Add("cam", cam);
    fields.Add("puppet", puppet);
}

Ptr<Texture> AvatarPortraitRenderer::CreateAvatarPortrait(int portraitWidth, int portraitHeight,
                                                          const FriendNode& friendNode) {
    const Ptr<Item::GameActorItem> avatar = FriendCharacterManager::CreateFriendGameActorItem(friendNode);
    if (!avatar) {
        return nullptr;
    }
    PuppetUtils::ApplyAvatarItems(puppet->GetInChildren<BodyParts>(),
                                  avatar->GetAvatarItemDescriptions(avatar->outfit));
    PuppetUtils::SetBodySize(puppet, avatar->bodySize);
    // Comes after the dressing, so that pieces just hung on the puppet are moved to the layer too.
    puppet->SetLayerOfTree(Layers::Named(kLayerName));
    try {
        return Make<Texture>(Pictures::Of({cam}, portraitWidth, portraitHeight), TextureOptions{.mipmaps = true});
    } catch (const std::runtime_error& error) {
        Log::Warning("A portrait cannot be drawn: {}", error.what());
        return nullptr;
    }
}

std::optional<std::string> AvatarPortraitRenderer::LookOf(const FriendNode& friendNode) {
    const Ptr<Item::GameActorItem> avatar = FriendCharacterManager::CreateFriendGameActorItem(friendNode);
    if (!avatar) {
        return std::nullopt;
    }
    // The booth shows the worn pieces and the body's size, and nothing else of the record.
    std::string look = fmt::format("{}", avatar->bodySize);
    for (const Ptr<AvatarItemDescription>& item : avatar->GetAvatarItemDescriptions(avatar->outfit)) {
        // An empty slot still leaves a mark: body size 1 with items 14, none and 30 gives
        // "1,14,-,30".
        look += item ? fmt::format(",{}", item->id) : std::string(",-");
    }
    return look;
}
