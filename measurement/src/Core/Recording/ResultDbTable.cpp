#include "Core/Recording/ResultDbTable.h"

#include "DataBase/DbSoci.h"
#include "ZelLog.h"

#include <soci/sqlite3/soci-sqlite3.h>

#include <openssl/evp.h>

namespace Qor_Engine
{
namespace
{
// Never used while the handler reports no connection; it only gives the
// base class something it can open.
constexpr const char* UNUSED_DATABASE = ":memory:";
}  // namespace

CResultDbTable::SOpenable CResultDbTable::probe(const char* pszDbFile)
{
    const std::string strFile = pszDbFile != nullptr ? pszDbFile : "";
    // The table handler throws when it cannot open its file. Opening the file
    // once beforehand tells whether it will, without an exception leaving
    // the constructor of a result table.
    try {
        if (strFile.empty())
            throw soci::soci_error("no database file name");
        if (strFile.find('"') != std::string::npos)
            throw soci::soci_error("database file name contains a double quote");
        soci::session probeSession(soci::sqlite3, "db=\"" + strFile + "\" timeout=2");
        return {strFile, true};
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error connecting to database \"%s\": %s", strFile.c_str(), ex.what());
        return {UNUSED_DATABASE, false};
    }
}

CResultDbTable::CResultDbTable(const char* pszDbFile, const char* pszTable, const char* pszColumns)
    : CResultDbTable(probe(pszDbFile), pszTable, pszColumns)
{
}

CResultDbTable::CResultDbTable(const SOpenable& file, const char* pszTable, const char* pszColumns)
    : CDbTableHandler(file.strFile.c_str(), pszTable, pszColumns), m_bOpened(file.bOpened)
{
    if (m_bOpened)
        InitTable();
}

bool CResultDbTable::IsConnected()
{
    return m_bOpened && CDbTableHandler::IsConnected();
}

std::string CResultDbTable::md5Hex(std::initializer_list<std::span<const unsigned char>> pieces)
{
    unsigned char au8Digest[EVP_MAX_MD_SIZE];
    unsigned int u32DigestLength = 0;
    EVP_MD_CTX* pContext = EVP_MD_CTX_new();
    bool bDone = pContext != nullptr && EVP_DigestInit_ex(pContext, EVP_md5(), nullptr) == 1;
    for (const std::span<const unsigned char>& piece : pieces)
        bDone = bDone && EVP_DigestUpdate(pContext, piece.data(), piece.size()) == 1;
    bDone = bDone && EVP_DigestFinal_ex(pContext, au8Digest, &u32DigestLength) == 1;
    EVP_MD_CTX_free(pContext);
    if (!bDone || u32DigestLength != 16) {
        ZEL_LOG(ERROR, "%s: cannot create hash: %s", "md5Hex", "MD5 not available");
        return {};
    }
    static constexpr char kaHex[] = "0123456789abcdef";
    std::string strHex(32, '0');
    for (unsigned int i = 0; i < 16; ++i) {
        strHex[2 * i] = kaHex[au8Digest[i] >> 4];
        strHex[2 * i + 1] = kaHex[au8Digest[i] & 0x0F];
    }
    return strHex;
}
}  // namespace Qor_Engine
