#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Label;
class LocalPlayer;
namespace Item {
class BaseItem;
}

/// Shows how many of an item the local player has, and keeps that up to date: "3", or against a target "3/5".
class ItemCountLabel : public Component {
public:
    /// A target below 1 is none.
    void SetItem(int descriptionId, int target = 0);
    int ItemDescriptionId() const { return itemDescriptionId; }
    int TargetCount() const { return targetCount; }
    int Count() const { return cachedCount; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The player has gained or lost some.
    Event<> UpdatedEvent;

private:
    void OnItemChanged(Item::BaseItem* item, int count);
    void Refresh();

    int itemDescriptionId = 0;
    int targetCount = 0;
    Color belowTargetlabelColor = Color::Named("red");
    Color aboveTargetLabelColor = Color::Named("greenDark");
    Ref<Label> countLabel;
    Ref<SceneObject> tickMark;
    Ref<LocalPlayer> player;
    int cachedCount = 0;
};
