#pragma once
// A limit on the size of the files this process writes, for tests of short
// writes.

#include <csignal>
#include <sys/resource.h>

namespace zeltest
{
// While it lives, no file of this process may grow beyond the size given:
// the next write that would is short.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t size)
    {
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        const rlimit limit{size, m_Old.rlim_max};
        m_bSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }
    bool isSet() const { return m_bSet; }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = SIG_DFL;
    bool m_bSet = false;
};
}  // namespace zeltest
