/*
 * Frees space by walking three folder levels, years, months and measurements, and deleting in the
 * order the listings give. doCleanup() needs the root and mount paths set first, and returns at
 * once when diskSpaceOk() already answers true. Otherwise each level calls the next one down,
 * which returns how many entries remain; at zero the emptied parent goes too. Two flags, set at
 * the lowest level for the current measurement or a failed deletion, and a fresh query of the free
 * space end the loops above.
 */
#include "recording/NoiseMonitoringDiskCleanup.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "files/Directory.h"
#include "recording/RecordingPath.h"

#include <cstring>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// A factor, not a size: bytes times this give MiB, so 1073741824 bytes become 1024.
constexpr float MIB = 1.0f / 1048576.0f;
constexpr unsigned LISTING_PROGRESS = 10;

bool listFolders(CDirectory& dir, const std::string& strRealPath, const CDirectory::ProgressFn& progress = {})
{
    return dir.scandir(strRealPath, CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_FOLDERS_ONLY, nullptr, progress);
}
}  // namespace

void CNoiseMonitoringDiskCleanup::setupRootPath(const char* pszPath, unsigned length)
{
    // A null path becomes empty, which doCleanup() refuses; a longer one is cut to 239 characters.
    const std::size_t n = pszPath == nullptr ? 0 : strnlen(pszPath, std::min<std::size_t>(length, ROOT_PATH_SIZE - 1));
    m_strRootPath.assign(pszPath == nullptr ? "" : pszPath, n);
}

void CNoiseMonitoringDiskCleanup::setupMountPath(const CString::SData& path)
{
    setupMountPath(path.String, sizeof(path.String));
}

void CNoiseMonitoringDiskCleanup::setupMountPath(const char* pszPath, unsigned length)
{
    m_strMountPath.assign(pszPath == nullptr ? "" : pszPath, pszPath == nullptr ? 0 : strnlen(pszPath, length));
}

float CNoiseMonitoringDiskCleanup::thresholdMiB(float f32TotalMiB)
{
    const float f32Share = f32TotalMiB * MIN_FREE_SHARE;
    // The fixed minimum rules up to a medium of 10240 MiB: 5000 MiB gives a share of 500, so 1024
    // is used, while 20480 MiB gives 2048.
    return f32Share > MIN_FREE_MIB ? f32Share : MIN_FREE_MIB;
}

bool CNoiseMonitoringDiskCleanup::diskSpaceOk()
{
    const RuntimeEnv::SSpaceInfo info = RuntimeEnv::space(m_strMountPath);
    if (!info.bOk)
    {
        // A failed query counts as too little space, and the old figures are not kept.
        m_f32FreeMiB = m_f32TotalMiB = 0.0f;
        return false;
    }
    m_f32FreeMiB = static_cast<float>(info.u64Available) * MIB;
    m_f32TotalMiB = static_cast<float>(info.u64Total) * MIB;
    return m_f32FreeMiB > thresholdMiB(m_f32TotalMiB);
}

void CNoiseMonitoringDiskCleanup::progress()
{
    if (m_fnProgress)
        m_fnProgress(0);
}

bool CNoiseMonitoringDiskCleanup::removeFolder(const std::string& strPath)
{
    const std::string strReal = RuntimeEnv::path(strPath);
    if (m_fnRemover)
        return m_fnRemover(strReal);
    unsigned removed = 0;
    const CDirectory::ProgressFn fnProgress = [this](unsigned) { progress(); };
    CDirectory::rmdir_p(strReal.c_str(), &removed, nullptr, fnProgress);
    // rmdir_p also answers true when a file stayed behind: only a folder
    // that is gone counts as deleted.
    return ::access(strReal.c_str(), F_OK) != 0;
}

bool CNoiseMonitoringDiskCleanup::doCleanup()
{
    if (m_strMountPath.empty() || m_strRootPath.empty())
    {
        ZEL_LOG(ERROR, "FAILURE: Attempt to execute Noise Monitoring Disk Cleanup without a proper setup!");
        return false;
    }
    // Both flags outlast the calls that set them, so a new run must clear them or it would stop
    // after its first month.
    m_bCurrentMeasurementReached = false;
    m_bDeleteFailed = false;
    if (diskSpaceOk())
        return true;
    ZEL_LOG(INFO, "Noise monitoring disk cleanup has started");
    const std::string strTop = m_strRootPath + CRecordingPath::m_pszNoiseMonitoringFolderName;
    CDirectory years;
    if (!listFolders(years, RuntimeEnv::path(strTop)))
        return true;
    if (years.count() == 0)
    {
        ZEL_LOG(ERROR, "FAILURE: Attempt to perform Noise Monitoring Disk Cleanup without any data to delete!");
        return false;
    }
    for (std::size_t y = 0; y < years.count(); ++y)
    {
        const std::string strYear = strTop + "/" + years[y].m_szName;
        if (cleanupYear(strYear.c_str()) == 0 && removeFolder(strYear))
            ::sync();
        // The flags come first: they end the run even when space is still short.
        if (m_bDeleteFailed || m_bCurrentMeasurementReached || diskSpaceOk())
            break;
    }
    return true;
}

unsigned CNoiseMonitoringDiskCleanup::cleanupYear(const char* pszYearFolder)
{
    CDirectory months;
    if (!listFolders(months, RuntimeEnv::path(pszYearFolder)) || months.count() == 0)
        return 0;
    unsigned remaining = static_cast<unsigned>(months.count());
    for (std::size_t m = 0; m < months.count(); ++m)
    {
        const std::string strMonth = std::string(pszYearFolder) + "/" + months[m].m_szName;
        if (cleanupMonth(strMonth.c_str()) == 0 && removeFolder(strMonth))
        {
            --remaining;
            ::sync();
        }
        if (m_bDeleteFailed || m_bCurrentMeasurementReached || diskSpaceOk())
            break;
    }
    return remaining;
}

unsigned CNoiseMonitoringDiskCleanup::cleanupMonth(const char* pszMonthFolder)
{
    CDirectory folders;
    folders.setProgressThreshold(LISTING_PROGRESS);
    if (!listFolders(folders, RuntimeEnv::path(pszMonthFolder), [this](unsigned) { progress(); }))
        return 0;
    unsigned deleted = 0;
    for (std::size_t f = 0; f < folders.count(); ++f)
    {
        const std::string strFolder = std::string(pszMonthFolder) + "/" + folders[f].m_szName;
        // Compared as text before RuntimeEnv::path() maps it, so setupWorkingFolder() must get the
        // path spelled exactly as it is built here from the root path down.
        if (strFolder == m_strWorkingFolder)
        {
            ZEL_LOG(INFO, "Noise monitoring disk cleanup - skipping folder of current measurement: %s",
                    strFolder.c_str());
            // Also ends the month and year loops, so later folders stay.
            m_bCurrentMeasurementReached = true;
            break;
        }
        if (!removeFolder(strFolder))
        {
            ZEL_LOG(ERROR, "Noise monitoring disk cleanup: Failed to delete %s", strFolder.c_str());
            m_bDeleteFailed = true;
            break;
        }
        ++deleted;
        ZEL_LOG(INFO, "Noise monitoring disk cleanup - data of measurement deleted: %s", strFolder.c_str());
        ::sync();
        // The caller checks the space itself after removing the emptied month, so the query is
        // left out here.
        if (f + 1 == folders.count())
        {
            progress();
            break;
        }
        const bool bOk = diskSpaceOk();
        progress();
        if (bOk)
            break;
    }
    // With 5 folders and 2 deleted this gives 3 and the month stays; only 0 lets cleanupYear()
    // remove it.
    return static_cast<unsigned>(folders.count()) - deleted;
}
}  // namespace Qor_Engine
