#pragma once

#include <string>
#include <string_view>

/// Small values kept by key between launches, in one file of the data folder. For the main thread.
///
/// A key holds one value of one type; reading it as another type gives the fallback. Changes are written at the end
/// of the frame that made them, and after the pause and quit hooks.
namespace Preferences {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Remove(std::string_view key);
void RemoveAll();

/// Writes the changes now, if there are any.
void Flush();

}  // namespace Preferences
