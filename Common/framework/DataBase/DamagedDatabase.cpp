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
// The columns of the table in the order SQLite keeps them; empty when
// there is no such table.
std::vector<std::string> columnsOf(sqlite3* pDb, const std::string& strTable)
{
    std::vector<std::string> astrColumns;
    sqlite3_stmt* pStmt = nullptr;
    // table_info takes no bound values; the name is quoted as an identifier.
    std::string strQuoted = "\"";
    for (const char c : strTable)
        strQuoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    const std::string strSql = "PRAGMA table_info(" + strQuoted + "\");";
    if (sqlite3_prepare_v2(pDb, strSql.c_str(), -1, &pStmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(pStmt) == SQLITE_ROW)
        {
            const auto* pszName = reinterpret_cast<const char*>(sqlite3_column_text(pStmt, 1));
            astrColumns.emplace_back(pszName != nullptr ? pszName : "");
        }
    sqlite3_finalize(pStmt);
    return astrColumns;
}

std::string joined(const std::vector<std::string>& astr)
{
    std::string str;
    for (const std::string& s : astr)
        str += (str.empty() ? "" : ", ") + s;
    return str;
}

// Why SQLite cannot use the file; empty when it can.
std::string damageOf(const std::string& strFile, const std::string& strTable,
                     const std::vector<std::string>& astrColumns)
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
            sqlite3_finalize(pStmt);
            pStmt = nullptr;
            const std::vector<std::string> astrFound = columnsOf(pDb, strTable);
            if (strDamage.empty() && !astrFound.empty() && astrFound != astrColumns)
                strDamage = "table " + strTable + " has the columns " + joined(astrFound) + " instead of " +
                            joined(astrColumns);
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

std::string setDamagedDatabaseAside(const std::string& strFile, const std::string& strTable,
                                    const std::vector<std::string>& astrColumns)
{
    if (!isFile(strFile))
        return {};
    const std::string strDamage = damageOf(strFile, strTable, astrColumns);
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
std::string settingsDatabaseUnusable(const std::string& strFile, std::chrono::milliseconds busyWait)
{
    struct stat st{};
    if (::stat(strFile.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a file";
    sqlite3* pDb = nullptr;
    int iRc = sqlite3_open_v2(strFile.c_str(), &pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string strWhy;
    if (iRc != SQLITE_OK)
    {
        strWhy = "cannot be opened: " + std::string(pDb != nullptr ? sqlite3_errmsg(pDb) : sqlite3_errstr(iRc));
    }
    else
    {
        // The write lock, as every change of a setting takes it: SQLite
        // retries while another process holds the file, up to the time.
        sqlite3_busy_timeout(pDb, static_cast<int>(busyWait.count()));
        iRc = sqlite3_exec(pDb, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        if (iRc == SQLITE_OK)
            sqlite3_exec(pDb, "ROLLBACK;", nullptr, nullptr, nullptr);
        else if (iRc == SQLITE_BUSY || iRc == SQLITE_LOCKED)
            strWhy = "is locked by another process (waited " + std::to_string(busyWait.count() / 1000) + " s)";
        else if (iRc == SQLITE_CANTOPEN || iRc == SQLITE_READONLY || iRc == SQLITE_PERM || iRc == SQLITE_IOERR)
            strWhy = "cannot be written: " + std::string(sqlite3_errmsg(pDb));
    }
    sqlite3_close(pDb);
    return strWhy;
}
}  // namespace Qor_Engine
