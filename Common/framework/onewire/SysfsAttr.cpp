/*
 * Moves short texts and numbers between memory and sysfs attribute files. Each transfer resolves
 * the path, opens the file in a CFd and makes one read or write, repeated only when a signal
 * interrupts it. readNumber() parses what readText() returns.
 */
#include "SysfsAttr.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine::sysfs
{
namespace
{
// Closes the descriptor on every return path; copying is barred because two owners would close it
// twice.
class CFd
{
public:
    explicit CFd(int fd) : m_iFd(fd) {}
    ~CFd()
    {
        if (m_iFd >= 0)
            ::close(m_iFd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_iFd; }

private:
    int m_iFd;
};
}  // namespace

std::optional<std::string> readText(std::string_view absolutePath, std::size_t maxBytes)
{
    const CFd fd(::open(RuntimeEnv::path(absolutePath).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    std::string strText(maxBytes, '\0');
    ssize_t n;
    do
        n = ::read(fd.get(), strText.data(), maxBytes);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return std::nullopt;
    strText.resize(static_cast<std::size_t>(n));
    return strText;
}

std::optional<long> readNumber(std::string_view absolutePath, std::size_t maxBytes)
{
    const std::optional<std::string> text = readText(absolutePath, maxBytes);
    if (!text)
        return std::nullopt;
    const char* p = text->data();
    const char* const pEnd = p + text->size();
    while (p < pEnd && (*p == ' ' || *p == '\t'))
        ++p;
    long lValue = 0;
    // Parsing stops at the first non-digit, so "3\n" gives 3 and "-1\n" gives -1; a value too
    // large for long gives nullopt.
    const auto [ptr, ec] = std::from_chars(p, pEnd, lValue);
    if (ec != std::errc())
        return std::nullopt;
    return lValue;
}

bool writeText(std::string_view absolutePath, std::string_view text, int openFlags)
{
    const CFd fd(::open(RuntimeEnv::path(absolutePath).c_str(), openFlags | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    ssize_t n;
    do
        n = ::write(fd.get(), text.data(), text.size());
    while (n < 0 && errno == EINTR);
    // A partial write counts as failure and the rest is not sent, since a second write would be a
    // separate value to the kernel.
    return n == static_cast<ssize_t>(text.size());
}
}  // namespace Qor_Engine::sysfs
