#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class MenuBackButton;
class RewardEntry;
class ScriptGroupItem;

/// Shows what a script group pays. The rewards fly to the HUD when it closes.
class TutorialEndMenu : public MenuElement {
public:
    /// Claims the run's rewards. It shows none when they were claimed before.
    void Show(ScriptGroupItem* scriptGroupItem);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Template rewardEntryPrefab;
    Ref<SceneObject> rewardGrid;
    float rewardEntrySpacing = 180;

    std::vector<Ref<RewardEntry>> rewardEntries;
};

/// Lets the player choose what to be shown next: building, or taking jobs.
class TutorialWhatsNextMenu : public MenuElement {
public:
    static constexpr int kFocusBuildScriptId = 300201;
    static constexpr int kFocusJobsScriptId = 300202;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<MenuBackButton> focusBuildButton;
    Ref<MenuBackButton> focusJobsButton;
};
