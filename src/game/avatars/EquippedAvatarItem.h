#pragma once

#include <vector>

#include "engine/base/Handles.h"
#include "game/avatars/OutfitType.h"

class AvatarItemDescription;
class EquippedAvatarItemNode;

/// One item that an actor wears, and in which outfits.
class EquippedAvatarItem : public Managed {
public:
    explicit EquippedAvatarItem(AvatarItemDescription* description = nullptr);

    /// What is worn in Shared matches every outfit.
    bool MatchOutfit(OutfitType outfit) const;
    void AddOutfit(OutfitType outfit);

    Ptr<EquippedAvatarItemNode> WriteSaveData() const;
    /// An unknown item leaves the description empty.
    void ReadSaveData(const EquippedAvatarItemNode& node);

    Ptr<AvatarItemDescription> description;
    /// Each at most once.
    std::vector<OutfitType> outfits;
};
