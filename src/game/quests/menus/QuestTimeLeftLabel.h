#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/SceneObject.h"

class Quest;

/// Counts down to a quest's expiry in the label beside it, and hides for a quest without one.
class QuestTimeLeftLabel : public Component {
public:
    /// The text takes "time".
    void SetQuest(const Quest& quest, std::string timeLeftTextId);

private:
    Task CountDown(DateTime expiry, std::string textId);
};
