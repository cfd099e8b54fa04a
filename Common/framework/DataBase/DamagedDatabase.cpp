#include "DataBase/DamagedDatabase.h"

#include "ZelLog.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace Qor_Engine
{
namespace
{
// Why SQLite cannot use the file; empty when it can.
std::string damageOf(const std::string& strFile)
{
    sqlite3* pDb = nullptr;
    // Read and write without create: a journal left by a power loss is rolled
    // back here, as the program's own open would do, instead of being taken
    // for damage.
    int iRc = sqlite3_open_v2(strFile.c_str(), &pDb, SQLITE_OPEN_READWRITE, nullptr);
    std::string strDamage;
    if (iRc != SQLITE_OK)
    {
        strDamage = pDb != nullptr ? sqlite3_errmsg(pDb) : sqlite3_errstr(iRc);
    }
    else
    {
        sqlite3_stmt* pStmt = nullptr;
        iRc = sqlite3_prepare_v2(pDb, "PRAGMA quick_check;", -1, &pStmt, nullptr);
        if (iRc == SQLITE_OK)
            iRc = sqlite3_step(pStmt);
        if (iRc == SQLITE_ROW)
        {
            const auto* pszResult = reinterpret_cast<const char*>(sqlite3_column_text(pStmt, 0));
            if (pszResult == nullptr || std::strcmp(pszResult, "ok") != 0)
                strDamage = pszResult != nullptr ? pszResult : "no answer to the quick check";
        }
        else if (iRc == SQLITE_BUSY || iRc == SQLITE_LOCKED)
        {
            // Another program of the system holds it: busy, not damaged.
        }
        else
        {
            strDamage = sqlite3_errmsg(pDb);
        }
        sqlite3_finalize(pStmt);
    }
    sqlite3_close(pDb);
    return strDamage;
}

bool exists(const std::string& strPath)
{
    struct stat st{};
    return ::stat(strPath.c_str(), &st) == 0;
}

// Only a file can be a damaged database; a folder in its place is no
// database at all, and the open reports it.
bool isFile(const std::string& strPath)
{
    struct stat st{};
    return ::stat(strPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string asideName(const std::string& strFile)
{
    char szStamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(szStamp, sizeof(szStamp), "%Y%m%d-%H%M%S", &local);
    std::string strAside = strFile + ".damaged-" + szStamp;
    for (int i = 2; exists(strAside); ++i)
        strAside = strFile + ".damaged-" + szStamp + "-" + std::to_string(i);
    return strAside;
}
}  // namespace

std::string setDamagedDatabaseAside(const std::string& strFile)
{
    if (!isFile(strFile))
        return {};
    const std::string strDamage = damageOf(strFile);
    if (strDamage.empty())
        return {};
    const std::string strAside = asideName(strFile);
    if (std::rename(strFile.c_str(), strAside.c_str()) != 0)
    {
        ZEL_LOG(CRIT, "Settings database %s is damaged (%s) and cannot be moved aside to %s: %s", strFile.c_str(),
                strDamage.c_str(), strAside.c_str(), std::strerror(errno));
        return {};
    }
    // A journal beside the damaged file belongs to it: left in place, SQLite
    // would roll it back into the new database.
    for (const char* pszSuffix : {"-journal", "-wal", "-shm"})
        if (exists(strFile + pszSuffix))
            std::rename((strFile + pszSuffix).c_str(), (strAside + pszSuffix).c_str());
    ZEL_LOG(CRIT, "Settings database %s is damaged (%s): kept as %s, a new one starts from the defaults",
            strFile.c_str(), strDamage.c_str(), strAside.c_str());
    return strAside;
}
}  // namespace Qor_Engine
