#pragma once
// The file-explorer thread (FILEEXPL): every operation on stored
// measurements, configuration files and project folders, one message at a
// time, so that long scans and deletions never hold up the core thread. It
// owns the projects-folder manager and the three explorers. The core thread
// forwards the displays' and the measurement program's explorer messages
// into its queue and calls three entry points directly, which act while a
// long operation runs.

#include "FileExplorer/ConfigurationExplorer.h"
#include "FileExplorer/MeasurementExplorer.h"
#include "FileExplorer/ProjectExplorer.h"
#include "explorer/ProjectsFolderMgr.h"
#include "threads/ThreadQueueDispatch.h"

#include <mutex>

namespace Qor_Engine
{
class CThreadFileExplorer final : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 24;

    // The clock throttles the measurement explorer's progress messages.
    explicit CThreadFileExplorer(MonotonicUs now = &monotonicUs);
    ~CThreadFileExplorer() override;

    // Any thread. STORAGE_MOUNT_PATH and PROJECTS_FOLDER are state, not
    // requests: the latest of each is kept beside the queue and taken before
    // the next message is handled, so a full queue during a long deletion
    // never leaves the explorers on a stale root. Every other message is
    // queued as usual (a loss is logged by the queue).
    int send(CStdMsg& msg) override;

    // The core thread, while this thread may be busy.
    void setExplorerTreeScanCancelEvent() { m_MeasurementExplorer.setExplorerTreeScanCancelEvent(); }
    void setExplorerDeleteOperationCanceledEvent() { m_MeasurementExplorer.setExplorerDeleteCancelEvent(); }
    void onExplorerConfigBackupResponseSync() { m_ConfigurationExplorer.onExplorerConfigBackupResponse(); }

    // This thread's set-up before its loop: the folder manager, then the
    // configuration, measurement and project explorers.
    void initialize();
    // One message as the loop handles it, the kept state first (tests drive
    // the thread's work with it without starting the thread).
    void handle(const CStdMsg& msg);

    CMeasurementExplorer& measurementExplorer() { return m_MeasurementExplorer; }
    CConfigurationExplorer& configurationExplorer() { return m_ConfigurationExplorer; }
    CProjectExplorer& projectExplorer() { return m_ProjectExplorer; }
    CProjectsFolderMgr& foldersManager() { return m_FoldersMgr; }

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    // Takes the kept mount path and projects folder, if any.
    void applyPendingState();
    void applyMountPath(const CStdMsg& msg);
    void applyProjectsFolder(const CStdMsg& msg);

    unsigned onMsgRequestParam(const CStdMsg& msg);
    unsigned onAccepted(const CStdMsg&) { return 0; }
    unsigned onListReset(const CStdMsg& msg);
    unsigned onStorageMountPath(const CStdMsg& msg);
    unsigned onProjectsFolder(const CStdMsg& msg);
    unsigned onInvalidateFileList(const CStdMsg& msg);
    unsigned onNewProjectName(const CStdMsg& msg) { return m_ProjectExplorer.onNewProjectName(msg); }
    unsigned onProjectScroll(const CStdMsg& msg) { return m_ProjectExplorer.onScrollList(msg); }
    unsigned onProjectSelected(const CStdMsg& msg) { return m_ProjectExplorer.onSelect(msg); }
    unsigned onStipaAnFolderSelect(const CStdMsg& msg) { return m_ProjectExplorer.onStipaAnFolderSelect(msg); }
    unsigned onExplorerAction(const CStdMsg& msg) { return m_MeasurementExplorer.onAction(msg); }
    unsigned onExplorerScroll(const CStdMsg& msg) { return m_MeasurementExplorer.onScrollList(msg); }
    unsigned onTreeReset(const CStdMsg& msg) { return m_MeasurementExplorer.onProjectsPathTreeReset(msg); }
    unsigned onMeasurementInfo(const CStdMsg& msg) { return m_MeasurementExplorer.onMeasurementInfoRequest(msg); }
    unsigned onMeasurementMetaData(const CStdMsg& msg)
    {
        return m_MeasurementExplorer.onMeasurementMetaDataRequest(msg);
    }
    unsigned onConfigScroll(const CStdMsg& msg) { return m_ConfigurationExplorer.onScrollList(msg); }
    unsigned onConfigSelect(const CStdMsg& msg) { return m_ConfigurationExplorer.onSelect(msg); }
    unsigned onConfigLoadResponse(const CStdMsg& msg) { return m_ConfigurationExplorer.onLoadResponse(msg); }
    unsigned onRemoteLoadConfig(const CStdMsg& msg) { return m_ConfigurationExplorer.onRemoteLoadConfigFromFile(msg); }
    unsigned onRemoteMeasFunction(const CStdMsg& msg)
    {
        return m_ConfigurationExplorer.onRemoteMeasurementFunction(msg);
    }

    CProjectsFolderMgr m_FoldersMgr;
    CMeasurementExplorer m_MeasurementExplorer;
    CConfigurationExplorer m_ConfigurationExplorer;
    CProjectExplorer m_ProjectExplorer;

    // The latest state message of each kind not yet taken, with its payload.
    std::mutex m_StateLock;
    CStdMsg m_PendingMountPath;
    CStdMsg m_PendingProjectsFolder;
    bool m_bMountPathPending = false;
    bool m_bProjectsFolderPending = false;
};
}  // namespace Qor_Engine
