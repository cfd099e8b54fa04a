#pragma once
// The measurement explorer: the displays page through the projects folder of
// the mounted medium and its sub-folders, see each entry typed (folder, file,
// or a measurement folder of a function) and whether it can be resumed, ask
// for a folder's file count and size (counted with live progress), delete
// folders and files with progress and cancel (the restricted deletion keeps
// the level-meter result files), and hand resume and load requests to the
// measurement program.
//
// File-explorer thread only, apart from the two cancel entry points.
//
// The medium is filled by users: a symbolic link is listed as a file, never
// opened, counted through or followed by a deletion, so that no operation
// leaves the projects root.

#include "FileExplorer/ExplorerSends.h"
#include "Payloads/StorageExplorer.h"
#include "explorer/ExplorerBase.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CMeasurementExplorer final : public CExplorerBase
{
public:
    static constexpr const char* NOISE_MONITORING_FOLDER = "NoiseMonitoring";
    // Folders with this many links or more are not opened.
    static constexpr uint32_t MAX_SCAN_ENTRIES = 1000;
    static constexpr uint64_t SCAN_PROGRESS_INTERVAL_US = 500000;
    static constexpr uint64_t COUNT_PROGRESS_INTERVAL_US = 330000;
    static constexpr std::size_t WORK_PATH_SIZE = 4096;
    static constexpr uint32_t NO_PROGRESS = 0xFFFFFFFF;

    CMeasurementExplorer(EThreadXID eOwner, CProjectsFolderMgr& folders, MonotonicUs now = &monotonicUs);

    void initialize() override;

    // The message handlers of the file-explorer thread; each returns 0.
    unsigned onContentRequest(const CStdMsg& msg);
    unsigned onScrollList(const CStdMsg& msg);
    unsigned onProjectsPathTreeReset(const CStdMsg& msg);
    unsigned onUpdatedActualRootPath();
    unsigned onAction(const CStdMsg& msg);
    unsigned onMeasurementInfoRequest(const CStdMsg& msg);
    unsigned onMeasurementMetaDataRequest(const CStdMsg& msg);
    unsigned onDeleteInfoRequest(const CStdMsg& msg);
    unsigned onMaxEntriesScanValue(const CStdMsg& msg);
    unsigned onCancelScan(const CStdMsg&) { return 0; }
    unsigned onScanFinished(const CStdMsg&) { return 0; }

    // The core thread, while this thread counts or deletes.
    void setExplorerTreeScanCancelEvent() { m_bTreeScanCancel = true; }
    void setExplorerDeleteCancelEvent() { m_bDeleteCancel = true; }

    // Depth 0, outside the noise-monitoring folder, empty work path.
    void resetActualWorkPath();
    const char* workPath() const { return m_szWorkPath; }
    uint32_t depth() const { return m_u32Depth; }

    // "%u %s\n%lli %s": the file count, its symbol ("&" for one file, "$"
    // otherwise), the scaled size and its unit.
    static std::string buildMeasInfoFileCountAndSizeText(uint32_t u32Files, int64_t i64Bytes);

    void debug_print_viewlist(const CExplorerEntryList::SData& list) const;
    void debug_print_measinfo(const CExplorerMeasInfo::SData& info) const;

private:
    enum EOpenResult : unsigned
    {
        OPEN_NOTHING = 0,
        OPEN_RESCAN = 1,
        OPEN_SELECTED = 2,
    };

    bool isRootComplete() { return m_Folders.isTopProjectsFolderInitializationComplete(); }
    // The real path of the current folder, or of one of its entries.
    std::string currentFolderPath() const;
    std::string entryPath(const DirListEntry& entry) const;
    // A name that can stand as one component below the current folder.
    static bool isPlainName(const char* pszName);

    bool scanWorkDirectory(uint32_t u32Expected);
    void sendExplorerProgressResponse(uint32_t u32Client, unsigned uCount);
    void fillViewList(uint32_t u32Start, CExplorerEntryList::SData& list);
    void fillEntry(const DirListEntry& entry, CExplorerEntrys::SData& out) const;
    void sendPage(uint32_t u32Start, uint32_t u32Client, bool bToAll);
    void rescanAndSendToAll(uint32_t u32Expected, uint32_t u32Start);

    static CMeasFunction::Enum resumeFunctionOf(CExplorerEntryType::Enum eType);
    bool isMeasurementResumable(CExplorerEntryType::Enum eType, const DirListEntry& entry) const;
    uint32_t showRestrictedDeleteMenuItem(CExplorerEntryType::Enum eType, const DirListEntry& entry) const;
    static bool isCemRestrictedOperation();

    void doFolderAction(const DirListEntry& entry, CExplorerEntryAction::Enum eAction, uint32_t u32Client);
    void doFileAction(const DirListEntry& entry, CExplorerEntryAction::Enum eAction, uint32_t u32Client);
    EOpenResult openFolder(const DirListEntry& entry);
    bool checkScanEntriesLimitation(const DirListEntry& entry);
    bool appendToWorkPath(const char* pszName);

    void createEntryInfoMetaData(const DirListEntry& entry, CExplorerMeasInfo::SData& info) const;
    void generateActualMeasInfo(const DirListEntry& entry, uint32_t u32Client);
    void generateActualMetaData(const DirListEntry& entry);
    void onTreeCountFile(const DirListEntry& file);

    void resetDeleteOperation(const DirListEntry& entry, uint32_t u32Client);
    void onDeleteProgress(unsigned uRemoved);
    void sendDeleteInfo(const CExplorerDeletedInfo::SData& info, uint32_t u32Client);
    void finishDeletion();
    void deleteFolder(const DirListEntry& entry, uint32_t u32Client);
    void deleteFolderRestricted(const DirListEntry& entry, uint32_t u32Client);
    bool subFolderContainsSlmMeasurements(const CDirectory& listing) const;

    void triggerActionOnMfCore(const DirListEntry& entry, CExplorerEntryAction::Enum eAction);
    void sendRecord(CParams::Enum eId, const void* pRecord, std::size_t size, uint32_t u32Client);

    MonotonicUs m_Now;
    uint32_t m_u32Depth = 0;
    bool m_bInNoiseMonitoring = false;
    char m_szWorkPath[WORK_PATH_SIZE] = {};

    CExplorerMeasInfo::SData m_ActualMeasInfo{};
    CExplorerMeasInfo::SData m_ActualMetaData{};
    CExplorerMeasInfo::SData m_ProgressInfo{};
    CExplorerDeletedInfo::SData m_LastDeleteInfo{};
    CExplorerDeletedInfo::SData m_RunningDeleteInfo{};

    uint32_t m_u32Expected = 0;
    double m_dPercentFactor = 0.0;
    uint32_t m_u32ScanProgressClient = 0;
    uint64_t m_u64LastScanProgressUs = 0;

    std::atomic<bool> m_bTreeScanCancel{false};
    uint32_t m_u32TreeCountClient = 0;
    uint64_t m_u64TreeBytes = 0;
    uint32_t m_u32TreeFiles = 0;
    uint32_t m_u32TreeMessages = 0;
    uint64_t m_u64LastTreeMessageUs = 0;

    std::atomic<bool> m_bDeleteCancel{false};
    uint32_t m_u32DeleteClient = 0;
    uint32_t m_u32DeletedCount = 0;
    uint64_t m_u64LastDeleteMessageUs = 0;
};
}  // namespace Qor_Engine
