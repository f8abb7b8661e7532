#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/OrderedMap.h"

namespace Utils {

/// Lends out reusable objects, the one that has rested longest first. T is a handle, such as Ref<SceneObject>.
/// A borrower returns each object once, to the pool that lent it.
template <class T>
class ObjectPool : public Managed {
public:
    /// A new object is not activated.
    T BorrowObject() {
        if (pooledObjects.empty()) {
            return borrowedObjects.emplace_back(CreateNewObject());
        }
        const T object = pooledObjects.front();
        pooledObjects.pop_front();
        ActivateObject(object);
        return borrowedObjects.emplace_back(object);
    }

    void ReturnObject(T object) {
        Remove(borrowedObjects, object);
        DeactivateObject(object);
        if (IsPoolFull()) {
            DestroyObject(object);
        } else {
            pooledObjects.push_back(object);
        }
    }

    /// Forgets the object, and says whether it was known.
    bool RemoveObject(T object) { return Remove(borrowedObjects, object) || Remove(pooledObjects, object); }

    /// Destroys every object, the borrowed ones too.
    void Clear() {
        for (const T& object : std::exchange(pooledObjects, {})) {
            DestroyObject(object);
        }
        for (const T& object : std::exchange(borrowedObjects, {})) {
            DestroyObject(object);
        }
    }

    bool IsPoolFull() const { return maxPoolObjects >= 0 && std::ssize(pooledObjects) >= maxPoolObjects; }
    int GetNumActive() const { return static_cast<int>(borrowedObjects.size()); }
    const std::vector<T>& GetBorrowedObjects() const { return borrowedObjects; }
    bool ContainsBorrowedObject(const T& object) const {
        return std::find(borrowedObjects.begin(), borrowedObjects.end(), object) != borrowedObjects.end();
    }

    /// The most idle objects that are kept; negative for no limit.
    int MaxPoolObjects() const { return maxPoolObjects; }
    void SetMaxPoolObjects(int count) { maxPoolObjects = count; }

    virtual void Destroy() {}

protected:
    virtual T CreateNewObject() = 0;
    virtual void DestroyObject(T) {}
    virtual void ActivateObject(T) {}
    virtual void DeactivateObject(T) {}

    std::deque<T> pooledObjects;
    std::vector<T> borrowedObjects;

private:
    template <class List>
    static bool Remove(List& list, const T& object) {
        const auto found = std::find(list.begin(), list.end(), object);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }

    int maxPoolObjects = -1;
};

/// One pool for each key, made when it is first asked for.
template <class TKey, class TPool, class TObject>
class ObjectPoolGroup : public Managed {
public:
    /// Null for a key that can have no pool.
    TPool* GetPool(const TKey& key) {
        if (const Ptr<TPool>* pool = pools.Find(key)) {
            return *pool;
        }
        const Ptr<TPool> made = CreateObjectPool(key);
        return made ? pools.Set(key, made).Get() : nullptr;
    }

    TObject BorrowObject(const TKey& key) {
        TPool* pool = GetPool(key);
        return pool ? pool->BorrowObject() : TObject();
    }

    /// An object that no pool lent is left alone.
    void ReturnObject(TObject object) {
        for (const auto& [key, pool] : pools) {
            if (pool->ContainsBorrowedObject(object)) {
                pool->ReturnObject(object);
                return;
            }
        }
    }

    void Clear() {
        for (const auto& [key, pool] : pools) {
            pool->Clear();
        }
    }

    void Destroy() {
        for (const auto& [key, pool] : pools) {
            pool->Destroy();
        }
    }

protected:
    virtual Ptr<TPool> CreateObjectPool(const TKey& key) = 0;

private:
    OrderedMap<TKey, Ptr<TPool>> pools;
};

}  // namespace Utils
