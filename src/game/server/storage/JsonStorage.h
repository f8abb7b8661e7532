#pragma once

#include "game/server/records/JsonNode.h"

#include <string>
#include <typeinfo>

/// Keeps one record of each class in the preferences, under the prefix and the name of the class.
class JsonStorage {
public:
    explicit JsonStorage(std::string prefix);

    void Store(const Utils::JsonNode& record) const;

    /// Null when there is none, or when what is there cannot be read.
    template <class T>
    Ptr<T> Retrieve() const {
        return As<T>(Retrieve(typeid(T)));
    }

    template <class T>
    bool Has() const {
        return Has(typeid(T));
    }

    template <class T>
    void Clear() const {
        Clear(typeid(T));
    }

private:
    std::string KeyOf(const std::type_info& recordClass) const;
    Ptr<Utils::JsonNode> Retrieve(const std::type_info& recordClass) const;
    bool Has(const std::type_info& recordClass) const;
    void Clear(const std::type_info& recordClass) const;

    std::string prefix;
};
