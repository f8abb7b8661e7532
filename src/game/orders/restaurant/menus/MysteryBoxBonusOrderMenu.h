#pragma once

#include "game/ui/flying/MysteryBoxMenu.h"

class MysteryBoxItemDescription;

/// Opens the box of a served bonus order, whose rewards are pending already.
class MysteryBoxBonusOrderMenu : public MysteryBoxBaseMenu {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/MysteryBoxBonusOrderMenu";

    static MysteryBoxBonusOrderMenu* Create(MysteryBoxItemDescription* box, const LootRewards& rewards);
    /// Without a box, or one that has no look, the template's own is opened.
    void Show(MysteryBoxItemDescription* box, const LootRewards& rewards);

    void DeclareFields(Fields& fields) override;

protected:
    LootRewards CreateRewards() override { return mysteryBoxRewards; }

private:
    Ref<SceneObject> iconContainer;
    LootRewards mysteryBoxRewards;
};
