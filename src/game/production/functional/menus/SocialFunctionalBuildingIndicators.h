#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

class FunctionalBuildingHelpMessageNode;
class LayoutGrid;
class Widget;

/// A row of the friends who helped, under a building's badge.
class HelperPortraitsBase : public Component {
public:
    void SetupEntry(const std::vector<FunctionalBuildingHelpMessageNode*>& helpMessages, int maxSocialHelpCount);

    void DeclareFields(Fields& fields) override;

protected:
    /// Whether a free help slot gets a grey portrait of its own.
    virtual bool ShowsFreeSlots() const = 0;

private:
    Ref<Widget> background;
    int backgroudWidthOffset = 0;
    Ref<LayoutGrid> gridPortraits;
    Template portraitTemplate{"UI/FunctionalBuilding/HelpPlayerPortrait"};
    Template inactivePortraitTemplate{"UI/FunctionalBuilding/HelpPlayerInactivePortrait"};
};

/// The countdown badge, with a portrait for every help slot.
class SocialFunctionalBuildingIndicator : public HelperPortraitsBase {
protected:
    bool ShowsFreeSlots() const override { return true; }
};

/// The collect badge, with the helpers only.
class SocialFunctionalBuildingCompleteIndicator : public HelperPortraitsBase {
protected:
    bool ShowsFreeSlots() const override { return false; }
};
