#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

namespace Requirements {
class RequirementGroup;
}  // namespace Requirements

/// <popup>: a reminder to back the account up, with the menu that shows it and when it may show.
class GameLoginPopupDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string menuPrefab;
    /// Without a group it always may.
    Ptr<Requirements::RequirementGroup> requirements;
    /// Through the game-action queue rather than at once.
    bool queueable = false;
};

/// <gameLogin>: the one record of the game data for backing the account up: the level from which the game services'
/// logins are linked by themselves, when the HUD's reminder may show, and the reminders in their order of priority.
class GameLoginDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int minLinkAccountLevel = 0;
    Ptr<Requirements::RequirementGroup> appearHudButtonRequirements;
    std::vector<Ptr<GameLoginPopupDescription>> popups;
};
