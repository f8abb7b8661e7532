#pragma once

#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/ScriptDescription.h"

class QuestNavigationEntry;

/// <showQuestMenu>: shows an active quest, on the carousel with an arrow or else in its own menu, until that closes.
class ShowQuestMenuScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int questId = 0;
    bool skipNavigationMenu = false;

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

class ShowQuestMenuScript : public WaitForMenuScript {
public:
    void OnStarted() override;

protected:
    void OnFinish() override;

private:
    MenuBase* OpenMenu();
    void PointAt(QuestNavigationEntry* entry);

    Ref<SceneObject> arrow;
};

class FindQuestButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override;
};

class FindCenteredQuestInQuestNavigationMenuDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override;
};

/// A task of the story quest that is open, or the button of its tooltip.
class FindQuestTaskEntryDescription : public FindGameObjectDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    SceneObject* FindGameObject() const override;

    int index = 0;
    bool findTooltip = false;
    /// Finding the tooltip puts it into this mode.
    bool isTutorialMode = false;
};

class FindQuestCompleteButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override;
};
