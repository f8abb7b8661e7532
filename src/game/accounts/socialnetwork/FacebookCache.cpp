/*
 * Keeps each record twice, in a map keyed by class and in the preferences, so that reads come from
 * memory when they can. The named methods are thin wrappers over the node templates.
 */
#include "game/accounts/socialnetwork/FacebookCache.h"

#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/server/login/LoginNodes.h"

FacebookCache::FacebookCache() : store(PREFIX) {}

void FacebookCache::SetNode(const Utils::JsonNode& node) {
    // typeid looks through the reference to the node's real class, which matches the typeid(T)
    // that GetNode looks up. The map refers to the caller's object, not a copy, so it must be a
    // managed one, and later changes to it appear in memory but not in the preferences.
    cachedNodes[typeid(node)] = const_cast<Utils::JsonNode*>(&node);
    store.Store(node);
}

bool FacebookCache::HasLogin() const {
    return HasNode<FacebookLoginNode>();
}

void FacebookCache::SetLogin(const FacebookLoginNode& node) {
    SetNode(node);
}

Ptr<FacebookLoginNode> FacebookCache::GetLogin() const {
    return GetNode<FacebookLoginNode>();
}

void FacebookCache::ClearLogin() {
    ClearNode<FacebookLoginNode>();
}

bool FacebookCache::HasUser() const {
    return HasNode<FacebookUserNode>();
}

void FacebookCache::SetUser(const FacebookUserNode& node) {
    SetNode(node);
}

Ptr<FacebookUserNode> FacebookCache::GetUser() const {
    return GetNode<FacebookUserNode>();
}

void FacebookCache::ClearUser() {
    ClearNode<FacebookUserNode>();
}

bool FacebookCache::HasPermissions() const {
    return HasNode<FacebookPermissionsNode>();
}

void FacebookCache::SetPermissions(const FacebookPermissionsNode& node) {
    SetNode(node);
}

Ptr<FacebookPermissionsNode> FacebookCache::GetPermissions() const {
    return GetNode<FacebookPermissionsNode>();
}

void FacebookCache::ClearPermissions() {
    ClearNode<FacebookPermissionsNode>();
}

void FacebookCache::ClearAll() {
    ClearLogin();
    ClearUser();
    ClearPermissions();
    // Also drops from memory any record of another class that was put in through SetNode.
    cachedNodes.Clear();
}
