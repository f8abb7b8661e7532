#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"
#include "game/gamedata/descriptions/DiffToolResult.h"

class XmlFields;

/// One record of the game data, read from one XML element.
///
/// A subclass lists its attributes and children once, in DeclareFields (see XmlFields.h); reading, writing and
/// comparing all follow from that list. Reading may run on the description thread, so it touches no scene, player or
/// manager, and names other records by DescriptionLink rather than looking them up.
class Description : public Managed {
public:
    // Out of line, like the destructor, so that a subclass's file does not build its own copy of each.
    ~Description() override;
    virtual std::string Name() const;
    virtual void SetName(OptionalText value);
    bool HasName() const { return name.has_value(); }
    /// "name_id".
    std::string GetUniqueName() const;

    /// An override calls its base class's first.
    virtual void DeclareFields(XmlFields& fields);

    /// Throws a DataError when the element cannot be read.
    virtual void InitializeFromXml(const XmlElement& element);
    virtual void AddToXmlElement(XmlElement element) const;
    /// Lists how this differs from `otherDescription`, an older version, in rows that name `baseDescription`.
    virtual void Compare(const Description& baseDescription, const Description* otherDescription,
                         DiffToolResults& results) const;
    virtual std::string GetDiffToolCategory() const;

    /// Adds a row when the two texts differ.
    static void UpdateDiffCheck(const Description& baseDescription, std::string_view variableName,
                                const OptionalText& newValue, const OptionalText& oldValue, DiffToolResults& results);

    /// Reads only the id, and keeps the element for TryInitialize.
    void SetXmlElement(XmlElement element);
    bool IsPending() const { return pending.isSet.load(std::memory_order_acquire); }
    /// Reads the kept element, once, on whichever thread asks first. After a failure it stays pending.
    void TryInitialize();

    /// Unique across all game data.
    int id = 0;

private:
    /// A copy of a description has nothing left to read.
    struct PendingElement {
        PendingElement() = default;
        PendingElement(const PendingElement&) {}
        PendingElement& operator=(const PendingElement&) { return *this; }

        XmlElement element;
        std::atomic<bool> isSet = false;
        std::thread::id reader;
    };

    bool BeginReading();
    void EndReading(bool succeeded);

    OptionalText name;
    PendingElement pending;
};

/// A predicate for searching a list of descriptions.
inline auto FindItemById(int id) {
    return [id](const Description* description) { return description->id == id; };
}

/// Makes an unread description of one class.
using DescriptionFactory = Ptr<Description> (*)();
/// Tells whether a description is of one class, or of a class derived from it.
using DescriptionTest = bool (*)(const Description&);

template <class T>
Ptr<Description> MakeDescription() {
    return Make<T>();
}

template <class T>
bool IsDescriptionOf(const Description& description) {
    return dynamic_cast<const T*>(&description) != nullptr;
}

/// Those of the descriptions that are a T, in order.
template <class T, class U>
std::vector<Ptr<T>> DescriptionsOf(const std::vector<U>& descriptions) {
    std::vector<Ptr<T>> matching;
    matching.reserve(descriptions.size());
    for (const U& description : descriptions) {
        if (T* typed = As<T>(description)) {
            matching.emplace_back(typed);
        }
    }
    return matching;
}
