#pragma once
// A disk that fills up: while alive, no file of the process grows beyond a byte count (writes
// past it fail with EFBIG instead of raising SIGXFSZ). Files already longer stay as they are.

#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
