#pragma once
// The settings table of a service program: one row per memory id, the value
// in its wire form as a blob, and the UTC time of the last write.

#include "DataBase/DbTableHandler.h"

#include <cstdint>

namespace Qor_Engine
{
class CParamDbInterface : public CDbTableHandler
{
public:
    static constexpr const char* DEFAULT_TABLE = "core_settings";
    static constexpr const char* COLUMNS = "memid INTEGER NOT NULL PRIMARY KEY, data BLOB NOT NULL, updated TEXT NULL";
    // The names of COLUMNS, in their order.
    static constexpr const char* COLUMN_NAMES[] = {"memid", "data", "updated"};

    // Open the file and create the table when it does not exist.
    explicit CParamDbInterface(const char* pszDbFile);
    CParamDbInterface(const char* pszDbFile, const char* pszTable);

    // Copies at most u32Length bytes of the stored blob to the start of the
    // buffer; the rest of the buffer, and all of it when there is no row,
    // stays as it was. True when the row was found.
    virtual bool GetParam(uint32_t u32MemId, void* pBuffer, uint32_t u32Length);
    // Writes or replaces the row and stamps it with the current UTC time.
    virtual bool SetParam(uint32_t u32MemId, const void* pData, uint32_t u32Length);
    virtual bool DeleteParam(uint32_t u32MemId);

private:
    static constexpr std::size_t SQL_SIZE = 512;
};
}  // namespace Qor_Engine
