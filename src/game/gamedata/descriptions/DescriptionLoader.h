#pragma once

#include "engine/base/Handles.h"

class Description;

/// Names a description by id, and finds it on first use. An id below 1 names nothing.
///
/// It only watches what it has found, so descriptions may name each other in circles; once that is gone with the old
/// game data, it looks again.
class DescriptionLoader {
public:
    DescriptionLoader() = default;
    explicit DescriptionLoader(int descriptionId) : descriptionId(descriptionId) {}
    explicit DescriptionLoader(Description* description);

    int DescriptionId() const { return descriptionId; }
    Description* GetDescription() const;

private:
    int descriptionId = 0;
    Ptr<Description> given;
    mutable Ref<Description> found;
};

/// A DescriptionLoader for one class, which need only be declared where the link is. As a field of a description it
/// lets the tests check the class of what the id names.
template <class T>
class DescriptionLink : public DescriptionLoader {
public:
    using DescriptionLoader::DescriptionLoader;

    /// Null also when the id names a description of another class.
    T* Get() const { return As<T>(GetDescription()); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* description = Get();
        if (!description) {
            ThrowEmptyHandle();
        }
        return *description;
    }
};
