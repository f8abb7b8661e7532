#pragma once

#include "game/ui/menus/MenuElement.h"

class BuildableBuildingDescription;
class Label;

/// What the two menus of an unbuilt building share: its title, its story and its picture, each of which a template may
/// leave out. The menu is destroyed once it is hidden.
class BuildableMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    void Describe(const BuildableBuildingDescription& works);

private:
    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    Ref<SceneObject> imageContainer;
};
