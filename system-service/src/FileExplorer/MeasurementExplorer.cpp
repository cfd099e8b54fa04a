#include "FileExplorer/MeasurementExplorer.h"

#include "Core/GlobalState/GlobalState.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t ROWS = CExplorerEntryList::ROWS;
// The level meter's result files, which the restricted deletion keeps.
constexpr char kSlmResultSuffixes[] = ".zel\0.zelms\0";
constexpr auto kDeleteStartDelay = std::chrono::milliseconds(100);

const char* typeLabel(uint32_t u32Type)
{
    static constexpr const char* kapszLabels[] = {"FILE  ", "DIR   ", "PARENT", "TXT   ", "WAV   ",
                                                  "RT    ", "SI    ", "SLM   ", "STIPA "};
    return u32Type < std::size(kapszLabels) ? kapszLabels[u32Type] : "???   ";
}
}  // namespace

CMeasurementExplorer::CMeasurementExplorer(EThreadXID eOwner, CProjectsFolderMgr& folders, MonotonicUs now)
    : CExplorerBase(eOwner, folders), m_Now(now)
{
}

void CMeasurementExplorer::initialize()
{
    CExplorerBase::initialize();
    resetActualWorkPath();
}

void CMeasurementExplorer::resetActualWorkPath()
{
    m_u32Depth = 0;
    m_bInNoiseMonitoring = false;
    m_szWorkPath[0] = '\0';
}

bool CMeasurementExplorer::isPlainName(const char* pszName)
{
    return pszName[0] != '\0' && std::strcmp(pszName, ".") != 0 && std::strcmp(pszName, "..") != 0 &&
           std::strchr(pszName, '/') == nullptr;
}

std::string CMeasurementExplorer::currentFolderPath() const
{
    const std::string strRoot = RuntimeEnv::path(m_Folders.actualRootPath());
    return m_szWorkPath[0] == '\0' ? strRoot : CDirectory::concatpath(strRoot.c_str(), m_szWorkPath);
}

std::string CMeasurementExplorer::entryPath(const DirListEntry& entry) const
{
    // Names come from the listing, so they never hold a "/"; ".." and "."
    // would lead out of the folder, and are never joined.
    if (!isPlainName(entry.m_szName))
        return {};
    return CDirectory::concatpath(m_Directory.scanPath().c_str(), entry.m_szName);
}

// --- scans and pages --------------------------------------------------------

bool CMeasurementExplorer::scanWorkDirectory(uint32_t u32Expected)
{
    if (!isRootComplete())
    {
        ZEL_LOG(ERROR, "CMeasurementExplorer: Attempt to scan the projects work folder with incomplete path "
                       "initializations: aborted!");
        return false;
    }
    m_u32Expected = u32Expected;
    m_dPercentFactor = u32Expected != 0 ? 100.0 / u32Expected : 0.0;
    m_u64LastScanProgressUs = m_Now();
    CDirectory::ProgressFn progress;
    if (u32Expected != 0)
        progress = [this](unsigned uCount) {
            const uint64_t u64Now = m_Now();
            if (u64Now - m_u64LastScanProgressUs <= SCAN_PROGRESS_INTERVAL_US)
                return;
            sendExplorerProgressResponse(m_u32ScanProgressClient, uCount);
            m_u64LastScanProgressUs = u64Now;
        };
    unsigned flags = CDirectory::SCAN_NO_FOLLOW;
    if (m_u32Depth == 0)
        flags |= CDirectory::SCAN_SKIP_PARENT;
    return m_Directory.scandir(currentFolderPath(), flags, nullptr, progress);
}

void CMeasurementExplorer::sendExplorerProgressResponse(uint32_t u32Client, unsigned uCount)
{
    CStdMsg msg;
    ExplorerSends::preparePayload(msg, CParams::FILE_EXPLORER_CONTENT, sizeof(CExplorerEntryList::SData), u32Client);
    if (!msg.hasPayload())
        return;
    auto& list = *ExplorerSends::record<CExplorerEntryList::SData>(msg);
    list.NumOfAllEntries = 0;
    list.ViewPanStart = 0;
    list.ViewPanStop = static_cast<int32_t>(NO_PROGRESS);
    list.SortedBy = 0;
    list.ProgressBarValue = static_cast<int32_t>(std::min(100.0, m_dPercentFactor * uCount));
    list.ActualPath.String[0] = '/';
    copyString(m_szWorkPath, &list.ActualPath, 1);
    list.ListOfEntries[0].EntryType = CExplorerEntryType::PARENT_DIRECTORY;
    list.ListOfEntries[0].Resumable = 0;
    copyString("..", &list.ListOfEntries[0].Name, 0);
    ExplorerSends::toClient(msg);
}

void CMeasurementExplorer::fillEntry(const DirListEntry& entry, CExplorerEntrys::SData& out) const
{
    if (entry.isParentDirectory())
    {
        out.EntryType = CExplorerEntryType::PARENT_DIRECTORY;
        copyString("..", &out.Name, 0);
        return;
    }
    const CExplorerEntryType::Enum eType =
        entry.isDirectory() ? determineFolderEntryType(entry.m_szName, "") : CExplorerEntryType::FILE;
    out.EntryType = eType;
    std::string strName;
    std::string strSubtitle;
    separateMeasNameAndSubtitle(&entry, strName, strSubtitle, MEAS_NAME_WHOLE);
    copyString(strName, &out.Name, 0);
    copyString(strSubtitle, &out.SubTitle, 0);
    out.Resumable = isMeasurementResumable(eType, entry) ? 1 : 0;
}

void CMeasurementExplorer::fillViewList(uint32_t u32Start, CExplorerEntryList::SData& list)
{
    const uint32_t u32Total = static_cast<uint32_t>(m_Directory.count());
    uint32_t u32Size = ROWS;
    validateAndAdjustScrollSizes(u32Start, u32Size, u32Total);
    list.NumOfAllEntries = u32Total;
    m_u32FirstVisibleIndex = u32Start;
    list.ViewPanStart = static_cast<int32_t>(u32Start);
    list.ViewPanStop = static_cast<int32_t>(u32Total == 0 ? NO_PROGRESS : u32Start + u32Size - 1);
    list.SortedBy = 0;
    list.ProgressBarValue = static_cast<int32_t>(NO_PROGRESS);
    list.ActualPath.String[0] = '/';
    copyString(m_szWorkPath, &list.ActualPath, 1);
    for (uint32_t i = 0; i < u32Size; ++i)
        fillEntry(m_Directory[u32Start + i], list.ListOfEntries[i]);
}

void CMeasurementExplorer::sendPage(uint32_t u32Start, uint32_t u32Client, bool bToAll)
{
    CStdMsg msg;
    ExplorerSends::preparePayload(msg, CParams::FILE_EXPLORER_CONTENT, sizeof(CExplorerEntryList::SData), u32Client);
    if (!msg.hasPayload())
    {
        ZEL_LOG(ERROR, "CMeasurementExplorer: Failed to allocate explorer contents message buffer from heap");
        return;
    }
    fillViewList(u32Start, *ExplorerSends::record<CExplorerEntryList::SData>(msg));
    if (bToAll)
        ExplorerSends::toAllClients(msg);
    else
        ExplorerSends::toClient(msg);
}

void CMeasurementExplorer::rescanAndSendToAll(uint32_t u32Expected, uint32_t u32Start)
{
    m_u32ScanProgressClient = 0;
    scanWorkDirectory(u32Expected);
    sendPage(u32Start, 0, true);
}

// --- entry properties -------------------------------------------------------

CMeasFunction::Enum CMeasurementExplorer::resumeFunctionOf(CExplorerEntryType::Enum eType)
{
    switch (eType)
    {
    case CExplorerEntryType::RT:
        return CMeasFunction::REVERBERATION_TIME;
    case CExplorerEntryType::SI:
        return CMeasFunction::SOUND_INSULATION;
    case CExplorerEntryType::SLM:
        return CMeasFunction::SLM;
    case CExplorerEntryType::STIPA:
        return CMeasFunction::STIPA;
    default:
        return static_cast<CMeasFunction::Enum>(CDirectory::MEAS_FCN_NONE);
    }
}

bool CMeasurementExplorer::isMeasurementResumable(CExplorerEntryType::Enum eType, const DirListEntry& entry) const
{
    // STIPA measurements are never resumed.
    if (eType != CExplorerEntryType::RT && eType != CExplorerEntryType::SI && eType != CExplorerEntryType::SLM)
        return false;
    const char* pszExtension = resumeFunctionOf(eType) == CMeasFunction::SOUND_INSULATION ? ".zelsi" : ".zelms";
    const std::string strFolder = entryPath(entry);
    if (strFolder.empty())
        return false;
    const std::string strFile = CDirectory::concatpath(strFolder.c_str(), (std::string(entry.m_szName) + pszExtension).c_str());
    struct stat st{};
    return !strFile.empty() && ::lstat(strFile.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CMeasurementExplorer::isCemRestrictedOperation()
{
    return CGlobalStateB::isStateActive(CGlobalStateSetB::CEM_ENABLED);
}

uint32_t CMeasurementExplorer::showRestrictedDeleteMenuItem(CExplorerEntryType::Enum eType, const DirListEntry& entry) const
{
    if (!isCemRestrictedOperation() || m_bInNoiseMonitoring)
        return 0;
    if (m_u32Depth == 0)
        return std::strcmp(entry.m_szName, NOISE_MONITORING_FOLDER) != 0 ? 1 : 0;
    return eType == CExplorerEntryType::SLM ? 1 : 0;
}

// --- messages ---------------------------------------------------------------

unsigned CMeasurementExplorer::onContentRequest(const CStdMsg& msg)
{
    if (!isRootComplete())
    {
        m_Directory.deleteContents();
        ZEL_LOG(ERROR,
                "CMeasurementExplorer: Attempt to request contents with incomplete path initializations (%02X): "
                "aborted!",
                m_Folders.getPathInitFlags());
    }
    else if (!m_Directory.isScanOk())
    {
        scanWorkDirectory(0);
    }
    sendPage(0, msg.getClient(), false);
    return 0;
}

unsigned CMeasurementExplorer::onScrollList(const CStdMsg& msg)
{
    sendPage(msg.getUInt(), 0, true);
    return 0;
}

unsigned CMeasurementExplorer::onProjectsPathTreeReset(const CStdMsg& msg)
{
    resetActualWorkPath();
    if (isRootComplete())
        scanWorkDirectory(0);
    else
        m_Directory.deleteContents();
    sendPage(0, msg.getClient(), false);
    return 0;
}

unsigned CMeasurementExplorer::onUpdatedActualRootPath()
{
    resetActualWorkPath();
    resetList();
    return 0;
}

unsigned CMeasurementExplorer::onMaxEntriesScanValue(const CStdMsg& msg)
{
    CStdMsg answer(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE, _xid(), MAX_SCAN_ENTRIES);
    answer.setClient(msg.getClient());
    ExplorerSends::toCore(answer);
    return 0;
}

void CMeasurementExplorer::sendRecord(CParams::Enum eId, const void* pRecord, std::size_t size, uint32_t u32Client)
{
    CStdMsg msg;
    ExplorerSends::preparePayload(msg, eId, size, u32Client);
    if (!msg.hasPayload())
    {
        ZEL_LOG(ERROR, "msg heap alloc failure");
        return;
    }
    std::memcpy(msg.hheapobj().dataptr(), pRecord, size);
    ExplorerSends::toClient(msg);
}

unsigned CMeasurementExplorer::onMeasurementInfoRequest(const CStdMsg& msg)
{
    sendRecord(CParams::FILE_EXPLORER_MEASUREMENT_INFO, &m_ActualMeasInfo, sizeof(m_ActualMeasInfo), msg.getClient());
    return 0;
}

unsigned CMeasurementExplorer::onMeasurementMetaDataRequest(const CStdMsg& msg)
{
    sendRecord(CParams::FILE_EXPLORER_MEASUREMENT_METADATA, &m_ActualMetaData, sizeof(m_ActualMetaData),
               msg.getClient());
    return 0;
}

unsigned CMeasurementExplorer::onDeleteInfoRequest(const CStdMsg& msg)
{
    sendDeleteInfo(m_LastDeleteInfo, msg.getClient());
    return 0;
}

unsigned CMeasurementExplorer::onAction(const CStdMsg& msg)
{
    if (!isRootComplete())
    {
        ZEL_LOG(ERROR, "Receiving an invalid FILE_EXPLORER_ACTION without a valid mount path.");
        m_Directory.deleteContents();
        return 0;
    }
    const uint64_t u64Value = msg.getUInt64();
    const uint32_t u32Index = static_cast<uint32_t>(u64Value);
    const auto eAction = static_cast<CExplorerEntryAction::Enum>(u64Value >> 32);
    if (u32Index >= m_Directory.count())
        return 0;
    // A copy: the rescans that follow replace the listing.
    const DirListEntry entry = m_Directory[u32Index];
    if (entry.isDirectory())
        doFolderAction(entry, eAction, msg.getClient());
    else
        doFileAction(entry, eAction, msg.getClient());
    return 0;
}

// --- actions ----------------------------------------------------------------

void CMeasurementExplorer::doFolderAction(const DirListEntry& entry, CExplorerEntryAction::Enum eAction,
                                          uint32_t u32Client)
{
    switch (eAction)
    {
    case CExplorerEntryAction::OPEN:
        if (openFolder(entry) == OPEN_RESCAN)
            rescanAndSendToAll(entry.m_u32Links, 0);
        break;
    case CExplorerEntryAction::DELETE:
    case CExplorerEntryAction::RESTRICTED_DELETE:
    {
        const uint32_t u32Before = static_cast<uint32_t>(m_Directory.count());
        if (isCemRestrictedOperation())
            deleteFolderRestricted(entry, u32Client);
        else
            deleteFolder(entry, u32Client);
        rescanAndSendToAll(u32Before, m_u32FirstVisibleIndex);
        break;
    }
    case CExplorerEntryAction::GET_INFO:
        generateActualMeasInfo(entry, u32Client);
        break;
    case CExplorerEntryAction::RESUME:
    case CExplorerEntryAction::LOAD:
        triggerActionOnMfCore(entry, eAction);
        break;
    case CExplorerEntryAction::GET_METADATA:
        generateActualMetaData(entry);
        break;
    case CExplorerEntryAction::VIEW:
    default:
        break;
    }
    // A resume is reported done by the measurement program itself.
    if (eAction != CExplorerEntryAction::RESUME)
    {
        CStdMsg done(CParams::FILE_EXPLORER_LOAD_ACTION_DONE, _xid(), 0u);
        ExplorerSends::toAllClients(done);
    }
}

void CMeasurementExplorer::doFileAction(const DirListEntry& entry, CExplorerEntryAction::Enum eAction,
                                        uint32_t u32Client)
{
    if (eAction == CExplorerEntryAction::DELETE)
    {
        // A link goes as a link: unlink never follows it.
        const std::string strPath = entryPath(entry);
        if (!strPath.empty())
            ::unlink(strPath.c_str());
    }
    else if (eAction == CExplorerEntryAction::GET_METADATA)
    {
        generateActualMetaData(entry);
    }
    else if (eAction == CExplorerEntryAction::GET_INFO)
    {
        // A file's information: its name and no count (0 files, 0 bytes).
        generateActualMeasInfo(entry, u32Client);
    }
    const uint32_t u32Before = static_cast<uint32_t>(m_Directory.count());
    m_u32ScanProgressClient = 0;
    if (scanWorkDirectory(u32Before))
        sendPage(m_u32FirstVisibleIndex, 0, true);
}

bool CMeasurementExplorer::checkScanEntriesLimitation(const DirListEntry& entry)
{
    if (entry.m_u32Links < MAX_SCAN_ENTRIES)
        return true;
    CStdMsg popup(CParams::MEASEXPLORER_SHOW_TOO_MANY_ENTRIES_POPUP, _xid());
    ExplorerSends::toCore(popup);
    return false;
}

bool CMeasurementExplorer::appendToWorkPath(const char* pszName)
{
    if (!isPlainName(pszName))
        return false;
    const std::size_t uLength = std::strlen(m_szWorkPath);
    const std::size_t uName = std::strlen(pszName);
    const std::size_t uNeeded = uLength + (uLength != 0 ? 1 : 0) + uName;
    if (uNeeded > WORK_PATH_SIZE - 1)
        return false;
    if (uLength != 0)
        m_szWorkPath[uLength] = '/';
    std::memcpy(m_szWorkPath + uNeeded - uName, pszName, uName + 1);
    ++m_u32Depth;
    return true;
}

CMeasurementExplorer::EOpenResult CMeasurementExplorer::openFolder(const DirListEntry& entry)
{
    if (entry.isParentDirectory())
    {
        CDirectory::removeLastFolder_inplace(m_szWorkPath, sizeof(m_szWorkPath));
        if (m_u32Depth > 0)
            --m_u32Depth;
        if (m_szWorkPath[0] == '\0' || m_u32Depth == 0)
            resetActualWorkPath();
        return OPEN_RESCAN;
    }
    if (m_u32Depth == 0)
    {
        if (!checkScanEntriesLimitation(entry))
            return OPEN_NOTHING;
        const bool bNoiseMonitoring = std::strcmp(entry.m_szName, NOISE_MONITORING_FOLDER) == 0;
        if (!appendToWorkPath(entry.m_szName))
            return OPEN_NOTHING;
        m_bInNoiseMonitoring = bNoiseMonitoring;
        return OPEN_RESCAN;
    }
    // Year and month folders exist only below the noise-monitoring folder;
    // a project holds its measurement folders directly.
    if (m_bInNoiseMonitoring && m_u32Depth <= 2)
    {
        if (!checkScanEntriesLimitation(entry) || !appendToWorkPath(entry.m_szName))
            return OPEN_NOTHING;
        return OPEN_RESCAN;
    }
    return OPEN_SELECTED;
}

// --- information ------------------------------------------------------------

std::string CMeasurementExplorer::buildMeasInfoFileCountAndSizeText(uint32_t u32Files, int64_t i64Bytes)
{
    long long llSize = 0;
    const char* pszUnit = "KB";
    if (i64Bytes >= 1)
    {
        llSize = i64Bytes / 1024;
        if (llSize > 1000)
        {
            llSize /= 1024;
            pszUnit = "MB";
            if (llSize > 1000)
            {
                llSize /= 1024;
                pszUnit = "GB";
            }
        }
        if (llSize == 0)
            llSize = 1;
    }
    char acText[256];
    std::snprintf(acText, sizeof(acText), "%u %s\n%lli %s", u32Files, u32Files == 1 ? "&" : "$", llSize, pszUnit);
    return acText;
}

void CMeasurementExplorer::createEntryInfoMetaData(const DirListEntry& entry, CExplorerMeasInfo::SData& info) const
{
    std::memset(&info, 0, sizeof(info));
    info.ShowProgressBar = 0;
    info.ListIndex = 0;
    copyString(entry.m_LocalModTime.toIso8601FormatString(CSystemTime::DTF_YMD_HM), &info.LastChanged, 0);
    if (entry.isDirectory())
    {
        CExplorerEntrys::SData page{};
        fillEntry(entry, page);
        info.Type = page.EntryType;
        info.Name = page.Name;
        info.SubTitle = page.SubTitle;
        info.Resumable = page.Resumable;
        info.UseRestrictedDelete =
            showRestrictedDeleteMenuItem(static_cast<CExplorerEntryType::Enum>(page.EntryType), entry);
        return;
    }
    info.Type = CExplorerEntryType::FILE;
    copyString(entry.m_szName, &info.Name, 0);
}

void CMeasurementExplorer::onTreeCountFile(const DirListEntry& file)
{
    m_u64TreeBytes += file.m_u64Size;
    ++m_u32TreeFiles;
    copyString(buildMeasInfoFileCountAndSizeText(m_u32TreeFiles, static_cast<int64_t>(m_u64TreeBytes)),
               &m_ProgressInfo.Info, 0);
    m_ProgressInfo.ShowProgressBar = 1;
    const uint64_t u64Now = m_Now();
    if (u64Now - m_u64LastTreeMessageUs <= COUNT_PROGRESS_INTERVAL_US)
        return;
    sendRecord(CParams::FILE_EXPLORER_MEASUREMENT_INFO, &m_ProgressInfo, sizeof(m_ProgressInfo), m_u32TreeCountClient);
    ++m_u32TreeMessages;
    m_u64LastTreeMessageUs = u64Now;
}

void CMeasurementExplorer::generateActualMeasInfo(const DirListEntry& entry, uint32_t u32Client)
{
    createEntryInfoMetaData(entry, m_ActualMeasInfo);
    m_u32TreeCountClient = u32Client;
    m_ProgressInfo = m_ActualMeasInfo;
    m_ProgressInfo.ShowProgressBar = 1;
    copyString(buildMeasInfoFileCountAndSizeText(0, 0), &m_ProgressInfo.Info, 0);
    m_bTreeScanCancel = false;
    m_u64TreeBytes = 0;
    m_u32TreeFiles = 0;
    m_u32TreeMessages = 0;
    m_u64LastTreeMessageUs = m_Now();
    const std::string strFolder = entryPath(entry);
    if (isRootComplete() && entry.isDirectory() && !entry.isParentDirectory() && !strFolder.empty())
    {
        CDirectory::treescanCountRes_t result{};
        CDirectory::scantree(result, &m_bTreeScanCancel, strFolder.c_str(), 0, nullptr,
                             [this](DirListEntry file) { onTreeCountFile(file); });
    }
    if (m_bTreeScanCancel.load())
    {
        m_u64TreeBytes = 0;
        m_u32TreeFiles = 0;
    }
    copyString(buildMeasInfoFileCountAndSizeText(m_u32TreeFiles, static_cast<int64_t>(m_u64TreeBytes)),
               &m_ActualMeasInfo.Info, 0);
}

void CMeasurementExplorer::generateActualMetaData(const DirListEntry& entry)
{
    createEntryInfoMetaData(entry, m_ActualMetaData);
    std::memset(&m_ActualMetaData.Info, 0, sizeof(m_ActualMetaData.Info));
}

// --- deletion ---------------------------------------------------------------

void CMeasurementExplorer::resetDeleteOperation(const DirListEntry& entry, uint32_t u32Client)
{
    m_bDeleteCancel = false;
    m_u32DeleteClient = u32Client;
    m_u32DeletedCount = 0;
    std::memset(&m_RunningDeleteInfo, 0, sizeof(m_RunningDeleteInfo));
    m_RunningDeleteInfo.Type = CExplorerEntryType::DIRECTORY;
    copyString(entry.m_szName, &m_RunningDeleteInfo.Name, 0);
    copyString("0", &m_RunningDeleteInfo.Info, 0);
    m_RunningDeleteInfo.OperationDone = 0;
    m_u64LastDeleteMessageUs = m_Now();
    m_LastDeleteInfo = m_RunningDeleteInfo;
}

void CMeasurementExplorer::sendDeleteInfo(const CExplorerDeletedInfo::SData& info, uint32_t u32Client)
{
    sendRecord(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO, &info, sizeof(info), u32Client);
}

void CMeasurementExplorer::onDeleteProgress(unsigned uRemoved)
{
    const uint64_t u64Now = m_Now();
    if (u64Now - m_u64LastDeleteMessageUs <= COUNT_PROGRESS_INTERVAL_US)
        return;
    char acCount[16];
    std::snprintf(acCount, sizeof(acCount), "%u", uRemoved);
    copyString(acCount, &m_RunningDeleteInfo.Info, 0);
    sendDeleteInfo(m_RunningDeleteInfo, m_u32DeleteClient);
    m_u64LastDeleteMessageUs = u64Now;
}

void CMeasurementExplorer::finishDeletion()
{
    char acCount[16];
    std::snprintf(acCount, sizeof(acCount), "%u", m_u32DeletedCount);
    copyString(acCount, &m_RunningDeleteInfo.Info, 0);
    m_LastDeleteInfo = m_RunningDeleteInfo;
    m_LastDeleteInfo.OperationDone = 1;
    sendDeleteInfo(m_LastDeleteInfo, m_u32DeleteClient);
}

void CMeasurementExplorer::deleteFolder(const DirListEntry& entry, uint32_t u32Client)
{
    resetDeleteOperation(entry, u32Client);
    if (entry.isParentDirectory())
        return;
    std::this_thread::sleep_for(kDeleteStartDelay);
    const std::string strFolder = entryPath(entry);
    if (!strFolder.empty())
    {
        unsigned uRemoved = 0;
        CDirectory::rmdir_p(strFolder.c_str(), &uRemoved, &m_bDeleteCancel,
                            [this](unsigned uCount) { onDeleteProgress(uCount); });
        m_u32DeletedCount = uRemoved;
    }
    finishDeletion();
}

bool CMeasurementExplorer::subFolderContainsSlmMeasurements(const CDirectory& listing) const
{
    for (std::size_t i = 0; i < listing.count(); ++i)
        if (listing[i].isDirectory() && determineFolderEntryType(listing[i].m_szName, "") == CExplorerEntryType::SLM)
            return true;
    return false;
}

void CMeasurementExplorer::deleteFolderRestricted(const DirListEntry& entry, uint32_t u32Client)
{
    resetDeleteOperation(entry, u32Client);
    if (entry.isParentDirectory())
        return;
    std::this_thread::sleep_for(kDeleteStartDelay);
    const std::string strFolder = entryPath(entry);
    if (strFolder.empty())
    {
        finishDeletion();
        return;
    }
    const CExplorerEntryType::Enum eType = determineFolderEntryType(entry.m_szName, "");
    auto progressFrom = [this](unsigned uBase) {
        return [this, uBase](unsigned uCount) { onDeleteProgress(uBase + uCount); };
    };
    unsigned uRemoved = 0;
    if (m_u32Depth != 0)
    {
        if (eType == CExplorerEntryType::SLM)
            CDirectory::rmdir_p_ex(strFolder.c_str(), kSlmResultSuffixes, &uRemoved, &m_bDeleteCancel, progressFrom(0));
        else
            CDirectory::rmdir_p(strFolder.c_str(), &uRemoved, &m_bDeleteCancel, progressFrom(0));
        m_u32DeletedCount = uRemoved;
        finishDeletion();
        return;
    }
    if (std::strcmp(entry.m_szName, NOISE_MONITORING_FOLDER) == 0)
    {
        CDirectory::rmdir_p(strFolder.c_str(), &uRemoved, &m_bDeleteCancel, progressFrom(0));
        m_u32DeletedCount = uRemoved;
        finishDeletion();
        return;
    }
    CDirectory project;
    if (!project.scandir(strFolder, CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_NO_FOLLOW, nullptr))
    {
        ZEL_LOG(ERROR, "Failed to scan sub-folder %s: delete operation aborted", strFolder.c_str());
        return;
    }
    if (!subFolderContainsSlmMeasurements(project))
    {
        CDirectory::rmdir_p(strFolder.c_str(), &uRemoved, &m_bDeleteCancel, progressFrom(0));
        m_u32DeletedCount = uRemoved;
        finishDeletion();
        return;
    }
    // The project keeps its folder and the result files of its level-meter
    // measurements.
    for (std::size_t i = 0; i < project.count(); ++i)
    {
        const DirListEntry& child = project[i];
        const std::string strChild = CDirectory::concatpath(strFolder.c_str(), child.m_szName);
        if (!isPlainName(child.m_szName) || strChild.empty())
            continue;
        if (child.isDirectory())
        {
            unsigned uChildRemoved = 0;
            if (determineFolderEntryType(child.m_szName, "") == CExplorerEntryType::SLM)
                CDirectory::rmdir_p_ex(strChild.c_str(), kSlmResultSuffixes, &uChildRemoved, &m_bDeleteCancel,
                                       progressFrom(m_u32DeletedCount));
            else
                CDirectory::rmdir_p(strChild.c_str(), &uChildRemoved, &m_bDeleteCancel, progressFrom(m_u32DeletedCount));
            m_u32DeletedCount += uChildRemoved;
        }
        else if (::unlink(strChild.c_str()) == 0)
        {
            ++m_u32DeletedCount;
        }
        else
        {
            ZEL_LOG(ERROR, "Failed to delete file %s : %s", strChild.c_str(), std::strerror(errno));
        }
        if (m_bDeleteCancel.load())
            break;
    }
    finishDeletion();
}

// --- the measurement program ------------------------------------------------

void CMeasurementExplorer::triggerActionOnMfCore(const DirListEntry& entry, CExplorerEntryAction::Enum eAction)
{
    CStdMsg msg;
    ExplorerSends::preparePayload(msg, CParams::FILE_EXPLORER_LOAD_TO_MF_ACTION,
                                             sizeof(CExplorerLoadToMfAction::SData), 0);
    if (!msg.hasPayload())
        return;
    auto& action = *ExplorerSends::record<CExplorerLoadToMfAction::SData>(msg);
    action.Action = eAction;
    action.EntryType = determineFolderEntryType(entry.m_szName, "");
    copyString(entry.m_szName, &action.Name, 0);
    copyString(m_szWorkPath, &action.SubTitle, 0);
    ExplorerSends::toMfCore(msg);
}

// --- diagnostics ------------------------------------------------------------

void CMeasurementExplorer::debug_print_viewlist(const CExplorerEntryList::SData& list) const
{
    std::printf("*** CExplorerEntryList::SData ***\n");
    std::printf("ActualPath:\t\"%s\"\n", list.ActualPath.String);
    std::printf("NumOfAllEntries:\t%d\n", static_cast<int>(list.NumOfAllEntries));
    std::printf("ViewPanStart:\t%d\n", list.ViewPanStart);
    std::printf("ViewPanStop:\t%d\n", list.ViewPanStop);
    for (uint32_t i = 0; i < ROWS; ++i)
    {
        const CExplorerEntrys::SData& e = list.ListOfEntries[i];
        std::printf("Entry#%02d:   ", static_cast<int>(i));
        std::printf("type : %s", typeLabel(e.EntryType));
        std::printf("  -  sub  : \"%s\"", e.SubTitle.String);
        std::printf("  -  \"%s\"\n", e.Name.String);
    }
}

void CMeasurementExplorer::debug_print_measinfo(const CExplorerMeasInfo::SData& info) const
{
    std::printf("*** CExplorerMeasInfo::SData ***\n");
    std::printf("#%03u: type : %s", info.ListIndex, typeLabel(info.Type));
    std::printf("  -  date : \"%s\"", info.LastChanged.String);
    std::printf("  -  sub  : \"%s\"", info.SubTitle.String);
    std::printf("  -  \"%s\"\n", info.Name.String);
    std::printf("  -  info: \"%s\"\n", info.Info.String);
}
}  // namespace Qor_Engine
