/*
 * Passes paths to one worker thread and finished pictures back, in the order of the requests,
 * through two queues under one mutex. A path that fails to load still yields a result, with no
 * image in it.
 */
#include "engine/render/ImageLoader.h"

namespace engine {

std::optional<Image> ImageLoader::loadNow(const std::string& path) {
    std::optional<Image> image = Image::load(path);
    if (image) image->premultiply();
    return image;
}

void ImageLoader::request(std::string path) {
    // `thread_` is not guarded by the mutex, so `request` and `stop` must not run at the same
    // time.
    if (!thread_.joinable()) thread_ = std::thread(&ImageLoader::work, this);
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(path));
    wake_.notify_one();
}

std::optional<ImageLoader::Result> ImageLoader::takeResult() {
    const std::lock_guard lock(mutex_);
    if (results_.empty()) return std::nullopt;
    Result result = std::move(results_.front());
    results_.pop_front();
    return result;
}

void ImageLoader::stop() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
    }
    thread_.join();
    // The worker has been joined, so this state needs no lock.
    stopping_ = false;
    requests_.clear();
    results_.clear();
}

void ImageLoader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_) return;
        Result result{std::move(requests_.front()), std::nullopt};
        requests_.pop_front();
        // Decoding runs unlocked, so `request` and `takeResult` do not wait for a picture.
        lock.unlock();
        result.image = loadNow(result.path);
        lock.lock();
        results_.push_back(std::move(result));
    }
}

}  // namespace engine
