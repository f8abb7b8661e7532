#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

class ExpansionItem;

/// Lays grid lines over the land that has been bought.
class GridDisplayManager : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void CreateGridLines(ExpansionItem* expansion);

    /// The lines of one cell, from the origin to (1, 0, 1).
    Template gridPrefab;
};
