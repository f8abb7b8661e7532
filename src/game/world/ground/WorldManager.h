#pragma once

#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"

class DefaultCustomizationDescription;
class SeasonDescription;

/// Chooses the season, once for the life of the scene, and builds its scenery below itself.
class WorldManager : public Utils::SingletonBehaviour<WorldManager> {
public:
    const std::vector<Ptr<SeasonDescription>>& SeasonDescriptions() const { return seasonDescriptions; }
    /// Both are null when the game data has no season.
    SeasonDescription* ActiveSeason() const { return activeSeason; }
    SeasonDescription* DefaultSeason() const;
    /// The looks in the active season's group of that id; none when it has no such group.
    std::vector<Ptr<DefaultCustomizationDescription>> GetCustomizations(int customizationId) const;

    void OnCreated() override;

private:
    SeasonDescription* ChooseSeason() const;
    void BuildWorld();

    std::vector<Ptr<SeasonDescription>> seasonDescriptions;
    Ptr<SeasonDescription> activeSeason;
};
