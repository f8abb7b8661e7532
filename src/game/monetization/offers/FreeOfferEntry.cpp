/*
 * Shows one free offer and follows its claim from the tap to the result. A tap subscribes to the
 * item's ClaimedEvent and opens the offer, while the loading overlay mirrors the item's claiming
 * state. The event then refreshes the entry, or removes it once the offer is used up, and a check
 * on each frame catches claims that end without the event.
 */
#include "game/monetization/offers/FreeOfferEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/monetization/offers/FreeOffers.h"
#include "game/ui/menus/MenuUtils.h"

void FreeOfferEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("rewardLabel", rewardLabel);
    fields.Add("loadingOverlay", loadingOverlay);
    fields.Operation("OnClick", &FreeOfferEntry::OnClick);
}

// The previous item must let go of this entry before it is replaced. The new offer must not be
// null, since Refresh uses it unchecked.
void FreeOfferEntry::SetFreeOfferItem(FreeOfferItem* offer) {
    if (item) {
        item->ClaimedEvent.UnsubscribeAll(this);
    }
    item = offer;
    Refresh();
}

void FreeOfferEntry::Refresh() {
    const FreeOfferDescription* offer = item->freeOfferDescription();
    Object()->SetName(offer->Name());
    MenuUtils::SetText(nameLabel, Utils::LocalizationUtils::Get(offer->Name()));
    MenuUtils::SetText(descriptionLabel, Utils::LocalizationUtils::Get(offer->descriptionText));
    if (iconContainer) {
        MenuUtils::Clear(iconContainer);
        MenuUtils::SetUILayer(item->description->CreateIcon(iconContainer));
    }
    if (LootReward* reward = item->GetLootReward()) {
        MenuUtils::SetLootReward(reward, rewardIconContainer, rewardLabel);
    }
    MenuUtils::SetActive(loadingOverlay, item->IsClaiming());
}

void FreeOfferEntry::OnClick() {
    if (!item || item->IsClaiming()) {
        return;
    }
    // Removing an earlier subscription first keeps it to one per entry. Subscribing has to come
    // before OpenFreeOffer, because several kinds of offer fire the event inside that call.
    item->ClaimedEvent.UnsubscribeAll(this);
    item->ClaimedEvent.Subscribe(this, &FreeOfferEntry::OnClaimed);
    item->OpenFreeOffer();
    // The claim may already be over by now, and then the overlay stays hidden.
    MenuUtils::SetActive(loadingOverlay, item->IsClaiming());
}

void FreeOfferEntry::OnFrame() {
    // A claim may end without a word, as one of an offer that was claimed in full meanwhile does.
    if (item && loadingOverlay && loadingOverlay->IsActiveSelf() && !item->IsClaiming()) {
        MenuUtils::SetActive(loadingOverlay, false);
        item->ClaimedEvent.UnsubscribeAll(this);
    }
}

void FreeOfferEntry::OnClaimed(bool success) {
    item->ClaimedEvent.UnsubscribeAll(this);
    MenuUtils::SetActive(loadingOverlay, false);
    if (!success) {
        return;
    }
    // An offer without a claim limit is never used up, so its entry stays and is only refreshed.
    if (!item->HasClaimedAll()) {
        Refresh();
    } else if (IapPanel* panel = Object()->GetInParents<IapPanel>()) {
        // The row closes up behind it, rather than keep a gap where it stood.
        panel->RefreshKeepingScroll();
    } else {
        Destroy(Object());
    }
}

void FreeOfferEntry::OnDestroyed() {
    // The item may outlive this entry, and its event must not call into a destroyed one.
    if (item) {
        item->ClaimedEvent.UnsubscribeAll(this);
    }
}
