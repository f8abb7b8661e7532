#pragma once

#include "game/items/ItemDescription.h"

/// <currency>: coins, cash or experience.
class CurrencyItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// The icon's template.
    std::string prefabName;
};
