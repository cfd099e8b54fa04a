#include "DataBase/DbTableHandler.h"

#include "CompilerQuirks.h"
#include "DataBase/DbSoci.h"
#include "ZelLog.h"
#include "time/SystemTime.h"

#include <soci/sqlite3/soci-sqlite3.h>

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// Building a std::string from a null pointer is undefined, so null becomes empty here. The shorter
// constructors rely on this when they pass nullptr, and InitTable later reports the empty members
// as missing.
std::string textOf(const char* psz)
{
    return psz != nullptr ? psz : "";
}

// Empty when the text is exactly one statement (comments and blanks around
// it are fine); otherwise why it may not run. SOCI would run the first
// statement of a longer text and drop the rest without a word, so text that
// carries a second statement is refused as a whole.
std::string oneStatementError(soci::session& session, const std::string& strSql)
{
    // The downcast holds because the constructor opens the session with the soci::sqlite3 backend
    // and no other.
    auto* pBackend = static_cast<soci::sqlite3_session_backend*>(session.get_backend());
    sqlite_api::sqlite3* pDb = pBackend->conn_;
    const char* pszRest = strSql.c_str();
    bool bHaveStatement = false;
    // Each round compiles one statement without running it and moves on to the text behind it.
    // With "SELECT 1; SELECT 2" the first round sets bHaveStatement, and the second compiles
    // another statement and refuses the text. A trailing comment compiles to a null statement and
    // is not counted.
    while (*pszRest != '\0') {
        sqlite_api::sqlite3_stmt* pStmt = nullptr;
        const char* pszTail = nullptr;
        const int iResult = sqlite_api::sqlite3_prepare_v2(pDb, pszRest, -1, &pStmt, &pszTail);
        const bool bStatement = pStmt != nullptr;
        // On an error pStmt is null and finalizing it does nothing, so the message read below is
        // still that of the prepare.
        sqlite_api::sqlite3_finalize(pStmt);
        if (iResult != SQLITE_OK)
            return sqlite_api::sqlite3_errmsg(pDb);
        if (bStatement) {
            if (bHaveStatement)
                return "refused: more than one statement";
            bHaveStatement = true;
        }
        // Without progress in the text the loop would never end.
        if (pszTail == nullptr || pszTail == pszRest)
            break;
        pszRest = pszTail;
    }
    return {};
}

bool isPlainWord(const char* psz)
{
    // The casts matter because the ctype functions are undefined for negative char values. An
    // empty text fails here too, as its terminator is neither a letter nor an underscore.
    if (psz == nullptr || !(std::isalpha(static_cast<unsigned char>(*psz)) || *psz == '_'))
        return false;
    for (; *psz != '\0'; ++psz)
        if (!(std::isalnum(static_cast<unsigned char>(*psz)) || *psz == '_'))
            return false;
    return true;
}

bool isSignedInteger(const char* psz)
{
    if (psz == nullptr)
        return false;
    if (*psz == '-' || *psz == '+')
        ++psz;
    // A lone sign must be refused here, since the loop below would accept zero digits. So "-8192"
    // passes, while "-" and "1.5" do not.
    if (*psz == '\0')
        return false;
    for (; *psz != '\0'; ++psz)
        if (!std::isdigit(static_cast<unsigned char>(*psz)))
            return false;
    return true;
}
}  // namespace

CDbTableHandler::CDbTableHandler(const char* pszDbFile) : CDbTableHandler(pszDbFile, nullptr, nullptr) {}

CDbTableHandler::CDbTableHandler(const char* pszDbFile, const char* pszTable)
    : CDbTableHandler(pszDbFile, pszTable, nullptr)
{
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
CDbTableHandler::CDbTableHandler(const char* pszDbFile, const char* pszTable, const char* pszColumns)
    : m_strQuotedDbFile("\"" + textOf(pszDbFile) + "\""),
      m_pSession(std::make_unique<soci::session>()),
      m_strTable(textOf(pszTable)),
      m_strColumns(textOf(pszColumns))
{
    // The connect string has no escape for a quote inside a quoted value: the
    // rest of the name would be read as further options.
    if (textOf(pszDbFile).find('"') != std::string::npos)
        throw soci::soci_error("Database file name contains a double quote: " + textOf(pszDbFile));
    // The quotes keep a path with blanks together as one value. The timeout is in seconds: SQLite
    // retries that long while another process holds the file locked.
    m_pSession->open(soci::sqlite3,
                     "db=" + m_strQuotedDbFile + " timeout=2 shared_cache=true synchronous=NORMAL");
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

CDbTableHandler::~CDbTableHandler()
{
    close();
}

// A second close does nothing, so the destructor may follow a Flush whose reconnect failed. After
// a real close, ::sync() asks the kernel to write out the cached data of the whole system, not
// only of this file, and can take a while.
void CDbTableHandler::close()
{
    if (!IsConnected())
        return;
    m_pSession->close();
    ::sync();
}

bool CDbTableHandler::IsConnected()
{
    return m_pSession != nullptr && m_pSession->is_connected();
}

bool CDbTableHandler::Flush()
{
    if (!IsConnected())
        return false;
    // Closing is what pushes the data out; reconnect then reopens with the connect string the
    // session remembers from the constructor.
    close();
    try {
        m_pSession->reconnect();
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error connecting to database %s: %s", m_strQuotedDbFile.c_str(), ex.what());
    }
    return true;
}

// Names cannot be bound as values, so they are quoted and inner quotes doubled: a"b becomes
// "a""b".
std::string CDbTableHandler::quoteIdentifier(const std::string& strName)
{
    std::string strQuoted = "\"";
    for (const char c : strName) {
        if (c == '"')
            strQuoted += '"';
        strQuoted += c;
    }
    return strQuoted + "\"";
}

bool CDbTableHandler::runCommand(const std::string& strSql, const std::vector<CDbValue>& values, long long* pi64Rows)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), "Database connection closed");
        return false;
    }
    try {
        const std::string strRefused = oneStatementError(*m_pSession, strSql);
        if (!strRefused.empty()) {
            ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), strRefused.c_str());
            return false;
        }
        // SOCI needs this order: register the values, allocate, prepare, bind, execute. The values
        // fill the placeholders by position, the first value going to the first one.
        soci::statement st(*m_pSession);
        // soci::use keeps a reference, not a copy, so the loop has to visit the caller's own
        // elements by reference; a copied element would be gone by the time execute reads it.
        for (const CDbValue& value : values)
            std::visit([&st](const auto& x) { st.exchange(soci::use(x)); }, value);
        st.alloc();
        st.prepare(strSql);
        st.define_and_bind();
        st.execute(true);
        if (pi64Rows != nullptr)
            *pi64Rows = st.get_affected_rows();
        return true;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), ex.what());
        return false;
    }
}

bool CDbTableHandler::InitTable()
{
    // The file name is stored with its two quotes, so a size of 2 means an empty name.
    if (m_strColumns.empty() || m_strTable.empty() || m_strQuotedDbFile.size() <= 2) {
        ZEL_LOG(ERROR, "%s: missing connection parameters", "InitTable");
        return false;
    }
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error connecting to database %s", m_strQuotedDbFile.c_str());
        return false;
    }
    // NORMAL, not OFF: the instrument runs on a battery, and with OFF a power
    // loss in the middle of a write can leave the settings file corrupt.
    SetPragma("synchronous", "NORMAL");
    SetPragma("cache_size", "-8192");  // 8 MiB of page cache
    SetPragma("temp_store", "MEMORY");

    // The column list is SQL text and can be neither quoted nor bound, which is why the result
    // goes through the one-statement check. An existing table of this name is left as it is,
    // whatever its columns.
    const std::string strSql = "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(m_strTable) + " (" + m_strColumns + ")";
    try {
        const std::string strRefused = oneStatementError(*m_pSession, strSql);
        if (!strRefused.empty()) {
            ZEL_LOG(ERROR, "Error creating table \"%s\": %s", m_strTable.c_str(), strRefused.c_str());
            return false;
        }
        *m_pSession << strSql;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error creating table \"%s\": %s", m_strTable.c_str(), ex.what());
        return false;
    }
    return true;
}

// Creates the new table if it is missing. The new name stays set even when the result is -1.
int CDbTableHandler::SetTableName(const char* pszTable)
{
    m_strTable = textOf(pszTable);
    return InitTable() ? 0 : -1;
}

// Tests whether the path can be opened for reading, so a file without read permission counts as
// absent.
bool CDbTableHandler::FileExists(const char* pszPath)
{
    if (pszPath == nullptr)
        return false;
    const int fd = ::open(pszPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool CDbTableHandler::FileExists(const std::string& strPath)
{
    return FileExists(strPath.c_str());
}

std::string CDbTableHandler::MakeTimestampNow()
{
    const std::time_t now = static_cast<std::time_t>(CSystemTime::nowSinceEpochInSeconds());
    std::tm utc{};
    char szText[64] = "";
    // strftime returns 0 when the text does not fit and then leaves the buffer unspecified, so the
    // buffer must not be used. The time is UTC.
    if (::gmtime_r(&now, &utc) == nullptr ||
        std::strftime(szText, sizeof szText, m_strTimestampFormat.c_str(), &utc) == 0)
        return {};
    return szText;
}

std::string CDbTableHandler::runDatestampQuery(const char* pszCaller, const std::string& strFormat,
                                               const std::string* pstrDate)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "CDbTableHandler::%s: Database connection closed", pszCaller);
        return {};
    }
    try {
        std::string strResult;
        // Without an indicator SOCI throws on a null column. SQLite's strftime gives null for a
        // date it cannot parse, and that case ends in the logged empty result below.
        soci::indicator eInd = soci::i_null;
        if (pstrDate != nullptr)
            *m_pSession << "SELECT strftime(?, ?);", soci::into(strResult, eInd), soci::use(strFormat),
                soci::use(*pstrDate);
        else
            *m_pSession << "SELECT strftime(?, 'now');", soci::into(strResult, eInd), soci::use(strFormat);
        if (!m_pSession->got_data() || eInd != soci::i_ok || strResult.empty()) {
            ZEL_LOG(ERROR, "Error getting current timestamp with format %s", strFormat.c_str());
            return {};
        }
        return strResult;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error getting current timestamp with format %s: %s", strFormat.c_str(), ex.what());
        return {};
    }
}

std::string CDbTableHandler::GetCurrentDatestamp(const char* pszFormat)
{
    const std::string strFormat = pszFormat != nullptr ? pszFormat : DATE_FORMAT;
    return runDatestampQuery("GetCurrentDatestamp", strFormat, nullptr);
}

// SQLite does the conversion: "2024-03-05" with the format "%d.%m.%Y" gives "05.03.2024". A null
// format selects DATE_FORMAT.
std::string CDbTableHandler::GetDatestamp(const char* pszDate, const char* pszFormat)
{
    const std::string strFormat = pszFormat != nullptr ? pszFormat : DATE_FORMAT;
    const std::string strDate = textOf(pszDate);
    return runDatestampQuery("GetDatestamp", strFormat, &strDate);
}

std::string CDbTableHandler::GetDatestamp(const std::tm& date, const char* pszFormat)
{
    char szDate[48];
    // tm counts years from 1900 and months from 0, so 124, 2, 5 becomes "2024-03-05", a form
    // SQLite can parse. The time of day is dropped.
    std::snprintf(szDate, sizeof szDate, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
    return GetDatestamp(szDate, pszFormat);
}

bool CDbTableHandler::SetPragma(const char* pszName, const char* pszValue)
{
    // Built before the check so that the log can show a refused text; it runs only after the check
    // has passed.
    const std::string strSql = "PRAGMA " + textOf(pszName) + " = " + textOf(pszValue) + ";";
    // PRAGMA takes no bound values, so only texts that cannot be anything
    // but a name or a number get into the statement.
    if (!isPlainWord(pszName) || !(isPlainWord(pszValue) || isSignedInteger(pszValue))) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), "refused: not a plain name or number");
        return false;
    }
    return runCommand(strSql, {}, nullptr);
}

std::string CDbTableHandler::GetPragma(const char* pszName)
{
    const std::string strSql = "PRAGMA " + textOf(pszName) + ";";
    if (!isPlainWord(pszName)) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), "refused: not a plain name");
        return {};
    }
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), "Database connection closed");
        return {};
    }
    try {
        std::string strValue;
        soci::indicator eInd = soci::i_null;
        *m_pSession << strSql, soci::into(strValue, eInd);
        return m_pSession->got_data() && eInd == soci::i_ok ? strValue : std::string();
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), ex.what());
        return {};
    }
}

bool CDbTableHandler::TableExists()
{
    const std::string strSql = "SELECT name FROM sqlite_master WHERE type='table' AND name=?;";
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), "Database connection closed");
        return false;
    }
    try {
        std::string strName;
        soci::indicator eInd = soci::i_null;
        *m_pSession << strSql, soci::into(strName, eInd), soci::use(m_strTable);
        // Without a matching row got_data() is false, so a missing table gives false with no log
        // line.
        return m_pSession->got_data() && eInd == soci::i_ok && strName == m_strTable;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error running SQL command %s: %s", strSql.c_str(), ex.what());
        return false;
    }
}

// The condition is SQL text whose placeholders take the values in order: "id = ?" needs one value.
// A null or empty condition deletes every row. A result of 0 means either that nothing matched or
// that the command failed, which is logged.
int CDbTableHandler::DeleteFromTable(const char* pszCondition, const std::vector<CDbValue>& values)
{
    std::string strSql = "DELETE FROM " + quoteIdentifier(m_strTable);
    if (pszCondition != nullptr && *pszCondition != '\0')
        strSql += " WHERE " + textOf(pszCondition);
    strSql += ";";
    long long i64Rows = 0;
    return runCommand(strSql, values, &i64Rows) ? static_cast<int>(i64Rows) : 0;
}

int CDbTableHandler::DeleteTable()
{
    // SQLite counts no changed rows for DROP TABLE; the count it reports is
    // that of the connection's previous statement, so success is told by
    // the statement's own result.
    return runCommand("DROP TABLE " + quoteIdentifier(m_strTable) + ";", {}, nullptr) ? 1 : 0;
}

// Returns the MD5 of the data followed by its length, as 32 lowercase hex digits. The caller owns
// the array and must release it with delete[]. Null data or a length below 1 gives nullptr.
char* CDbTableHandler::HashBlob(const void* pData, int i32Length)
{
    if (pData == nullptr || i32Length <= 0) {
        ZEL_LOG(ERROR, "%s: cannot create hash: bad parameter", "HashBlob");
        return nullptr;
    }
    const uint32_t u32Length = static_cast<uint32_t>(i32Length);
    // The shifts fix the byte order as lowest first on any machine: a length of 300 (0x012C) is
    // hashed as 2C 01 00 00. Another order would change every hash.
    const unsigned char au8Length[4] = {
        static_cast<unsigned char>(u32Length), static_cast<unsigned char>(u32Length >> 8),
        static_cast<unsigned char>(u32Length >> 16), static_cast<unsigned char>(u32Length >> 24)};
    unsigned char au8Digest[EVP_MAX_MD_SIZE];
    unsigned int u32DigestLength = 0;
    EVP_MD_CTX* pContext = EVP_MD_CTX_new();
    // The chain stops at the first failing step, and the free below accepts a null context, so all
    // outcomes share one cleanup.
    const bool bDone = pContext != nullptr && EVP_DigestInit_ex(pContext, EVP_md5(), nullptr) == 1 &&
                       EVP_DigestUpdate(pContext, pData, u32Length) == 1 &&
                       EVP_DigestUpdate(pContext, au8Length, sizeof au8Length) == 1 &&
                       EVP_DigestFinal_ex(pContext, au8Digest, &u32DigestLength) == 1;
    EVP_MD_CTX_free(pContext);
    if (!bDone || u32DigestLength != 16) {
        ZEL_LOG(ERROR, "%s: cannot create hash: %s", "HashBlob", "MD5 not available");
        return nullptr;
    }
    static constexpr char kaHex[] = "0123456789abcdef";
    char* pszHash = new char[33];
    for (unsigned int i = 0; i < 16; ++i) {
        // The high half of the byte comes first: 0xA7 is written as "a7".
        pszHash[2 * i] = kaHex[au8Digest[i] >> 4];
        pszHash[2 * i + 1] = kaHex[au8Digest[i] & 0x0F];
    }
    pszHash[32] = '\0';
    return pszHash;
}
}  // namespace Qor_Engine
