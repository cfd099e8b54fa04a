#include "Core/Recording/SlmRecordingDbInterface.h"

#include "DataBase/DbSoci.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <string>

namespace Qor_Engine
{
CSlmRecordingDbInterface::CSlmRecordingDbInterface(const char* pszTable)
    : CSlmRecordingDbInterface(RuntimeEnv::pathForCreate(CORE_DATABASE).c_str(), pszTable)
{
}

CSlmRecordingDbInterface::CSlmRecordingDbInterface(const char* pszDbFile, const char* pszTable)
    : CResultDbTable(pszDbFile, pszTable, COLUMNS)
{
}

int CSlmRecordingDbInterface::Clear()
{
    if (!IsConnected())
    {
        ZEL_LOG(ERROR, "Error deleting from table %s: %s", getTableName().c_str(), NOT_CONNECTED);
        return -1;
    }
    try
    {
        session() << "DELETE FROM " + quoteIdentifier(getTableName()) + ";";
        return 0;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Error deleting from table %s: %s", getTableName().c_str(), ex.what());
        return -1;
    }
}

int CSlmRecordingDbInterface::SetBlob(const unsigned char* pData, unsigned u32Size)
{
    // At most one row: the table holds the last result only.
    if (pData == nullptr || u32Size == 0 || Clear() < 0)
        return -1;
    try
    {
        soci::blob blob(session());
        blob.write(0, reinterpret_cast<const char*>(pData), u32Size);
        const std::string strUpdated = MakeTimestampNow();
        session() << "INSERT INTO " + quoteIdentifier(getTableName()) + " (data, updated) VALUES (?, ?);",
            soci::use(blob), soci::use(strUpdated);
        return 0;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Error inserting into table %s: %s", getTableName().c_str(), ex.what());
        return -1;
    }
}

std::unique_ptr<unsigned char[]> CSlmRecordingDbInterface::GetBlob(unsigned& u32Size)
{
    u32Size = 0;
    if (!IsConnected())
    {
        ZEL_LOG(ERROR, "Error selecting from table %s: %s", getTableName().c_str(), NOT_CONNECTED);
        return nullptr;
    }
    try
    {
        soci::blob blob(session());
        long long i64Length = 0;
        std::string strUpdated;
        soci::indicator eLength = soci::i_null;
        soci::indicator eBlob = soci::i_null;
        soci::indicator eUpdated = soci::i_null;
        session() << "SELECT length(data) as data_len, data, updated FROM " + quoteIdentifier(getTableName()) +
                         " LIMIT 1;",
            soci::into(i64Length, eLength), soci::into(blob, eBlob), soci::into(strUpdated, eUpdated);
        if (!session().got_data() || eLength != soci::i_ok || eBlob != soci::i_ok || i64Length <= 0)
            return nullptr;
        const std::size_t length = blob.get_len();
        if (static_cast<unsigned long long>(i64Length) != length)
            return nullptr;
        std::unique_ptr<unsigned char[]> pBuffer(new unsigned char[length]());
        if (blob.read(0, reinterpret_cast<char*>(pBuffer.get()), length) != length)
            return nullptr;
        u32Size = static_cast<unsigned>(length);
        return pBuffer;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Error selecting from table %s: %s", getTableName().c_str(), ex.what());
        return nullptr;
    }
}
}  // namespace Qor_Engine
