#pragma once

#include <typeindex>

#include "engine/base/Handles.h"
#include "engine/base/OrderedMap.h"
#include "game/server/storage/JsonStorage.h"

class FacebookLoginNode;
class FacebookPermissionsNode;
class FacebookUserNode;

/// The player's own records of the social network, at most one of each class, in memory and in the engine's
/// preferences under "FacebookCache" and the class's name, so that they outlive the run.
class FacebookCache : public Managed {
public:
    static constexpr const char* PREFIX = "FacebookCache";

    FacebookCache();

    void SetNode(const Utils::JsonNode& node);
    template <class T>
    bool HasNode() const {
        return cachedNodes.Contains(typeid(T)) || store.Has<T>();
    }
    /// What is stored, which is not kept in memory when it is read from the preferences; null when there is none.
    template <class T>
    Ptr<T> GetNode() const {
        if (const Ptr<Utils::JsonNode>* cached = cachedNodes.Find(typeid(T))) {
            return As<T>(cached->Get());
        }
        return store.Retrieve<T>();
    }
    template <class T>
    void ClearNode() {
        store.Clear<T>();
        cachedNodes.Remove(typeid(T));
    }

    bool HasLogin() const;
    void SetLogin(const FacebookLoginNode& node);
    Ptr<FacebookLoginNode> GetLogin() const;
    void ClearLogin();
    bool HasUser() const;
    void SetUser(const FacebookUserNode& node);
    Ptr<FacebookUserNode> GetUser() const;
    void ClearUser();
    bool HasPermissions() const;
    void SetPermissions(const FacebookPermissionsNode& node);
    Ptr<FacebookPermissionsNode> GetPermissions() const;
    void ClearPermissions();
    void ClearAll();

private:
    OrderedMap<std::type_index, Ptr<Utils::JsonNode>> cachedNodes;
    JsonStorage store;
};
