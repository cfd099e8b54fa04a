#pragma once
// Where a measurement is saved and what it is called: below the current
// project on the current medium, a folder "[prefix_]YYYY-MM-DD_FUNC_NNNN"
// whose running index comes from the results index of the core database.
// The save path hands a complete path setup to every writer (the recording
// thread builds the folder from it), takes a new index each time a
// measurement gets a name, gives it back when a started measurement is
// discarded, and keeps a second setup for resuming a stored measurement.
//
// Core thread only.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/StorageExplorer.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Qor_Engine
{
class CSavePathException : public std::exception
{
public:
    const char* what() const noexcept override { return "tried to get an invalid PathSetup"; }
};

class CSavePath final : public CSavePathItf
{
public:
    static constexpr const char* DEFAULT_PROJECT = "MyProject";
    static constexpr const char* NOISE_MONITORING_PROJECT = "NoiseMonitoring";
    // Index keys of screenshots, and of names without an allowed prefix.
    static constexpr const char* SCREENSHOT_PREFIX = "#Screens";
    static constexpr const char* DEFAULT_PREFIX = "default";
    static constexpr uint32_t INDEX_DIGITS = 4;
    // The index row of every day is cleaned 20 s after midnight UTC.
    static constexpr int64_t DAY_MS = 86400000;
    static constexpr int64_t CLEANUP_AFTER_MIDNIGHT_MS = 20000;

    CSavePath();

    // What the run-status manager, the set-up handlers and the measurement-
    // function handler ask.
    bool isSeriesResumeMarked() const override { return m_bResumeMode; }
    void resetNoiseMonitoringSetup() override;
    void setSetupInvalid() override;
    bool isPartitionFlagSet() const override { return m_bPartition; }
    void setPartitionFlag(bool bSet) override { m_bPartition = bSet; }
    void setFolderStructure(uint32_t u32Structure) override { m_u32FolderStructure = u32Structure; }
    uint32_t getFolderStructure() const override { return m_u32FolderStructure; }

    // Makes the current setup from the creation time: date, function,
    // prefix, a new index from the results index; valid afterwards.
    void setup();
    // Takes and clears the prefix-forced flag; whether the prefix enters the
    // name under the current function's rules.
    bool isMeasNamePrefixAllowed();
    // The prefix field when allowed, else "default".
    std::string getPrefix();

    // A copy of the current setup (or the resume setup); later copies carry
    // 1 at offset 392. Throws CSavePathException while not valid.
    void get(CRecordingPathSetup::SData* pSetup);
    // As get(), for a copy that is not the measurement's own use of the
    // path (a stand-in for its report while it runs): nothing changes.
    void peek(CRecordingPathSetup::SData* pSetup);
    // A new name made now, and its copy.
    void getNow(CRecordingPathSetup::SData* pSetup);
    // The measurement's start time (unless in a series), a new name.
    void setCreateTimeAtStartup();
    // With the prefix forced: now, a new name.
    void setCreateTimeAtSaveButton();
    void setCreateTimeToNow();
    // Gives the index back where setup() took it (not in a series);
    // invalid afterwards.
    void decrMeasIdx();
    void decrMeasIdxAtSaveButton();
    bool isValid() const { return m_bValid; }
    // Valid, and the setup already handed out.
    bool isInUse() const;

    void init(const std::string& strProject);
    bool isInitialized() const { return m_bInitialized; }
    // "NoiseMonitoring" while noise monitoring runs, else the project name.
    std::string getProjectName() const;
    void getProjectName(char* pszDst, unsigned n) const;
    void setProjectName(const std::string& strProject) { m_strProject = strProject; }
    // The project name itself, also while noise monitoring runs.
    const std::string& projectName() const { return m_strProject; }
    // The displayed name: date, function and four-digit index, no prefix;
    // the resumed name in resume mode.
    std::string getCurrentMeasName() const;
    void getCurrentMeasName(char* pszDst, unsigned n) const;

    // The series position of the current (or resume) setup.
    void fillMeasSeriesPosition();
    void setMeasSeriesIdx(int32_t i32Position);
    void startMeasSeries();
    void setSeriesMode(bool bOn) { m_bSeriesMode = bOn; }
    // The sound-insulation base measurement of the current (or resume)
    // setup.
    void handleSoundInsulation();
    uint32_t getCurrentSiBaseMeasurement() const;

    // Resume of a stored measurement from an explorer action; throws
    // CMeasNameException for a name that is no measurement's.
    void initResumeMode(const CExplorerLoadToMfAction::SData* pAction);
    bool isResumeMode() const { return m_bResumeMode; }
    void clearResumeMode() { m_bResumeMode = false; }
    uint32_t getResumeMeasFunction() const;
    std::string getResumePrefix() const;

    // Words the level-meter recording and the screenshot write into the
    // next setups.
    void setLogFileFormat(uint32_t u32Format) { m_u32LogFileFormat = u32Format; }
    void incrementSplitCounter() { ++m_u32SplitCounter; }
    void setSplitCounter(uint32_t u32Counter) { m_u32SplitCounter = u32Counter; }
    void setStateByte(uint8_t u8State) { m_u8StateByte = u8State; }
    void setScreenshot(bool bOn) { m_bScreenshot = bOn; }
    void setCreateTime(int64_t i64Ms) { m_i64CreateTime = i64Ms; }
    int64_t getCreateTime() const { return m_i64CreateTime; }

    // Deletes the index rows of days more than two days from today (UTC) and
    // arms the next clean-up for 20 s after the next midnight UTC.
    void cleanUpOutdatedIndices();
    void initializeNextCleanup(uint64_t u64NowMs);
    static uint32_t msUntilNextCleanup(uint64_t u64NowMs);

    const CRecordingPathSetup::SData& currentSetup() const { return m_Setup; }

private:
    // What setup() used as the index's key.
    struct SIndexKey
    {
        std::string strProject;
        std::string strDate;
        std::string strFunction;
        std::string strPrefix;
    };

    std::string indexProject() const;
    void logInvalidatedSetup(const char* pszMessage) const;
    CRecordingPathSetup::SData& activeSetup() { return m_bResumeMode ? m_ResumeSetup : m_Setup; }

    CRecordingPathSetup::SData m_Setup{};
    CRecordingPathSetup::SData m_ResumeSetup{};
    std::string m_strProject = DEFAULT_PROJECT;
    std::string m_strResumeName;
    SIndexKey m_Key;
    int64_t m_i64CreateTime = 0;
    uint32_t m_u32FolderStructure = 0;
    uint32_t m_u32LogFileFormat = 0;
    uint32_t m_u32SplitCounter = 0;
    uint8_t m_u8StateByte = 0;
    bool m_bValid = false;
    bool m_bPrefixForced = false;
    bool m_bSeriesMode = false;
    bool m_bInitialized = false;
    bool m_bScreenshot = false;
    bool m_bResumeMode = false;
    bool m_bPartition = false;
};

// The position of the next measurement in a measurement series.
class CMeasSeriesFolderIdx final : public CMeasSeriesFolderIdxItf
{
public:
    // Only while a series is active.
    void increment() override;
    void decrement() override;
    int32_t get() const { return m_i32Index; }
    void set(int32_t i32Index) { m_i32Index = i32Index; }

private:
    int32_t m_i32Index = 0;
};

extern CSavePath SavePathObj;
extern CMeasSeriesFolderIdx MeasSeriesFolderIdxObj;
}  // namespace Qor_Engine
