/*
 * Reads, writes and compares game-data records through the one field list that DeclareFields
 * gives. Reading is put off: SetXmlElement keeps the element and reads the id, and TryInitialize
 * reads the rest when first asked, on any thread. BeginReading and EndReading let one thread at a
 * time read a record, with one mutex and one condition variable shared by all records. Comparing
 * collects the fields of both versions and pairs them by key.
 */
#include "game/gamedata/descriptions/Description.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"

namespace {

/// Guards who is reading which description. It is never held during a reading.
struct Readers {
    std::mutex mutex;
    std::condition_variable readingEnded;
    // Holds an entry for a thread only while it is blocked in BeginReading. Going from a record to
    // its reader, and from there to the record that reader waits for, reveals a circle.
    std::unordered_map<std::thread::id, const Description*> waitingFor;
};

Readers& TheReaders() {
    static Readers readers;
    return readers;
}

std::vector<XmlFields::Shown> ComparedFieldsOf(const Description& description) {
    std::vector<XmlFields::Shown> shown;
    XmlFields fields = XmlFields::ForComparing(shown);
    // Only a reading pass changes the fields.
    const_cast<Description&>(description).DeclareFields(fields);
    // Fields take part only if marked with Compared(). Of the two declared in this class, the name
    // does and the id does not.
    std::erase_if(shown, [](const XmlFields::Shown& field) { return !field.isCompared; });
    return shown;
}

/// Removes the field from the list, so that a key used twice pairs up in order.
XmlFields::Shown TakeField(std::vector<XmlFields::Shown>& fields, const std::string& key) {
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.key == key; });
    if (found == fields.end()) {
        // A field that the older version lacks comes back without text or children, so a text
        // field is reported as changed from NULL_VALUE.
        return {};
    }
    XmlFields::Shown field = std::move(*found);
    fields.erase(found);
    return field;
}

void CompareChildren(const Description& baseDescription, const std::vector<const Description*>& newChildren,
                     const std::vector<const Description*>& oldChildren, DiffToolResults& results) {
    // Children are paired by position, up to the shorter list: with three new and two old ones,
    // two pairs are looked at. A pair of different classes gives no rows.
    for (std::size_t i = 0; i < std::min(newChildren.size(), oldChildren.size()); ++i) {
        const Description* newChild = newChildren[i];
        const Description* oldChild = oldChildren[i];
        if (newChild && oldChild && typeid(*newChild) == typeid(*oldChild)) {
            newChild->Compare(baseDescription, oldChild, results);
        }
    }
}

}  // namespace

Description::~Description() = default;

std::string Description::Name() const {
    return name.value_or("");
}

void Description::SetName(OptionalText value) {
    name = std::move(value);
}

std::string Description::GetDiffToolCategory() const {
    return "Default";
}

std::string Description::GetUniqueName() const {
    return Name() + "_" + std::to_string(id);
}

void Description::DeclareFields(XmlFields& fields) {
    if (!fields.IsReading()) {
        // An empty name that was read stays distinct from no name at all, and a name that an
        // override of Name() supplies is shown even if none was read.
        OptionalText shownName = HasName() || !Name().empty() ? OptionalText(Name()) : std::nullopt;
        fields.Attribute("id", id);
        fields.Attribute("name", shownName).Compared();
        return;
    }
    // Other threads may be looking at the id of a registered description, which is already the one read here.
    if (const int readId = ParseIntXmlAttribute(fields.Element(), "id"); readId != id) {
        id = readId;
    }
    SetName(ParseStringXmlAttribute(fields.Element(), "name"));
}

void Description::InitializeFromXml(const XmlElement& element) {
    NoteElementRead(element);
    XmlFields fields = XmlFields::ForReading(element);
    DeclareFields(fields);
}

void Description::AddToXmlElement(XmlElement element) const {
    XmlFields fields = XmlFields::ForWriting(element);
    // Only a reading pass changes the fields.
    const_cast<Description*>(this)->DeclareFields(fields);
}

void Description::Compare(const Description& baseDescription, const Description* otherDescription,
                          DiffToolResults& results) const {
    if (!otherDescription) {
        return;
    }
    std::vector<XmlFields::Shown> oldFields = ComparedFieldsOf(*otherDescription);
    // The loop follows the fields of the newer version; keys that only the older one has give no
    // rows.
    for (const XmlFields::Shown& field : ComparedFieldsOf(*this)) {
        const XmlFields::Shown oldField = TakeField(oldFields, field.key);
        if (field.holdsChildren) {
            // The base description is passed down unchanged, so that a change deep inside a record
            // is listed under that record's id and name.
            CompareChildren(baseDescription, field.children, oldField.children, results);
        } else {
            UpdateDiffCheck(baseDescription, field.key, field.text, oldField.text, results);
        }
    }
}

void Description::UpdateDiffCheck(const Description& baseDescription, std::string_view variableName,
                                  const OptionalText& newValue, const OptionalText& oldValue,
                                  DiffToolResults& results) {
    std::string newText = newValue.value_or(DiffToolConstants::NULL_VALUE);
    std::string oldText = oldValue.value_or(DiffToolConstants::NULL_VALUE);
    if (newText == oldText) {
        return;
    }
    results.push_back({.descriptionId = baseDescription.id,
                       .descriptionName = baseDescription.Name(),
                       .category = baseDescription.GetDiffToolCategory(),
                       .variableName = std::string(variableName),
                       .oldValue = std::move(oldText),
                       .newValue = std::move(newText),
                       .diffType = DiffType::Update});
}

void Description::SetXmlElement(XmlElement element) {
    // Read at once, so that the record can be found by its id while the rest is pending.
    id = ParseIntXmlAttribute(element, "id");
    pending.element = std::move(element);
    // Set last, with release order: a thread that sees the flag in IsPending also sees the element
    // and the id.
    pending.isSet.store(true, std::memory_order_release);
}

void Description::TryInitialize() {
    // A record already read costs one atomic load and no lock. BeginReading returns false if
    // another thread finished the work, or if waiting would close a circle.
    if (!IsPending() || !BeginReading()) {
        return;
    }
    try {
        InitializeFromXml(pending.element);
    } catch (...) {
        // Gives up the turn but keeps the element, so the exception reaches this caller and a
        // later call tries again.
        EndReading(false);
        throw;
    }
    EndReading(true);
}

/// Waits until nobody else is reading this description, and says whether it is now this thread's turn. When records
/// look each other up while they are read, the wait would never end; the one that closes the circle goes on instead,
/// with a description that is only partly read.
bool Description::BeginReading() {
    const std::thread::id self = std::this_thread::get_id();
    Readers& readers = TheReaders();
    std::unique_lock lock(readers.mutex);
    // Example: thread A reads record 1 and waits for 2, while B reads 2 and asks for 1. From 1 the
    // search goes to A, to record 2 and to B itself, so B must not wait. A thread that asks again
    // for the record it is reading is found at the first step.
    const auto waitsForThisThread = [&] {
        const Description* awaited = this;
        while (awaited->pending.reader != self) {
            const auto next = readers.waitingFor.find(awaited->pending.reader);
            // The chain ends at a thread that is not blocked, or at a record whose reading has
            // just ended and whose reader is empty. Either way waiting will come to an end.
            if (next == readers.waitingFor.end()) {
                return false;
            }
            awaited = next->second;
        }
        return true;
    };
    // A loop, because a wake-up may concern another record, and because another waiter may have
    // taken the turn first.
    while (pending.reader != std::thread::id()) {
        if (waitsForThisThread()) {
            return false;
        }
        readers.waitingFor[self] = this;
        readers.readingEnded.wait(lock);
        readers.waitingFor.erase(self);
    }
    // The thread waited for may have read the record meanwhile. After a failed reading it is still
    // pending, and this thread takes its turn.
    if (!IsPending()) {
        return false;
    }
    pending.reader = self;
    return true;
}

void Description::EndReading(bool succeeded) {
    if (succeeded) {
        pending.element = {};
        // Done before the reader is released, so a woken waiter finds nothing pending. Release
        // order makes the fields just read visible to threads that see the flag cleared.
        pending.isSet.store(false, std::memory_order_release);
    }
    Readers& readers = TheReaders();
    const std::lock_guard lock(readers.mutex);
    pending.reader = {};
    // Wakes all waiters, since they share one condition variable and a single wake-up could reach
    // a thread waiting for a different record.
    readers.readingEnded.notify_all();
}
