#include "recording/RecordingPath.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "explorer/ProjectsFolderMgr.h"
#include "recording/LockFile.h"
#include "recording/ProjectsFolderName.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RecordingSelections.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// A CString of a setup, terminated within its bytes.
std::string textOf(const CString::SData& text)
{
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}

const char* reportText(CMeasFunction::Enum eFunction)
{
    return eFunction < CMeasFunction::ENUM_N ? CMeasFunction::m_pi8ReportTextTable[eFunction] : "";
}
}  // namespace

const char* recpathname_exception::what() const noexcept
{
    return m_eCause == NO_MEDIA_VOLUME_PATH ? "No media volume path defined!" : "Defined media volume path doesn't exist";
}

char CRecordingPath::m_szTopProjectsFolder[64] = "/";

CRecordingPath::CRecordingPath(const CRecordingPathSetup::SData& setup)
    : m_Setup(setup),
      m_eMeasFunction(static_cast<CMeasFunction::Enum>(setup.MeasFunction)),
      m_eMappedMeasFunction(static_cast<CMeasFunction::Enum>(setup.MappedMeasFunction)),
      m_u32MeasIdx(setup.MeasIdx),
      m_eIndexLength(setup.NameStyle == 3 ? CSystemTime::MEAS_INDEX_3_DIGITS : CSystemTime::MEAS_INDEX_4_DIGITS),
      m_FolderTime(folderTimeOf(setup))
{
    reset();
}

CSystemTime CRecordingPath::folderTimeOf(const CRecordingPathSetup::SData& setup)
{
    CSystemTime time;
    const long long seconds1970 = setup.CreateTime / 1000;
    const auto u16Ms = static_cast<uint16_t>(setup.CreateTime % 1000);
    if (setup.FolderStructure == CRecordingFolderStructure::NOISE_MONITORING)
    {
        time.fromSecondsSinceInternalEpoch(seconds1970 + CSystemTime::SECONDS_1900_TO_1970);
        time.m_u16DaylightSaving = 0;
    }
    else
    {
        const time_t t = static_cast<time_t>(seconds1970);
        tm local{};
        localtime_r(&t, &local);
        time.m_u16Year = static_cast<uint16_t>(local.tm_year + 1900);
        time.m_u16Month = static_cast<uint16_t>(local.tm_mon + 1);
        time.m_u16DayOfWeek = static_cast<uint16_t>(local.tm_wday + 1);
        time.m_u16Day = static_cast<uint16_t>(local.tm_mday);
        time.m_u16Hour = static_cast<uint16_t>(local.tm_hour);
        time.m_u16Minute = static_cast<uint16_t>(local.tm_min);
        time.m_u16Second = static_cast<uint16_t>(local.tm_sec);
        time.m_u16DaylightSaving = static_cast<uint16_t>(local.tm_isdst > 0 ? 1 : 0);
    }
    time.m_u16Milliseconds = u16Ms;
    return time;
}

void CRecordingPath::reset()
{
    std::memset(m_szPath, 0, sizeof(m_szPath));
    m_Length = 0;
}

void CRecordingPath::append(const char* pszText)
{
    // The last byte stays zero; what does not fit is left out.
    const std::size_t n = std::min(std::strlen(pszText), PATH_SIZE - 1 - m_Length);
    std::memcpy(m_szPath + m_Length, pszText, n);
    m_Length += n;
    m_szPath[m_Length] = '\0';
}

void CRecordingPath::addFolderSeparator()
{
    append("/");
}

bool CRecordingPath::isNoiseMonitoring() const
{
    return m_Setup.FolderStructure == CRecordingFolderStructure::NOISE_MONITORING;
}

bool CRecordingPath::isSoundInsulationPath() const
{
    return m_Setup.SiBaseMeasurement != CSiBaseMeasurement::OFF && m_Setup.SiBaseMeasurement < CSiBaseMeasurement::ENUM_N;
}

bool CRecordingPath::isPositionIndexPath() const
{
    return m_Setup.MeasSeriesPos != CRecordingPathSetup::NONE;
}

bool CRecordingPath::isPrefixAllowed() const
{
    const std::size_t length = strnlen(m_Setup.NamePrefix.String, sizeof(m_Setup.NamePrefix.String));
    return !isNoiseMonitoring() && m_Setup.ScreensFolder == 0 && length >= 1 && length <= 115;
}

const char* CRecordingPath::label() const
{
    return isPrefixAllowed() ? m_Setup.NamePrefix.String : nullptr;
}

std::string CRecordingPath::getWorkingFolder() const
{
    const std::string strLabel = label() != nullptr ? textOf(m_Setup.NamePrefix) : std::string();
    return m_FolderTime.strIndexedFolderName(m_u32MeasIdx, m_eIndexLength, strLabel.empty() ? nullptr : strLabel.c_str(),
                                             reportText(m_eMeasFunction), nullptr);
}

void CRecordingPath::appendMediaRootPath()
{
    const std::string strMount = textOf(m_Setup.DrivePath);
    if (strMount.empty())
    {
        ZEL_LOG(ERROR, "No media volume path defined!");
        throw recpathname_exception(recpathname_exception::NO_MEDIA_VOLUME_PATH);
    }
    if (::access(RuntimeEnv::path(strMount).c_str(), F_OK) != 0)
    {
        ZEL_LOG(ERROR, "Defined media volume path doesn't exist: %s", strMount.c_str());
        throw recpathname_exception(recpathname_exception::MEDIA_VOLUME_PATH_MISSING);
    }
    append(strMount.c_str());
}

void CRecordingPath::appendProjectsMainFolder()
{
    append(m_szTopProjectsFolder);
    if (isNoiseMonitoring())
    {
        append(m_pszNoiseMonitoringFolderName);
        char szYearMonth[16];
        std::snprintf(szYearMonth, sizeof(szYearMonth), "/%04u/%02u", unsigned{m_FolderTime.m_u16Year},
                      unsigned{m_FolderTime.m_u16Month});
        append(szYearMonth);
        return;
    }
    const std::string strProject = textOf(m_Setup.DateFolder);
    if (strProject.empty() || strProject.front() != '/')
        addFolderSeparator();
    append(strProject.c_str());
}

void CRecordingPath::appendTemporaryFolder()
{
    addFolderSeparator();
    append(m_pszRecordingTemporaryFolderName);
}

void CRecordingPath::addWorkingFolder()
{
    m_strWorkingFolder = getWorkingFolder();
    addFolderSeparator();
    append(m_Setup.ScreensFolder != 0 ? GENERAL_SCREENSHOTS_FOLDER : m_strWorkingFolder.c_str());
    m_strFullPath.assign(m_szPath, m_Length);
}

void CRecordingPath::addSoundInsulationFolder()
{
    if (!isSoundInsulationPath())
    {
        ZEL_LOG(ERROR, "Assertion failed: isSoundInsulationPath()");
        return;
    }
    addFolderSeparator();
    const std::string strFolder = m_FolderTime.strIndexedFolderName(
        m_u32MeasIdx, m_eIndexLength, CSiBaseMeasurement::m_pi8ReportTextTable[m_Setup.SiBaseMeasurement],
        reportText(m_eMappedMeasFunction), nullptr);
    append(strFolder.c_str());
}

void CRecordingPath::addPositionIndexFolder()
{
    if (!isPositionIndexPath())
    {
        ZEL_LOG(ERROR, "Assertion failed: isPositionIndexPath()");
        return;
    }
    char szFolder[32];
    std::snprintf(szFolder, sizeof(szFolder), "/Position_#%02u", static_cast<unsigned>(m_Setup.MeasSeriesPos));
    append(szFolder);
}

void CRecordingPath::addEventSubFolder()
{
    char szFolder[64];
    std::snprintf(szFolder, sizeof(szFolder), "/%s_%04u_%04u", "EventRecording",
                  static_cast<unsigned>(m_Setup.EventFolderIdx), static_cast<unsigned>(m_Setup.EventFolderSubIdx));
    append(szFolder);
}

void CRecordingPath::appendWorkingFolder()
{
    addWorkingFolder();
    if (isSoundInsulationPath())
        addSoundInsulationFolder();
    if (isPositionIndexPath())
        addPositionIndexFolder();
    if (m_Setup.EventRecording != 0)
        addEventSubFolder();
}

std::size_t CRecordingPath::createRecordingPath()
{
    reset();
    appendMediaRootPath();
    appendProjectsMainFolder();
    appendWorkingFolder();
    return m_Length;
}

std::size_t CRecordingPath::createTemporaryRecordingPath()
{
    reset();
    appendMediaRootPath();
    append(m_szTopProjectsFolder);
    appendTemporaryFolder();
    return m_Length;
}

void CRecordingPath::initializeRootFolder()
{
    char szName[sizeof(m_szTopProjectsFolder) - 1] = {};
    if (!ProjectsFolderName().getString(szName, sizeof(szName)) || !CProjectsFolderMgr::isAcceptableFolderName(szName))
    {
        ZEL_LOG(ERROR, "No usable projects folder name: files go to the top of the medium");
        szName[0] = '\0';
    }
    m_szTopProjectsFolder[0] = '/';
    std::snprintf(m_szTopProjectsFolder + 1, sizeof(m_szTopProjectsFolder) - 1, "%s", szName);
}

bool CRecordingPath::isAcceptableProjectName(const char* pszName)
{
    if (pszName == nullptr)
        return true;
    std::string strName(pszName);
    std::size_t start = 0;
    while (start <= strName.size())
    {
        std::size_t end = strName.find('/', start);
        if (end == std::string::npos)
            end = strName.size();
        if (strName.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool CRecordingPath::isInsideProjectsFolder(const std::string& strFolder, const char* pszMount)
{
    if (pszMount == nullptr || *pszMount == '\0' || !isAcceptableProjectName(strFolder.c_str()))
        return false;
    const std::string strRoot = std::string(pszMount) + m_szTopProjectsFolder;
    // Below the projects folder, never the projects folder itself.
    return strFolder.size() > strRoot.size() + 1 && strFolder.compare(0, strRoot.size(), strRoot) == 0 &&
           (strFolder[strRoot.size()] == '/' || strRoot.back() == '/');
}

// Last-error pathname.

long CRecordingLastErrorPathname::find_third_occurrence_of_slash(const char* pszText)
{
    if (pszText == nullptr || pszText[0] == '\0')
        return -1;
    const char* pszFirst = std::strchr(pszText + 1, '/');
    if (pszFirst == nullptr)
        return -1;
    const char* pszSecond = std::strchr(pszFirst + 1, '/');
    return pszSecond == nullptr ? -1 : static_cast<long>(pszSecond - pszText);
}

void CRecordingLastErrorPathname::set(const std::string& strFolder, const std::string& strFileName)
{
    std::lock_guard lock(m_Lock);
    const long pos = find_third_occurrence_of_slash(strFolder.c_str());
    if (pos < 0)
    {
        m_szText[0] = '\0';
        m_Length = 0;
        return;
    }
    std::string strText = strFolder.substr(static_cast<std::size_t>(pos) + 1, SIZE - 2);
    const std::size_t nameRoom = strText.size() < SIZE - 3 ? (SIZE - 3) - strText.size() : 0;
    strText += '/';
    strText.append(strFileName, 0, nameRoom);
    std::memcpy(m_szText, strText.c_str(), strText.size() + 1);
    m_Length = strText.size();
}

std::size_t CRecordingLastErrorPathname::get(char* pszBuffer, std::size_t size) const
{
    if (pszBuffer == nullptr || size == 0)
        return 0;
    std::lock_guard lock(m_Lock);
    const std::size_t n = std::min(m_Length, size - 1);
    std::memcpy(pszBuffer, m_szText, n);
    pszBuffer[n] = '\0';
    return n;
}

void CRecordingLastErrorPathname::clear()
{
    std::lock_guard lock(m_Lock);
    m_szText[0] = '\0';
    m_Length = 0;
}

CRecordingLastErrorPathname& RecordingLastErrorPathname()
{
    static CRecordingLastErrorPathname s_Pathname;
    return s_Pathname;
}

std::size_t CLastErrorPathname::get(char* pszBuffer, std::size_t size)
{
    return RecordingLastErrorPathname().get(pszBuffer, size);
}

// Work-folder file.

bool CRecWorkFolderLogFile::m_fileCreated = false;

void CRecWorkFolderLogFile::writeFile(const std::string& strFolder)
{
    if (m_fileCreated)
        return;
    const std::string strFinal = RuntimeEnv::pathForCreate(m_pszLogFilePathname);
    const std::string strCreate = RuntimeEnv::pathForCreate(m_pszLogFileCrPathname);
    ::unlink(strFinal.c_str());
    const int fd = ::open(strCreate.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        ZEL_LOG(ERROR, "Failed to create CurrMeasPath.txt");
        return;
    }
    const ssize_t written = ::write(fd, strFolder.data(), strFolder.size());
    ::fsync(fd);
    ::close(fd);
    m_fileCreated = true;
    if (written != static_cast<ssize_t>(strFolder.size()))
        ZEL_LOG(ERROR, "Failed to write measurement work path to CurrMeasPath.txt");
    if (::rename(strCreate.c_str(), strFinal.c_str()) != 0)
        ZEL_LOG(ERROR, "Failed to rename CurrMeasPath.txt : err = %u", static_cast<unsigned>(errno));
}

void CRecWorkFolderLogFile::deleteFile()
{
    m_fileCreated = false;
    if (::unlink(RuntimeEnv::path(m_pszLogFilePathname).c_str()) != 0)
        ZEL_LOG(ERROR, "Failed to remove CurrMeasPath.txt : err = %u", static_cast<unsigned>(errno));
}

// Weather signal order.

const char* const RecWeatherHelper::m_apszSignalNames[SIGNAL_N] = {
    "Speed_Min", "Speed_Avg", "Speed_Max", "Dir_Min", "Dir_Avg",  "Dir_Max",
    "Temp",      "Humidity",  "Pressure",  "Rain_Int", "Hail_Int", "Rain_Score",
};

unsigned RecWeatherHelper::getFirstWeatherSensorSignal(const CWeatherExtCapData::SData&)
{
    return 0;
}

unsigned RecWeatherHelper::getNextWeatherSensorSignal(unsigned signal, const CWeatherExtCapData::SData& caps)
{
    // Where the chain of the station's sensors ends, the precipitation
    // signals follow when the station has them.
    const auto precipitation = [&caps]() -> unsigned {
        if (caps.HasPrecipitation != 0)
            return 9;
        return caps.HasRainScore != 0 ? 11 : 0;
    };
    switch (signal)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return signal + 1;
    case 5:
        return caps.HasPtu != 0 || caps.HasTemperature != 0 ? 6 : precipitation();
    case 6:
        return caps.HasPtu != 0 ? 7 : precipitation();
    case 7:
        return 8;
    case 8:
        return precipitation();
    case 9:
        return 10;
    case 10:
        return caps.HasRainScore != 0 ? 11 : 0;
    default:
        return 0;
    }
}
}  // namespace Qor_Engine
