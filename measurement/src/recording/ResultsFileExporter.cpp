#include "recording/ResultsFileExporter.h"

#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/SlmRecordingDbInterface.h"
#include "Core/Recording/ResultDbTable.h"
#include "Core/Recording/ResultFileTableNames.h"
#include "DataBase/DbSoci.h"
#include "DataBase/ParamDbInterface.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "CompilerQuirks.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Blanks collapsed to one, none next to "(", ")" or ",": two definitions
// that differ only in spacing compare equal.
std::string normalized(const std::string& strText)
{
    std::string strOut;
    bool bBlank = false;
    for (const char c : strText)
    {
        if (std::isspace(static_cast<unsigned char>(c)) != 0)
        {
            bBlank = true;
            continue;
        }
        if (bBlank && !strOut.empty() && std::strchr("(),", c) == nullptr && std::strchr("(,", strOut.back()) == nullptr)
            strOut += ' ';
        bBlank = false;
        strOut += c;
    }
    return strOut;
}

bool inList(const std::vector<const char*>& list, const std::string& strName)
{
    return std::any_of(list.begin(), list.end(), [&](const char* psz) { return strName == psz; });
}
}  // namespace

CResultsFileExporter::CResultsFileExporter(const char* pszPath) : CDbTableHandler(pszPath) {}

CResultsFileExporter::~CResultsFileExporter()
{
    Flush();
}

bool CResultsFileExporter::ExecuteSQL(const std::string& strStatement)
{
    if (strStatement.empty())
    {
        ZEL_LOG(ERROR, "%s: statement is empty", "ExecuteSQL");
        return false;
    }
    if (!IsConnected())
        return false;
    try
    {
        session() << strStatement;
        return true;
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Error running SQL statement %s: %s", strStatement.c_str(), e.what());
        return false;
    }
}

bool CResultsFileExporter::AttachCore()
{
    if (m_bAttached)
        return true;
    if (!IsConnected())
        return false;
    // The file name is bound, so no path can break the statement.
    const std::string strSql = std::string("ATTACH DATABASE ? AS ") + m_AttachedName + ";";
    try
    {
        const std::string strCore = RuntimeEnv::path(CResultDbTable::CORE_DATABASE);
        session() << strSql, soci::use(strCore);
        m_bAttached = true;
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), e.what());
    }
    return m_bAttached;
}

bool CResultsFileExporter::DetachCore()
{
    if (!m_bAttached || !IsConnected())
        return true;
    const std::string strSql = std::string("DETACH DATABASE ") + m_AttachedName + ";";
    try
    {
        session() << strSql;
        m_bAttached = false;
        return true;
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), e.what());
        return false;
    }
}

void CResultsFileExporter::Flush()
{
    if (!IsConnected())
        return;
    ZEL_LOG(INFO, "sync database to disk by flushing all changes");
    DetachCore();
    CDbTableHandler::Flush();
}

std::string CResultsFileExporter::QuoteString(const std::string& strText)
{
    return quoteIdentifier(strText);
}

std::string CResultsFileExporter::MakeFullTableName(const std::string& strSchema, const std::string& strTable)
{
    return QuoteString(strSchema) + "." + QuoteString(strTable);
}

bool CResultsFileExporter::ReplaceSubstring(std::string& strText, const std::string& strFind,
                                            const std::string& strReplacement)
{
    const std::size_t at = strText.find(strFind);
    if (at == std::string::npos)
        return false;
    strText.replace(at, strFind.size(), strReplacement);
    return true;
}

bool CResultsFileExporter::TableExists(const char* pszTable, const char* pszSchema)
{
    return !GetTableCreateSQL(pszTable, pszSchema).empty();
}

std::string CResultsFileExporter::GetTableCreateSQL(const char* pszTable, const char* pszSchema)
{
    if (pszTable == nullptr || !IsConnected())
        return {};
    if (pszSchema != nullptr && !AttachCore())
        return {};
    const std::string strSql = "SELECT name, sql FROM " + MakeFullTableName(pszSchema != nullptr ? pszSchema : "main", "sqlite_master") +
                               " WHERE type='table' AND name = ?;";
    try
    {
        std::string strName;
        std::string strCreate;
        soci::indicator nameInd = soci::i_null;
        soci::indicator sqlInd = soci::i_null;
        const std::string strTable = pszTable;
        session() << strSql, soci::into(strName, nameInd), soci::into(strCreate, sqlInd), soci::use(strTable);
        if (!session().got_data() || nameInd != soci::i_ok || strName != strTable || sqlInd != soci::i_ok)
            return {};
        return strCreate;
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), e.what());
        return {};
    }
}

int CResultsFileExporter::copyRows(const std::string& strSource, const std::string& strDestination)
{
    const std::string strSql = "INSERT OR REPLACE INTO " + strDestination + " SELECT * FROM " + strSource + ";";
    try
    {
        soci::statement st = (session().prepare << strSql);
        st.execute(true);
        return static_cast<int>(st.get_affected_rows());
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), e.what());
        return -2;
    }
}

int CResultsFileExporter::ExportTable(const char* pszSrc, const char* pszDst, bool bKeep)
{
    if (!AttachCore())
        return -3;
    if (pszSrc == nullptr)
        return -4;
    const std::string strSrc = pszSrc;
    const std::string strDst = pszDst != nullptr ? pszDst : pszSrc;
    const std::string strSource = MakeFullTableName(m_AttachedName, strSrc);
    const std::string strDestination = MakeFullTableName("main", strDst);
    if (!TableExists(strSrc.c_str(), m_AttachedName))
    {
        ZEL_LOG(ERROR, "Error copying table %s contents from database %s: table does not exist", strSrc.c_str(),
                m_AttachedName);
        return -1;
    }
    if (!bKeep)
        ExecuteSQL("DROP TABLE IF EXISTS " + strDestination + ";");
    if (!TableExists(strDst.c_str(), nullptr))
    {
        std::string strCreate = GetTableCreateSQL(strSrc.c_str(), m_AttachedName);
        m_strLastQuoted = QuoteString(strSrc);
        ReplaceSubstring(strCreate, m_strLastQuoted, strDestination);
        if (strCreate.empty() || !ExecuteSQL(strCreate))
        {
            ZEL_LOG(ERROR, "Error copying table %s contents from database %s: cannot fetch table creation SQL",
                    strSrc.c_str(), m_AttachedName);
            ZEL_LOG(ERROR, "Error copying table %s contents from database %s: cannot create destination table",
                    strDst.c_str(), m_AttachedName);
            return -1;
        }
    }
    return copyRows(strSource, strDestination);
}

std::string CResultsFileExporter::expectedColumns(const std::string& strTable)
{
    if (inList(TbnBaseTables, strTable))
        return CParamDbInterface::COLUMNS;
    // The last level-meter result is a table of one row of its own.
    if (inList(TbnZelFileSlm, strTable) || inList(TbnZelFileSiSlm, strTable))
        return CSlmRecordingDbInterface::COLUMNS;
    for (const std::vector<const char*>* pList :
         {&TbnZelFileRt60, &TbnZelFileSiRt60, &TbnZelFileStipa,
          &TbnZelFileNoiseCurves, &TbnZelmsFileSlm, &TbnZelmsFileRt60, &TbnZelmsFileStipa, &TbnZelmsFileNoiseCurves,
          &TbnZelSiFile})
        if (inList(*pList, strTable))
            return CDataBlobModel::COLUMNS;
    return {};
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
bool CResultsFileExporter::isExpectedCreateStatement(const std::string& strSql, const std::string& strTable,
                                                     const std::string& strColumns)
{
    if (strColumns.empty())
        return false;
    std::string strText = normalized(strSql);
    while (!strText.empty() && (strText.back() == ';' || strText.back() == ' '))
        strText.pop_back();
    const std::string strHead = "CREATE TABLE ";
    if (strText.size() < strHead.size() ||
        !std::equal(strHead.begin(), strHead.end(), strText.begin(),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(b)) == a; }))
        return false;
    std::string strRest = strText.substr(strHead.size());
    for (const std::string& strName : {QuoteString(strTable), strTable})
        if (strRest.compare(0, strName.size(), strName) == 0)
        {
            std::string strBody = strRest.substr(strName.size());
            if (!strBody.empty() && strBody.front() == ' ')
                strBody.erase(0, 1);
            return strBody == "(" + normalized(strColumns) + ")";
        }
    return false;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

int CResultsFileExporter::ImportTable(const char* pszSrc, const char* pszDst, bool bKeep)
{
    if (!AttachCore())
        return -3;
    if (pszSrc == nullptr)
        return -4;
    const std::string strSrc = pszSrc;
    const std::string strDst = pszDst != nullptr ? pszDst : pszSrc;
    const std::string strSource = MakeFullTableName("main", strSrc);
    const std::string strDestination = MakeFullTableName(m_AttachedName, strDst);
    if (!TableExists(strSrc.c_str(), nullptr))
    {
        ZEL_LOG(ERROR, "Error copying table %s contents to database %s: table does not exist", strSrc.c_str(),
                m_AttachedName);
        return -1;
    }
    // Checked before the core loses anything: the file must hold the table
    // as the program makes it, and the core's table is made from the
    // program's own definition, never from the file's text.
    const std::string strColumns = expectedColumns(strSrc);
    if (!isExpectedCreateStatement(GetTableCreateSQL(strSrc.c_str(), nullptr), strSrc, strColumns))
    {
        ZEL_LOG(ERROR, "Refused to import table %s: the result file defines it otherwise than the program does",
                strSrc.c_str());
        return -1;
    }
    if (!bKeep)
        ExecuteSQL("DROP TABLE IF EXISTS " + strDestination + ";");
    if (!TableExists(strDst.c_str(), m_AttachedName) &&
        !ExecuteSQL("CREATE TABLE " + strDestination + " (" + strColumns + ");"))
    {
        ZEL_LOG(ERROR, "Error copying table %s contents from database %s: cannot fetch table creation SQL",
                strSrc.c_str(), m_AttachedName);
        ZEL_LOG(ERROR, "Error copying table %s contents to database %s: cannot create destination table",
                strDst.c_str(), m_AttachedName);
        return -1;
    }
    return copyRows(strSource, strDestination);
}

template <class TFn>
int CResultsFileExporter::forEachName(const char* pszList, TFn fn)
{
    if (pszList == nullptr)
        return 0;
    const std::string strList = pszList;
    int iSum = 0;
    std::size_t start = 0;
    while (start < strList.size())
    {
        const std::size_t end = std::min(strList.find_first_of(",; \t\n\r", start), strList.size());
        if (end > start)
        {
            const std::string strName = strList.substr(start, end - start);
            const int iResult = fn(strName.c_str());
            if (iResult < 0)
                return iResult;
            iSum += iResult;
        }
        start = end + 1;
    }
    return iSum;
}

int CResultsFileExporter::ExportTables(const char* pszList)
{
    return forEachName(pszList, [this](const char* psz) { return ExportTable(psz, psz, true); });
}

int CResultsFileExporter::ImportTables(const char* pszList)
{
    return forEachName(pszList, [this](const char* psz) { return ImportTable(psz, psz, true); });
}
}  // namespace Qor_Engine
