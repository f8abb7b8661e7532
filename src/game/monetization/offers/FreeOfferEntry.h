#pragma once

#include "game/ui/menus/MenuElement.h"

class FreeOfferItem;
class Label;

/// One free offer in the store: its texts, reward and icon. A tap opens it behind a loading overlay, which stays until
/// the claim ends.
class FreeOfferEntry : public MenuElement {
public:
    void SetFreeOfferItem(FreeOfferItem* offer);
    FreeOfferItem* GetFreeOffer() const { return item; }
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void Refresh();
    void OnClaimed(bool success);

    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> rewardIconContainer;
    Ref<Label> rewardLabel;
    Ref<SceneObject> loadingOverlay;
    Ptr<FreeOfferItem> item;
};
