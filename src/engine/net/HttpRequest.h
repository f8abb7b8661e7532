#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HttpHeader {
    std::string name;
    std::string value;
};

/// The first header of that name, in any case.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

/// The fields of a web form. It is sent URL-encoded, or as multipart once it holds a file.
class HttpForm {
public:
    struct Field {
        std::string name;
        std::string value;
        /// Empty unless the field is a file.
        std::string fileName;
        std::string contentType;
    };

    void AddField(std::string name, std::string value);
    void AddFile(std::string name, std::string bytes, std::string fileName = "file.dat",
                 std::string contentType = "application/octet-stream");

    const std::vector<Field>& Fields() const { return fields; }
    std::string ContentType() const;
    std::string Body() const;

private:
    bool HasFile() const;
    std::string Boundary() const;

    std::vector<Field> fields;
};

/// What to ask of a server. Http::Send sends it.
struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType = "application/json");
    static HttpRequest Post(std::string url, const HttpForm& form);

    /// Replaces a header of the same name.
    void SetHeader(std::string name, std::string value);

    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    /// In the frame loop's real seconds. With 0 it waits for as long as the connection lives.
    double timeoutSeconds = 0;
    /// On a server's side, the address that it came from, without its port, as the connection's other end says it:
    /// empty for one that came by no network. Never sent.
    std::string peer;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::vector<HttpHeader> headers;
    /// Kept with an error status too.
    std::string body;
    /// Empty on success. For an error status "404 Not Found"; for a network failure a sentence that starts with
    /// "Could not resolve host", "Failed to connect to", "The certificate for this server is invalid",
    /// "Invalid response from server" or "Request timed out".
    std::string error;
};
