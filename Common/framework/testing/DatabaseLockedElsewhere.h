#pragma once
// Another process holding a database file's exclusive lock, as a backup or a
// copy of the file would.

#include <cstdio>
#include <string>

namespace zeltest
{
// From construction until release(): a Python child takes the lock, says so
// on its standard output and lets go when a flag file appears (at most a
// minute later, so that a failed test leaves no lock behind).
class CDatabaseLockedElsewhere
{
public:
    explicit CDatabaseLockedElsewhere(const std::string& strDbFile) : m_strFlag(strDbFile + ".release")
    {
        const std::string strCmd = "python3 -c \"import os, sqlite3, sys, time\n"
                                   "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                   "c.execute('BEGIN EXCLUSIVE')\n"
                                   "print('locked', flush=True)\n"
                                   "end = time.monotonic() + 60\n"
                                   "while not os.path.exists(sys.argv[2]) and time.monotonic() < end:\n"
                                   "    time.sleep(0.02)\n"
                                   "c.execute('COMMIT')\n\" '" +
                                   strDbFile + "' '" + m_strFlag + "'";
        m_pPipe = ::popen(strCmd.c_str(), "r");
        char acLine[32] = {};
        m_bLocked = m_pPipe != nullptr && std::fgets(acLine, sizeof(acLine), m_pPipe) != nullptr &&
                    std::string(acLine).starts_with("locked");
    }
    ~CDatabaseLockedElsewhere() { release(); }
    CDatabaseLockedElsewhere(const CDatabaseLockedElsewhere&) = delete;
    CDatabaseLockedElsewhere& operator=(const CDatabaseLockedElsewhere&) = delete;

    bool isLocked() const { return m_bLocked; }
    // Returns once the other process has let go and ended.
    void release()
    {
        if (m_pPipe == nullptr)
            return;
        std::FILE* pFlag = std::fopen(m_strFlag.c_str(), "w");
        if (pFlag != nullptr)
            std::fclose(pFlag);
        ::pclose(m_pPipe);
        m_pPipe = nullptr;
        std::remove(m_strFlag.c_str());
    }

private:
    std::string m_strFlag;
    std::FILE* m_pPipe = nullptr;
    bool m_bLocked = false;
};
}  // namespace zeltest
