/*
 * Turns the bytes that a connection has received into a request, and a response into the bytes to
 * send back. ParseRequest finds the end of the head, checks the request line and each header, then
 * the stated length, and takes the body last; the first thing that fails ends it in Refused.
 * Nothing is remembered between calls, so while the state is Incomplete the caller passes the same
 * input again, grown longer, and the head is read anew. ResponseBytes goes the other way and
 * applies the same character checks to outgoing headers.
 */
#include "backend/HttpMessages.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Text.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

using HttpStatus::kBadRequest;
using HttpStatus::kHeadTooLarge;
using HttpStatus::kLengthRequired;
using HttpStatus::kTooLarge;
constexpr std::string_view kLineEnd = "\r\n";
// The end of the last header line together with the empty line after it. These four bytes count
// towards a request's size but belong to neither its head nor its body.
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool IsTokenCharacter(char sign) {
    return (sign >= 'a' && sign <= 'z') || (sign >= 'A' && sign <= 'Z') || (sign >= '0' && sign <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(sign) != std::string_view::npos;
}

// Methods and header names must be tokens. An empty name fails, and so does one with a blank
// before its colon, as in "Host : x".
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsTokenCharacter);
}

/// Tabs and what can be seen; no other control characters, which would end the line or hide in it.
bool IsFieldValue(std::string_view text) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative there, count as
    // less than 0x20 and be refused, and with it all UTF-8 text beyond ASCII.
    return std::ranges::none_of(text, [](char sign) {
        const auto code = static_cast<unsigned char>(sign);
        return (code < 0x20 && sign != '\t') || code == 0x7f;
    });
}

// Takes off only spaces and tabs, at both ends. The result is a view into the same characters, so
// it must not outlive them.
std::string_view TrimmedOfBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Compares whole items, regardless of case: "close" is in "Keep-Alive, Close" but not in "closed".
bool HasToken(std::string_view list, std::string_view token) {
    for (const std::string& item : Split(list, ',')) {
        if (EqualsIgnoreCase(Trim(item), token)) {
            return true;
        }
    }
    return false;
}

// Starts from an empty result, so that nothing of a half-read request reaches the caller along
// with the refusal.
ParsedRequest Refused(int status) {
    ParsedRequest parsed;
    parsed.state = ParsedRequest::State::Refused;
    parsed.refusal = status;
    parsed.keepsAlive = false;
    return parsed;
}

// Digits only, to the very end: "12" gives 12, while "", "-1", "+5", "12x" and a number too large
// for size_t give nothing.
std::optional<std::size_t> ParseLength(std::string_view text) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return length;
}

/// The value of a parameter of a header, such as the boundary of "multipart/form-data; boundary=x".
std::string ParameterOf(std::string_view header, std::string_view name) {
    for (const std::string& part : Split(header, ';')) {
        const std::string trimmed = Trim(part);
        const std::size_t equals = trimmed.find('=');
        // The first parameter of that name wins. A part without "=", such as the leading
        // "multipart/form-data", is passed over.
        if (equals != std::string::npos && EqualsIgnoreCase(Trim(trimmed.substr(0, equals)), name)) {
            std::string value = Trim(trimmed.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return "";
}

/// Each field of the form as "name: content\n", in their order. Empty when the body is not such a form.
std::optional<std::string> FormFields(std::string_view body, std::string_view boundary) {
    // With the boundary x, the body "--x", line end, a Content-Disposition with name="a", empty
    // line, "1", line end, "--x--" becomes "a: 1\n". The position always stands just behind a
    // delimiter: a line end there opens another field, and two dashes close the form.
    if (boundary.empty()) {
        return std::nullopt;
    }
    const std::string delimiter = "--" + std::string(boundary);
    if (!body.starts_with(delimiter)) {
        return std::nullopt;
    }
    std::string fields;
    std::size_t at = delimiter.size();
    while (body.substr(at).starts_with(kLineEnd)) {
        const std::size_t headEnd = body.find(kHeadEnd, at);
        const std::size_t next = body.find(std::string(kLineEnd) + delimiter, at);
        if (headEnd == std::string_view::npos || next == std::string_view::npos || headEnd > next) {
            return std::nullopt;
        }
        std::string name;
        for (const std::string& line :
             Split(body.substr(at + kLineEnd.size(), headEnd - at - kLineEnd.size()), std::string(kLineEnd))) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos && EqualsIgnoreCase(Trim(line.substr(0, colon)), "Content-Disposition")) {
                // Other headers of the field are ignored. A field without a name is kept, with
                // nothing before its colon.
                name = ParameterOf(line.substr(colon + 1), "name");
            }
        }
        const std::size_t content = headEnd + kHeadEnd.size();
        fields += fmt::format("{}: {}\n", name, body.substr(content, next - content));
        at = next + kLineEnd.size() + delimiter.size();
    }
    // A form that stops without its closing dashes is refused whole, also when its earlier fields
    // were read well.
    return body.substr(at).starts_with("--") ? std::optional(fields) : std::nullopt;
}

const char* ReasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Unknown";
    }
}

}  // namespace

ParsedRequest ParseRequest(std::string_view input, std::size_t maxBodyBytes) {
    const std::size_t headEnd = input.find(kHeadEnd);
    // Without its end, a head of up to 65536 bytes may still be coming. Past that it is refused at
    // once, so that a head that never ends cannot grow the input without bound.
    if (headEnd == std::string_view::npos || headEnd > kMaxHeadBytes) {
        return input.size() > kMaxHeadBytes ? Refused(kHeadTooLarge) : ParsedRequest();
    }
    const std::vector<std::string> lines = Split(input.substr(0, headEnd), std::string(kLineEnd));
    const std::vector<std::string> start = Split(lines.front(), ' ');
    if (start.size() != 3 || !IsToken(start[0]) || !start[1].starts_with('/') || !IsFieldValue(start[1]) ||
        start[1].find_first_of(" \t") != std::string::npos || (start[2] != "HTTP/1.1" && start[2] != "HTTP/1.0")) {
        return Refused(kBadRequest);
    }
    ParsedRequest parsed;
    parsed.request.method = start[0];
    parsed.request.url = start[1];
    std::optional<std::size_t> length;
    bool isEncoded = false;
    std::string connection;
    std::string contentType;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const std::size_t colon = line.find(':');
        // The whole line is checked, name and value. A lone "\r" or "\n" does not split lines
        // above, so it is still in the line here and refuses the request.
        if (colon == std::string::npos || !IsToken(std::string_view(line).substr(0, colon)) || !IsFieldValue(line)) {
            return Refused(kBadRequest);
        }
        HttpHeader header{line.substr(0, colon),
                          std::string(TrimmedOfBlanks(std::string_view(line).substr(colon + 1)))};
        if (EqualsIgnoreCase(header.name, "Content-Length")) {
            const std::optional<std::size_t> stated = ParseLength(header.value);
            // A repeated length is accepted when the numbers agree, as 5 and 05 do. With 5 and 6
            // it would be unclear where the next request starts.
            if (!stated || (length && *length != *stated)) {
                return Refused(kBadRequest);
            }
            length = stated;
        } else if (EqualsIgnoreCase(header.name, "Transfer-Encoding") ||
                   EqualsIgnoreCase(header.name, "Content-Encoding")) {
            isEncoded = true;
        } else if (EqualsIgnoreCase(header.name, "Connection")) {
            // Repeated Connection headers are gathered into one list, so that a "close" in any of
            // them counts.
            connection += "," + header.value;
        } else if (EqualsIgnoreCase(header.name, "Expect")) {
            parsed.expectsContinue = EqualsIgnoreCase(header.value, "100-continue");
        } else if (EqualsIgnoreCase(header.name, "Content-Type")) {
            contentType = header.value;
        }
        parsed.request.headers.push_back(std::move(header));
    }
    // The limit on a body holds only for one that is sent plain, with its length.
    if (isEncoded || (!length && parsed.request.method != "GET")) {
        return Refused(kLengthRequired);
    }
    // Checked before the size is added up below, which keeps that sum from overflowing, and before
    // the body has come, so that an oversized one is not waited for.
    if (length && *length > maxBodyBytes) {
        return Refused(kTooLarge);
    }
    // HTTP/1.1 stays open unless told to close, and HTTP/1.0 closes unless asked to stay open.
    parsed.keepsAlive = start[2] == "HTTP/1.1" ? !HasToken(connection, "close") : HasToken(connection, "keep-alive");
    const std::size_t bodyStart = headEnd + kHeadEnd.size();
    parsed.size = bodyStart + length.value_or(0);
    // The state is still Incomplete here, but size and expectsContinue are already set from the
    // head. Input beyond the size is left alone: it belongs to the next request.
    if (input.size() < parsed.size) {
        return parsed;
    }
    parsed.state = ParsedRequest::State::Complete;
    parsed.expectsContinue = false;
    const std::string_view body = input.substr(bodyStart, length.value_or(0));
    if (ToLower(contentType).starts_with("multipart/form-data")) {
        std::optional<std::string> fields = FormFields(body, ParameterOf(contentType, "boundary"));
        if (!fields) {
            return Refused(kBadRequest);
        }
        parsed.request.body = std::move(*fields);
    } else {
        parsed.request.body = body;
    }
    return parsed;
}

HttpResponse StatusAnswer(int status) {
    return {.status = status};
}

std::string ResponseBytes(HttpResponse response, bool keepsAlive) {
    // A response whose status was left at 0 goes out as 200.
    const int status = response.status == 0 ? 200 : response.status;
    std::string bytes = fmt::format("HTTP/1.1 {} {}\r\n", status, ReasonOf(status));
    for (const HttpHeader& header : response.headers) {
        const bool isOurs = EqualsIgnoreCase(header.name, "Content-Length") ||
                            EqualsIgnoreCase(header.name, "Connection") ||
                            EqualsIgnoreCase(header.name, "Transfer-Encoding");
        // A header that fails is dropped without a word, and the rest of the response is still
        // sent. A line break in a value would otherwise start a header of its own.
        if (!isOurs && IsToken(header.name) && IsFieldValue(header.value)) {
            bytes += fmt::format("{}: {}\r\n", header.name, header.value);
        }
    }
    // The length is counted from the body itself, since on a connection that stays open it alone
    // tells the client where the answer ends.
    bytes += fmt::format("Content-Length: {}\r\nConnection: {}\r\n\r\n", response.body.size(),
                         keepsAlive ? "keep-alive" : "close");
    bytes += response.body;
    return bytes;
}

}  // namespace Backend
