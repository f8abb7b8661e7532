#pragma once

#include <optional>
#include <vector>

#include "game/avatars/OutfitType.h"
#include "game/ui/notifications/ShopIndicators.h"

class AvatarItemDescription;
class Building;

namespace Item {
class GameActorItem;
}

/// Counts the garments that the player has not seen yet; inside an appearance menu, only those of its selected outfit.
/// It stays hidden until the dressing room can be used.
class AvatarItemCategoryIndicator : public CategoryIndicator {
public:
    void Refresh() override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    bool IsDressingRoomOpen();
    int CountNewGarments();
    bool IsValidItem(const AvatarItemDescription* item, std::optional<OutfitType> outfit) const;
    void WatchAvatar(Item::GameActorItem* avatar);
    Task RefreshOnceLoaded();

    Ref<Label> countLabel;
    /// 0 or less for no cap.
    int maxCount = 0;
    Ptr<Item::GameActorItem> gameActorItem;
    Ref<Building> dressingRoom;
    bool isStarted = false;
};

/// Inside an appearance menu, says whether an outfit has anything that the player has not seen yet.
class AvatarOutfitIndicator : public Component {
public:
    void Refresh();
    bool IsVisible() const;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    Ref<SceneObject> content;
    OutfitType outfit = OutfitType::Casual;
    Ptr<Item::GameActorItem> gameActorItem;
    std::vector<Ptr<AvatarItemDescription>> avatarItems;
    bool isStarted = false;
};
