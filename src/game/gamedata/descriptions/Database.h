#pragma once

#include <typeinfo>

#include "engine/base/Handles.h"

/// The base of the indexes that features build over the descriptions, in their constructors. There is one of each
/// class, made on first use and dropped when the game data are reloaded.
class Database : public Managed {
public:
    template <class T>
    static T& GetInstance() {
        Database* instance = FindInstance(typeid(T));
        return static_cast<T&>(instance ? *instance : KeepInstance(Make<T>()));
    }

    static void RemoveInstances();

private:
    static Database* FindInstance(const std::type_info& type);
    /// Gives the one that another thread made meanwhile, if it did.
    static Database& KeepInstance(Database* made);
};
