/*
 * Builds the libcurl pieces that a web transfer needs: a handle with the common limits set, a
 * header list, and a callback that collects received bytes in a string.
 */
#include "engine/io/Curl.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char kWebProtocols[] = "http,https";
constexpr long kMaxRedirects = 10;

}  // namespace

CurlHandle makeHttpHandle(const std::string& url) {
    CurlHandle handle(curl_easy_init());
    // `curl_easy_setopt` is variadic and reads numbers as `long`, hence the `L` suffixes and the
    // type of `kMaxRedirects`.
    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(handle.get(), option, value) == CURLE_OK;
    };
    // Stops at the first failure, so no option is set on a null handle, and a handle that lacks
    // one of these settings is not returned.
    const bool ready = handle && set(CURLOPT_PROTOCOLS_STR, kWebProtocols) &&
                       set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols) && set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
                       set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
                       set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_URL, url.c_str());
    return ready ? std::move(handle) : nullptr;
}

CurlList makeHeaderList(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        // A line break would end this header and start another one in the request.
        if (line.find_first_of("\r\n") != std::string::npos) {
            log("an HTTP header with a line break inside is not sent");
        } else if (curl_slist* longer = curl_slist_append(list, line.c_str())) {
            // The append returns null when it fails and leaves the list intact; the old head is
            // kept then and just this line is lost.
            list = longer;
        }
    }
    return CurlList(list);
}

size_t appendToString(char* bytes, size_t size, size_t count, void* text) {
    // The server chooses the length, and an exception must not cross libcurl: fail the transfer instead.
    try {
        static_cast<std::string*>(text)->append(bytes, size * count);
        return size * count;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace engine
