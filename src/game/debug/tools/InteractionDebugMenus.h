#pragma once

#include <functional>

#include "engine/templates/Template.h"
#include "game/actors/buildings/InteractiveBuildingData.h"
#include "game/ui/menus/MenuElement.h"

class AvatarBehaviour;
class InteractiveBuilding;
class Label;
class LayoutGrid;
class TriggerDescription;

/// The "Interact" triggers of one building; a tap sends the player's avatar to play that one there.
class UseInteractiveBuildingDebugMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Debug/UseInteractiveBuildingDebugMenu";

    static UseInteractiveBuildingDebugMenu* Create(InteractiveBuilding* building);
    void Show(InteractiveBuilding* building);
    /// Does nothing, and stays open, when no free anchor will do.
    void OnTriggerButtonClicked(const AnchorTriggerData& data);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<Label> buildingLabel;
    Template triggerButtonTemplate;
    Ref<LayoutGrid> triggersGrid;
    Ref<InteractiveBuilding> interactiveBuilding;
};

/// One building trigger: what is played, and at which anchors.
class AnchorTriggerDataDebugButton : public Component {
public:
    static constexpr const char* ANY_ANCHOR = "Any anchor";

    void SetAnchorTriggerData(const AnchorTriggerData& data, std::function<void()> callback);
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> anchorsLabel;
    Ref<Label> triggerLabel;
    std::function<void()> clickCallback;
};

/// What the player's avatar can play with one character; a tap starts it.
class SocialInteractionDebugMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Debug/SocialInteractionDebugMenu";

    static SocialInteractionDebugMenu* Create(AvatarBehaviour* character);
    void Show(AvatarBehaviour* character);
    /// Does nothing, and stays open, when the two find no room.
    void OnTriggerButtonClicked(TriggerDescription* trigger);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<Label> avatarLabel;
    Template triggerButtonTemplate;
    Ref<LayoutGrid> triggersGrid;
    Ref<AvatarBehaviour> avatarBehaviour;
};

/// One social trigger: what the avatar plays, what the other answers, and the bond it takes.
class SocialInteractTriggerDebugButton : public Component {
public:
    void SetTriggerDescription(TriggerDescription* trigger, std::function<void(TriggerDescription*)> callback);
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> triggerLabel;
    Ref<Label> matchingTriggerLabel;
    Ref<Label> relationshipLevelRequiredLabel;
    std::function<void(TriggerDescription*)> clickCallback;
    Ptr<TriggerDescription> triggerDescription;
};
