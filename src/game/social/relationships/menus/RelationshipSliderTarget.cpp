/*
 * Feeds a storage slider with the progress of one relationship. OnCreated makes this object the
 * slider's storage and listens for added social points. Each such event picks the relationship
 * that earned them, redraws portrait and status, and fires ItemCountUpdatedEvent. The two counts
 * are read from the relationship on each call, not from a copy.
 */
#include "game/social/relationships/menus/RelationshipSliderTarget.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/StorageSlider.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"

namespace {

RelationshipItem* Relationships() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->FindItemWithType<RelationshipItem>() : nullptr;
}

}  // namespace

void RelationshipSliderTarget::DeclareFields(Fields& fields) {
    fields.Add("relationshipStatus", relationshipStatus);
    fields.Add("playerPortraitIcon", playerPortraitIcon);
}

void RelationshipSliderTarget::OnCreated() {
    RegisterInstance();
    storageSlider = Object()->Get<StorageSlider>();
    if (storageSlider) {
        storageSlider->SetStorage(this);
    }
    if (RelationshipItem* relationships = Relationships()) {
        relationships->SocialPointsAddedEvent.Subscribe(this, &RelationshipSliderTarget::OnSocialPointsAdded);
    }
    // It shows itself while social experience flies to it.
    Object()->SetActive(false);
}

void RelationshipSliderTarget::OnDestroyed() {
    RemoveInstance();
    if (RelationshipItem* relationships = Relationships()) {
        relationships->SocialPointsAddedEvent.UnsubscribeAll(this);
    }
}

// The full mark is the socialExp of the next status: if that is 100 and the bond has 40, this
// returns 100 and GetContainedCount 40. It is 0 without a relationship or a further status, so
// readers have to expect 0.
int RelationshipSliderTarget::GetCapacity() const {
    const Relationship* shown = relationship.Get();
    const RelationshipStatusDescription* next = shown ? shown->GetNextStatusDescription() : nullptr;
    return next ? next->socialExp : 0;
}

int RelationshipSliderTarget::GetContainedCount() const {
    return relationship ? relationship->socialExp : 0;
}

void RelationshipSliderTarget::ShowRelationship(const std::string& userId) {
    const RelationshipItem* relationships = Relationships();
    Relationship* found = relationships ? relationships->TryGetRelationship(userId) : nullptr;
    // An id without a relationship leaves the former one on display and fires no event.
    if (!found) {
        return;
    }
    relationship = found;
    if (playerPortraitIcon) {
        playerPortraitIcon->SetUserId(userId);
    }
    if (relationshipStatus && found->description) {
        relationshipStatus->SetText(Utils::LocalizationUtils::Get(found->description->Name()));
    }
    // Fired last, so that listeners asking for capacity and count already get the numbers of the
    // new relationship.
    ItemCountUpdatedEvent.Fire();
}

void RelationshipSliderTarget::OnSocialPointsAdded(Relationship* added) {
    if (added) {
        ShowRelationship(added->userId);
    }
}
