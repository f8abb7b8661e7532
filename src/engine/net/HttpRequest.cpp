/*
 * Builds requests and encodes web forms. A form without a file becomes URL-encoded pairs, and one
 * with a file becomes multipart, where Body and ContentType each work out the same boundary from
 * the field values. Both must therefore be taken from the form in the same state: a field added in
 * between could change the boundary.
 */
#include "engine/net/HttpRequest.h"

#include "engine/base/Digest.h"
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace {

// A quote or line break in a name would end the quoted text or the header line early. The name a"b
// becomes "a%22b".
std::string Quoted(std::string_view name) {
    return '"' + ReplaceAll(ReplaceAll(ReplaceAll(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

}  // namespace

std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoreCase(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

void HttpForm::AddField(std::string name, std::string value) {
    fields.push_back({std::move(name), std::move(value), "", ""});
}

void HttpForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    fields.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

std::string HttpForm::ContentType() const {
    return HasFile() ? "multipart/form-data; boundary=" + Boundary() : "application/x-www-form-urlencoded";
}

std::string HttpForm::Body() const {
    if (!HasFile()) {
        std::vector<std::string> pairs;
        for (const Field& field : fields) {
            // Encoding both sides keeps a "&" or "=" inside a value from reading as a separator.
            // Two fields give "a=1&b=2".
            pairs.push_back(UrlEncode(field.name) + "=" + UrlEncode(field.value));
        }
        return Join(pairs, "&");
    }
    const std::string boundary = Boundary();
    std::string body;
    for (const Field& field : fields) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary, Quoted(field.name));
        if (!field.fileName.empty()) {
            body += fmt::format("; filename={}\r\nContent-Type: {}", Quoted(field.fileName), field.contentType);
        }
        // The empty line ends the part's headers. The line break after the value belongs to the
        // next boundary, not to the value.
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

bool HttpForm::HasFile() const {
    // A file added with an empty file name counts as a plain field.
    return std::ranges::any_of(fields, [](const Field& field) { return !field.fileName.empty(); });
}

/// A digest of the content cannot occur in that content, and is the same in a replay.
std::string HttpForm::Boundary() const {
    std::string content;
    for (const Field& field : fields) {
        content += field.value;
    }
    return ToHex(Sha256(content));
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.SetHeader("Content-Type", std::move(contentType));
    return request;
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form) {
    return Post(std::move(url), form.Body(), form.ContentType());
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    // Removes all headers of that name in any case, before `name` is moved from: setting
    // "content-type" after "Content-Type" leaves one header, at the end of the list.
    std::erase_if(headers, [&name](const HttpHeader& header) { return EqualsIgnoreCase(header.name, name); });
    headers.push_back({std::move(name), std::move(value)});
}
