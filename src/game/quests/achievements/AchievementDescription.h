#pragma once

#include <string_view>
#include <vector>

#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemDescription.h"

class Achievement;
class AchievementItem;
class Lootable;

/// One achievement of the game data: what it counts, up to which target, and what it pays. Its name is the id of its
/// title, and its group the entry of the achievement menu that shows it beside the other tiers.
class AchievementDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// A new one of this kind, at no progress.
    virtual Ptr<Achievement> CreateAchievement(AchievementItem& item) = 0;

    /// The id of the explanation, whose "%count%" is the target.
    OptionalText description;
    bool hidden = false;
    int points = 0;
    OptionalText iconName;
    OptionalText iconNameIncompleted;
    int completeValue = 1;
    OptionalText serverId;
    OptionalText group;
    OptionalText googlePlayGameServicesId;
    /// Null for an achievement that pays nothing.
    Ptr<Lootable> lootable;
};

/// The base of the game's own kinds of achievement.
class BrindlecupAchievementDescription : public AchievementDescription {};

/// The kinds of achievement, by element name.
class AchievementXmlToTypeMappings : public DescriptionXmlToTypeMappings<AchievementDescription> {
public:
    /// Unread; null for a name that is no kind.
    static Ptr<AchievementDescription> CreateAchievementDescriptionFromXmlName(std::string_view xmlName) {
        return CreateDescriptionInstanceFromXmlName(xmlName);
    }
};

/// <achievementItem>: every achievement of the game, one child each, in the order in which they are created.
class AchievementItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// The first of that id, or null.
    AchievementDescription* FindAchievementDescription(int id) const;

    std::vector<Ptr<AchievementDescription>> achievementDescriptions;
};
