#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

class Panel;
class Quest;
class QuestTask;

/// The HUD's way to the quests. It shows only while there is one to look at, and flashes their news beside it, one
/// piece at a time and only while the screen is free.
class QuestButton : public Utils::SingletonBehaviour<QuestButton> {
public:
    static constexpr float FADE_DURATION = 0.4f;
    static constexpr float ARROW_DISPLAY_DURATION = 3;
    static constexpr float QUEST_COMPLETED_PANEL_DISPLAY_DURATION = 3;
    static constexpr float NEW_QUEST_PANEL_DISPLAY_DURATION = 3;

    void OnClick();
    /// Has the new-quest panel shown, if there is a quest that the player has not looked at.
    void CheckNewQuestPanel();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    struct FlashPanel {
        float duration;
        Ref<Panel> panel = nullptr;
        bool isWaiting = false;

        bool IsShown() const;
    };

    static bool IsContentVisible();
    static bool HasNewQuest();

    void Refresh();
    void RefreshIcons();
    void RefreshNewIndicator();

    void AddQuestListeners(Quest& quest);
    void OnQuestStarted(Quest* quest);
    void OnQuestFinished(Quest* quest);
    void OnTaskCompleted(Quest* quest, QuestTask* task);

    Task AnnounceAfterLoading();
    bool CanShowQuestPanels() const;
    void TryShow(FlashPanel& flash);
    void Fade(FlashPanel& flash);

    Ref<SceneObject> content;
    Ref<SceneObject> normalIcon;
    Ref<SceneObject> completeIcon;
    Ref<SceneObject> newIndicator;
    FlashPanel questCompletedPanel{QUEST_COMPLETED_PANEL_DISPLAY_DURATION};
    FlashPanel newQuestPanel{NEW_QUEST_PANEL_DISPLAY_DURATION};
    FlashPanel taskCompletedArrow{ARROW_DISPLAY_DURATION};
    float panelDisplayTimer = 0;
};

/// Opens the quests too, unless a menu is open.
class ShowQuestMenuButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
