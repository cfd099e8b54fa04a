/*
 * Keeps result records as rows with a digest and gives a record back only when its bytes still fit
 * that digest. Serialize hashes the record, compares the result with the one from QueryHash and
 * then inserts, updates or leaves the row alone; Deserialize reads the row and runs the same hash
 * over what came back. Methods that use the database test the connection first and turn exceptions
 * of their statements into a log line and a failure value. Table names cannot be bound as
 * parameters, so they go into the SQL text quoted, while ids, sizes, digests and blobs are bound.
 */
#include "Core/Recording/DataBlobModel.h"

#include "DataBase/DbSoci.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Shifts instead of a memory copy fix the byte order in the digest whatever the host uses: 258
// gives 02 01 00 00, and -1, the id of a header record, gives FF FF FF FF.
std::array<unsigned char, 4> littleEndian(uint32_t u32Value)
{
    return {static_cast<unsigned char>(u32Value), static_cast<unsigned char>(u32Value >> 8),
            static_cast<unsigned char>(u32Value >> 16), static_cast<unsigned char>(u32Value >> 24)};
}
}  // namespace

// The path is a temporary, but it lives until the delegated constructor has returned, so the
// pointer stays valid there.
CDataBlobModel::CDataBlobModel(const char* pszTable)
    : CDataBlobModel(RuntimeEnv::pathForCreate(CORE_DATABASE).c_str(), pszTable)
{
}

CDataBlobModel::CDataBlobModel(const char* pszDbFile, const char* pszTable)
    : CResultDbTable(pszDbFile, pszTable, COLUMNS)
{
}

std::string CDataBlobModel::HashBlob(int i32Id, const void* pData, int i32Size)
{
    // Also keeps a negative size from becoming a huge length in the cast to size_t below.
    // Serialize takes the empty result as a failure.
    if (pData == nullptr || i32Size <= 0) {
        ZEL_LOG(ERROR, "%s: cannot create hash: bad parameter", "HashBlob");
        return {};
    }
    const std::array<unsigned char, 4> au8Id = littleEndian(static_cast<uint32_t>(i32Id));
    const std::array<unsigned char, 4> au8Size = littleEndian(static_cast<uint32_t>(i32Size));
    // With the id in the digest, equal records under two ids get different digests, which the
    // UNIQUE column blob_hash needs. It also means that a record copied into another row no longer
    // matches.
    return md5Hex({au8Id, {static_cast<const unsigned char*>(pData), static_cast<std::size_t>(i32Size)}, au8Size});
}

std::string CDataBlobModel::QueryHash(int i32Id)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error getting blob hash for blob ID %d: %s", i32Id, NOT_CONNECTED);
        return {};
    }
    try {
        std::string strHash;
        // The indicator receives a NULL column; without one SOCI would throw for it.
        soci::indicator eInd = soci::i_null;
        session() << "SELECT blob_hash FROM " + quoteIdentifier(getTableName()) + " WHERE blob_id = ?",
            soci::into(strHash, eInd), soci::use(i32Id);
        if (!session().got_data() || eInd != soci::i_ok)
            return {};
        return strHash;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error getting blob hash for blob ID %d: %s", i32Id, ex.what());
        return {};
    }
}

int CDataBlobModel::Serialize(int i32Id, const unsigned char* pData, int i32Size)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error inserting blob #%d in table \"%s\": %s", i32Id, getTableName().c_str(), NOT_CONNECTED);
        return -1;
    }
    // Hashed before the table is read, so null data or a size below 1 ends here without touching
    // the database.
    std::string strHash = HashBlob(i32Id, pData, i32Size);
    if (strHash.empty())
        return -1;
    const std::string strStored = QueryHash(i32Id);
    // The storages rewrite whole results; only changed records reach the file.
    if (strStored == strHash)
        return 0;
    // An empty digest counts as no row and leads to the INSERT. If the row exists after all
    // because QueryHash failed to read it, the primary key refuses the INSERT and the call ends
    // with -1.
    const bool bUpdate = !strStored.empty();
    const std::string strTable = quoteIdentifier(getTableName());
    try {
        soci::blob blob(session());
        // The blob has to be filled before the statement runs, as the statement stores what the
        // object holds at that moment.
        blob.write(0, reinterpret_cast<const char*>(pData), static_cast<std::size_t>(i32Size));
        if (bUpdate)
            session() << "UPDATE " + strTable + " SET blob=?, blob_size=?, blob_hash=? WHERE blob_id=?;",
                soci::use(blob), soci::use(i32Size), soci::use(strHash), soci::use(i32Id);
        else
            session() << "INSERT INTO " + strTable + " (blob_id, blob, blob_size, blob_hash) VALUES ( ?, ?, ?, ?);",
                soci::use(i32Id), soci::use(blob), soci::use(i32Size), soci::use(strHash);
        return 0;
    } catch (const std::exception& ex) {
        if (bUpdate)
            ZEL_LOG(ERROR, "Error updating blob #%d in table \"%s\": %s", i32Id, getTableName().c_str(), ex.what());
        else
            ZEL_LOG(ERROR, "Error inserting blob #%d in table \"%s\": %s", i32Id, getTableName().c_str(), ex.what());
        return -1;
    }
}

std::unique_ptr<unsigned char[]> CDataBlobModel::Deserialize(int i32Id, int& i32Size)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error reading blob #%d from table \"%s\": %s", i32Id, getTableName().c_str(), NOT_CONNECTED);
        return nullptr;
    }
    // A missing row ends here quietly, without an error of its own in the log. The digest is kept
    // for the comparison after the read.
    const std::string strStored = QueryHash(i32Id);
    if (strStored.empty())
        return nullptr;
    try {
        soci::blob blob(session());
        long long i64StoredSize = 0;
        soci::indicator eBlob = soci::i_null;
        soci::indicator eSize = soci::i_null;
        session() << "SELECT blob, blob_size FROM " + quoteIdentifier(getTableName()) + " WHERE blob_id=?;",
            soci::into(blob, eBlob), soci::into(i64StoredSize, eSize), soci::use(i32Id);
        if (!session().got_data() || eBlob != soci::i_ok || eSize != soci::i_ok)
            return nullptr;
        // A size that is not the blob's own cannot come from Serialize; taken
        // as it stands it would read past the buffer or allocate whatever a
        // damaged row says.
        const std::size_t length = blob.get_len();
        if (i64StoredSize <= 0 || static_cast<unsigned long long>(i64StoredSize) != length) {
            ZEL_LOG(ERROR, "Error reading blob #%d from table \"%s\": %s", i32Id, getTableName().c_str(),
                    "stored size does not match the blob");
            return nullptr;
        }
        const int i32Length = static_cast<int>(i64StoredSize);
        // Owned by the pointer from the start, so a short read, a wrong digest or an exception
        // releases it.
        std::unique_ptr<unsigned char[]> pBuffer(new unsigned char[length]());
        if (blob.read(0, reinterpret_cast<char*>(pBuffer.get()), length) != length) {
            ZEL_LOG(ERROR, "Error reading blob #%d from table \"%s\": %s", i32Id, getTableName().c_str(),
                    "short read");
            return nullptr;
        }
        // The comparison covers the id and the size as well as the bytes, since HashBlob mixes in
        // all three.
        if (HashBlob(i32Id, pBuffer.get(), i32Length) != strStored) {
            ZEL_LOG(ERROR, "Error: blob hash does not match");
            return nullptr;
        }
        // Set only on success; on the paths that return null the caller's variable keeps its old
        // value.
        i32Size = i32Length;
        return pBuffer;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error reading blob #%d from table \"%s\": %s", i32Id, getTableName().c_str(), ex.what());
        return nullptr;
    }
}

int CDataBlobModel::DeleteBlob(int i32Id)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error deleting blob #%d from table \"%s\": %s", i32Id, getTableName().c_str(), NOT_CONNECTED);
        return -1;
    }
    const std::string strTable = quoteIdentifier(getTableName());
    try {
        // ALL_BLOBS and HEADER_ID are both -1, so the id of a header record also selects the
        // statement without a WHERE clause.
        if (i32Id == ALL_BLOBS)
            session() << "DELETE FROM " + strTable + ";";
        else
            session() << "DELETE FROM " + strTable + " WHERE blob_id = ?;", soci::use(i32Id);
        return 0;
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error deleting blob #%d from table \"%s\": %s", i32Id, getTableName().c_str(), ex.what());
        return -1;
    }
}

int CDataBlobModel::GetCount(bool bAll)
{
    if (!IsConnected()) {
        ZEL_LOG(ERROR, "Error getting number of blobs in table %s: \"%s\"", getTableName().c_str(), NOT_CONNECTED);
        return -1;
    }
    // The condition leaves out the average (0) and a header record (-1): a table with rows 0, 1, 2
    // and 3 counts 4 with bAll and 3 without.
    const std::string strSql = "SELECT COUNT(*) FROM " + quoteIdentifier(getTableName()) +
                               (bAll ? std::string(";") : std::string(" WHERE blob_id > 0;"));
    try {
        long long i64Count = 0;
        session() << strSql, soci::into(i64Count);
        return static_cast<int>(i64Count);
    } catch (const std::exception& ex) {
        ZEL_LOG(ERROR, "Error getting number of blobs in table %s: \"%s\"", getTableName().c_str(), ex.what());
        return -1;
    }
}
}  // namespace Qor_Engine
