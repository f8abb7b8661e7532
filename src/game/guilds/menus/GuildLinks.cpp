// The clubs' link, and the game guide's suggestion to join a club.

#include "game/guilds/menus/GuildLinks.h"

#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/quests/guidance/Suggestions.h"

void ToolTipOpenGuildMenu::Open() {
    Menus::guildMenu->ShowSearchGuildPanel();
    FireOpenEvent();
}

namespace {

/// <notInNeighbourhoodSuggestion>: the player's club info has come, and he is in no club.
class NotInNeighbourhoodSuggestionDescription : public RequirementsSuggestionDescription {
public:
    bool IsAvailable() const override {
        const GuildManager* guilds = GuildManager::Instance();
        return RequirementsSuggestionDescription::IsAvailable() && guilds && guilds->HasGotPlayerGuildInfo() &&
               !guilds->IsPlayerInGuild();
    }

    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenGuildMenu>(); }
};

}  // namespace

void RegisterGuildSuggestions() {
    SuggestionXmlToTypeMappings::AddMapping<NotInNeighbourhoodSuggestionDescription>("notInNeighbourhoodSuggestion");
}
