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
}  // namespace zeltest
