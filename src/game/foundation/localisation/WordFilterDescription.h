#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// The words that players may not use in names and chat, in any letter case and however they are spaced out.
class WordFilterDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool ContainsFilterWords(std::string_view input) const;
    /// Masks every character of each such word.
    std::string Filter(std::string_view input) const;

private:
    using Letters = std::u32string;

    static std::vector<Letters> ParseWords(std::string_view list);

    std::optional<std::size_t> GetInputEndIndexForAnyMatchingWord(const Letters& input, std::size_t start) const;
    std::optional<std::size_t> GetInputEndIndexForMatchingWord(const Letters& input, std::size_t start,
                                                               const Letters& word, bool isolated) const;
    bool IsIsolationChar(const Letters& input, std::size_t index) const;

    /// Both longest first. The isolated ones match only as whole words.
    std::vector<Letters> words;
    std::vector<Letters> isolatedWords;
    Letters ignoreChars;
    char32_t maskChar = 0;
};
