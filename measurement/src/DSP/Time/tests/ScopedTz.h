#pragma once
// Sets the process time zone for one test and puts the previous one back.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zeltest
{
class CScopedTz
{
public:
    explicit CScopedTz(const char* pszTz)
    {
        if (const char* pszOld = std::getenv("TZ"); pszOld != nullptr)
            m_strOld = pszOld;
        ::setenv("TZ", pszTz, 1);
        ::tzset();
    }
    ~CScopedTz()
    {
        if (m_strOld)
            ::setenv("TZ", m_strOld->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    CScopedTz(const CScopedTz&) = delete;
    CScopedTz& operator=(const CScopedTz&) = delete;

private:
    std::optional<std::string> m_strOld;
};

// A wall clock the test sets.
struct CFakeWallClock
{
    static inline timespec m_Now{};
    static timespec now() { return m_Now; }
    static void set(long long i64Seconds, long i64Nanoseconds = 0)
    {
        m_Now.tv_sec = static_cast<time_t>(i64Seconds);
        m_Now.tv_nsec = i64Nanoseconds;
    }
};
}  // namespace zeltest
