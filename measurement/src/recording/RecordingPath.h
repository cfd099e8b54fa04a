#pragma once
// The folder of a measurement on the medium, the small files and records that
// go with it, and the order in which weather signals are written.
//
// Layout: mount path / projects folder / project / working folder
// [/ sound-insulation folder] [/ Position_#NN] [/ EventRecording_NNNN_NNNN],
// for noise monitoring mount path / projects folder / NoiseMonitoring / YYYY /
// MM / working folder [...], and temporary files in mount path / projects
// folder / .rectemp. Paths here are paths of the system; they reach the file
// system through RuntimeEnv::path.

#include "Payloads/RecordingSetup.h"
#include "Payloads/WeatherRecords.h"
#include "ValueSets/MeasFunction.h"
#include "time/SystemTime.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

namespace Qor_Engine
{
class recpathname_exception : public std::exception
{
public:
    enum ECause : unsigned
    {
        NO_MEDIA_VOLUME_PATH = 0,
        MEDIA_VOLUME_PATH_MISSING = 1,
    };
    explicit recpathname_exception(ECause eCause) : m_eCause(eCause) {}
    ECause cause() const { return m_eCause; }
    const char* what() const noexcept override;

private:
    ECause m_eCause;
};

class CRecordingPath
{
public:
    static constexpr std::size_t PATH_SIZE = 2048;
    static constexpr const char* m_pszNoiseMonitoringFolderName = "/NoiseMonitoring";
    static constexpr const char* m_pszRecordingTemporaryFolderName = ".rectemp";
    static constexpr const char* GENERAL_SCREENSHOTS_FOLDER = "#General_Screenshots";

    explicit CRecordingPath(const CRecordingPathSetup::SData& setup);
    virtual ~CRecordingPath() = default;
    CRecordingPath(const CRecordingPath&) = delete;
    CRecordingPath& operator=(const CRecordingPath&) = delete;

    // The measurement folder; its length. Throws recpathname_exception.
    std::size_t createRecordingPath();
    // mount path / projects folder / .rectemp. Throws recpathname_exception.
    std::size_t createTemporaryRecordingPath();

    const char* path() const { return m_szPath; }
    std::size_t length() const { return m_Length; }
    const std::string& fullPath() const { return m_strFullPath; }
    const std::string& workingFolderName() const { return m_strWorkingFolder; }

    std::string getWorkingFolder() const;
    bool isPrefixAllowed() const;
    void reset();

    void appendMediaRootPath();
    void appendProjectsMainFolder();
    void appendTemporaryFolder();
    void appendWorkingFolder();
    void addWorkingFolder();
    void addSoundInsulationFolder();
    void addPositionIndexFolder();
    void addEventSubFolder();
    void addFolderSeparator();

    bool isNoiseMonitoring() const;
    bool isSoundInsulationPath() const;
    bool isPositionIndexPath() const;
    const CSystemTime& folderTime() const { return m_FolderTime; }

    // Reads the projects folder name once, when the recording thread starts.
    static void initializeRootFolder();
    // "/" and the projects folder name.
    static std::string getRootFolder() { return m_szTopProjectsFolder; }

    // Whether a folder built from outside names may be written and later
    // removed: it lies below "<mount>/<projects folder>" and no component is
    // ".." (a name of a display or of the remote could otherwise lead the
    // recording anywhere on the medium).
    static bool isInsideProjectsFolder(const std::string& strFolder, const char* pszMount);
    // A project name (a leading "/" allowed) or label that holds no ".."
    // component.
    static bool isAcceptableProjectName(const char* pszName);

    // The setup's measurement time as a date: UTC for the noise-monitoring
    // structure, else local time.
    static CSystemTime folderTimeOf(const CRecordingPathSetup::SData& setup);

private:
    void append(const char* pszText);
    const char* label() const;

    static char m_szTopProjectsFolder[64];

    const CRecordingPathSetup::SData& m_Setup;
    CMeasFunction::Enum m_eMeasFunction;
    CMeasFunction::Enum m_eMappedMeasFunction;
    uint32_t m_u32MeasIdx;
    CSystemTime::EMeasIndexLength m_eIndexLength;
    CSystemTime m_FolderTime;
    char m_szPath[PATH_SIZE];
    std::size_t m_Length = 0;
    std::string m_strWorkingFolder;
    std::string m_strFullPath;
};

// The pathname of the last file that failed, as the core shows it in its
// error popup: the part below the medium's mount folder.
class CRecordingLastErrorPathname
{
public:
    static constexpr std::size_t SIZE = 2048;
    void set(const std::string& strFolder, const std::string& strFileName);
    // At most size - 1 characters and a terminator; the count copied.
    std::size_t get(char* pszBuffer, std::size_t size) const;
    void clear();
    // The position of the second "/" found from position 1, or -1.
    static long find_third_occurrence_of_slash(const char* pszText);

private:
    mutable std::mutex m_Lock;
    char m_szText[SIZE] = {};
    std::size_t m_Length = 0;
};

// What the core reads of the recording thread's last-error pathname.
class CLastErrorPathname
{
public:
    static std::size_t get(char* pszBuffer, std::size_t size);
};
// The one instance, held for the recording thread.
CRecordingLastErrorPathname& RecordingLastErrorPathname();

// Tells other programs where the running measurement writes.
class CRecWorkFolderLogFile
{
public:
    static constexpr const char* m_pszLogFilePathname = "/unpriv_shm/CurrMeasPath.txt";
    static constexpr const char* m_pszLogFileCrPathname = "/unpriv_shm/.CurrMeasPath.txt";
    static void writeFile(const std::string& strFolder);
    static void deleteFile();
    static bool m_fileCreated;
};

// "README.txt" of a measurement restarted to follow the system time.
class CInfoTextFile
{
public:
    static void writeInfoText(const CRecordingSlmSetup::SData& slmSetup);
};

class RecWeatherHelper
{
public:
    static constexpr unsigned SIGNAL_N = 12;
    static const char* const m_apszSignalNames[SIGNAL_N];
    static unsigned getFirstWeatherSensorSignal(const CWeatherExtCapData::SData& caps);
    static unsigned getNextWeatherSensorSignal(unsigned signal, const CWeatherExtCapData::SData& caps);
};
}  // namespace Qor_Engine
