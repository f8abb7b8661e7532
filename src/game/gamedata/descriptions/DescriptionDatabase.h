#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// All the game data, by id. What a caller may rely on:
///  - Every description handed out has been read. One that cannot be read throws its DataError from the look-up.
///  - A look-up by class also finds derived classes, in the order of registration. A replacement keeps the place of
///    what it replaces, and a new description takes the place that was freed last.
///  - Any thread may look things up, and a look-up by id takes no lock.
class DescriptionDatabase : public Managed {
public:
    DescriptionDatabase();
    ~DescriptionDatabase() override;

    /// Makes an empty one when there is none.
    static DescriptionDatabase& Instance();
    /// Stops the description thread and drops every description.
    static void RemoveInstance();
    /// The description thread has been through everything.
    static bool IsInitialized();
    static bool IsLoaded();

    /// Registers the children of the document's root, unread. Throws a DataError on bad XML or a repeated id.
    static void LoadXml(std::string_view xmlText);
    /// Throws a std::runtime_error when the file cannot be written.
    static void WriteXml(const std::filesystem::path& xmlPath, const std::vector<Ptr<Description>>& descriptions);

    /// Throws a DataError when the id is taken.
    static void RegisterDescription(Description* description);
    static void ReplaceDescription(Description* description);
    static bool RemoveDescription(int id);
    /// The predicate sees the descriptions as they are, read or not.
    static void RemoveAllDescriptions(const std::function<bool(const Description&)>& matchDescription);
    /// Whether the id is taken. Reads nothing.
    static bool Contains(int id);

    template <class T>
    static void RegisterDescriptions(const std::vector<Ptr<T>>& descriptions) {
        for (T* description : descriptions) {
            RegisterDescription(description);
        }
    }

    /// Null when there is none.
    static Description* FindDescription(int id);

    /// Null also when it is of another class.
    template <class T>
    static T* FindDescription(int id) {
        return As<T>(FindDescription(id));
    }

    /// The first T.
    template <class T>
    static T* FindDescription() {
        return As<T>(FindFirst(typeid(T), IsDescriptionOf<T>));
    }

    template <class T, std::predicate<T&> Match>
    static T* FindDescription(Match matchDescription) {
        for (Description* description : ListClass(typeid(T), IsDescriptionOf<T>)) {
            description->TryInitialize();
            if (T* typed = As<T>(description); matchDescription(*typed)) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ptr<T>> FindDescriptions() {
        return DescriptionsOf<T>(ReadClass(typeid(T), IsDescriptionOf<T>));
    }

    template <class T, std::predicate<T&> Match>
    static std::vector<Ptr<T>> FindDescriptions(Match matchDescription) {
        std::vector<Ptr<T>> found = FindDescriptions<T>();
        std::erase_if(found, [&](T* description) { return !matchDescription(*description); });
        return found;
    }

    /// Starts the description thread, unless one was started and not stopped since. It reads the given classes first:
    /// `{IsDescriptionOf<ProductItemDescription>}`.
    void TryInitializeDescriptionsAsync(std::vector<DescriptionTest> prioritizedTypes = {});
    /// Waits for the description thread to end.
    void StopInitializationAsync();

private:
    struct Contents;

    static Description* FindFirst(const std::type_info& type, DescriptionTest test);
    static std::vector<Description*> ListClass(const std::type_info& type, DescriptionTest test);
    static std::vector<Description*> ReadClass(const std::type_info& type, DescriptionTest test);

    void InitializeDescriptions(std::vector<Description*> descriptions, std::vector<DescriptionTest> passes);

    std::unique_ptr<Contents> contents;
};
