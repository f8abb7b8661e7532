#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class Quest;

/// On the look of a building that stands only for a stretch of the story. It takes the building out of the scene once
/// the listed tasks of an active quest are done and nobody is using it. It changes nothing that is saved.
///
///     <QuestTasksCompletedDestroyBuilding>
///       <questsTaskIds><entry questId="310004" taskIds="1, 2"/></questsTaskIds>
///     </QuestTasksCompletedDestroyBuilding>
class QuestTasksCompletedDestroyBuilding : public Component {
public:
    struct QuestTaskIds {
        void DeclareFields(Fields& fields);

        int questId = 0;
        std::vector<int> taskIds;
    };

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void OnQuestStarted(Quest* quest);
    void OnQuestsNotified();
    void StartRemovalCheck();
    Task CheckNextFrame();
    Task RemoveWhenUnused();
    void TryDestroyBuilding();

    std::vector<QuestTaskIds> questsTaskIds;
};
