#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "game/foundation/components/AttributeTag.h"

/// Tags its object with values of one type, and finds the objects that carry a tag.
template <class T>
class EqualityIndex : public Component {
public:
    static const std::vector<SceneObject*>& Query(const T& tag) { return ObjectsWith(tag); }
    static bool HasObject(const T& tag, const SceneObject* object) {
        return std::ranges::count(Query(tag), object) > 0;
    }

    bool HasTag(const T& tag) const { return std::ranges::count(tags, tag) > 0; }

    void AddTag(const T& tag) {
        tags.push_back(tag);
        if (isIndexed) {
            OnTagAdded(tag);
        }
    }

    void AddTags(const std::vector<T>& added) {
        for (const T& tag : added) {
            AddTag(tag);
        }
    }

    void DeclareFields(Fields& fields) override { fields.Add("tags", tags); }

    void OnCreated() override {
        isIndexed = true;
        for (const T& tag : tags) {
            OnTagAdded(tag);
        }
    }

    void OnDestroyed() override {
        isIndexed = false;
        for (const T& tag : tags) {
            std::erase(ObjectsWith(tag), Object());
        }
    }

private:
    struct Index {
        std::map<T, std::vector<SceneObject*>> objectsByTag;
    };

    static std::vector<SceneObject*>& ObjectsWith(const T& tag) { return PerRun<Index>().objectsByTag[tag]; }

    void OnTagAdded(const T& tag) {
        if (!HasObject(tag, Object())) {
            ObjectsWith(tag).push_back(Object());
        }
    }

    std::vector<T> tags;
    bool isIndexed = false;
};

/// Tells the world's display logic how to treat an object.
class ObjectTypeEqualityIndex : public EqualityIndex<AttributeTag> {};

namespace SceneObjectExtensions {

/// The object itself or its nearest ancestor that carries the tag, or null.
template <class T>
SceneObject* GetParentWhereIndexEquals(SceneObject* object, const T& key) {
    for (const EqualityIndex<T>* index : object->GetAllInParents<EqualityIndex<T>>()) {
        if (index->HasTag(key)) {
            return index->Object();
        }
    }
    return nullptr;
}

}  // namespace SceneObjectExtensions
