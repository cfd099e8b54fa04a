#pragma once
// The sound-insulation import of base measurements stored with another
// measurement of the same project: the source-room levels L1-1 .. L1-4, the
// receiving room's background noise B2 and reverberation time T2. Two
// explorers list the project's measurement folders that hold such base
// measurements, page by page for the displays; on the user's choice the
// series result file of a base measurement is copied into the core tables
// of the current measurement, and its position folders, result files and
// reports into the current measurement folder.
//
// Paths here are paths of the system; they reach the file system through
// RuntimeEnv::path. Recording thread only.

#include "Payloads/RecordingSetup.h"
#include "Payloads/SiRecords.h"
#include "Payloads/StorageExplorer.h"
#include "explorer/ExplorerBase.h"
#include "explorer/ProjectsFolderMgr.h"
#include "ThreadIdsMeasurement.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
// The projects folder of the storage and the current project: their root
// is the folder whose measurements are offered.
class CSiFolderMgr final : public CProjectsFolderMgr
{
public:
    static constexpr uint32_t PATH_INIT_PROJECT_NAME = 0x4;

    CSiFolderMgr();
    void initialize() override {}
    bool isTopProjectsFolderInitializationComplete() override;
    // mount path / projects folder / project, created when missing.
    bool updateActualRootPath() override;
    // PROJECT_NAME_SAVE with a CString payload. The name becomes part of a
    // path: a name that cannot stand as one folder is refused (logged, the
    // project counts as unknown).
    int onProjectName(const CStdMsg& msg);

    const char* projectName() const { return m_szProjectName; }
    const char* siRootPath() const { return m_szSiRootPath; }
    uint32_t getSiPathInitFlags() const;

private:
    char m_szProjectName[116];
    char m_szSiRootPath[240];
    bool m_bProjectName = false;
};

// What one import copied, for the core: at most four base measurements.
class CSiTableCopiedResponse
{
public:
    CSiTableCopiedResponse();
    ~CSiTableCopiedResponse();
    CSiTableCopiedResponse(const CSiTableCopiedResponse&) = delete;
    CSiTableCopiedResponse& operator=(const CSiTableCopiedResponse&) = delete;

    void addCopiedTable(CSiBaseMeasurement::Enum eBase);
    // SI_COPY_TABLE_FINISHED_EVT to the core, which then owns the payload;
    // nothing for an empty response.
    void sendToCore();
    unsigned count() const { return m_u32TablesCntr; }

private:
    hheapobj_t m_hPayload{INVALID_PAYLOAD_HEAPOBJECT};
    unsigned m_u32TablesCntr = 0;
};

class CSiImportExplorer : public CExplorerBase
{
public:
    static constexpr uint32_t SHOWN_ENTRIES = CSiImportExplorerList::ENTRIES_N;
    // Availability bits of a listed folder.
    static constexpr uint32_t HAS_L1 = 0x1;
    static constexpr uint32_t HAS_B2 = 0x2;
    static constexpr uint32_t HAS_T2 = 0x4;

    CSiImportExplorer(EThreadXID eOwner, CSiFolderMgr& folders, CParams::Enum eContent);

    void initialize() override { resetList(); }
    void resetList() override;
    virtual void onAction(const CStdMsg& msg) { (void)msg; }
    // 1 L1, 2 B2, 3 T2 by the start of a sub-folder's name; 0 otherwise.
    virtual uint32_t isSiMeasurement(const char* pszName) const;
    virtual void selectAvailableMeasurements(CSiImportEntry::SData& entry, uint32_t u32Bits) const = 0;

    void onContentRequest(const CStdMsg& msg);
    void onScrollList(const CStdMsg& msg);
    void onCurrentMeasurementFolder(const CStdMsg& msg);
    void onUpdatedActualRootPath();
    void scanWorkDirectory();
    uint32_t evaluateAvailableMeas(const char* pszName) const;
    static bool hasZelMsFile(const std::string& strPath);
    void fillViewList(uint32_t u32First, CSiImportExplorerList::SData& list) const;
    hheapobj_t getScrollViewList(uint32_t u32First) const;
    void sendExplorerContentResponse(uint32_t u32Client) const;
    void updateExplorerContentToAllClients(uint32_t u32First);

    // Copies one base measurement of the listed entry; whether its series
    // file existed.
    bool import(const DirListEntry& entry, CSiTableCopiedResponse& response, uint32_t u32TopMenu);
    std::string getSeriesFilePath(const DirListEntry& entry, uint32_t u32TopMenu) const;
    void copyMsPositions(const std::string& strSeriesFile, CSiBaseMeasurement::Enum eBase);
    void copyMsReports(const std::string& strSeriesFile, CSiBaseMeasurement::Enum eBase);
    static void copyFiles(const std::string& strSource, const std::string& strDestination);
    // The whole file or nothing: a short or failed copy is logged and its
    // partial destination removed. Made for reading, like every other
    // measurement file.
    static bool copyFile(const std::string& strSource, const std::string& strDestination);
    static bool createPath(const std::string& strPath);
    static std::string getPositionsBasePath(const std::string& strSeriesFile);
    static std::string getTopMenuBaseName(const std::string& strBasePath);
    std::string getDstPositionBasePath(CSiBaseMeasurement::Enum eBase) const;
    static std::string getPositionSubFolder(unsigned u32Position);
    static std::string getFileBaseName(const std::string& strName, unsigned u32Position);
    static const char* getDbHeaderTableName(uint32_t u32TopMenu);
    static const char* getDbDataTableName(uint32_t u32TopMenu);
    static void setCurrentMeasurementFolder(const CCurrentMeasFolder::SData& folder);
    static bool isResumeMode(const char* pszName);
    static void fillEntryVirtualId(DirListEntry& entry, uint32_t u32Bits) { entry.m_u32CallerWord = u32Bits; }
    void resetActualWorkPath() { m_strWorkPath.clear(); }
    static void debug_print_viewlist(const CSiImportExplorerList::SData* pList);

    bool isScanned() const { return m_bScanned; }

    // The current measurement, destination of every import, and its folder
    // name, which is never offered.
    static CRecordingPathSetup::SData m_PathSetup;
    static char m_CurrentFolderName[232];

protected:
    CSiFolderMgr& folders() const { return m_SiFolders; }

private:
    CSiFolderMgr& m_SiFolders;
    CParams::Enum m_eContent;
    std::string m_strWorkPath;
    bool m_bScanned = false;
};

class CSiSrcRoomExplorer final : public CSiImportExplorer
{
public:
    CSiSrcRoomExplorer(EThreadXID eOwner, CSiFolderMgr& folders);
    // Word 4 the entry: L1-1 .. L1-4 in one response.
    void onAction(const CStdMsg& msg) override;
    uint32_t isSiMeasurement(const char* pszName) const override;
    void selectAvailableMeasurements(CSiImportEntry::SData& entry, uint32_t u32Bits) const override;
};

class CSiRcvRoomExplorer final : public CSiImportExplorer
{
public:
    CSiRcvRoomExplorer(EThreadXID eOwner, CSiFolderMgr& folders);
    // Word 4 the entry, word 5: 1 B2, 2 T2, 3 both.
    void onAction(const CStdMsg& msg) override;
    uint32_t isSiMeasurement(const char* pszName) const override;
    void selectAvailableMeasurements(CSiImportEntry::SData& entry, uint32_t u32Bits) const override;
};

class CSiFileExplorers
{
public:
    explicit CSiFileExplorers(EThreadXID eOwner = REC);
    virtual ~CSiFileExplorers() = default;

    void onMsgStorageMountPath(const CStdMsg& msg);
    void onMsgTopProjectsFolder(const CStdMsg& msg);
    void onProjectName(const CStdMsg& msg);
    void onMsgRequestSourceRoomContent(const CStdMsg& msg) { m_Src.onContentRequest(msg); }
    void onMsgRequestReceivingRoomContent(const CStdMsg& msg) { m_Rcv.onContentRequest(msg); }
    void onMsgScrollSourceRoomExplorerList(const CStdMsg& msg) { m_Src.onScrollList(msg); }
    void onMsgScrollReceivingRoomExplorerList(const CStdMsg& msg) { m_Rcv.onScrollList(msg); }
    void onMsgSourceRoomAction(const CStdMsg& msg) { m_Src.onAction(msg); }
    void onMsgReceivingRoomAction(const CStdMsg& msg) { m_Rcv.onAction(msg); }
    int onMsgSiImportDstPathSetup(const CStdMsg& msg);
    void onCurrentMeasurementFolder(const CStdMsg& msg) { m_Rcv.onCurrentMeasurementFolder(msg); }
    void onListReset(const CStdMsg& msg);
    void initialize();

    CSiFolderMgr& folderMgr() { return m_Folders; }
    CSiSrcRoomExplorer& sourceRoom() { return m_Src; }
    CSiRcvRoomExplorer& receivingRoom() { return m_Rcv; }

private:
    void rootChanged();

    CSiFolderMgr m_Folders;
    CSiSrcRoomExplorer m_Src;
    CSiRcvRoomExplorer m_Rcv;
};
}  // namespace Qor_Engine
