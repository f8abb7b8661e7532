#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "game/gamedata/descriptions/Description.h"

class CostGroupDescription;
class GuildMessageNode;

namespace Requirements {
class RequirementGroup;
}

/// <guildSettings>: every tunable of the guilds, in the one record 1000001.
///  - `languages` is never empty and always holds `defaultLangId`, which is never empty.
///  - A missing cost is free; a missing requirement group is met.
class GuildSettingsDescription : public Description {
public:
    static constexpr int ID = 1000001;
    static constexpr int MAX_GUILD_SIZE_DEFAULT = 20;
    static constexpr int MIN_GUILD_NAME_SIZE_DEFAULT = 3;
    static constexpr int MAX_GUILD_NAME_SIZE_DEFAULT = 50;
    static constexpr int MAX_GUILD_DESCRIPTION_SIZE_DEFAULT = 500;
    static constexpr int CHAT_JOIN_HISTORY_DEFAULT = 50;
    static constexpr int CHAT_MIN_TEXT_SIZE_DEFAULT = 1;
    static constexpr int CHAT_MAX_TEXT_SIZE_DEFAULT = 140;
    /// One day, for each kind of guild message.
    static constexpr int UPDATE_MESSAGE_DURATION_DEFAULT = 86400;
    static constexpr const char* DEFAULT_LANG_ID = "en";

    /// A language id and the name of the game language that it stands for, in the order of the game data.
    using Languages = std::vector<std::pair<std::string, std::string>>;

    /// Description 1000001, or settings with every default when the game data has none.
    static const GuildSettingsDescription& Get();

    void DeclareFields(XmlFields& fields) override;

    /// In seconds: the keep time of a read message of that kind, and 86400 for any other or none.
    int GetMessageExpirationDuration(const GuildMessageNode* message) const;
    /// At or after the message's time plus its keep time.
    bool IsMessageExpired(const GuildMessageNode& message, DateTime now) const;
    /// The id of the first language of exactly that name.
    OptionalText GetGuildLangId(std::string_view languageName) const;
    bool IsValidGuildLanguageId(const OptionalText& langId) const;
    /// The name of the game language of that id, or the id itself.
    std::string GetLanguageName(const std::string& langId) const;
    std::vector<std::string> LanguageIds() const;

    int maxGuildSize = MAX_GUILD_SIZE_DEFAULT;
    /// In UTF-16 units, as are the other sizes.
    int minGuildNameSize = MIN_GUILD_NAME_SIZE_DEFAULT;
    int maxGuildNameSize = MAX_GUILD_NAME_SIZE_DEFAULT;
    int maxGuildDescriptionSize = MAX_GUILD_DESCRIPTION_SIZE_DEFAULT;
    int chatJoinHistory = CHAT_JOIN_HISTORY_DEFAULT;
    int chatMinTextSize = CHAT_MIN_TEXT_SIZE_DEFAULT;
    int chatMaxTextSize = CHAT_MAX_TEXT_SIZE_DEFAULT;
    Ptr<CostGroupDescription> createCost;
    Ptr<CostGroupDescription> editNameCost;
    // In seconds.
    int acceptMessageDuration = UPDATE_MESSAGE_DURATION_DEFAULT;
    int declineMessageDuration = UPDATE_MESSAGE_DURATION_DEFAULT;
    int kickMessageDuration = UPDATE_MESSAGE_DURATION_DEFAULT;
    int promoteMessageDuration = UPDATE_MESSAGE_DURATION_DEFAULT;
    int inviteMessageDuration = UPDATE_MESSAGE_DURATION_DEFAULT;
    /// 0 turns the automatic refresh of applications off.
    int guildApplicationsRefreshDuration = 0;
    Ptr<Requirements::RequirementGroup> createGuildRequirements;
    std::string defaultLangId = DEFAULT_LANG_ID;
    Languages languages = {{DEFAULT_LANG_ID, DEFAULT_LANG_ID}};
};
