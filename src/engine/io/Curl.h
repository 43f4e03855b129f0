#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlDeleter>;

/// The start of every web transfer: a handle for the address that verifies TLS certificates and host names, speaks
/// only http and https, in redirects too, and uses no signals. Following redirects is left to the caller to turn on.
/// Null when libcurl cannot make such a handle.
CurlHandle makeHttpHandle(const std::string& url);

/// For `CURLOPT_HTTPHEADER`; it must outlive the transfer. A line with a line break inside is logged and left out.
CurlList makeHeaderList(const std::vector<std::string>& lines);

/// A write or header callback whose data is a `std::string*`.
size_t appendToString(char* bytes, size_t size, size_t count, void* text);

}  // namespace engine
