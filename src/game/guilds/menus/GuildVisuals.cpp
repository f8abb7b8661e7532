/*
 * Turns club records into what the player sees: sprite names for emblems and play styles,
 * localised names, and the labels of a club's card. The utility functions build atlas names and
 * text ids from enum values and indices, and fall back to a default sprite when the atlas lacks
 * the one asked for. GuildInfo draws on them to fill whichever widgets its template has bound, and
 * GuildLogo uses them for a single emblem layer. Nothing is requested from the server here; the
 * cards show the record they are given.
 */
#include "game/guilds/menus/GuildVisuals.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* kPlayStyleSpritePrefix = "icon_playstyle_";
// Stands in for a style without a sprite of its own, and is not itself looked up in the atlas
// first.
constexpr const char* kDefaultPlayStyleSprite = "icon_playstyle_1";

}  // namespace

// Indices count from 0 but sprite names from 01, with at least two digits: index 0 ends in "01",
// index 11 in "12".
std::string GuildLogoUtils::GetSpriteName(GuildLogoPrefix layer, int index) {
    return fmt::format("{}{:02}", EnumName(layer), index + 1);
}

// An index whose sprite the atlas lacks shows the layer's first emblem instead, so a record with
// an unknown logo number still gets a picture.
std::string GuildLogoUtils::GetShownSpriteName(GuildLogoPrefix layer, int index) {
    const std::string name = GetSpriteName(layer, index);
    return Atlas::Has(name) ? name : GetSpriteName(layer, 0);
}

void GuildLogoUtils::SetSprite(Sprite* sprite, GuildLogoPrefix layer, int index) {
    if (sprite) {
        sprite->SetSpriteName(GetShownSpriteName(layer, index));
    }
}

std::vector<std::string> GuildLogoUtils::GetSpriteNames(GuildLogoPrefix layer) {
    return Atlas::NamesStartingWith(EnumName(layer));
}

// The enum's number is part of the text id, and of the sprite name below: a style with value 2
// reads GuildPlayStyle_2 and icon_playstyle_2. Renumbering the enum would therefore shift both
// texts and pictures.
std::string GuildPlayStyleUtils::GetGuildPlayStyleName(GuildPlayStyle playStyle) {
    return Texts::Get(fmt::format("GuildPlayStyle_{}", static_cast<int>(playStyle)));
}

void GuildPlayStyleUtils::SetSprite(Sprite* sprite, GuildPlayStyle playStyle) {
    if (!sprite) {
        return;
    }
    const std::string name = fmt::format("{}{}", kPlayStyleSpritePrefix, static_cast<int>(playStyle));
    sprite->SetSpriteName(Atlas::Has(name) ? name : kDefaultPlayStyleSprite);
}

std::string GuildPlayStyleUtils::GetGuildSearchPlayStyleName(GuildSearchType searchType) {
    return Texts::Get(fmt::format("GuildSearchStyle_{}", static_cast<int>(searchType)));
}

// Searches have no pictures of their own and borrow those of the play styles. Search types not
// named here get the relaxed one.
void GuildPlayStyleUtils::SetSearchSprite(Sprite* sprite, GuildSearchType searchType) {
    switch (searchType) {
        case GuildSearchType::CompetitiveNeighbours:
            SetSprite(sprite, GuildPlayStyle::COMPETITIVE);
            break;
        case GuildSearchType::ActiveNeighbours:
            SetSprite(sprite, GuildPlayStyle::ACTIVE);
            break;
        default:
            SetSprite(sprite, GuildPlayStyle::RELAXED);
            break;
    }
}

// Unlike play styles, ranks are keyed by the enumerator's name, so renaming one changes its text
// id while renumbering does not.
std::string GuildMemberRankTypeUtils::GetGuildMemberRankTypeToken(GuildMembershipRankType rank) {
    return "GuildMemberRankType_" + EnumName(rank);
}

std::string GuildMemberRankTypeUtils::GetGuildMemberRankTypeName(GuildMembershipRankType rank) {
    return Texts::Get(GetGuildMemberRankTypeToken(rank));
}

void GuildTypeBackgroundInfo::DeclareFields(Fields& fields) {
    fields.Add("guildType", guildType);
    fields.Add("backgroundColor", backgroundColor);
}

void GuildInfo::DeclareFields(Fields& fields) {
    fields.Add("logoTopSprite", logoTopSprite);
    fields.Add("logoBackSprite", logoBackSprite);
    fields.Add("nameLabel", nameLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("typeLabel", typeLabel);
    fields.Add("playStyleLabel", playStyleLabel);
    fields.Add("playStyleSprite", playStyleSprite);
    fields.Add("leagueIconContainer", leagueIconContainer);
    fields.Add("leagueLabel", leagueLabel);
    fields.Add("sizeLabel", sizeLabel);
    fields.Add("guildLanguageLabel", guildLanguageLabel);
    fields.Add("guildLanguageSprite", guildLanguageSprite);
    fields.Add("totalThropiesLabel", totalThropiesLabel);
    fields.Add("typeBackground", typeBackground);
    fields.Add("isNewGroup", isNewGroup);
    fields.Add("guildTypeBackgroundInfos", guildTypeBackgroundInfos);
}

// Needs only a name and two logo numbers, so it also serves where there is no whole club record.
// The name goes in as plain text because it comes from the record, not from the game's own texts.
void GuildInfo::SetGuild(const std::string& name, int logoIndex, int logoBgIndex) {
    if (nameLabel) {
        nameLabel->SetPlainText(name);
    }
    GuildLogoUtils::SetSprite(logoTopSprite, GuildLogoPrefix::Emblem_Top_, logoIndex);
    GuildLogoUtils::SetSprite(logoBackSprite, GuildLogoPrefix::Emblem_Back_, logoBgIndex);
}

// Widgets are tested before use, so one class can serve cards of different sizes. The same card
// may be filled again with another club, so what depends on the club has to be overwritten or
// cleared.
void GuildInfo::SetGuild(const GuildSummary& guild) {
    SetGuild(guild.name, guild.logo, guild.logoBg);
    if (typeLabel) {
        typeLabel->SetText(GuildTypeUtils::GetGuildTypeName(guild.type));
    }
    // The first entry for the club's type wins. If none matches, the background keeps the colour
    // it had.
    for (const GuildTypeBackgroundInfo& info : guildTypeBackgroundInfos) {
        if (typeBackground && info.guildType == guild.type) {
            typeBackground->SetColor(info.backgroundColor);
            break;
        }
    }
    if (playStyleLabel) {
        playStyleLabel->SetText(GuildPlayStyleUtils::GetGuildPlayStyleName(guild.playstyle));
    }
    GuildPlayStyleUtils::SetSprite(playStyleSprite, guild.playstyle);
    if (sizeLabel) {
        // Members against the most that a club may have: 12 members with a limit of 50 give
        // "12/50".
        sizeLabel->SetText(fmt::format("{}/{}", guild.size(), GuildSettingsDescription::Get().maxGuildSize));
    }
    if (descriptionLabel) {
        descriptionLabel->SetPlainText(guild.description);
        // A club without a slogan closes up the lines under its name.
        descriptionLabel->Object()->SetActive(!guild.description.empty());
    }
    // A club without a league, or with one that the game data do not know, shows none.
    const LeagueDescription* league = guild.leagueDescription();
    if (leagueIconContainer) {
        // Clearing comes first and happens even without a league; otherwise icons would pile up at
        // each call, or the previous club's would stay.
        MenuUtils::Clear(leagueIconContainer);
        if (league) {
            MenuUtils::SetUILayer(league->CreateIcon(leagueIconContainer));
        }
    }
    if (leagueLabel) {
        // The empty text wipes the league name of a club shown here before.
        leagueLabel->SetText(league ? Texts::Get(league->Name()) : "");
    }
    if (totalThropiesLabel) {
        totalThropiesLabel->SetText(std::to_string(guild.TotalTrophies()));
    }
    if (guildLanguageLabel && guildLanguageSprite) {
        // The club's language id is first mapped to the game's language name, and that to its
        // description. When no description is found, the raw id is shown rather than nothing.
        const std::string gameLanguage = GuildSettingsDescription::Get().GetLanguageName(guild.langId);
        const LocalizationDescription* language = Texts::GetLocalizationDescription(gameLanguage);
        guildLanguageLabel->SetPlainText(language ? language->Name() : guild.langId);
    }
    if (isNewGroup) {
        isNewGroup->SetActive(guild.isNew);
    }
}

void GuildLogo::DeclareFields(Fields& fields) {
    fields.Add("logoPrefix", logoPrefix);
    fields.Add("sprite", sprite);
}

// The layer comes from the template through logoPrefix, so the same component can show a top or a
// back emblem, and the caller passes just the index.
void GuildLogo::SetLogo(int index) {
    GuildLogoUtils::SetSprite(sprite, logoPrefix, index);
}
