#pragma once

#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/DescriptionLoader.h"

class TimeGroupDescription;

/// <themeTag>: a theme, such as a season, and the times at which its items are on sale.
class ThemeTagDescription : public Description {
public:
    static constexpr int kDefaultTimesId = 170000;

    ThemeTagDescription();

    void DeclareFields(XmlFields& fields) override;

    /// Null when the element has no <times>.
    Ptr<TimeGroupDescription> availableTimeGroup;
};

/// The themes that one shop item belongs to.
class ThemeTagGroupDescription : public Description {
public:
    /// Null when there is no such child.
    static Ptr<ThemeTagGroupDescription> ParseThemeTagsFromChildXmlElement(const XmlElement& element,
                                                                           std::string_view childElementName);
    static void AddXmlElementFromThemeTagGroup(const XmlElement& element, std::string_view elementName,
                                               const ThemeTagGroupDescription* group);

    void DeclareFields(XmlFields& fields) override;

    /// Without the ids that name no theme tag.
    std::vector<ThemeTagDescription*> ThemeTags() const;
    bool ContainsTag(int tagDescriptionId) const;
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroups() const;
    /// The open group that opened last, else the one whose next start is latest, else the one that started last. Null
    /// when no tag has times.
    TimeGroupDescription* GetTimeGroup(DateTime now) const;

private:
    std::vector<DescriptionLink<ThemeTagDescription>> tags;
};
