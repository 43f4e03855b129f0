#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// What to ask a web server. `HttpClient::send` copies it, so it can be changed and sent again.
class HttpClientRequest : public Object {
public:
    enum Type : int { kHttpGet = 0, kHttpPost = 1, kHttpPut = 2, kHttpDelete = 3, kHttpUnknown = 4 };

    /// A request of unknown type, as it is at first, fails.
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }

    /// The body of a POST or PUT; any bytes.
    void setRequestData(const std::string& data) { data_ = data; }
    const std::string& getRequestData() const { return data_; }
    size_t getRequestDataSize() const { return data_.size(); }

    /// Comes back in the response; the server does not see it.
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    /// A whole line, such as "Accept: text/plain".
    void addHeader(const std::string& line) { headers_.push_back(line); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

private:
    Type type_ = kHttpUnknown;
    std::string url_;
    std::string data_;
    std::string tag_;
    std::vector<std::string> headers_;
};

struct HttpResponse {
    /// The transfer was complete and the status is 2xx.
    bool succeeded = false;
    /// 0 when no server answered.
    int statusCode = 0;
    std::string body;
    /// The header lines as received, those of redirects included.
    std::string headers;
    /// Empty on success.
    std::string error;
    std::string tag;
};

}  // namespace engine
