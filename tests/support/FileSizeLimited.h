#pragma once

#include <csignal>

#include <sys/resource.h>

// Files of this process may not grow past `bytes` while it lives, with
// SIGXFSZ ignored, so a write past the limit fails with EFBIG as one fails
// on a full disk. Lowering the soft limit and raising it back needs no root.
class FileSizeLimited {
public:
    explicit FileSizeLimited(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_was);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_was.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimited()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_was);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimited(const FileSizeLimited &) = delete;
    FileSizeLimited &operator=(const FileSizeLimited &) = delete;

private:
    rlimit m_was{};
    void (*m_handler)(int) = nullptr;
};
