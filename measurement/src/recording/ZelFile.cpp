#include "recording/ZelFile.h"

#include "Core/Recording/ResultFileTableNames.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "recording/ResultsFileExporter.h"
#include "recording/ZelFileHasher.h"

#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
bool CZelFile::copyBaseTables(CResultsFileExporter& exporter)
{
    bool bOk = true;
    for (const char* pszTable : TbnBaseTables)
        bOk = exporter.ExportTable(pszTable, pszTable, false) >= 0 && bOk;
    return bOk;
}

bool CZelFile::copyDataTables(CResultsFileExporter& exporter, const std::vector<const char*>& srcTableNames)
{
    if (srcTableNames.size() != m_DstTableNames.size())
    {
        ZEL_ASSERT(false, "SrcTableNames.size() == m_DstTableNames.size()");
        return false;
    }
    bool bOk = true;
    for (std::size_t i = 0; i < srcTableNames.size(); ++i)
        bOk = exporter.ExportTable(srcTableNames[i], m_DstTableNames[i], false) >= 0 && bOk;
    return bOk;
}

bool CZelFile::writeFile(const std::string& strPath, const std::vector<const char*>& srcTableNames)
{
    CResultsFileExporter exporter(strPath.c_str());
    const bool bOk = copyBaseTables(exporter) && copyDataTables(exporter, srcTableNames);
    exporter.Flush();
    return bOk;
}

bool CZelFile::writeProvisionalTables(const CRecordingPathSetup::SData& pathSetup,
                                      const std::vector<const char*>& srcTableNames)
{
    const std::string strPathname = createRecordingPathname(pathSetup, SUBIDX_NONE, m_u32NamingFlags);
    if (strPathname.empty())
        return false;
    const std::string strPart = RuntimeEnv::path(strPathname) + PROVISIONAL_SUFFIX;
    // A part a power loss left would be continued by the database instead
    // of written anew.
    ::unlink(strPart.c_str());
    bool bOk = false;
    try
    {
        bOk = writeFile(strPart, srcTableNames) && CZelFileHasher::appendHash(strPart);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(WARNING, "Provisional result file %s: %s", strPathname.c_str(), e.what());
    }
    if (bOk)
    {
        const int fd = ::open(strPart.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        bOk = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    return putPartInPlace(strPathname, bOk);
}

bool CZelFile::writeTables(const CRecordingPathSetup::SData& pathSetup, const std::vector<const char*>& srcTableNames)
{
    const std::string strPathname = createRecordingPathname(pathSetup, SUBIDX_NONE, m_u32NamingFlags);
    if (strPathname.empty())
        return false;
    const std::string strRealPath = RuntimeEnv::path(strPathname);
    bool bWritten = false;
    bool bSigned = false;
    for (unsigned attempt = 0; attempt < ATTEMPTS && !bWritten; ++attempt)
    {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ATTEMPT_PAUSE_MS));
        try
        {
            bWritten = writeFile(strRealPath, srcTableNames);
        }
        catch (const std::exception& e)
        {
            ZEL_LOG(WARNING, "CZelFile::writeTables: %s\n", e.what());
            break;
        }
    }
    if (bWritten)
        bSigned = CZelFileHasher::appendHash(strRealPath);
    if (!bSigned)
    {
        // A file that is not whole or not signed must not look finished:
        // it keeps its hidden name and nobody is told of it.
        ZEL_LOG(ERROR, "Result file %s was not %s: it keeps its hidden name", strPathname.c_str(),
                bWritten ? "signed" : "written");
        return false;
    }
    finalizeFilename();
    if ((m_u32NamingFlags & FLAG_NO_PUSH) == 0)
        PushFile(finalPathname());
    return true;
}
}  // namespace Qor_Engine
