#pragma once

#include <semaphore.h>

#include <cerrno>
#include <mutex>

namespace eng {

/// A binary semaphore used as a lock. It is not recursive.
class KQSemaphoreLock {
public:
    KQSemaphoreLock() { sem_init(&semaphore_, 0, 1); }
    KQSemaphoreLock(const KQSemaphoreLock&) = delete;
    KQSemaphoreLock& operator=(const KQSemaphoreLock&) = delete;
    ~KQSemaphoreLock() { sem_destroy(&semaphore_); }

    void lock() {
        while (sem_wait(&semaphore_) != 0 && errno == EINTR) {
        }
    }
    void unlock() { sem_post(&semaphore_); }

private:
    sem_t semaphore_{};
};

using KQSemaphoreLockGuard = std::lock_guard<KQSemaphoreLock>;

}  // namespace eng
