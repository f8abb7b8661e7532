/*
 * Keeps the game data of a run in one current database, which the static functions reach through
 * an atomic pointer. A description is registered unread, under its id and at a numbered place;
 * look-ups by class build sorted lists from those places and keep them until the next change.
 * Reading happens later, in the look-up that hands a description out or on the background thread,
 * and in both cases after the mutex is released. The thread works on this object, so it has to be
 * stopped before the database goes.
 */
#include "game/gamedata/descriptions/DescriptionDatabase.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/base/BackgroundThread.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/gamedata/descriptions/DescriptionGroup.h"
#include "game/gamedata/descriptions/DescriptionIdIndex.h"
#include "game/gamedata/descriptions/XMLUtils.h"

namespace {

struct CurrentDatabase {
    ~CurrentDatabase() {
        // Stopping in the destructor body means that the members are still whole while the last
        // description is being read.
        if (owned) {
            owned->StopInitializationAsync();
        }
    }

    std::mutex mutex;
    Ptr<DescriptionDatabase> owned;
    /// The same, for readers that take no lock.
    std::atomic<DescriptionDatabase*> published = nullptr;
};

// Null before the first Instance() and after RemoveInstance(). The acquire makes a reader that
// sees the pointer also see the finished object behind it.
DescriptionDatabase* FindInstance() {
    return PerRun<CurrentDatabase>().published.load(std::memory_order_acquire);
}

/// A record that cannot be read stays pending, and fails again for whoever looks it up.
void ReadInBackground(Description& description) {
    // Catching here lets the pass go on to the next description.
    try {
        description.TryInitialize();
    } catch (const std::exception& error) {
        Log::Failure("Description {} cannot be read: {}", description.id, error.what());
    }
}

}  // namespace

/// Every operation but byId.Find needs the mutex, which is never held while a description is read.
struct DescriptionDatabase::Contents {
    void Put(Description* description);
    void Remove(int id);
    // The list it returns lasts only until the next Put or Remove, so it must be used or copied
    // under the mutex.
    const std::vector<Description*>& OfClass(const std::type_info& type, DescriptionTest test);

    std::mutex mutex;
    /// Owns all that was ever registered, so that a pointer from this database is good for as long as it lives.
    std::vector<Ptr<Description>> descriptionsToInitialize;
    // Written under the mutex, but read without it.
    DescriptionIdIndex byId;
    /// The order of enumeration; null where a description was removed.
    std::vector<Description*> places;
    // Indexes of the nulls in places. The one freed last is at the back and is reused first.
    std::vector<std::size_t> freePlaces;
    // These lists may be empty or out of order, because a reused place is added at the end.
    std::unordered_map<const std::type_info*, std::vector<std::size_t>> placesByExactClass;
    // One change drops all the answers, since a description appears under its own class and also
    // under each base class that was asked for.
    std::unordered_map<const std::type_info*, std::vector<Description*>> answersByClass;

    std::atomic<bool> isInitialized = false;
    // Stays true after the thread has run to its end, until StopInitializationAsync is called.
    bool hasThread = false;
    BackgroundThread initializationThread;
};

// With A, B and C at places 0, 1 and 2, replacing A uses place 0 again. After B is removed, a new
// id gets place 1, and the one after that gets place 3.
void DescriptionDatabase::Contents::Put(Description* description) {
    std::size_t place = places.size();
    if (const Description* replaced = byId.Find(description->id)) {
        place = byId.PlaceOf(description->id);
        // The replacement may be of another class, so the place leaves the old class's list here
        // and joins the new one's below.
        std::erase(placesByExactClass[&typeid(*replaced)], place);
    } else if (!freePlaces.empty()) {
        place = freePlaces.back();
        freePlaces.pop_back();
    } else {
        places.emplace_back();
    }
    // Ownership comes first, so that a reader without the lock can only find a description that is
    // already owned.
    descriptionsToInitialize.emplace_back(description);
    places[place] = description;
    placesByExactClass[&typeid(*description)].push_back(place);
    byId.Set(description->id, description, place);
    if (!answersByClass.empty()) {
        answersByClass.clear();
    }
}

// The id must be registered, which RemoveDescription checks under the same lock. The removed
// object is still owned, so typeid can look at it here.
void DescriptionDatabase::Contents::Remove(int id) {
    const std::size_t place = byId.PlaceOf(id);
    const Description* removed = std::exchange(places[place], nullptr);
    std::erase(placesByExactClass[&typeid(*removed)], place);
    freePlaces.push_back(place);
    byId.Set(id, nullptr, place);
    answersByClass.clear();
}

// The test runs on one description per exact class, because all objects of one exact class derive
// from the same bases.
const std::vector<Description*>& DescriptionDatabase::Contents::OfClass(const std::type_info& type,
                                                                        DescriptionTest test) {
    // A class without descriptions gets an empty answer that is kept too, so it is not searched
    // for again.
    const auto [answer, isNew] = answersByClass.try_emplace(&type);
    if (!isNew) {
        return answer->second;
    }
    std::vector<std::size_t> matchingPlaces;
    for (const auto& [exactClass, classPlaces] : placesByExactClass) {
        // Removals can leave a class with an empty list, which has no front to test.
        if (!classPlaces.empty() && test(*places[classPlaces.front()])) {
            matchingPlaces.insert(matchingPlaces.end(), classPlaces.begin(), classPlaces.end());
        }
    }
    // Places grouped by class, such as 0, 3 and then 1, become 0, 1, 3, the order of enumeration.
    std::sort(matchingPlaces.begin(), matchingPlaces.end());
    for (std::size_t place : matchingPlaces) {
        answer->second.push_back(places[place]);
    }
    return answer->second;
}

// Constructor and destructor are defined here because the header only declares Contents, and
// unique_ptr needs the whole type.
DescriptionDatabase::DescriptionDatabase() : contents(std::make_unique<Contents>()) {}

DescriptionDatabase::~DescriptionDatabase() {
    StopInitializationAsync();
}

DescriptionDatabase& DescriptionDatabase::Instance() {
    if (DescriptionDatabase* instance = FindInstance()) {
        return *instance;
    }
    CurrentDatabase& current = PerRun<CurrentDatabase>();
    const std::lock_guard lock(current.mutex);
    // Another thread may have made the database between the look without a lock and this one.
    if (!current.owned) {
        current.owned = Make<DescriptionDatabase>();
        current.published = current.owned.Get();
    }
    return *current.owned;
}

// The thread is stopped while the database is still published, so that a description being read
// can still look up others in it. It is also done before locking, so that nobody waits on the
// mutex for the thread to end.
void DescriptionDatabase::RemoveInstance() {
    if (DescriptionDatabase* instance = FindInstance()) {
        instance->StopInitializationAsync();
    }
    CurrentDatabase& current = PerRun<CurrentDatabase>();
    const std::lock_guard lock(current.mutex);
    current.published = nullptr;
    current.owned = nullptr;
}

bool DescriptionDatabase::IsInitialized() {
    const DescriptionDatabase* instance = FindInstance();
    return instance && instance->contents->isInitialized;
}

bool DescriptionDatabase::IsLoaded() {
    const DescriptionDatabase* instance = FindInstance();
    if (!instance) {
        return false;
    }
    const std::lock_guard lock(instance->contents->mutex);
    // Places are not taken away on removal, so five places of which five are free mean that
    // nothing is loaded.
    return instance->contents->places.size() > instance->contents->freePlaces.size();
}

// The root group is a temporary and is not registered itself. Children registered before an error
// stay in the database.
void DescriptionDatabase::LoadXml(std::string_view xmlText) {
    DescriptionGroup().InitializeFromXml(XmlElement::Parse(xmlText, "game data"));
}

void DescriptionDatabase::WriteXml(const std::filesystem::path& xmlPath,
                                   const std::vector<Ptr<Description>>& descriptions) {
    // The whole tree is built before the file is written, so a description that cannot be read
    // throws while the file is still untouched.
    const XmlElement root = XmlElement::Create(DescriptionGroup::kElementName);
    DescriptionGroup::AddToXmlElement(root, descriptions);
    XMLUtils::WriteDocument(xmlPath, root);
}

void DescriptionDatabase::RegisterDescription(Description* description) {
    Contents& contents = *Instance().contents;
    // Check and Put share one lock, so two threads cannot both take the same id.
    const std::lock_guard lock(contents.mutex);
    if (contents.byId.Find(description->id)) {
        throw DataError(fmt::format("An item with the same key has already been added. Key: {}", description->id));
    }
    contents.Put(description);
}

// An id that is not taken yet is simply registered.
void DescriptionDatabase::ReplaceDescription(Description* description) {
    Contents& contents = *Instance().contents;
    const std::lock_guard lock(contents.mutex);
    contents.Put(description);
}

bool DescriptionDatabase::RemoveDescription(int id) {
    Contents& contents = *Instance().contents;
    const std::lock_guard lock(contents.mutex);
    if (!contents.byId.Find(id)) {
        return false;
    }
    contents.Remove(id);
    return true;
}

// The predicate runs on a copy of the list and without the mutex, so it may itself use the
// database.
void DescriptionDatabase::RemoveAllDescriptions(const std::function<bool(const Description&)>& matchDescription) {
    std::vector<int> ids;
    for (const Description* description : ListClass(typeid(Description), IsDescriptionOf<Description>)) {
        if (matchDescription(*description)) {
            ids.push_back(description->id);
        }
    }
    for (int id : ids) {
        RemoveDescription(id);
    }
}

bool DescriptionDatabase::Contains(int id) {
    return Instance().contents->byId.Find(id) != nullptr;
}

Description* DescriptionDatabase::FindDescription(int id) {
    Description* description = Instance().contents->byId.Find(id);
    if (description) {
        description->TryInitialize();
    }
    return description;
}

Description* DescriptionDatabase::FindFirst(const std::type_info& type, DescriptionTest test) {
    Contents& contents = *Instance().contents;
    std::unique_lock lock(contents.mutex);
    const std::vector<Description*>& descriptions = contents.OfClass(type, test);
    if (descriptions.empty()) {
        return nullptr;
    }
    Description* first = descriptions.front();
    // Reading may look up other descriptions, which would lock the same mutex again. The pointer
    // is copied out first because the list may change once the lock is gone.
    lock.unlock();
    first->TryInitialize();
    return first;
}

// Returns a copy, made while the lock is held.
std::vector<Description*> DescriptionDatabase::ListClass(const std::type_info& type, DescriptionTest test) {
    Contents& contents = *Instance().contents;
    const std::lock_guard lock(contents.mutex);
    return contents.OfClass(type, test);
}

// One description that cannot be read makes the whole look-up throw.
std::vector<Description*> DescriptionDatabase::ReadClass(const std::type_info& type, DescriptionTest test) {
    std::vector<Description*> descriptions = ListClass(type, test);
    for (Description* description : descriptions) {
        description->TryInitialize();
    }
    return descriptions;
}

void DescriptionDatabase::TryInitializeDescriptionsAsync(std::vector<DescriptionTest> prioritizedTypes) {
    if (contents->hasThread) {
        return;
    }
    std::unique_lock lock(contents->mutex);
    const std::vector<Ptr<Description>>& all = contents->descriptionsToInitialize;
    // A snapshot: what is registered later is read only when it is looked up. Plain pointers are
    // enough, because Contents owns even replaced and removed descriptions.
    std::vector<Description*> newestFirst(all.rbegin(), all.rend());
    lock.unlock();

    contents->hasThread = true;
    contents->initializationThread.Start(
        [this, descriptions = std::move(newestFirst), passes = std::move(prioritizedTypes)] {
            InitializeDescriptions(descriptions, passes);
        });
}

// Clearing hasThread allows a new start, which goes through everything again. isInitialized is
// left as it is.
void DescriptionDatabase::StopInitializationAsync() {
    contents->initializationThread.Stop();
    contents->hasThread = false;
}

void DescriptionDatabase::InitializeDescriptions(std::vector<Description*> descriptions,
                                                 std::vector<DescriptionTest> passes) {
    // The last pass matches everything. With the list b2, a1, b1 and a pass for class A, the order
    // of reading is a1, b2, b1.
    passes.push_back(IsDescriptionOf<Description>);
    for (DescriptionTest belongsToPass : passes) {
        for (Description*& description : descriptions) {
            if (description && belongsToPass(*description)) {
                // The entry becomes null before reading, so later passes skip it and a failure is
                // logged once.
                ReadInBackground(*std::exchange(description, nullptr));
            }
            if (contents->initializationThread.IsStopRequested()) {
                // Leaves without setting isInitialized, since some descriptions may still be
                // unread.
                return;
            }
        }
    }
    contents->isInitialized = true;
}
