#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8, and nothing here depends on the locale.

/// Text of which "absent" and "empty" are told apart, as the wire does.
using OptionalText = std::optional<std::string>;

/// The whole text must be the number, but for white space around it and a leading '+'. Overflow gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "3".
std::string FormatFloat(float value);
std::string FormatDouble(double value);
/// At least `digits` digits, after the sign: (-5, 2) gives "-05".
std::string ZeroPadded(std::int64_t value, int digits);
/// "1,234,567".
std::string WithThousands(std::int64_t value, std::string_view separator = ",");

/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Splits at any of the characters and drops empty pieces.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without the ASCII white space at both ends.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Dictionary order, the same on every machine: negative, zero or positive.
int CompareAlphabetically(std::string_view a, std::string_view b);

/// Each of these reads a malformed sequence as U+FFFD.
std::string ToValidUtf8(std::string_view bytes);
std::u32string DecodeUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
std::string FromUtf16(std::u16string_view units);

/// Limits on the length of a text count UTF-16 units.
int Utf16Length(std::string_view text);
/// At most that many units, and never a character in two: a letter keeps its accents, and an emoji, a flag or a
/// family goes whole or not at all.
std::string TruncateUtf16(std::string_view text, int maxUnits);
/// The characters as a reader counts them: "e" with a combining accent, a flag and a family of joined emoji are one
/// each.
int CountCharacters(std::string_view text);

/// Escapes everything but letters, digits and "-._~" as %XX.
std::string UrlEncode(std::string_view text);
/// Reads %XX, and '+' as a space.
std::string UrlDecode(std::string_view text);
