/*
 * Finds mistakes in game data by letting the game's own reader go through it and noting, as an
 * XmlReadObserver, which elements and attributes it asks for. Run works in passes: register the
 * groups, read the records, check the links met on the way, then walk the XML for whatever was not
 * read and for ids that name nothing. The passes share the sets and lists kept in Audit, so their
 * order matters.
 */
#include "tests/support/GameDataAudit.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/DescriptionGroup.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"

namespace {

/// Smaller numbers are ids within one record, such as those of an item's components.
constexpr int kFirstDescriptionId = 1000;

/// These end in "Id", but name something outside the game data, or a table inside each of other records.
constexpr std::array<std::string_view, 6> kOutsideIds = {"producerId", "appId",   "appleAppId",
                                                         "iTunesId",   "groupId", "leaguePrizeLootsId"};

// Case counts: itemId and itemIds match, while a record's own id does not, nor does appId, which
// is on the list above.
bool NamesDescriptions(std::string_view name) {
    return (name.ends_with("Id") || name.ends_with("Ids")) &&
           std::find(kOutsideIds.begin(), kOutsideIds.end(), name) == kOutsideIds.end();
}

class Audit : public XmlReadObserver {
public:
    std::vector<std::string> Run(const std::vector<XmlElement>& documents) {
        // All documents are registered before any record is read, so a record may name one from a
        // later file.
        for (const XmlElement& root : documents) {
            DescriptionGroup().InitializeFromXml(root);
        }
        for (const XmlElement& root : documents) {
            ReadRecords(root);
        }
        // The list is moved out first because CheckLink can cause more reading, and OnLinkRead
        // would then append to the vector being walked.
        for (const Link& link : std::exchange(links, {})) {
            CheckLink(link);
        }
        for (const XmlElement& root : documents) {
            CheckElement(root);
        }
        return problems;
    }

private:
    struct Link {
        XmlElement element;
        std::string attribute;
        int id;
        DescriptionTest test;
    };

    void OnElementRead(const XmlElement& element) override {
        XmlElement outer = element;
        // Marks the element and its ancestors, stopping at the first one already marked, since its
        // ancestors were marked with it. After one cost in a record is read, a second marks itself
        // and stops at the record.
        while (outer && elementsRead.insert(outer.Identity()).second) {
            outer = outer.Parent();
        }
    }

    // Reading an attribute vouches for its element as well, except for id, so a record that was
    // registered but not read still turns up as unknown.
    void OnAttributeRead(const XmlElement& element, std::string_view name) override {
        attributesRead.emplace(element.Identity(), name);
        // Registering reads a record's id, and nothing else of it.
        if (name != "id") {
            OnElementRead(element);
        }
    }

    void OnMalformedAttribute(const XmlElement& element, std::string_view name) override {
        Report(element, fmt::format("{}=\"{}\" is malformed", name, element.AttributeOr(name)));
    }

    void OnLinkRead(const XmlElement& element, std::string_view name, int id, DescriptionTest test) override {
        links.push_back({element, std::string(name), id, test});
    }

    void ReadRecords(const XmlElement& group) {
        for (const XmlElement& record : group.Children()) {
            try {
                // Called for the reading it sets off, which reaches this observer; the result is
                // not needed.
                DescriptionDatabase::FindDescription(ParseInt(record.AttributeOr("id")).value_or(0));
            } catch (const std::exception& error) {
                problems.emplace_back(error.what());
                // An exception cuts the reading short, so much of the record may be unmarked.
                // CheckElement skips it, which leaves one problem instead of one for each unread
                // part.
                unreadable.insert(record.Identity());
            }
            if (record.Name() == DescriptionGroup::kElementName) {
                ReadRecords(record);
            }
        }
    }

    void CheckLink(const Link& link) {
        // An id of zero or less counts as no link.
        if (link.id < 1) {
            return;
        }
        if (!DescriptionDatabase::Contains(link.id)) {
            ReportUnknownId(link.element, link.attribute, link.id);
            return;
        }
        try {
            // A link without a test accepts a record of any kind.
            if (link.test && !link.test(*DescriptionDatabase::FindDescription(link.id))) {
                Report(link.element, fmt::format("{} {} names a record of the wrong kind", link.attribute, link.id));
            }
        } catch (const std::exception&) {
            // ReadRecords has reported that record.
        }
    }

    void CheckElement(const XmlElement& element) {
        if (unreadable.contains(element.Identity())) {
            return;
        }
        // Reading a child marks its parents, so nothing inside an unread element was read either.
        // One report stands for the whole branch.
        if (!elementsRead.contains(element.Identity())) {
            Report(element, "unknown element");
            return;
        }
        for (const XmlAttribute& attribute : element.Attributes()) {
            if (!attributesRead.contains({element.Identity(), attribute.name})) {
                Report(element, "unknown attribute " + attribute.name);
            }
            CheckIds(element, attribute.name, attribute.value);
        }
        // Text is taken for ids only in an element without children, and the element's name then
        // decides as an attribute's name does.
        if (!element.FirstChild()) {
            CheckIds(element, element.Name(), element.InnerText());
        }
        for (const XmlElement& child : element.Children()) {
            CheckElement(child);
        }
    }

    void CheckIds(const XmlElement& element, std::string_view name, std::string_view text) {
        if (!NamesDescriptions(name)) {
            return;
        }
        for (const std::string& word : SplitWords(text, ", ")) {
            const int id = ParseInt(word).value_or(0);
            // For the text "1200, 35, none" only 1200 is looked up: 35 lies below the first
            // description id, and none becomes 0.
            if (id >= kFirstDescriptionId && !DescriptionDatabase::Contains(id)) {
                ReportUnknownId(element, name, id);
            }
        }
    }

    void ReportUnknownId(const XmlElement& element, std::string_view name, int id) {
        Report(element, fmt::format("{} {} names nothing", name, id));
    }

    void Report(const XmlElement& element, std::string_view problem) {
        std::string line = fmt::format("{}: <{}>: {}", element.Location(), element.Name(), problem);
        // CheckLink and CheckIds can both find the same unknown id and word it alike through
        // ReportUnknownId; the line is kept once.
        if (std::find(problems.begin(), problems.end(), line) == problems.end()) {
            problems.push_back(std::move(line));
        }
    }

    // The keys are identities, not names, so two elements that look alike are tracked apart.
    std::set<const void*> elementsRead;
    std::set<std::pair<const void*, std::string>> attributesRead;
    std::set<const void*> unreadable;
    std::vector<Link> links;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> AuditGameData(const std::vector<XmlElement>& documents) {
    return Audit().Run(documents);
}
