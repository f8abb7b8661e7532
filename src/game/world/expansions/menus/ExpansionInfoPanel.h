#pragma once

#include "engine/scene/Component.h"

class ExpansionDescription;
class Label;

/// The badge that says, for a few seconds, until which level a piece of land stays locked.
class ExpansionInfoPanel : public Component {
public:
    void SetExpansionDescription(ExpansionDescription& expansion);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    Ref<Label> textLabel;
    float showDuration = 3;
    Ptr<ExpansionDescription> expansionDescription;
};
