#pragma once

#include <string>
#include <vector>

#include "game/ui/menus/MenuElement.h"

class IAPDescription;
class Label;
class LootReward;
class Sound;
struct PurchasableProduct;

/// One product with its price. A tap buys it, behind the loading menu.
class IapShopEntry : public MenuElement {
public:
    static constexpr int MIN_DISCOUNT_AMOUNT = 1;

    /// How many percent more a unit of money buys than in the base product; 0 when that cannot be said.
    static int GetDiscountAmount(float amount, float price, float baseAmount, float basePrice);

    /// The base, which may be null, is what the discount is measured against.
    void SetIap(IAPDescription* description, IAPDescription* base, bool hidesDiscountIfSpender);
    void SetBanner(const std::string& text);
    IAPDescription* GetIapDescription() const { return iapDescription; }
    const std::vector<Ptr<LootReward>>& Rewards() const { return rewards; }
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
    void RefreshExpiry();
    void RefreshPrice();
    void RefreshDiscount();
    int GetDiscountAmount() const;
    void OnProductsReceived(const std::vector<PurchasableProduct>& products);

    Ptr<Sound> buyAudioClip;
    Ref<Label> priceLabel;
    std::vector<Ref<Label>> rewardLabels;
    std::vector<Ref<SceneObject>> rewardIconContainers;
    Ref<SceneObject> loadingAnimation;
    // A template may leave these out.
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<SceneObject> descriptionPanel;
    Ref<SceneObject> iconContainer;
    Ref<Label> expiryTimeLabel;
    Ref<SceneObject> expiryTimePanel;
    Ref<Label> discountLabel;
    Ref<SceneObject> discountPanel;

    Ptr<IAPDescription> iapDescription;
    std::vector<Ptr<LootReward>> rewards;
    Ptr<IAPDescription> baseIapDescription;
    std::vector<Ptr<LootReward>> baseRewards;
    bool hideDiscountIfSpender = false;
};
