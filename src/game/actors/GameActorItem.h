#pragma once

#include <array>
#include <vector>

#include "engine/base/Event.h"
#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemCategory.h"

class ActorDescription;
class AvatarItemDescription;
class EquippedAvatarItem;
class GameActor;
class GameActorItemNode;
class GameGround;
enum class GameActorAnimationTrigger;

namespace Item {

/// The saved form of a character: its gender, its build and what it wears in each outfit. It outlives the actors that
/// are made from it, and need not have an owner.
class GameActorItem : public BaseItem {
public:
    using AvatarItems = std::vector<Ptr<AvatarItemDescription>>;

    static constexpr int kMaxBodySize = 100;
    /// What stays the same in every outfit.
    static constexpr std::array outfitSharedCategories = {ItemCategory::HairStyle, ItemCategory::Makeup,
                                                          ItemCategory::Moustache, ItemCategory::Glasses};

    explicit GameActorItem(ActorDescription* description);

    ActorDescription* GetActorDescription() const;
    /// The whole record, as the server and friends get it.
    Ptr<GameActorItemNode> CreateNode();

    // In the scene. Each gives null when the model cannot be made.

    GameActor* CreateGameActor(GameGround* ground, SceneObject* parent);
    SceneObject* InstantiateGameActorGameObject(SceneObject* parent);
    void OverrideAnimatorController(SceneObject* model) const;
    SceneObject* CreateIcon(SceneObject* parent) override;
    SceneObject* CreateIcon(SceneObject* parent, GameActorAnimationTrigger trigger);

    // What it wears.

    static bool IsOutfitSharedCategory(ItemCategory category);
    const std::vector<Ptr<EquippedAvatarItem>>& EquippedAvatarItems() const { return equippedAvatarItems; }
    AvatarItems GetAvatarItemDescriptions(OutfitType wornIn) const;
    EquippedAvatarItem* FindEquippedAvatarItem(int avatarItemId) const;
    std::vector<Ptr<EquippedAvatarItem>> FindEquippedAvatarItems(const std::vector<ItemCategory>& categories,
                                                                 OutfitType wornIn) const;
    bool IsAvatarItemEquipped(const AvatarItemDescription* item, OutfitType wornIn) const;
    bool IsAvatarItemEquipped(const AvatarItemDescription* item) const;

    /// Tests for no clash, journals nothing and leaves the inventory alone.
    EquippedAvatarItem* AddAvatarItem(AvatarItemDescription* item, OutfitType wornIn);
    bool CanEquipItem(AvatarItemDescription* item, OutfitType wornIn) const;
    /// Takes off what clashes with the item. With `validation` the change is journalled.
    bool TryEquipItem(AvatarItemDescription* item, OutfitType wornIn, bool validation);
    /// What was paid for goes back to the inventory.
    void RemoveAllEquippedAvatarItems();
    void EquipRandomFreeAvatarItems();

    // The setters say whether anything changed, and the Save operations journal it.

    /// Also dresses it afresh and draws a new body size.
    bool SetGender(Gender value);
    void SetRandomGender();
    void SaveGender();
    bool SetBodySize(int size);
    void SetRandomBodySize();
    void SaveBodySize();
    /// Journals a change.
    void SetOutfit(OutfitType value);

    /// Assigning these has none of the effects of their setters.
    Gender gender = Gender::ANY;
    int bodySize = 0;
    OutfitType outfit = OutfitType::Casual;

    /// The item, those that it replaced, and the outfit.
    Event<AvatarItemDescription*, const AvatarItems&, OutfitType> ItemEquippedEvent;
    Event<> GenderChangedEvent;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void OnEquippedAvatarItemRemoved(const EquippedAvatarItem& entry);
    void EquipDefaults(const std::vector<ItemCategory>& categories, OutfitType wornIn);
    bool IsFreeToWear(AvatarItemDescription& item) const;

    std::vector<Ptr<EquippedAvatarItem>> equippedAvatarItems;
};

}  // namespace Item
