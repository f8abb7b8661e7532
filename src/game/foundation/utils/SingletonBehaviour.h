#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Utils {

/// The part of SingletonBehaviour that does not depend on the manager's class.
class SingletonBase : public Component {
public:
    void OnCreated() override { RegisterInstance(); }
    void OnDestroyed() override { RemoveInstance(); }

    /// The component registered under exactly T, or null.
    template <class T>
    static T* GetInstance() {
        static const std::size_t slot = SlotOf(typeid(T));
        return static_cast<T*>(InSlot(slot));
    }

protected:
    /// Enters this component under its own class. Throws std::invalid_argument when another one is there.
    void RegisterInstance();
    /// Empties the entry of this component's class, whoever holds it.
    void RemoveInstance();

private:
    static std::size_t SlotOf(const std::type_info& type);
    static SingletonBase* InSlot(std::size_t slot);
};

/// The base of a manager that is reached from anywhere: `class Shop : public Utils::SingletonBehaviour<Shop>`.
///
/// It is registered from its creation to its destruction. An override of OnCreated calls RegisterInstance() itself,
/// and one of OnDestroyed calls RemoveInstance().
template <class T>
class SingletonBehaviour : public SingletonBase {
public:
    /// Null while there is none.
    static T* Instance() { return GetInstance<T>(); }
};

}  // namespace Utils
