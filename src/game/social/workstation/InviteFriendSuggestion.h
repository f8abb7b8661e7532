#pragma once

#include "game/quests/guidance/GameGuide.h"

/// <inviteFriendSuggestion>: nobody is making a favour for the player; the friend bar is where he asks for one.
class InviteFriendSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override;
    Ptr<ToolTipLink> CreateToolTipLink() const override;
};
