#pragma once
// Folder-private base of the core result tables: a table handler that a
// database file it cannot open leaves without a connection instead of
// throwing, and the MD5 digest both kinds of table key their rows with.

#include "DataBase/DbTableHandler.h"

#include <initializer_list>
#include <span>
#include <string>

namespace Qor_Engine
{
class CResultDbTable : public CDbTableHandler
{
public:
    // The measurement program's core database; the settings table lives in
    // it too.
    static constexpr const char* CORE_DATABASE = "/root/ZelCore.sqlite3";

    // False also when the file could not be opened at construction.
    bool IsConnected() override;

protected:
    // Opens the file and creates the table when it is missing. A file that
    // cannot be opened is logged once here; the operations then log their own
    // failure and return their failure codes.
    CResultDbTable(const char* pszDbFile, const char* pszTable, const char* pszColumns);

    // 32 lower-case hexadecimal digits of the MD5 digest over the pieces in
    // order; empty when the digest cannot be made.
    static std::string md5Hex(std::initializer_list<std::span<const unsigned char>> pieces);

    // The error text of an operation that found no connection.
    static constexpr const char* NOT_CONNECTED = "Database connection closed";

private:
    struct SOpenable
    {
        std::string strFile;
        bool bOpened;
    };
    static SOpenable probe(const char* pszDbFile);
    CResultDbTable(const SOpenable& file, const char* pszTable, const char* pszColumns);

    bool m_bOpened;
};
}  // namespace Qor_Engine
