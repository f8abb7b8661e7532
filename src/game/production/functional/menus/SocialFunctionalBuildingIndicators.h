#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

class FunctionalBuildingHelpMessageNode;
class LayoutGrid;
class Widget;

/// A row of the friends who helped, under a building's badge.
class HelperPortraitsBase : public Component {
public:
    /// May be called again as helpers come: each call lays the row out anew from the badge's own size.
    void SetupEntry(const std::vector<FunctionalBuildingHelpMessageNode*>& helpMessages, int maxSocialHelpCount);

    void DeclareFields(Fields& fields) override;

protected:
    /// Whether a free help slot gets a grey portrait of its own.
    virtual bool ShowsFreeSlots() const = 0;

private:
    Ref<Widget> background;
    /// The background's size as the template made it, taken at the first setup.
    std::optional<Vec2> backgroundSize;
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
