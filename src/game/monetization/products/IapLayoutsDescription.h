#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/ResourceType.h"

class IapLayoutEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int iapId = 0;
    /// A text id.
    std::string bannerTitle;
    /// The template of its cell.
    std::string prefab;
};

class IapLayoutDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<Requirements::RequirementGroup> requirements;
    std::vector<Ptr<IapLayoutEntryDescription>> entries;
};

/// <iapLayouts>: which products are offered to a player who runs short of one resource.
class IapLayoutsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    /// The first whose requirements hold, or null.
    IapLayoutDescription* FindValidLayout() const;

    ResourceType resourceType = ResourceType::None;
    bool hideDiscountIfSpender = false;
    std::vector<Ptr<IapLayoutDescription>> layouts;
};
