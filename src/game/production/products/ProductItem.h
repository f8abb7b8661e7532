#pragma once

#include "engine/base/Event.h"
#include "game/items/BaseItem.h"
#include "game/production/products/ProductItemDescription.h"

/// How well the player has mastered one product.
class ProductItem : public Item::BaseItem {
public:
    explicit ProductItem(ProductItemDescription* description);

    int LevelIndex() const { return levelIndex; }
    void SetLevelIndex(int index);
    int Exp() const { return exp; }
    /// It stops at the next level's threshold until that level is bought.
    void SetExp(int value);
    /// Back to the start, without telling anybody.
    void Reset();

    ProductLevelDescription* LevelDescription() const { return GetLevelDescription(levelIndex); }
    ProductLevelDescription* FirstLevelDescription() const { return GetLevelDescription(0); }
    /// Both are null past the last level.
    ProductLevelDescription* GetLevelDescription(int index) const;
    ProductLevelDescription* GetNextLevelDescription() const { return GetLevelDescription(levelIndex + 1); }

    /// Both are 0 at the last level.
    int GetExpToNextLevel() const;
    float GetProgressToNextLevel() const;
    bool HasEnoughExpToLevelUp() const;
    bool CanLevelUp() const;
    /// Pays for the next level and journals it.
    bool TryLevelUp();

    const Ptr<ProductItemDescription> productDescription;
    Event<ProductItem*> LevelUpdatedEvent;
    Event<ProductItem*> ExpUpdatedEvent;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void AddLevelParameters(AnalyticsEvent& event) const;

    int levelIndex = 0;
    int exp = 0;
};
