#include "Core/Recording/ResultsIndexHelper.h"

#include "DataBase/DbSoci.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
std::span<const unsigned char> bytesOf(const char* psz)
{
    return {reinterpret_cast<const unsigned char*>(psz), std::strlen(psz)};
}

bool isEmpty(const char* psz)
{
    return psz == nullptr || *psz == '\0';
}
}  // namespace

CResultsIndexHelper::CResultsIndexHelper()
    : CResultDbTable(RuntimeEnv::pathForCreate(CORE_DATABASE).c_str(), TABLE, COLUMNS)
{
}

std::string CResultsIndexHelper::MakeHash(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc,
                                          const char* pszPrefix)
{
    const char* pszMissing = isEmpty(pszProject)     ? "project"
                             : isEmpty(pszDatestamp) ? "date stamp"
                             : isEmpty(pszMeasFunc)  ? "measurement function"
                                                     : nullptr;
    if (pszMissing != nullptr) {
        ZEL_LOG(ERROR, "%s: cannot create hash: undefined %s", "MakeHash", pszMissing);
        return {};
    }
    return md5Hex({bytesOf(pszProject), bytesOf(pszDatestamp), bytesOf(pszMeasFunc),
                   bytesOf(isEmpty(pszPrefix) ? "" : pszPrefix)});
}

int CResultsIndexHelper::selectIndex(const std::string& strHash, bool bLogClosed)
{
    if (strHash.empty())
        return NO_KEY;
    if (!IsConnected()) {
        if (bLogClosed)
            ZEL_LOG(ERROR, "Error selecting from table %s: %s", getTableName().c_str(), NOT_CONNECTED);
        return NOT_FOUND;
    }
    try {
        int i32Index = 0;
        soci::indicator eInd = soci::i_null;
        session() << "SELECT measindex FROM " + quoteIdentifier(getTableName()) + " WHERE hash=?;",
            soci::into(i32Index, eInd), soci::use(strHash);
        if (!session().got_data() || eInd != soci::i_ok)
            return NOT_FOUND;
        return i32Index;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error selecting from table %s: %s", getTableName().c_str(), ex.what());
        return NOT_FOUND;
    }
}

int CResultsIndexHelper::GetIndex(const std::string& strHash)
{
    return selectIndex(strHash, true);
}

int CResultsIndexHelper::CreateIndex(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc,
                                     const char* pszPrefix)
{
    const std::string strHash = MakeHash(pszProject, pszDatestamp, pszMeasFunc, pszPrefix);
    if (strHash.empty())
        return NO_KEY;
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error inserting into table %s: %s", getTableName().c_str(), NOT_CONNECTED);
        return NO_KEY;
    }
    if (selectIndex(strHash, false) >= 0)
        return NO_KEY;
    try {
        const std::string strProject = pszProject;
        const std::string strDatestamp = pszDatestamp;
        const std::string strMeasFunc = pszMeasFunc;
        const std::string strPrefix = pszPrefix != nullptr ? pszPrefix : "";
        const int i32First = 1;
        session() << "INSERT INTO " + quoteIdentifier(getTableName()) +
                         " (project, juliandate, measfunc, prefix, hash, measindex, updated)"
                         " VALUES ( ?, julianday(?), ?, ?, ?, ?, julianday('now'));",
            soci::use(strProject), soci::use(strDatestamp), soci::use(strMeasFunc), soci::use(strPrefix),
            soci::use(strHash), soci::use(i32First);
        return i32First;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error inserting into table %s: %s", getTableName().c_str(), ex.what());
        return NO_KEY;
    }
}

int CResultsIndexHelper::writeIndex(const std::string& strHash, int i32Index)
{
    try {
        soci::statement st = (session().prepare << "UPDATE " + quoteIdentifier(getTableName()) +
                                                       " SET measindex=?, updated=julianday('now') WHERE hash=?;",
                              soci::use(i32Index), soci::use(strHash));
        st.execute(true);
        if (st.get_affected_rows() != 1) {
            ZEL_LOG(ERROR, "Error updating index for hash %s in table %s: affected rows", strHash.c_str(),
                    getTableName().c_str());
            return FAILED;
        }
        return i32Index;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error updating index for hash %s in table %s: %s", strHash.c_str(), getTableName().c_str(),
                ex.what());
        return FAILED;
    }
}

int CResultsIndexHelper::IncIndex(const std::string& strHash)
{
    const int i32Index = selectIndex(strHash, true);
    if (i32Index < 0)
        return i32Index;
    return writeIndex(strHash, i32Index + 1);
}

int CResultsIndexHelper::IncIndex(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc,
                                  const char* pszPrefix)
{
    const std::string strHash = MakeHash(pszProject, pszDatestamp, pszMeasFunc, pszPrefix);
    if (strHash.empty())
        return NO_KEY;
    if (selectIndex(strHash, false) == NOT_FOUND)
        return CreateIndex(pszProject, pszDatestamp, pszMeasFunc, pszPrefix);
    return IncIndex(strHash);
}

int CResultsIndexHelper::DecIndex(const std::string& strHash)
{
    if (strHash.empty())
        return NOT_FOUND;
    const int i32Index = selectIndex(strHash, true);
    // Never below 0: a name's index starts at 1.
    if (i32Index <= 0)
        return i32Index;
    return writeIndex(strHash, i32Index - 1);
}

int CResultsIndexHelper::DecIndex(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc,
                                  const char* pszPrefix)
{
    const std::string strHash = MakeHash(pszProject, pszDatestamp, pszMeasFunc, pszPrefix);
    if (strHash.empty())
        return NO_KEY;
    if (selectIndex(strHash, false) == NOT_FOUND)
        return CreateIndex(pszProject, pszDatestamp, pszMeasFunc, pszPrefix);
    return DecIndex(strHash);
}

int CResultsIndexHelper::DeleteIndex(const std::string& strHash)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error deleting index for hash %s in table %s: %s", strHash.c_str(), getTableName().c_str(),
                NOT_CONNECTED);
        return NOT_FOUND;
    }
    if (selectIndex(strHash, false) < 0)
        return NOT_FOUND;
    try {
        session() << "DELETE FROM " + quoteIdentifier(getTableName()) + " WHERE hash=?;", soci::use(strHash);
        return 0;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error deleting index for hash %s in table %s: %s", strHash.c_str(), getTableName().c_str(),
                ex.what());
        return NOT_FOUND;
    }
}

int CResultsIndexHelper::CleanupIndices(const char* pszDatestamp)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error cleaning up table %s: %s", getTableName().c_str(), NOT_CONNECTED);
        return -1;
    }
    const std::string strDatestamp = pszDatestamp != nullptr ? pszDatestamp : "now";
    try {
        soci::statement st = (session().prepare << "DELETE FROM " + quoteIdentifier(getTableName()) +
                                                       " WHERE ABS(juliandate - julianday(?)) > 2.0;",
                              soci::use(strDatestamp));
        st.execute(true);
        return static_cast<int>(st.get_affected_rows());
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error cleaning up table %s: %s", getTableName().c_str(), ex.what());
        return FAILED;
    }
}
}  // namespace Qor_Engine
