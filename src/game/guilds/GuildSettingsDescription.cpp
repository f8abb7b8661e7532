/*
 * Carries the guild settings between XML and memory and answers questions about them: how long a
 * guild message is kept, and which language an id or a name stands for. Callers start from Get,
 * which gives a usable record even when the game data has none. Plain values pass through the
 * shared field declarations, while the languages are read and written by hand. ReadLanguages sets
 * up what the lookups build on, namely ids without duplicates and a default that is itself in the
 * list; the lookups then scan that list from its start.
 */
#include "game/guilds/GuildSettingsDescription.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/server/records/MessageNodes.h"

namespace {

// Rebuilds the list and repairs it at the end. With defaultLangId "de" and the entries en/English
// and en/Anglais, the result is en/Anglais followed by de/de; without a <languages> element it is
// en/en alone.
void ReadLanguages(const XmlElement& element, std::string& defaultLangId,
                   GuildSettingsDescription::Languages& languages) {
    // Drops the entry that the member initializer put there, and whatever an earlier read left, so
    // that neither mixes with the new data.
    languages.clear();
    defaultLangId.clear();
    if (const XmlElement list = element.Child("languages")) {
        // The list is fetched with Child and not through the declared fields, so its reading is
        // noted by hand.
        NoteElementRead(list);
        XmlFields::ForReading(list).Attribute("defaultLangId", defaultLangId);
        for (const XmlElement& language : list.Children("language")) {
            std::string id;
            std::string name;
            XmlFields::ForReading(language).Attribute("langId", id).Attribute("langName", name);
            // An entry without an id names nothing that a guild could choose.
            if (id.empty()) {
                continue;
            }
            const auto found =
                std::ranges::find(languages, id, &GuildSettingsDescription::Languages::value_type::first);
            // A repeated id keeps the place of its first entry and takes the name of its last.
            if (found != languages.end()) {
                found->second = name;
            } else {
                languages.emplace_back(id, name);
            }
        }
    }
    // Has to come before the membership test below, which would otherwise add a language with an
    // empty id.
    if (defaultLangId.empty()) {
        defaultLangId = GuildSettingsDescription::DEFAULT_LANG_ID;
    }
    // A default missing from the data is appended with its id as its name, so it passes
    // IsValidGuildLanguageId.
    if (std::ranges::find(languages, defaultLangId, &GuildSettingsDescription::Languages::value_type::first) ==
        languages.end()) {
        languages.emplace_back(defaultLangId, defaultLangId);
    }
}

}  // namespace

const GuildSettingsDescription& GuildSettingsDescription::Get() {
    if (const auto* settings = DescriptionDatabase::FindDescription<GuildSettingsDescription>(ID)) {
        return *settings;
    }
    // The result is a reference, so the fallback must outlive this call, as a local object would
    // not.
    return PerRun<GuildSettingsDescription>();
}

// The defaults passed here are the constants that also initialize the members, so a record without
// maxGuildSize and a fallback that was never read both give 20.
void GuildSettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("maxGuildSize", maxGuildSize, MAX_GUILD_SIZE_DEFAULT);
    fields.Attribute("minGuildNameSize", minGuildNameSize, MIN_GUILD_NAME_SIZE_DEFAULT);
    fields.Attribute("maxGuildNameSize", maxGuildNameSize, MAX_GUILD_NAME_SIZE_DEFAULT);
    fields.Attribute("maxGuildDescriptionSize", maxGuildDescriptionSize, MAX_GUILD_DESCRIPTION_SIZE_DEFAULT);
    fields.Attribute("chatJoinHistory", chatJoinHistory, CHAT_JOIN_HISTORY_DEFAULT);
    fields.Attribute("chatMinTextSize", chatMinTextSize, CHAT_MIN_TEXT_SIZE_DEFAULT);
    fields.Attribute("chatMaxTextSize", chatMaxTextSize, CHAT_MAX_TEXT_SIZE_DEFAULT);
    fields.Child("createCost", createCost);
    fields.Child("editNameCost", editNameCost);
    fields.Seconds("acceptMessageDuration", acceptMessageDuration, UPDATE_MESSAGE_DURATION_DEFAULT);
    fields.Seconds("declineMessageDuration", declineMessageDuration, UPDATE_MESSAGE_DURATION_DEFAULT);
    fields.Seconds("kickMessageDuration", kickMessageDuration, UPDATE_MESSAGE_DURATION_DEFAULT);
    fields.Seconds("promoteMessageDuration", promoteMessageDuration, UPDATE_MESSAGE_DURATION_DEFAULT);
    fields.Seconds("inviteMessageDuration", inviteMessageDuration, UPDATE_MESSAGE_DURATION_DEFAULT);
    fields.Seconds("guildApplicationsRefreshDuration", guildApplicationsRefreshDuration);
    fields.Child("createGuildRequirements", createGuildRequirements);
    // A pass that neither reads nor writes leaves the languages alone. The writing branch uses the
    // names that ReadLanguages looks for, so a written list reads back in the same order.
    if (fields.IsReading()) {
        ReadLanguages(fields.Element(), defaultLangId, languages);
    } else if (fields.IsWriting()) {
        XmlElement element = fields.Element();
        XmlElement list = element.AddChild("languages");
        list.SetAttribute("defaultLangId", defaultLangId);
        for (const auto& [id, name] : languages) {
            XmlElement language = list.AddChild("language");
            language.SetAttribute("langId", id);
            language.SetAttribute("langName", name);
        }
    }
}

// The first matching kind wins. A kind derived from another one tested here would have to come
// before its base.
int GuildSettingsDescription::GetMessageExpirationDuration(const GuildMessageNode* message) const {
    if (As<GuildAcceptMessageNode>(message)) {
        return acceptMessageDuration;
    }
    if (As<GuildDeclineMessageNode>(message)) {
        return declineMessageDuration;
    }
    if (As<GuildKickMessageNode>(message)) {
        return kickMessageDuration;
    }
    if (As<GuildPromoteMessageNode>(message)) {
        return promoteMessageDuration;
    }
    if (As<GuildInviteMessageNode>(message)) {
        return inviteMessageDuration;
    }
    return UPDATE_MESSAGE_DURATION_DEFAULT;
}

// The message time is in milliseconds and the keep time in seconds, hence the two conversions. A
// time of 1000000 with a keep time of 86400 expires at 87400000, and that very millisecond already
// counts as expired.
bool GuildSettingsDescription::IsMessageExpired(const GuildMessageNode& message, DateTime now) const {
    const DateTime expiry =
        DateTime::FromEpochMilliseconds(message.time) + TimeSpan::FromSeconds(GetMessageExpirationDuration(&message));
    return now >= expiry;
}

// Compares the name exactly, including case. No match gives nullopt, which IsValidGuildLanguageId
// accepts as input and rejects.
OptionalText GuildSettingsDescription::GetGuildLangId(std::string_view languageName) const {
    for (const auto& [id, name] : languages) {
        if (name == languageName) {
            return id;
        }
    }
    return std::nullopt;
}

// The test for a value comes first, because the later ones dereference it.
bool GuildSettingsDescription::IsValidGuildLanguageId(const OptionalText& langId) const {
    return langId && !langId->empty() &&
           std::ranges::find(languages, *langId, &Languages::value_type::first) != languages.end();
}

std::string GuildSettingsDescription::GetLanguageName(const std::string& langId) const {
    const auto found = std::ranges::find(languages, langId, &Languages::value_type::first);
    return found != languages.end() ? found->second : langId;
}

// Returns copies in list order, so a default that ReadLanguages had to add comes last.
std::vector<std::string> GuildSettingsDescription::LanguageIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, name] : languages) {
        ids.push_back(id);
    }
    return ids;
}
