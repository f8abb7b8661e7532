/*
 * Holds named blobs in a map, with bytes, text and lines all stored in the same form. Lines "a"
 * and "b" become the one blob "a\nb", which the text and byte readers return unsplit.
 */
#pragma once

#include <map>

#include "engine/base/Text.h"
#include "game/server/storage/DataStorage.h"

/// Keeps its blobs as they are, where a test can read and damage them.
class MemoryStorage : public DataStorage {
public:
    void WriteAllBytes(std::string_view name, std::string_view bytes) override { blobs[std::string(name)] = bytes; }
    void WriteAllText(std::string_view name, std::string_view text) override { WriteAllBytes(name, text); }
    void WriteAllLines(std::string_view name, const Lines& lines) override { WriteAllText(name, Join(lines, "\n")); }
    void Delete(std::string_view name) override { blobs.erase(std::string(name)); }

    OptionalText ReadAllBytes(std::string_view name) override {
        const auto found = blobs.find(std::string(name));
        // A missing name gives nullopt, while a blob written empty gives an empty text, so the two
        // can be told apart.
        return found == blobs.end() ? std::nullopt : OptionalText(found->second);
    }

    OptionalText ReadAllText(std::string_view name) override { return ReadAllBytes(name); }

    std::optional<Lines> ReadAllLines(std::string_view name) override {
        const OptionalText text = ReadAllText(name);
        return text ? std::optional(Split(*text, '\n')) : std::nullopt;
    }

    std::map<std::string, std::string> blobs;
};
