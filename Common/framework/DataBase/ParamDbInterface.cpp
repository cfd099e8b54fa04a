/*
 * Reads, writes and deletes one settings row by its memory id, using the connection inherited from
 * the base class. The three row operations take the same path: check the connection, format the
 * statement around the quoted table name in a stack buffer, then bind the values and run it.
 * Errors thrown while a statement runs are logged and turned into false, so the caller gets only a
 * bool.
 */
#include "DataBase/ParamDbInterface.h"

#include "DataBase/DbSoci.h"
#include "ZelLog.h"

#include <algorithm>
#include <cstdio>

namespace Qor_Engine
{
CParamDbInterface::CParamDbInterface(const char* pszDbFile) : CParamDbInterface(pszDbFile, DEFAULT_TABLE) {}

CParamDbInterface::CParamDbInterface(const char* pszDbFile, const char* pszTable)
    : CDbTableHandler(pszDbFile, pszTable, COLUMNS)
{
    // The base constructor has already opened the connection. A table that cannot be created does
    // not stop construction; the row operations then log an error and return false.
    InitTable();
}

bool CParamDbInterface::GetParam(uint32_t u32MemId, void* pBuffer, uint32_t u32Length)
{
    if (!IsConnected())
        return false;
    char szSql[SQL_SIZE];
    const int iLength = std::snprintf(szSql, sizeof szSql, "SELECT data FROM %s WHERE memid = ?;",
                                      quoteIdentifier(getTableName()).c_str());
    // snprintf returns the length the full text would have had, so 512 or more means a cut
    // statement, which must not run. The fixed text here takes 34 characters, leaving 477 for the
    // quoted name.
    if (iLength < 0 || static_cast<std::size_t>(iLength) >= sizeof szSql) {
        ZEL_LOG(ERROR, "Error preparing select statement for parameter #%02u in table %s", u32MemId,
                getTableName().c_str());
        return false;
    }
    try {
        soci::blob data(session());
        soci::indicator eInd = soci::i_null;
        const long long i64MemId = u32MemId;
        session() << szSql, soci::into(data, eInd), soci::use(i64MemId);
        // No row and a NULL value both count as not found. An empty blob passes and returns true
        // with the buffer untouched.
        if (!session().got_data() || eInd != soci::i_ok)
            return false;
        const std::size_t length = std::min<std::size_t>(data.get_len(), u32Length);
        if (length > 0)
            data.read(0, static_cast<char*>(pBuffer), length);
        return true;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error selecting memid %u from table %s: %s", u32MemId, getTableName().c_str(), ex.what());
        return false;
    }
}

bool CParamDbInterface::SetParam(uint32_t u32MemId, const void* pData, uint32_t u32Length)
{
    if (!IsConnected())
        return false;
    char szSql[SQL_SIZE];
    const int iLength =
        std::snprintf(szSql, sizeof szSql,
                      "INSERT OR REPLACE INTO %s ( memid, data, updated ) VALUES ( ?, ?, strftime(?, 'now') );",
                      quoteIdentifier(getTableName()).c_str());
    if (iLength < 0 || static_cast<std::size_t>(iLength) >= sizeof szSql) {
        ZEL_LOG(ERROR, "Error preparing inserting/replace statement for parameter #%02u in table %s", u32MemId,
                getTableName().c_str());
        return false;
    }
    try {
        soci::blob data(session());
        if (u32Length > 0)
            data.write(0, static_cast<const char*>(pData), u32Length);
        const long long i64MemId = u32MemId;
        // The placeholders are filled in order: id, blob, time format. Since memid is the primary
        // key, an existing row with this id is replaced, not duplicated.
        session() << szSql, soci::use(i64MemId), soci::use(data), soci::use(getTimestampFormat());
        return true;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error inserting/replacing value for parameter #%02u in table %s: %s", u32MemId,
                getTableName().c_str(), ex.what());
        return false;
    }
}

bool CParamDbInterface::DeleteParam(uint32_t u32MemId)
{
    if (!IsConnected())
        return false;
    char szSql[SQL_SIZE];
    const int iLength = std::snprintf(szSql, sizeof szSql, "DELETE FROM %s WHERE memid = ?;",
                                      quoteIdentifier(getTableName()).c_str());
    if (iLength < 0 || static_cast<std::size_t>(iLength) >= sizeof szSql) {
        ZEL_LOG(ERROR, "Error preparing delete statement for parameter #%02u in table %s", u32MemId,
                getTableName().c_str());
        return false;
    }
    try {
        const long long i64MemId = u32MemId;
        // Matching no row raises no error, so deleting an absent id also returns true.
        session() << szSql, soci::use(i64MemId);
        return true;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error deleting parameter #%02u from table %s: %s", u32MemId, getTableName().c_str(),
                ex.what());
        return false;
    }
}
}  // namespace Qor_Engine
