#pragma once

// How a guild looks wherever it is shown: its emblem, play style, ranks, and the widget that shows all of it.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "game/guilds/GuildSearchType.h"
#include "game/guilds/records/GuildEnums.h"
#include "game/ui/menus/MenuElement.h"

class GuildSummary;
class Label;
class Sprite;

/// The two layers of an emblem; their names start the names of their sprites.
NAMED_ENUM(GuildLogoPrefix, Emblem_Top_ = 0, Emblem_Back_ = 1);

namespace GuildLogoUtils {
/// The layer's name and index + 1 in two digits: Emblem_Top_01 for index 0.
std::string GetSpriteName(GuildLogoPrefix layer, int index);
/// The sprite shown for the index: the layer's first picture for an index that it does not have.
std::string GetShownSpriteName(GuildLogoPrefix layer, int index);
void SetSprite(Sprite* sprite, GuildLogoPrefix layer, int index);
/// The sprites of the layer, in the atlas's order.
std::vector<std::string> GetSpriteNames(GuildLogoPrefix layer);
}  // namespace GuildLogoUtils

namespace GuildPlayStyleUtils {
std::string GetGuildPlayStyleName(GuildPlayStyle playStyle);
/// "icon_playstyle_1" for a style without an icon.
void SetSprite(Sprite* sprite, GuildPlayStyle playStyle);
std::string GetGuildSearchPlayStyleName(GuildSearchType searchType);
/// The icon of the style that the search looks for; the relaxed one for a search by text.
void SetSearchSprite(Sprite* sprite, GuildSearchType searchType);
}  // namespace GuildPlayStyleUtils

namespace GuildMemberRankTypeUtils {
std::string GetGuildMemberRankTypeToken(GuildMembershipRankType rank);
std::string GetGuildMemberRankTypeName(GuildMembershipRankType rank);
}  // namespace GuildMemberRankTypeUtils

struct GuildTypeBackgroundInfo {
    void DeclareFields(Fields& fields);

    GuildType guildType = GuildType::OPEN;
    Color backgroundColor;
};

/// Shows a guild: each widget only where the template has it.
class GuildInfo : public MenuElement {
public:
    void SetGuild(const std::string& name, int logoIndex, int logoBgIndex);
    void SetGuild(const GuildSummary& guild);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Sprite> logoTopSprite;
    Ref<Sprite> logoBackSprite;
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> typeLabel;
    Ref<Label> playStyleLabel;
    Ref<Sprite> playStyleSprite;
    Ref<SceneObject> leagueIconContainer;
    Ref<Label> leagueLabel;
    Ref<Label> sizeLabel;
    Ref<Label> guildLanguageLabel;
    Ref<Sprite> guildLanguageSprite;
    Ref<Label> totalThropiesLabel;
    Ref<Sprite> typeBackground;
    Ref<SceneObject> isNewGroup;
    std::vector<GuildTypeBackgroundInfo> guildTypeBackgroundInfos;
};

/// One layer of an emblem.
class GuildLogo : public MenuElement {
public:
    void SetLogo(int index);

    void DeclareFields(Fields& fields) override;

private:
    GuildLogoPrefix logoPrefix = GuildLogoPrefix::Emblem_Top_;
    Ref<Sprite> sprite;
};
