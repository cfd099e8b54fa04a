#pragma once
// Copies tables between the core database and a result file: the result
// file is the connection's "main" schema, the core database is attached as
// "ZelCoreDB". Every database error is logged with the statement and the
// database's text and returned as false or a negative count; only opening
// the file throws (an unusable path, or one with a double quote, which the
// connection text cannot carry). Recording thread only.

#include "DataBase/DbTableHandler.h"

#include <string>

namespace Qor_Engine
{
class CResultsFileExporter : public CDbTableHandler
{
public:
    static constexpr const char* m_AttachedName = "ZelCoreDB";

    explicit CResultsFileExporter(const char* pszPath);
    ~CResultsFileExporter() override;

    bool AttachCore();
    bool DetachCore();
    // Detaches the core and writes everything to the medium.
    void Flush();
    bool ExecuteSQL(const std::string& strStatement);

    static std::string MakeFullTableName(const std::string& strSchema, const std::string& strTable);
    static std::string QuoteString(const std::string& strText);
    static bool ReplaceSubstring(std::string& strText, const std::string& strFind, const std::string& strReplacement);

    // pszSchema null: the result file.
    using CDbTableHandler::TableExists;
    bool TableExists(const char* pszTable, const char* pszSchema);
    std::string GetTableCreateSQL(const char* pszTable, const char* pszSchema);

    // Core table -> result file. The rows copied; -1 no such source or no
    // destination table, -2 the copy failed, -3 no core, -4 no source name.
    int ExportTable(const char* pszSrc, const char* pszDst, bool bKeep);
    // Result file -> core table, the same codes. The file's table must be
    // the one table the program itself would make under that name: a
    // result file comes from a removable medium, and its SQL never runs.
    int ImportTable(const char* pszSrc, const char* pszDst, bool bKeep);
    // Names split at "," ";" blank, tab, LF, CR; each copied to itself,
    // keeping rows. The sum, or the first negative result.
    int ExportTables(const char* pszList);
    int ImportTables(const char* pszList);

    // The column definition the program uses for a table of result files;
    // empty for a table it does not know.
    static std::string expectedColumns(const std::string& strTable);
    // Whether a CREATE statement read from a file makes exactly that table.
    static bool isExpectedCreateStatement(const std::string& strSql, const std::string& strTable,
                                          const std::string& strColumns);

private:
    int copyRows(const std::string& strSource, const std::string& strDestination);
    template <class TFn>
    int forEachName(const char* pszList, TFn fn);

    bool m_bAttached = false;
    std::string m_strLastQuoted;
};
}  // namespace Qor_Engine
