#pragma once
// The process's file-size limit lowered for one scope, SIGXFSZ ignored: a
// write beyond it stores part of its bytes and then fails with EFBIG, as a
// full card would, without filling any disk.

#include <csignal>
#include <sys/resource.h>

namespace zeltest
{
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_Old);
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &m_OldAction);
        rlimit limited = m_Old;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_Old);
        ::sigaction(SIGXFSZ, &m_OldAction, nullptr);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_Old{};
    struct sigaction m_OldAction = {};
};
}  // namespace zeltest
