/*
 * Finds listed words in a text and masks them. Input is decoded to code points and lowered letter
 * by letter, then each position is tried as the start of a word. A match gives the index after its
 * last letter, which Filter uses to mask the range in the untouched original. Characters from
 * ignoreChars may stand between the letters of a word, and also mark where an isolated word ends.
 */
#include "game/foundation/localisation/WordFilterDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"

namespace {

/// Letter by letter, so that every index means the same in the original and in the result.
std::u32string LowerCaseLetters(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) {
        // Only the first letter of the lowered form is kept, so a letter that lowers to several
        // still takes up one index.
        letter = DecodeUtf8(ToLower(EncodeUtf8({&letter, 1})))[0];
    }
    return letters;
}

}  // namespace

void WordFilterDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    if (!fields.IsReading()) {
        return;
    }
    const auto read = [&fields](std::string_view name) {
        std::string text;
        fields.Attribute(name, text);
        return text;
    };
    words = ParseWords(read("words"));
    isolatedWords = ParseWords(read("isolatedWords"));
    ignoreChars = DecodeUtf8(read("ignoreChars"));
    const Letters mask = DecodeUtf8(read("maskChar"));
    // Only the first character counts. The test for empty is needed because front() on an empty
    // string is undefined.
    maskChar = mask.empty() ? 0 : mask.front();
}

bool WordFilterDescription::ContainsFilterWords(std::string_view input) const {
    const Letters lowered = LowerCaseLetters(input);
    for (std::size_t index = 0; index < lowered.size(); ++index) {
        if (GetInputEndIndexForAnyMatchingWord(lowered, index)) {
            return true;
        }
    }
    return false;
}

std::string WordFilterDescription::Filter(std::string_view input) const {
    const Letters lowered = LowerCaseLetters(input);
    Letters output = DecodeUtf8(input);
    for (std::size_t index = 0; index < lowered.size();) {
        const std::optional<std::size_t> end = GetInputEndIndexForAnyMatchingWord(lowered, index);
        if (end) {
            std::fill_n(&output[index], *end - index, maskChar);
        }
        // After a match the search goes on behind it, so masked letters are not tried again. The
        // end is always beyond the start, so the loop advances.
        index = end.value_or(index + 1);
    }
    return EncodeUtf8(output);
}

std::vector<std::u32string> WordFilterDescription::ParseWords(std::string_view list) {
    std::vector<Letters> parsed;
    for (const std::string& word : SplitWords(list, ",")) {
        parsed.push_back(LowerCaseLetters(word));
    }
    // At one position the first match wins, so with "bad,badly" the longer word has to be tried
    // first, or "badly" would keep its "ly". Words of equal length stay in the order of the list.
    std::ranges::stable_sort(parsed, [](const Letters& a, const Letters& b) { return a.size() > b.size(); });
    return parsed;
}

std::optional<std::size_t> WordFilterDescription::GetInputEndIndexForAnyMatchingWord(const Letters& input,
                                                                                     std::size_t start) const {
    // Plain words are tried before isolated ones, so a short plain word wins over a longer
    // isolated one at the same start.
    for (const bool isolated : {false, true}) {
        for (const Letters& word : isolated ? isolatedWords : words) {
            if (const auto end = GetInputEndIndexForMatchingWord(input, start, word, isolated)) {
                return end;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> WordFilterDescription::GetInputEndIndexForMatchingWord(const Letters& input,
                                                                                  std::size_t start,
                                                                                  const Letters& word,
                                                                                  bool isolated) const {
    if (input[start] != word.front() || (isolated && start > 0 && !IsIsolationChar(input, start - 1))) {
        return std::nullopt;
    }
    std::size_t index = start;
    for (std::size_t matched = 0; matched < word.size(); ++index) {
        if (index == input.size()) {
            return std::nullopt;
        }
        // The letter is compared before the ignored characters are considered, so a word may
        // itself contain one. With "." and a blank ignored, "bad" matches "b.a d" from 0 and gives
        // 5, while "baad" fails at its second "a".
        if (input[index] == word[matched]) {
            ++matched;
        } else if (!IsIsolationChar(input, index)) {
            return std::nullopt;
        }
    }
    // The index is now one past the last letter. With a blank ignored, the isolated word "cat" is
    // found in "a cat sat" but not in "cats".
    return isolated && !IsIsolationChar(input, index) ? std::nullopt : std::optional(index);
}

bool WordFilterDescription::IsIsolationChar(const Letters& input, std::size_t index) const {
    // The end of the text counts as a boundary, so an isolated word can be the last thing in it.
    return index >= input.size() || ignoreChars.find(input[index]) != Letters::npos;
}
