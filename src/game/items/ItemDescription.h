#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"
#include "game/items/ItemComponentDescription.h"

class AnalyticsEvent;
class CostDescription;
class CostGroupDescription;
class DateTime;
class ItemDiscountDescription;
class LocalPlayer;
class SceneObject;

namespace Item {
class BaseItem;
}

/// A kind of item: its price, its components, and how to make one. Its name is the id of the text that players see.
class ItemDescription : public Description {
public:
    static constexpr int IMPLICIT_COMPONENT_START_ID = 10000;

    void DeclareFields(XmlFields& fields) override;
    void Compare(const Description& baseDescription, const Description* otherDescription,
                 DiffToolResults& results) const override;

    virtual Ptr<Item::BaseItem> CreateItem();
    virtual SceneObject* CreateIcon(SceneObject* /*parent*/) { return nullptr; }

    /// Only resource packs can be consumed.
    virtual bool TryConsume(LocalPlayer& player, int count, AnalyticsEvent* eventSource);
    bool TryConsume(LocalPlayer& player, AnalyticsEvent* eventSource);

    /// Whether a reward of this kind arrives in the stash, as what has to be placed in the world does.
    virtual bool IsGrantedToStash() const { return false; }
    /// Whether the stash keeps each item whole, instead of counting them.
    virtual bool IsStateful() const { return false; }

    // The price.

    /// The cost in force, a discount's included. Null when the item cannot be bought.
    CostGroupDescription* Cost() const;
    virtual CostGroupDescription* DefaultCost() const { return defaultCost; }
    virtual void SetDefaultCost(CostGroupDescription* cost);
    void SetCosts(std::vector<Ptr<CostDescription>> costs);
    void SetCoinCost(int coinCost);
    bool IsPurchasable() const { return Cost() != nullptr; }
    /// What cannot be bought is not free.
    bool IsFree(LocalPlayer& player) const;
    int GetCoinCost() const;
    int GetCashCost() const;

    int GetSellCoins() const;
    /// 0 derives the sale price from the cost, and -1 makes the item unsellable.
    void SetSellCoins(int coins) { sellCoins = coins; }
    std::string GetSellCoinDisplay() const;

    ItemDiscountDescription* GetItemDiscountDescription() const;
    bool IsDiscounted() const { return isDiscounted; }
    void UpdateItemDiscount(DateTime now);

    // The components.

    const std::vector<Ptr<ItemComponentDescription>>& ComponentDescriptions() const { return componentDescriptions; }
    bool IsStackable() const;

    template <class T>
    T* GetItemComponentDescription() const {
        for (const Ptr<ItemComponentDescription>& component : componentDescriptions) {
            if (T* found = As<T>(component)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    bool HasItemComponentDescription() const {
        return GetItemComponentDescription<T>() != nullptr;
    }
    /// Adds a component that the game data does not list.
    template <class T>
    T* AddItemComponentDescription(int componentId) {
        const Ptr<T> component = Make<T>();
        AddImplicitComponent(component, componentId);
        return component;
    }
    static int GetImplicitComponentId(int componentId) { return componentId + IMPLICIT_COMPONENT_START_ID; }
    int GetNextImplicitComponentId() const;

private:
    void AddImplicitComponent(ItemComponentDescription* component, int componentId);

    Ptr<CostGroupDescription> defaultCost;
    int sellCoins = 0;
    std::vector<Ptr<ItemComponentDescription>> componentDescriptions;
    mutable Ptr<ItemDiscountDescription> itemDiscountDescription;
    mutable bool itemDiscountDescriptionInitialized = false;
    bool isDiscounted = false;
};
