#pragma once
// A temporary root for one test, inside a test process that runs under its
// own root (TestProcessRoot): when the test ends, the process root is set
// again, so that no later test of the process resolves a path of the
// machine itself.

#include "TempRoot.h"
#include "TestProcessRoot.h"

#include <optional>

namespace zeltest
{
class CTestRoot
{
public:
    CTestRoot() { m_Root.emplace(); }
    ~CTestRoot()
    {
        m_Root.reset();
        restoreProcessRoot();
    }
    CTestRoot(const CTestRoot&) = delete;
    CTestRoot& operator=(const CTestRoot&) = delete;

    const CTempRoot& root() const { return *m_Root; }
    const std::filesystem::path& path() const { return m_Root->path(); }
    std::filesystem::path operator/(const std::string& strAbsolute) const { return *m_Root / strAbsolute; }
    const std::string& ipcPrefix() const { return m_Root->ipcPrefix(); }

private:
    std::optional<CTempRoot> m_Root;
};
}  // namespace zeltest
