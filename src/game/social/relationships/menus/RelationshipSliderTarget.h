#pragma once

#include <string>

#include "engine/base/Handles.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/storage/StorageInterface.h"

class Label;
class Relationship;
class StorageSlider;
class UserBadge;

/// The HUD's relationship slider: where social experience lands, and how far the bond that last earned it has come
/// towards its next status.
class RelationshipSliderTarget : public Utils::SingletonBehaviour<RelationshipSliderTarget>, public StorageInterface {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    int GetCapacity() const override;
    int GetContainedCount() const override;
    /// Shows the bond with that player or character, when the local player has one.
    void ShowRelationship(const std::string& userId);

private:
    void OnSocialPointsAdded(Relationship* added);

    Ref<StorageSlider> storageSlider;
    Ref<Label> relationshipStatus;
    Ref<UserBadge> playerPortraitIcon;
    Ref<Relationship> relationship;
};
