#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, by path. Writing creates the folders on the way. Every failure throws a std::runtime_error.
namespace QMFile {

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

/// Writes the byte-order mark, and a line feed after each line.
void WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   Encoding encoding = Encoding::Utf8);
/// A line ends at a line feed, a carriage return, or both.
std::vector<std::string> ReadAllLines(const std::filesystem::path& path, Encoding encoding = Encoding::Utf8);

void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadAllBytes(const std::filesystem::path& path);

/// A file's text in UTF-8. A byte-order mark overrules the encoding.
std::string DecodeText(std::string_view bytes, Encoding encoding = Encoding::Utf8);

}  // namespace QMFile
