#pragma once

#include <string>
#include <string_view>
#include <utility>

class JsonValue;

/// Writes one line of JSON piece by piece, for data too large to build as a JsonValue first. It places the commas; the
/// caller closes what it opens, and gives each member of an object its key.
class JsonWriter {
public:
    void OpenObject() { Open('{'); }
    void CloseObject() { Close('}'); }
    void OpenArray() { Open('['); }
    void CloseArray() { Close(']'); }

    void Key(std::string_view key);
    void Text(std::string_view string);
    void Value(const JsonValue& value);

    std::string TakeText() { return std::move(text); }

private:
    void BeginValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string text;
    bool followsValue = false;
};
