#pragma once

#include "engine/templates/Template.h"
#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"
#include "game/ui/buttons/Buttons.h"

class AvatarAppearanceMenu;
class LayoutGrid;
class ScrollView;
class ValueSlider;

namespace Item {
class GameActorItem;
}

/// Chooses a gender on the info panel around it.
class GenderToggleButton : public ToggleButton {
public:
    static constexpr const char* SET_GENDER_CONFIRM_MENU_PREFAB = "UI/AvatarCustomizationMenu/ChangeGenderConfirmMenu";

    bool IsOn() const override;
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    void OnAnswer(bool confirmed);

    Gender gender = Gender::ANY;
};

/// While it is dragged only the puppet follows; the actor changes when it is let go.
class BodySizeSlider : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    void OnMoved(float value);
    void OnDragFinished();

    Ref<ValueSlider> slider;
    Ref<AvatarAppearanceMenu> menu;
};

/// Makes an outfit the one that the avatar goes about in.
class DefaultOutfitButton : public Component {
public:
    void SetOutfit(Item::GameActorItem* actor, OutfitType value);
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    void Refresh();

    Ref<SceneObject> tick;
    Ref<SceneObject> untick;
    Ptr<Item::GameActorItem> gameActorItem;
    OutfitType outfit = OutfitType::Casual;
};

/// The list of an avatar's traits. Avatars have none, so it stays empty.
class AvatarPersonalityPanel : public MenuElement {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }

private:
    Ref<LayoutGrid> grid;
    Ref<ScrollView> scrollView;
    Template entryPrefab;
};
