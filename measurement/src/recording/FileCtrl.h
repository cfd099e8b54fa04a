#pragma once
// The base of every measurement-file writer: where a file goes and what it is
// called (CFileCtrlBase), and its creation under a hidden name that becomes
// the final name only after close, fsync and syncfs (CFileCtrl), so that a
// half-written file never shows under its final name.

#include "Payloads/RecordingSetup.h"
#include "recording/LockFile.h"
#include "time/SystemTime.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace Qor_Engine
{
class CFileCtrlBase
{
public:
    // Which split sub-index counter a writer uses.
    enum ESubIndexSel : int
    {
        SUBIDX_NONE = -1,
        SUBIDX_SCREENSHOT = 0,
        SUBIDX_AUDIO = 1,
        SUBIDX_SLM_LOG = 2,
        SUBIDX_WEATHER_LOG = 3,
        SUBIDX_COUNT = 4,
    };
    // File flags; writers add their own bits above these.
    static constexpr unsigned FLAG_OVERWRITE = 0x10;
    static constexpr unsigned FLAG_CURRENT_FUNCTION = 0x20;
    static constexpr unsigned FLAG_NO_PUSH_LOCK = 0x40;
    static constexpr unsigned FLAG_NO_PUSH = 0x80;
    // A file that stands in for one a running measurement would write at its
    // end: written as "<hidden name>.part" and renamed over the hidden name
    // at the close, so that a power loss during the write leaves the last
    // one whole. It never takes its final name itself and is never pushed.
    static constexpr unsigned FLAG_PROVISIONAL = 0x100;
    static constexpr const char* PROVISIONAL_SUFFIX = ".part";
    static constexpr unsigned FLAG_TEMPORARY = 0x4000;
    static constexpr unsigned FLAG_FIXED_NAME = 0x8000;
    static constexpr unsigned CANDIDATES = 3;
    static constexpr const char* m_pszNoiseMonitoringFolderName = "/NoiseMonitoring";

    CFileCtrlBase();
    virtual ~CFileCtrlBase() = default;
    CFileCtrlBase(const CFileCtrlBase&) = delete;
    CFileCtrlBase& operator=(const CFileCtrlBase&) = delete;

    virtual ESubIndexSel getSubIndexSelector() { return SUBIDX_NONE; }
    virtual std::string getIndividualFileName() const = 0;
    virtual std::string getFileNameExtension() const = 0;
    virtual CSystemTime getFilenameTimestamp(const CRecordingPathSetup::SData& setup);

    void createFilename(const CRecordingPathSetup::SData& setup, ESubIndexSel eSelector, unsigned flags, bool bRandom);
    static std::string createHardcodedFilename(const std::string& strName, const std::string& strExtension,
                                               const unsigned long long* pu64Random);
    // The measurement folder (or the temporary one); empty when it cannot be
    // built or when outside names would put it elsewhere than below the
    // projects folder.
    static std::string createRecordingProjectPath(const CRecordingPathSetup::SData& setup, std::string* pWorkingFolder,
                                                  bool bTemporary);
    bool createAndMakeRecordingProjectPath(const CRecordingPathSetup::SData& setup, unsigned flags);
    // The hidden pathname (folder, "/.", name) of a new file, or empty.
    std::string createRecordingPathname(const CRecordingPathSetup::SData& setup, ESubIndexSel eSelector, unsigned flags);

    static int64_t getFileSubIndex(ESubIndexSel eSelector);
    static void incrementFileSubIndex(ESubIndexSel eSelector);
    static void setFileSubIndex(ESubIndexSel eSelector, uint32_t u32Value);

    bool finalizeFilename();
    // A stand-in's close: its part (the hidden pathname with
    // PROVISIONAL_SUFFIX) renamed over the hidden pathname when the part is
    // known to be whole, else removed, the last one staying as it was.
    bool putPartInPlace(const std::string& strPathname, bool bWhole);
    bool complete_sync();
    // Random bytes for a name suffix; false without a buffer.
    static bool fillrandom(unsigned long long* pu64Buffer);

    static void initializeRootFolder();
    static std::string getRootFolder();

    const std::string& folderPath() const { return m_strFolderPath; }
    const std::string& fileName() const { return m_strFileName; }
    const std::string& workingFolder() const { return m_strWorkingFolder; }
    std::string finalPathname() const { return m_strFolderPath + "/" + m_strFileName; }

protected:
    std::string m_strFolderPath;
    std::string m_strFileName;
    std::string m_strWorkingFolder;

    static uint32_t m_subIndices[SUBIDX_COUNT];
    static bool m_bSubIndicesInit;
};

class CFileCtrl : public CFileCtrlBase, public CLockFile
{
public:
    explicit CFileCtrl(unsigned timeLimitSeconds = 900) : m_TimeLimitSeconds(timeLimitSeconds) {}
    ~CFileCtrl() override { closeFile(); }

    virtual bool openFile(const CRecordingPathSetup::SData& setup, unsigned flags);
    virtual void closeFile();
    // A provisional file whose write failed: closed and removed, the last
    // one kept.
    void abandonProvisional();

    bool isOpen() const { return m_Fd >= 0; }
    int fd() const { return m_Fd; }
    const std::string& pathname() const { return m_strPathname; }
    const timespec& openTime() const { return m_OpenTime; }
    unsigned timeLimitSeconds() const { return m_TimeLimitSeconds; }

protected:
    void closeProvisional(bool bWhole);

    std::string m_strPathname;
    int m_Fd = -1;
    bool m_bPushOnClose = true;
    bool m_bProvisional = false;
    timespec m_OpenTime{};
    unsigned m_TimeLimitSeconds;
};
}  // namespace Qor_Engine
