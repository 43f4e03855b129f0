#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// A full disk: for as long as this lives, no file can be written beyond that many bytes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    void (*previousHandler_)(int) = nullptr;
    rlimit previous_{};
};

}  // namespace test
