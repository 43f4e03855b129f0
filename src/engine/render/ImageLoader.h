#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/Image.h"

namespace engine {

/// Reads and decodes pictures, premultiplied, one after another on a thread of its own.
class ImageLoader {
public:
    struct Result {
        std::string path;
        std::optional<Image> image;
    };

    /// The same work on the calling thread.
    static std::optional<Image> loadNow(const std::string& path);

    ~ImageLoader() { stop(); }

    void request(std::string path);
    /// The oldest finished picture, if there is one.
    std::optional<Result> takeResult();
    /// Joins the thread and drops what waits. The next request starts it again.
    void stop();

private:
    void work();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> requests_;
    std::deque<Result> results_;
    bool stopping_ = false;
};

}  // namespace engine
