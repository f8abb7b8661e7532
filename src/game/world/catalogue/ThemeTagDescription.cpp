/*
 * Reads and writes theme tags and the groups that link items to them, and picks the time group
 * that governs an item at a given moment. A group keeps links by id. Its queries go through
 * ThemeTags(), which drops the links that resolve to nothing, so the code after it needs no null
 * check on a tag. GetTimeGroup() then ranks the times of the remaining tags.
 */
#include "game/world/catalogue/ThemeTagDescription.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"
#include "game/gamedata/time/TimeGroupDescription.h"

namespace {

using StartQuery = std::optional<DateTime> (TimeGroupDescription::*)(DateTime) const;

/// The first of the groups for which the query gives the latest time; null when it gives none for any.
TimeGroupDescription* FindLatest(const std::vector<Ptr<TimeGroupDescription>>& groups, StartQuery query, DateTime now) {
    TimeGroupDescription* winner = nullptr;
    std::optional<DateTime> latest;
    for (TimeGroupDescription* group : groups) {
        // An empty optional compares less than any filled one, so the first time found always wins
        // and a group without one never does. The comparison is strict, so a tie keeps the earlier
        // group. Of two open groups that started on 1 March and 10 March, the second wins.
        if (const std::optional<DateTime> start = (group->*query)(now); start > latest) {
            winner = group;
            latest = start;
        }
    }
    return winner;
}

OptionalText ListTags(const std::vector<ThemeTagDescription*>& tags) {
    std::vector<std::string> lines;
    for (const ThemeTagDescription* tag : tags) {
        lines.push_back(fmt::format("{}:{}", tag->id, tag->Name()));
    }
    // Sorted so that the order of the tags makes no difference to a comparison. The order is that
    // of text: a line for id 10 comes before one for id 9.
    std::ranges::sort(lines);
    return lines.empty() ? std::nullopt : OptionalText(fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace

ThemeTagDescription::ThemeTagDescription() : availableTimeGroup(Make<TimeGroupDescription>()) {
    // A tag built in code thus starts with the default times rather than with none.
    availableTimeGroup->timesId = kDefaultTimesId;
}

void ThemeTagDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("times", availableTimeGroup);
    fields.ComparedText("timesId", [this] {
        return availableTimeGroup ? OptionalText(availableTimeGroup->GetTimeDiffToolDisplay()) : std::nullopt;
    });
}

Ptr<ThemeTagGroupDescription> ThemeTagGroupDescription::ParseThemeTagsFromChildXmlElement(
    const XmlElement& element, std::string_view childElementName) {
    return ParseDescriptionFromChildXmlElement<ThemeTagGroupDescription>(element, childElementName);
}

void ThemeTagGroupDescription::AddXmlElementFromThemeTagGroup(const XmlElement& element, std::string_view elementName,
                                                              const ThemeTagGroupDescription* group) {
    AddXmlElementFromDescription(element, elementName, group);
}

void ThemeTagGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    XmlElement element = fields.Element();
    if (fields.IsReading()) {
        // Reading into a group that already has tags replaces them instead of adding to them.
        tags.clear();
        for (const XmlElement& child : element.Children()) {
            NoteElementRead(child);
            XmlFields::ForReading(child).Attribute("id", tags.emplace_back());
        }
    } else if (fields.IsWriting()) {
        // Ids that resolve to no tag are not written back.
        for (const ThemeTagDescription* tag : ThemeTags()) {
            AddIntXmlAttribute(element.AddChild("themeTag"), "id", tag->id);
        }
    }
    fields.ComparedText("themeTagList", [this] { return ListTags(ThemeTags()); });
}

std::vector<ThemeTagDescription*> ThemeTagGroupDescription::ThemeTags() const {
    std::vector<ThemeTagDescription*> found(tags.begin(), tags.end());
    std::erase(found, nullptr);
    return found;
}

bool ThemeTagGroupDescription::ContainsTag(int tagDescriptionId) const {
    return std::ranges::any_of(ThemeTags(), FindItemById(tagDescriptionId));
}

std::vector<Ptr<TimeGroupDescription>> ThemeTagGroupDescription::GetTimeGroups() const {
    std::vector<Ptr<TimeGroupDescription>> groups;
    for (const ThemeTagDescription* tag : ThemeTags()) {
        // A tag may have no times at all, and callers rely on the list holding no null.
        if (tag->availableTimeGroup) {
            groups.push_back(tag->availableTimeGroup);
        }
    }
    return groups;
}

TimeGroupDescription* ThemeTagGroupDescription::GetTimeGroup(DateTime now) const {
    const std::vector<Ptr<TimeGroupDescription>> groups = GetTimeGroups();
    // The order is the priority: a later query runs only when the earlier ones gave no time for
    // any group.
    for (const StartQuery query :
         {&TimeGroupDescription::GetActiveStartDateTime, &TimeGroupDescription::GetUpcomingStartDateTime,
          &TimeGroupDescription::GetPrevStartDateTime}) {
        if (TimeGroupDescription* winner = FindLatest(groups, query, now)) {
            return winner;
        }
    }
    // Reached when no group gives any time. The raw pointer outlives the local list because the
    // tag holds the group as well.
    return groups.empty() ? nullptr : groups.front().Get();
}
