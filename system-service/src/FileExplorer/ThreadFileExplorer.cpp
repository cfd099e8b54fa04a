/*
 * Runs the file-explorer thread's loop and routes the messages it receives to three explorers, two
 * of which share the projects-folder manager. The loop sets up the manager and the explorers, then
 * takes one message at a time, applies a kept mount path or projects folder, dispatches by message
 * id and frees the payload. A PARAM_REQUEST is routed a second time, by the parameter it names.
 * Sending threads and the loop meet in two pending slots guarded by one mutex.
 */
#include "FileExplorer/ThreadFileExplorer.h"

#include "ThreadIdsSystemService.h"
#include "ZelLog.h"

namespace Qor_Engine
{
// The measurement and project explorers are handed m_FoldersMgr, which the class declares ahead of
// them and which is therefore constructed first. Keep that member order.
CThreadFileExplorer::CThreadFileExplorer(MonotonicUs now)
    : CThreadQueueDispatch(FILEEXPL, QUEUE_DEPTH, 3),
      m_MeasurementExplorer(FILEEXPL, m_FoldersMgr, now),
      m_ConfigurationExplorer(FILEEXPL),
      m_ProjectExplorer(FILEEXPL, m_FoldersMgr)
{
    registerMessageHandlers();
}

CThreadFileExplorer::~CThreadFileExplorer()
{
    // terminate() comes before the slots are released, because the loop reads them through
    // applyPendingState().
    terminate();
    std::lock_guard lock(m_StateLock);
    // A flag still set means the loop never took that message, so its payload is released here.
    // With the flag clear, the slot may still hold an old handle whose payload was freed after it
    // was applied.
    if (m_bMountPathPending)
        m_PendingMountPath.freePayload();
    if (m_bProjectsFolderPending)
        m_PendingProjectsFolder.freePayload();
}

void CThreadFileExplorer::registerMessageHandlers()
{
    // An id bound to onAccepted is taken and answered with 0 without any action.
    registerFn(CParams::MEAS_FUNCTION, &CThreadFileExplorer::onAccepted);
    registerFn(CParams::PARAM_REQUEST, &CThreadFileExplorer::onMsgRequestParam);
    registerFn(CParams::PROJECT_NAME_SAVE, &CThreadFileExplorer::onNewProjectName);
    registerFn(CParams::INPUT_CONTROL_STATUS, &CThreadFileExplorer::onListReset);
    registerFn(CParams::REMOTE_MEAS_FUNCTION, &CThreadFileExplorer::onRemoteMeasFunction);
    registerFn(CParams::STORAGE_MOUNT_PATH, &CThreadFileExplorer::onStorageMountPath);
    registerFn(CParams::INVALIDATE_FILE_LIST, &CThreadFileExplorer::onInvalidateFileList);
    registerFn(CParams::PROJECT_LIST_SCROLL_IDX, &CThreadFileExplorer::onProjectScroll);
    registerFn(CParams::PROJECT_SELECTED, &CThreadFileExplorer::onProjectSelected);
    registerFn(CParams::PROJECTS_FOLDER, &CThreadFileExplorer::onProjectsFolder);
    registerFn(CParams::FILE_EXPLORER_ACTION, &CThreadFileExplorer::onExplorerAction);
    registerFn(CParams::FILE_EXPLORER_SCROLL_TO_LIST_IDX, &CThreadFileExplorer::onExplorerScroll);
    registerFn(CParams::FILE_EXPLORER_TREE_RESET, &CThreadFileExplorer::onTreeReset);
    registerFn(CParams::FILE_EXPLORER_MEASUREMENT_INFO, &CThreadFileExplorer::onMeasurementInfo);
    registerFn(CParams::FILE_EXPLORER_MEASUREMENT_METADATA, &CThreadFileExplorer::onMeasurementMetaData);
    // The history list is served only on request.
    registerFn(CParams::FILE_HISTORY_CONTENT, &CThreadFileExplorer::onAccepted);
    registerFn(CParams::CONFIG_SCROLL_TO_LIST_IDX, &CThreadFileExplorer::onConfigScroll);
    registerFn(CParams::CONFIG_SELECT_IDX, &CThreadFileExplorer::onConfigSelect);
    registerFn(CParams::EXPLORER_CONFIG_LOAD_RESPONSE, &CThreadFileExplorer::onConfigLoadResponse);
    registerFn(CParams::REMOTE_LOAD_CONFIG_FROM_FILE, &CThreadFileExplorer::onRemoteLoadConfig);
    registerFn(CParams::SCAN_FINISHED_MEASUREMENT_EXPLORER, &CThreadFileExplorer::onAccepted);
    registerFn(CParams::CANCEL_SCAN_MEASUREMENT_EXPLORER, &CThreadFileExplorer::onAccepted);
    registerFn(CParams::STIPA_AN_FOLDER_SELECT, &CThreadFileExplorer::onStipaAnFolderSelect);
}

void CThreadFileExplorer::initialize()
{
    // The folder manager goes first, since the measurement and project explorers work on the
    // folders it manages.
    m_FoldersMgr.initialize();
    m_ConfigurationExplorer.initialize();
    m_MeasurementExplorer.initialize();
    m_ProjectExplorer.initialize();
}

int CThreadFileExplorer::send(CStdMsg& msg)
{
    const bool bMountPath = msg.id() == CParams::STORAGE_MOUNT_PATH;
    if (!bMountPath && msg.id() != CParams::PROJECTS_FOLDER)
        return CThreadQueueDispatch::send(msg);
    {
        std::lock_guard lock(m_StateLock);
        CStdMsg& pending = bMountPath ? m_PendingMountPath : m_PendingProjectsFolder;
        bool& bPending = bMountPath ? m_bMountPathPending : m_bProjectsFolderPending;
        // Two mount paths sent during one long deletion leave only the second: the first payload
        // is freed here and its value is never applied.
        if (bPending)
            pending.freePayload();  // replaced by the newer value
        msg.plaincopy(pending);
        msg.payloadForwarded();  // the slot holds the buffer now
        bPending = true;
    }
    // A message still queued will find the state when it is taken; an idle
    // thread is woken by an empty message of the same id.
    if (getNumOfMsgQueueEntries() <= 0)
    {
        // The wake-up has no payload, so its handler does nothing itself; the work is done by
        // applyPendingState(), which handle() calls before dispatching.
        CStdMsg wake(static_cast<CParams::Enum>(msg.id()), static_cast<EThreadXID>(msg.source()));
        CThreadQueueDispatch::send(wake);
    }
    return 0;
}

void CThreadFileExplorer::applyPendingState()
{
    CStdMsg mountPath;
    CStdMsg projectsFolder;
    bool bMountPath = false;
    bool bProjectsFolder = false;
    {
        // The slots are emptied under the lock but applied after it is released, so a thread
        // calling send() does not wait while the explorers react to a new root.
        std::lock_guard lock(m_StateLock);
        if (m_bMountPathPending)
            m_PendingMountPath.plaincopy(mountPath);
        if (m_bProjectsFolderPending)
            m_PendingProjectsFolder.plaincopy(projectsFolder);
        bMountPath = m_bMountPathPending;
        bProjectsFolder = m_bProjectsFolderPending;
        m_bMountPathPending = m_bProjectsFolderPending = false;
    }
    // The mount path is applied before the projects folder, whichever of the two arrived first.
    if (bMountPath)
    {
        applyMountPath(mountPath);
        mountPath.freePayload();
    }
    if (bProjectsFolder)
    {
        applyProjectsFolder(projectsFolder);
        projectsFolder.freePayload();
    }
}

void CThreadFileExplorer::applyMountPath(const CStdMsg& msg)
{
    // The manager must take the new value before the explorers are told, because they refer to
    // this same manager for their folders.
    m_FoldersMgr.onStorageMountPath(msg);
    m_MeasurementExplorer.onUpdatedActualRootPath();
    m_ProjectExplorer.onUpdatedActualRootPath();
}

void CThreadFileExplorer::applyProjectsFolder(const CStdMsg& msg)
{
    m_FoldersMgr.onTopProjectsFolder(msg);
    m_MeasurementExplorer.onUpdatedActualRootPath();
    m_ProjectExplorer.onUpdatedActualRootPath();
}

unsigned CThreadFileExplorer::onStorageMountPath(const CStdMsg& msg)
{
    // A wake-up carries nothing: the value was kept beside the queue.
    if (msg.hasPayload())
        applyMountPath(msg);
    return 0;
}

unsigned CThreadFileExplorer::onProjectsFolder(const CStdMsg& msg)
{
    if (msg.hasPayload())
        applyProjectsFolder(msg);
    return 0;
}

unsigned CThreadFileExplorer::onListReset(const CStdMsg&)
{
    m_MeasurementExplorer.resetList();
    m_ProjectExplorer.resetList();
    m_ConfigurationExplorer.resetList();
    return 0;
}

unsigned CThreadFileExplorer::onInvalidateFileList(const CStdMsg&)
{
    // Narrower than onListReset(): only the project explorer's name history is dropped, while its
    // project listing and the other explorers stay as they are.
    m_ProjectExplorer.resetFileList();
    return 0;
}

unsigned CThreadFileExplorer::onMsgRequestParam(const CStdMsg& msg)
{
    // The value of the message selects the handler here, not its id. FILE_HISTORY_CONTENT as the
    // value of a PARAM_REQUEST reaches onHistoryContentRequest(), whereas a message with that id
    // ends in onAccepted().
    switch (static_cast<CParams::Enum>(msg.getUInt()))
    {
    case CParams::PROJECT_LIST:
        return m_ProjectExplorer.onContentRequest(msg);
    case CParams::FILE_EXPLORER_CONTENT:
        return m_MeasurementExplorer.onContentRequest(msg);
    case CParams::FILE_EXPLORER_MEASUREMENT_INFO:
        return m_MeasurementExplorer.onMeasurementInfoRequest(msg);
    case CParams::FILE_EXPLORER_MEASUREMENT_METADATA:
        return m_MeasurementExplorer.onMeasurementMetaDataRequest(msg);
    case CParams::FILE_HISTORY_CONTENT:
        return m_ProjectExplorer.onHistoryContentRequest(msg);
    case CParams::CONFIG_CONTENT:
        return m_ConfigurationExplorer.onContentRequest(msg);
    case CParams::FILE_EXPLORER_DELETE_OPERATION_INFO:
        return m_MeasurementExplorer.onDeleteInfoRequest(msg);
    case CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE:
        return m_MeasurementExplorer.onMaxEntriesScanValue(msg);
    default:
        ZEL_LOG(ERROR, "CThreadFileExplorer: Unexpected param request %u", msg.getUInt());
        return static_cast<unsigned>(-1);
    }
}

void CThreadFileExplorer::handle(const CStdMsg& msg)
{
    applyPendingState();
    dispatchMessage(msg);
}

void CThreadFileExplorer::_run()
{
    // Set-up runs on this thread rather than in the constructor, so a caller that drives handle()
    // without starting the thread has to call initialize() itself.
    initialize();
    CStdMsg msg;
    for (;;)
    {
        receiveNext(msg, "FileExplorer thread message queue receive error");
        // Termination is checked before handle(), so a state still pending at that point is not
        // applied; the destructor frees its payload.
        if (msg.id() == TERMINATE_THREAD)
        {
            msg.freePayload();
            break;
        }
        handle(msg);
        // The payload is freed once the handler returns, so a handler that needs the data for
        // longer has to keep its own copy.
        msg.freePayload();
    }
}
}  // namespace Qor_Engine
