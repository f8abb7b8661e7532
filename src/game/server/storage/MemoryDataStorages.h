#pragma once

#include "game/server/storage/DataStorage.h"

#include <functional>
#include <map>

/// Keeps nothing: every blob reads as empty.
class NullDataStorage : public DataStorage {
public:
    void WriteAllBytes(std::string_view, std::string_view) override {}
    void WriteAllLines(std::string_view, const Lines&) override {}
    void WriteAllText(std::string_view, std::string_view) override {}
    std::optional<Lines> ReadAllLines(std::string_view) override { return Lines(); }
    std::optional<std::string> ReadAllText(std::string_view) override { return ""; }
    std::optional<std::string> ReadAllBytes(std::string_view) override { return ""; }
    void Delete(std::string_view) override {}
};

/// Holds a save that a developer has pasted in. It keeps bytes only, and never deletes them.
class DebugDataStorage : public NullDataStorage {
public:
    void WriteAllBytes(std::string_view name, std::string_view bytes) override { data[std::string(name)] = bytes; }

    std::optional<std::string> ReadAllBytes(std::string_view name) override {
        const auto found = data.find(name);
        return found == data.end() ? "" : found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> data;
};
