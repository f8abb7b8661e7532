#pragma once

#include "engine/scene/Component.h"

/// The shop's way into the layout menu.
class LayoutButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};
