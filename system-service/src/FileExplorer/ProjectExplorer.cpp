#include "FileExplorer/ProjectExplorer.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cstdio>
#include <iterator>
#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t ROWS = CProjectEntryList::ROWS;
constexpr unsigned kFolderFlags = CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_FOLDERS_ONLY | CDirectory::SCAN_NO_FOLLOW;

// A project name that stands for one folder directly below the projects
// root; anything else would put the folder elsewhere.
bool isPlainName(const std::string& strName)
{
    return !strName.empty() && strName != "." && strName != ".." && strName.find('/') == std::string::npos;
}

std::string textOf(const CStdMsg& msg)
{
    const auto* pText = static_cast<const CString::SData*>(msg.hheapobj().dataptr());
    if (pText == nullptr)
        return {};
    return std::string(pText->String, ::strnlen(pText->String, sizeof(pText->String)));
}
}  // namespace

void CProjectExplorer::initialize()
{
    CExplorerBase::initialize();
    CStdMsg request(CParams::PARAM_REQUEST, _xid(), static_cast<uint32_t>(CParams::PROJECT_NAME_SAVE));
    ExplorerSends::toCore(request);
}

void CProjectExplorer::resetList()
{
    m_History.deleteContents();
    CExplorerBase::resetList();
}

unsigned CProjectExplorer::onUpdatedActualRootPath()
{
    resetList();
    return 0;
}

bool CProjectExplorer::scanProjectsDirectory()
{
    if (!m_Folders.isTopProjectsFolderInitializationComplete())
    {
        ZEL_LOG(ERROR,
                "CProjectExplorer: Attempt to scan the projects work folder with incomplete path initializations: "
                "aborted!");
        return false;
    }
    const bool bScanned = m_Directory.scandir(RuntimeEnv::path(m_Folders.actualRootPath()), kFolderFlags, nullptr);
    // Noise monitoring keeps its measurements there; it is no project.
    if (bScanned)
        m_Directory.removeEntryByName("NoiseMonitoring");
    return bScanned;
}

void CProjectExplorer::fillViewList(uint32_t u32Start, CProjectEntryList::SData& list)
{
    const uint32_t u32Total = static_cast<uint32_t>(m_Directory.count());
    uint32_t u32Size = ROWS;
    validateAndAdjustScrollSizes(u32Start, u32Size, u32Total);
    m_u32FirstVisibleIndex = u32Start;
    list.NumOfAllEntries = u32Total;
    list.ViewPanStart = static_cast<int32_t>(u32Start);
    list.ViewPanStop = static_cast<int32_t>(u32Start + u32Size - 1);
    for (uint32_t i = 0; i < u32Size; ++i)
        copyString(m_Directory[u32Start + i].m_szName, &list.ListOfEntries[i].Name, 0);
    list.SelectedItem = static_cast<int32_t>(m_u32SelectedIndex);
}

void CProjectExplorer::sendExplorerContentResponse(uint32_t u32Start, uint32_t u32Client, bool bBySelectedName)
{
    CStdMsg msg;
    if (!ExplorerSends::preparePayload(msg, CParams::PROJECT_LIST, sizeof(CProjectEntryList::SData), u32Client))
    {
        ZEL_LOG(ERROR, "CProjectExplorer: Failed to allocate explorer contents message buffer from heap");
        return;
    }
    auto& list = *ExplorerSends::record<CProjectEntryList::SData>(msg);
    if (bBySelectedName)
    {
        const int iFound = findName(m_strSelectedName.c_str());
        m_u32SelectedIndex = iFound >= 0 ? static_cast<uint32_t>(iFound) : NO_SELECTION;
        u32Start = iFound >= 0 ? static_cast<uint32_t>(iFound) : 0;
        list.HasBeenRequested = 1;
    }
    else
    {
        list.HasBeenRequested = 0;
    }
    fillViewList(u32Start, list);
    ExplorerSends::toCore(msg);
}

unsigned CProjectExplorer::onContentRequest(const CStdMsg& msg)
{
    if (!m_Folders.isTopProjectsFolderInitializationComplete())
    {
        m_Directory.deleteContents();
        ZEL_LOG(ERROR,
                "CProjectExplorer: Attempt to request contents with incomplete path initializations (%02X): aborted!",
                m_Folders.getPathInitFlags());
    }
    else if (!m_Directory.isScanOk())
    {
        scanProjectsDirectory();
    }
    sendExplorerContentResponse(0, msg.getClient(), true);
    return 0;
}

unsigned CProjectExplorer::onScrollList(const CStdMsg& msg)
{
    sendExplorerContentResponse(msg.getUInt(), msg.getClient(), false);
    return 0;
}

void CProjectExplorer::createProjectFolder(const std::string& strName, uint32_t u32Client)
{
    if (!m_Folders.isTopProjectsFolderInitializationComplete())
    {
        ZEL_LOG(ERROR,
                "CProjectExplorer: Attempt to set a new project with incomplete path initializations (%02X): aborted!",
                m_Folders.getPathInitFlags());
        return;
    }
    if (!isPlainName(strName))
    {
        ZEL_LOG(ERROR, "CProjectExplorer: project name \"%s\" is no folder name: no folder made", strName.c_str());
        return;
    }
    const std::string strFolder =
        CDirectory::concatpath(RuntimeEnv::path(m_Folders.actualRootPath()).c_str(), strName.c_str());
    if (strFolder.empty() || !CDirectory::mkdir_p(strFolder.c_str()))
        return;
    scanProjectsDirectory();
    // To the measurement program when the name came from it, else to every display.
    sendExplorerContentResponse(0, u32Client & CLIENT_TAG_MF, true);
}

unsigned CProjectExplorer::onNewProjectName(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return 0;
    m_strSelectedName = textOf(msg);
    createProjectFolder(m_strSelectedName, msg.getClient());
    return 0;
}

void CProjectExplorer::selectFolder(const CStdMsg& msg, CParams::Enum eAnswer)
{
    const uint32_t u32Index = msg.getUInt();
    if (u32Index >= m_Directory.count())
        return;
    CStdMsg answer;
    if (!ExplorerSends::preparePayload(answer, eAnswer, sizeof(CString::SData), msg.getClient()))
        return;
    auto* pText = ExplorerSends::record<CString::SData>(answer);
    copyString(m_Directory[u32Index].m_szName, pText, 0);
    m_strSelectedName = pText->String;
    ExplorerSends::toCore(answer);
}

unsigned CProjectExplorer::onSelect(const CStdMsg& msg)
{
    selectFolder(msg, CParams::PROJECT_NAME_SAVE);
    return 0;
}

unsigned CProjectExplorer::onStipaAnFolderSelect(const CStdMsg& msg)
{
    selectFolder(msg, CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER);
    return 0;
}

bool CProjectExplorer::scanForFileNameSearch()
{
    if (!m_Folders.isTopProjectsFolderInitializationComplete())
    {
        ZEL_LOG(ERROR,
                "CProjectExplorer: Attempt to scan the projects work folder with incomplete path initializations: "
                "aborted!");
        return false;
    }
    // The current project's folder: the projects root and the selected
    // name, which must be a folder name (the core cleaned it).
    if (!isPlainName(m_strSelectedName))
    {
        m_History.deleteContents();
        return false;
    }
    const std::string strProject =
        CDirectory::concatpath(RuntimeEnv::path(m_Folders.actualRootPath()).c_str(), m_strSelectedName.c_str());
    return m_History.scandir(strProject, kFolderFlags, nullptr);
}

void CProjectExplorer::fillHistoryContentViewList(CFileHistoryEntryList::SData& list) const
{
    // fill_unique_list: the measurement names in listing order, each run of
    // equal names once (measurement folders of one name sort together).
    uint32_t u32Placed = 0;
    std::string strPrevious;
    bool bFirst = true;
    for (std::size_t i = 0; i < m_History.count() && u32Placed < std::size(list.ListOfEntries); ++i)
    {
        std::string strName;
        std::string strSubtitle;
        separateMeasNameAndSubtitle(&m_History[i], strName, strSubtitle, MEAS_NAME_EMPTY);
        if (!bFirst && strName == strPrevious)
            continue;
        bFirst = false;
        strPrevious = strName;
        copyString(strName, &list.ListOfEntries[u32Placed++].Name, 0);
    }
    list.NumOfAllEntries = u32Placed;
}

void CProjectExplorer::sendHistoryContentResponse(uint32_t u32Client)
{
    CStdMsg msg;
    if (!ExplorerSends::preparePayload(msg, CParams::FILE_HISTORY_CONTENT, sizeof(CFileHistoryEntryList::SData),
                                       u32Client))
    {
        ZEL_LOG(ERROR, "CProjectExplorer: Failed to allocate file history message buffer from heap");
        return;
    }
    fillHistoryContentViewList(*ExplorerSends::record<CFileHistoryEntryList::SData>(msg));
    ExplorerSends::toCore(msg);
}

unsigned CProjectExplorer::onHistoryContentRequest(const CStdMsg& msg)
{
    if (!m_Folders.isTopProjectsFolderInitializationComplete())
    {
        m_History.deleteContents();
        ZEL_LOG(ERROR,
                "CProjectExplorer: Attempt to request contents with incomplete path initializations (%02X): aborted!",
                m_Folders.getPathInitFlags());
    }
    else if (!m_History.isScanOk())
    {
        scanForFileNameSearch();
    }
    sendHistoryContentResponse(msg.getClient());
    return 0;
}

void CProjectExplorer::debug_print_viewlist(const CProjectEntryList::SData& list) const
{
    std::printf("*** CProjectEntryList::SData ***\n");
    std::printf("NumOfAllEntries:\t%d\n", static_cast<int>(list.NumOfAllEntries));
    std::printf("ViewPanStart:\t%d\n", list.ViewPanStart);
    std::printf("ViewPanStop:\t%d\n", list.ViewPanStop);
    for (uint32_t i = 0; i < ROWS; ++i)
    {
        std::printf("Entry#%02d:   ", static_cast<int>(i));
        std::printf(" \"%s\"\n", list.ListOfEntries[i].Name.String);
    }
}
}  // namespace Qor_Engine
