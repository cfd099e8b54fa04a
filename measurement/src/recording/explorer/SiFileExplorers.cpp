#include "recording/explorer/SiFileExplorers.h"

#include "Core/ThreadAccessors.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"
#include "UIController/Displays.h"
#include "ZelLog.h"
#include "files/Directory.h"
#include "recording/RecordingPath.h"
#include "recording/ResultsFileExporter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
CRecordingPathSetup::SData CSiImportExplorer::m_PathSetup{};
char CSiImportExplorer::m_CurrentFolderName[232] = {};

namespace
{
constexpr unsigned kScanSiFolders = CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_SI_FOLDERS;        // 0x2001
constexpr unsigned kScanFolders = CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_FOLDERS_ONLY;        // 3
constexpr unsigned kScanSeriesFiles = CDirectory::SCAN_FILES_ONLY | CDirectory::SCAN_SKIP_HIDDEN |     // 28
                                      CDirectory::SCAN_SUFFIX;
constexpr mode_t kFileMode = 0644;

std::string fs(const std::string& strSystemPath)
{
    return RuntimeEnv::path(strSystemPath);
}

bool startsWith(const char* pszName, const char* pszStart)
{
    return std::strncmp(pszName, pszStart, std::strlen(pszStart)) == 0;
}

unsigned countUnderscores(const std::string& strName)
{
    return static_cast<unsigned>(std::count(strName.begin(), strName.end(), '_'));
}

void copyText(char* pszDst, std::size_t size, const char* pszSrc)
{
    std::snprintf(pszDst, size, "%s", pszSrc);
}
}  // namespace

// ---------------------------------------------------------------------------
// CSiFolderMgr

CSiFolderMgr::CSiFolderMgr()
{
    std::memset(m_szProjectName, 0, sizeof(m_szProjectName));
    std::memset(m_szSiRootPath, 0, sizeof(m_szSiRootPath));
}

uint32_t CSiFolderMgr::getSiPathInitFlags() const
{
    return getPathInitFlags() | (m_bProjectName ? PATH_INIT_PROJECT_NAME : 0u);
}

bool CSiFolderMgr::isTopProjectsFolderInitializationComplete()
{
    return CProjectsFolderMgr::isTopProjectsFolderInitializationComplete() && m_bProjectName;
}

bool CSiFolderMgr::updateActualRootPath()
{
    const bool bCreated = CProjectsFolderMgr::updateActualRootPath();
    if (!isTopProjectsFolderInitializationComplete())
        return bCreated;
    // Cut to the buffer's 239 characters like the projects root itself.
    const std::string strRoot = std::string(actualRootPath()) + "/" + m_szProjectName;
    const std::size_t n = std::min(strRoot.size(), sizeof(m_szSiRootPath) - 1);
    std::memcpy(m_szSiRootPath, strRoot.data(), n);
    m_szSiRootPath[n] = '\0';
    if (!CExplorerBase::isFileExisting(m_szSiRootPath))
        return CDirectory::mkdir_p(fs(m_szSiRootPath).c_str());
    return bCreated;
}

int CSiFolderMgr::onProjectName(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return -1;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(CString::SData))
        return -1;
    char szName[sizeof(m_szProjectName)];
    std::memcpy(szName, h.dataptr(), sizeof(szName));
    szName[sizeof(szName) - 1] = '\0';
    if (!CRecordingPath::isAcceptableProjectName(szName))
    {
        ZEL_LOG(WARNING, "CSiFolderMgr: project name '%s' refused", szName);
        szName[0] = '\0';
    }
    std::memcpy(m_szProjectName, szName, sizeof(m_szProjectName));
    m_bProjectName = m_szProjectName[0] != '\0';
    if (!m_bProjectName)
        m_szSiRootPath[0] = '\0';
    updateActualRootPath();
    return 0;
}

// ---------------------------------------------------------------------------
// CSiTableCopiedResponse

CSiTableCopiedResponse::CSiTableCopiedResponse()
{
    m_hPayload = hheapobj_t::alloc(sizeof(CSiCopyTableFinishedEvt::SData));
    if (m_hPayload.dataptr() != nullptr)
        std::memset(m_hPayload.dataptr(), 0, sizeof(CSiCopyTableFinishedEvt::SData));
}

CSiTableCopiedResponse::~CSiTableCopiedResponse()
{
    if (m_hPayload != INVALID_PAYLOAD_HEAPOBJECT)
        m_hPayload.free();
}

void CSiTableCopiedResponse::addCopiedTable(CSiBaseMeasurement::Enum eBase)
{
    constexpr unsigned kSlots = std::size(CSiCopyTableFinishedEvt::SData{}.BaseMeasurements);
    if (m_u32TablesCntr >= kSlots)
    {
        ZEL_ASSERT(false, "m_TablesCntr<_countof(CSiCopyTableFinishedEvt::SData::Copied)");
        return;
    }
    auto* pEvt = static_cast<CSiCopyTableFinishedEvt::SData*>(m_hPayload.dataptr());
    if (pEvt != nullptr)
        pEvt->BaseMeasurements[m_u32TablesCntr] = eBase;
    ++m_u32TablesCntr;
}

void CSiTableCopiedResponse::sendToCore()
{
    if (m_u32TablesCntr == 0 || m_hPayload.dataptr() == nullptr)
    {
        ZEL_ASSERT(false);
        return;
    }
    CStdMsg msg(CParams::SI_COPY_TABLE_FINISHED_EVT, REC, m_hPayload);
    m_hPayload = hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT);
    // The core's queue frees what it cannot take.
    ICommQSCore()->send(msg);
}

// ---------------------------------------------------------------------------
// CSiImportExplorer

CSiImportExplorer::CSiImportExplorer(EThreadXID eOwner, CSiFolderMgr& folders, CParams::Enum eContent)
    : CExplorerBase(eOwner, folders), m_SiFolders(folders), m_eContent(eContent)
{
}

void CSiImportExplorer::resetList()
{
    CScrollList::resetList();
    m_bScanned = false;
}

uint32_t CSiImportExplorer::isSiMeasurement(const char* pszName) const
{
    if (pszName == nullptr || std::strlen(pszName) < 3)
        return 0;
    if (startsWith(pszName, "L1"))
        return 1;
    if (startsWith(pszName, "B2"))
        return 2;
    return startsWith(pszName, "T2") ? 3 : 0;
}

void CSiImportExplorer::onUpdatedActualRootPath()
{
    resetActualWorkPath();
    resetList();
}

void CSiImportExplorer::onContentRequest(const CStdMsg& msg)
{
    if (!m_SiFolders.isTopProjectsFolderInitializationComplete())
    {
        resetList();
        ZEL_LOG(ERROR, "CSiImportExplorer: Attempt to request contents with incomplete path initializations (%02X): "
                       "aborted!",
                m_SiFolders.getSiPathInitFlags());
    }
    else if (!m_bScanned)
    {
        scanWorkDirectory();
    }
    sendExplorerContentResponse(msg.getClient());
}

void CSiImportExplorer::onScrollList(const CStdMsg& msg)
{
    updateExplorerContentToAllClients(msg.getUInt());
}

void CSiImportExplorer::onCurrentMeasurementFolder(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(CCurrentMeasFolder::SData))
        return;
    CCurrentMeasFolder::SData folder{};
    std::memcpy(&folder, h.dataptr(), sizeof(folder));
    setCurrentMeasurementFolder(folder);
}

void CSiImportExplorer::setCurrentMeasurementFolder(const CCurrentMeasFolder::SData& folder)
{
    char szName[sizeof(folder.MeasName.String)];
    char szPrefix[sizeof(folder.NamePrefix.String)];
    std::memcpy(szName, folder.MeasName.String, sizeof(szName));
    std::memcpy(szPrefix, folder.NamePrefix.String, sizeof(szPrefix));
    szName[sizeof(szName) - 1] = '\0';
    szPrefix[sizeof(szPrefix) - 1] = '\0';
    // Without a prefix the folder is the name itself.
    if (isResumeMode(szName) || szPrefix[0] == '\0')
        copyText(m_CurrentFolderName, sizeof(m_CurrentFolderName), szName);
    else
        std::snprintf(m_CurrentFolderName, sizeof(m_CurrentFolderName), "%s_%s", szPrefix, szName);
}

bool CSiImportExplorer::isResumeMode(const char* pszName)
{
    return pszName != nullptr && countUnderscores(pszName) >= 3;
}

void CSiImportExplorer::scanWorkDirectory()
{
    if (!m_SiFolders.isTopProjectsFolderInitializationComplete())
    {
        ZEL_LOG(ERROR,
                "CSiImportExplorer: Attempt to scan the projects work folder with incomplete path initializations: "
                "aborted!");
        return;
    }
    m_Directory.scandir(fs(m_SiFolders.siRootPath()), kScanSiFolders, nullptr);
    m_Directory.removeEntryByName(m_CurrentFolderName);
    for (std::size_t i = 0; i < m_Directory.count(); ++i)
        fillEntryVirtualId(m_Directory[i], evaluateAvailableMeas(m_Directory[i].m_szName));
    m_bScanned = true;
}

uint32_t CSiImportExplorer::evaluateAvailableMeas(const char* pszName) const
{
    const std::string strEntry = std::string(m_SiFolders.siRootPath()) + "/" + pszName;
    CDirectory sub;
    if (!sub.scandir(fs(strEntry), kScanFolders, nullptr))
        return 0;
    uint32_t u32Bits = 0;
    for (std::size_t i = 0; i < sub.count(); ++i)
    {
        const uint32_t u32Kind = isSiMeasurement(sub[i].m_szName);
        if (u32Kind != 0 && hasZelMsFile(strEntry + "/" + sub[i].m_szName))
            u32Bits |= 1u << (u32Kind - 1);
    }
    return u32Bits;
}

bool CSiImportExplorer::hasZelMsFile(const std::string& strPath)
{
    CDirectory files;
    return files.scandir(fs(strPath), kScanSeriesFiles, ".zelms") && files.count() > 0;
}

void CSiImportExplorer::fillViewList(uint32_t u32First, CSiImportExplorerList::SData& list) const
{
    uint32_t u32Shown = SHOWN_ENTRIES;
    const uint32_t u32Total = static_cast<uint32_t>(m_Directory.count());
    CScrollListBase::validateAndAdjustScrollSizes(u32First, u32Shown, u32Total);
    list.NumOfAllEntries = u32Total;
    list.ViewPanStart = static_cast<int32_t>(u32First);
    list.ViewPanStop = static_cast<int32_t>(u32First + u32Shown) - 1;
    copyString(m_SiFolders.projectName(), &list.Project, 0);
    for (uint32_t i = 0; i < u32Shown && i < SHOWN_ENTRIES; ++i)
    {
        if (u32First + i >= u32Total)
            break;
        const DirListEntry& entry = m_Directory[u32First + i];
        CSiImportEntry::SData& record = list.ListOfEntries[i];
        std::string strName;
        std::string strSubtitle;
        separateMeasNameAndSubtitle(&entry, strName, strSubtitle, MEAS_NAME_WHOLE);
        copyString(strName, &record.Name, 0);
        copyString(strSubtitle, &record.SubTitle, 0);
        record.EntryType = determineFolderEntryType(entry.m_szName, "");
        selectAvailableMeasurements(record, entry.m_u32CallerWord);
    }
}

hheapobj_t CSiImportExplorer::getScrollViewList(uint32_t u32First) const
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiImportExplorerList::SData));
    auto* pList = static_cast<CSiImportExplorerList::SData*>(h.dataptr());
    if (pList == nullptr)
    {
        ZEL_LOG(ERROR, "CSiImportExplorer: Failed to allocate explorer contents message buffer from heap");
        return hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT);
    }
    std::memset(pList, 0, sizeof(*pList));
    fillViewList(u32First, *pList);
    return h;
}

void CSiImportExplorer::sendExplorerContentResponse(uint32_t u32Client) const
{
    const hheapobj_t h = getScrollViewList(0);
    if (h == INVALID_PAYLOAD_HEAPOBJECT)
        return;
    CStdMsg msg(m_eContent, REC, h);
    msg.setClient(u32Client);
    Displays().sendToClient(msg);
}

void CSiImportExplorer::updateExplorerContentToAllClients(uint32_t u32First)
{
    const hheapobj_t h = getScrollViewList(u32First);
    if (h == INVALID_PAYLOAD_HEAPOBJECT)
        return;
    m_u32FirstVisibleIndex = u32First;
    CStdMsg msg(m_eContent, REC, h);
    msg.setClient(0);
    Displays().sendToAllClients(msg);
}

void CSiImportExplorer::debug_print_viewlist(const CSiImportExplorerList::SData* pList)
{
    ZEL_ASSERT(pList != nullptr, "pList != nullptr");
    if (pList == nullptr)
        return;
    CZelLog::safe_printf("*** CProjectEntryList::SData ***\n");
    CZelLog::safe_printf("NumOfAllEntries:\t%d\n", static_cast<int>(pList->NumOfAllEntries));
    CZelLog::safe_printf("ViewPanStart:\t%d\n", static_cast<int>(pList->ViewPanStart));
    CZelLog::safe_printf("ViewPanStop:\t%d\n", static_cast<int>(pList->ViewPanStop));
    for (unsigned i = 0; i < CSiImportExplorerList::ENTRIES_N; ++i)
        CZelLog::safe_printf("Entry#%02d:   %s %s %u %u\n", static_cast<int>(i), pList->ListOfEntries[i].Name.String,
                             pList->ListOfEntries[i].SubTitle.String, pList->ListOfEntries[i].AvailableMeas[0],
                             pList->ListOfEntries[i].AvailableMeas[1]);
}

// -- import ----------------------------------------------------------------

const char* CSiImportExplorer::getDbHeaderTableName(uint32_t u32TopMenu)
{
    return CSiBaseMeasurement::m_pi8DbHeaderTableNameTable[CSiTopMenuSelect::m_eBaseMeasurementTable[u32TopMenu]];
}

const char* CSiImportExplorer::getDbDataTableName(uint32_t u32TopMenu)
{
    return CSiBaseMeasurement::m_pi8DbDataTableNameTable[CSiTopMenuSelect::m_eBaseMeasurementTable[u32TopMenu]];
}

std::string CSiImportExplorer::getSeriesFilePath(const DirListEntry& entry, uint32_t u32TopMenu) const
{
    const std::string strEntry = entry.m_szName;
    // The date and its "_": the 11 characters behind the third "_" from the
    // right, or from the start of a shorter name.
    std::size_t start = 0;
    std::size_t pos = strEntry.size();
    unsigned u32Found = 0;
    while (u32Found < 3 && pos > 0)
    {
        const std::size_t underscore = strEntry.rfind('_', pos - 1);
        if (underscore == std::string::npos)
            break;
        ++u32Found;
        pos = underscore;
    }
    if (u32Found == 3)
        start = pos + 1;
    const std::string strDate = strEntry.substr(std::min(start, strEntry.size()), 11);
    const std::size_t last = strEntry.rfind('_');
    const std::string strIndex = last != std::string::npos ? strEntry.substr(last) : std::string();
    const CMeasFunction::Enum eFunction = CSiTopMenuSelect::m_eBaseMeasFunctionTable[u32TopMenu];
    const std::string strBase = std::string(CSiTopMenuSelect::m_pi8ReportTextTable[u32TopMenu]) + "_" + strDate +
                                CMeasFunction::m_pi8ReportTextTable[eFunction] + strIndex;
    return std::string(m_SiFolders.siRootPath()) + "/" + strEntry + "/" + strBase + "/" + strBase + ".zelms";
}

std::string CSiImportExplorer::getPositionsBasePath(const std::string& strSeriesFile)
{
    const std::size_t slash = strSeriesFile.rfind('/');
    return slash == std::string::npos ? std::string() : strSeriesFile.substr(0, slash + 1);
}

std::string CSiImportExplorer::getTopMenuBaseName(const std::string& strBasePath)
{
    std::string strPath = strBasePath;
    while (!strPath.empty() && strPath.back() == '/')
        strPath.pop_back();
    const std::size_t slash = strPath.rfind('/');
    return slash == std::string::npos ? strPath : strPath.substr(slash + 1);
}

std::string CSiImportExplorer::getDstPositionBasePath(CSiBaseMeasurement::Enum eBase) const
{
    m_PathSetup.SiBaseMeasurement = eBase;
    m_PathSetup.MappedMeasFunction = CSiBaseMeasurement::m_eBaseMeasFunctionTable[eBase];
    CRecordingPath path(m_PathSetup);
    path.createRecordingPath();
    return std::string(path.path()) + "/";
}

std::string CSiImportExplorer::getPositionSubFolder(unsigned u32Position)
{
    char szFolder[32];
    std::snprintf(szFolder, sizeof(szFolder), "Position_#%02u/", u32Position);
    return szFolder;
}

std::string CSiImportExplorer::getFileBaseName(const std::string& strName, unsigned u32Position)
{
    char szSuffix[16];
    std::snprintf(szSuffix, sizeof(szSuffix), "_#%02u", u32Position);
    return strName + szSuffix;
}

bool CSiImportExplorer::createPath(const std::string& strPath)
{
    return CDirectory::mkdir_p(fs(strPath).c_str());
}

bool CSiImportExplorer::copyFile(const std::string& strSource, const std::string& strDestination)
{
    const std::string strSrc = fs(strSource);
    const std::string strDst = fs(strDestination);
    const int iIn = ::open(strSrc.c_str(), O_RDONLY | O_CLOEXEC);
    if (iIn < 0)
        return false;
    struct stat st{};
    if (::fstat(iIn, &st) != 0)
    {
        ::close(iIn);
        return false;
    }
    const int iOut = ::open(strDst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (iOut < 0)
    {
        ::close(iIn);
        return false;
    }
    // One sendfile may copy less than asked: go on until all is written.
    off_t offset = 0;
    bool bOk = true;
    while (offset < st.st_size)
    {
        const ssize_t n = ::sendfile(iOut, iIn, &offset, static_cast<std::size_t>(st.st_size - offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            bOk = false;
            break;
        }
    }
    const int iErr = errno;
    ::close(iIn);
    if (::close(iOut) != 0)
        bOk = false;
    if (!bOk)
    {
        ZEL_LOG(ERROR, "Import SI Data: copy of '%s' to '%s' failed after %lld of %lld bytes: %s", strSource.c_str(),
                strDestination.c_str(), static_cast<long long>(offset), static_cast<long long>(st.st_size),
                std::strerror(iErr));
        ::unlink(strDst.c_str());
    }
    return bOk;
}

void CSiImportExplorer::copyFiles(const std::string& strSource, const std::string& strDestination)
{
    for (const char* pszEnding : {".zel", ".zelms", "_Report.txt", "_Spectrum_Report.txt"})
    {
        const std::string strFrom = strSource + pszEnding;
        if (isFileExisting(strFrom))
            copyFile(strFrom, strDestination + pszEnding);
    }
}

void CSiImportExplorer::copyMsPositions(const std::string& strSeriesFile, CSiBaseMeasurement::Enum eBase)
{
    const std::string strSrcBase = getPositionsBasePath(strSeriesFile);
    const std::string strSrcName = getTopMenuBaseName(strSrcBase);
    const std::string strDstBase = getDstPositionBasePath(eBase);
    const std::string strDstName = getTopMenuBaseName(strDstBase);
    for (unsigned u32Position = 1;; ++u32Position)
    {
        const std::string strSrcFolder = strSrcBase + getPositionSubFolder(u32Position);
        if (!isFileExisting(strSrcFolder))
            break;
        const std::string strDstFolder = strDstBase + getPositionSubFolder(u32Position);
        if (!createPath(strDstFolder))
        {
            ZEL_LOG(WARNING, "Import SI Data: could not create path '%s'", strDstFolder.c_str());
            continue;
        }
        copyFiles(strSrcFolder + getFileBaseName(strSrcName, u32Position),
                  strDstFolder + getFileBaseName(strDstName, u32Position));
    }
}

void CSiImportExplorer::copyMsReports(const std::string& strSeriesFile, CSiBaseMeasurement::Enum eBase)
{
    const std::string strSrcBase = getPositionsBasePath(strSeriesFile);
    const std::string strDstBase = getDstPositionBasePath(eBase);
    if (!createPath(strDstBase))
    {
        ZEL_LOG(WARNING, "Import SI Data: could not create path '%s'", strDstBase.c_str());
        return;
    }
    copyFiles(strSrcBase + getTopMenuBaseName(strSrcBase), strDstBase + getTopMenuBaseName(strDstBase));
}

bool CSiImportExplorer::import(const DirListEntry& entry, CSiTableCopiedResponse& response, uint32_t u32TopMenu)
{
    if (u32TopMenu > CSiTopMenuSelect::T2)
        return false;
    const std::string strSeriesFile = getSeriesFilePath(entry, u32TopMenu);
    if (!isFileExisting(strSeriesFile))
        return false;
    const CSiBaseMeasurement::Enum eBase = CSiTopMenuSelect::m_eBaseMeasurementTable[u32TopMenu];
    const CMeasFunction::Enum eFunction = CSiTopMenuSelect::m_eBaseMeasFunctionTable[u32TopMenu];
    bool bImported = false;
    {
        CResultsFileExporter file(fs(strSeriesFile).c_str());
        // A table whose statement the copier refuses is not imported.
        const int iHeader =
            file.ImportTable(CMeasFunction::m_pi8DbHeaderTableNameTable[eFunction], getDbHeaderTableName(u32TopMenu), false);
        const int iData =
            file.ImportTable(CMeasFunction::m_pi8DbDataTableNameTable[eFunction], getDbDataTableName(u32TopMenu), false);
        bImported = iHeader >= 0 && iData >= 0;
        if (!bImported)
            ZEL_LOG(WARNING, "Import SI Data: the series tables of '%s' were not taken (%d, %d)", strSeriesFile.c_str(),
                    iHeader, iData);
    }
    copyMsPositions(strSeriesFile, eBase);
    copyMsReports(strSeriesFile, eBase);
    if (bImported)
        response.addCopiedTable(eBase);
    return true;
}

// ---------------------------------------------------------------------------

CSiSrcRoomExplorer::CSiSrcRoomExplorer(EThreadXID eOwner, CSiFolderMgr& folders)
    : CSiImportExplorer(eOwner, folders, CParams::SI_IMPORT_SRC_ROOM_CONTENT)
{
}

uint32_t CSiSrcRoomExplorer::isSiMeasurement(const char* pszName) const
{
    return pszName != nullptr && std::strlen(pszName) >= 3 && startsWith(pszName, "L1") ? 1 : 0;
}

void CSiSrcRoomExplorer::selectAvailableMeasurements(CSiImportEntry::SData& entry, uint32_t u32Bits) const
{
    entry.AvailableMeas[0] = 0;
    entry.AvailableMeas[1] = u32Bits & HAS_L1;
}

void CSiSrcRoomExplorer::onAction(const CStdMsg& msg)
{
    const uint32_t u32Index = msg.getUInt();
    if (u32Index >= m_Directory.count())
        return;
    CSiTableCopiedResponse response;
    for (uint32_t u32TopMenu = CSiTopMenuSelect::L1_1; u32TopMenu <= CSiTopMenuSelect::L1_4; ++u32TopMenu)
        import(m_Directory[u32Index], response, u32TopMenu);
    response.sendToCore();
}

CSiRcvRoomExplorer::CSiRcvRoomExplorer(EThreadXID eOwner, CSiFolderMgr& folders)
    : CSiImportExplorer(eOwner, folders, CParams::SI_IMPORT_RCV_ROOM_CONTENT)
{
}

uint32_t CSiRcvRoomExplorer::isSiMeasurement(const char* pszName) const
{
    if (pszName == nullptr || std::strlen(pszName) < 3)
        return 0;
    if (startsWith(pszName, "B2"))
        return 2;
    return startsWith(pszName, "T2") ? 3 : 0;
}

void CSiRcvRoomExplorer::selectAvailableMeasurements(CSiImportEntry::SData& entry, uint32_t u32Bits) const
{
    entry.AvailableMeas[0] = u32Bits & HAS_B2;
    entry.AvailableMeas[1] = (u32Bits & HAS_T2) != 0 ? 3u : 0u;
}

void CSiRcvRoomExplorer::onAction(const CStdMsg& msg)
{
    const uint64_t u64Value = msg.getUInt64();
    const uint32_t u32Index = static_cast<uint32_t>(u64Value);
    const uint32_t u32Selection = static_cast<uint32_t>(u64Value >> 32);
    CSiTableCopiedResponse response;
    try
    {
        if (u32Index < m_Directory.count())
        {
            const DirListEntry& entry = m_Directory[u32Index];
            if (u32Selection == 1 || u32Selection == 3)
                import(entry, response, CSiTopMenuSelect::B2);
            if (u32Selection == 2 || u32Selection == 3)
                import(entry, response, CSiTopMenuSelect::T2);
        }
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(WARNING, "CSiRcvRoomExplorer::onAction: %s\n", ex.what());
    }
    response.sendToCore();
}

// ---------------------------------------------------------------------------

CSiFileExplorers::CSiFileExplorers(EThreadXID eOwner) : m_Src(eOwner, m_Folders), m_Rcv(eOwner, m_Folders) {}

void CSiFileExplorers::rootChanged()
{
    m_Src.onUpdatedActualRootPath();
    m_Rcv.onUpdatedActualRootPath();
}

void CSiFileExplorers::onMsgStorageMountPath(const CStdMsg& msg)
{
    m_Folders.onStorageMountPath(msg);
    rootChanged();
}

void CSiFileExplorers::onMsgTopProjectsFolder(const CStdMsg& msg)
{
    m_Folders.onTopProjectsFolder(msg);
    rootChanged();
}

void CSiFileExplorers::onProjectName(const CStdMsg& msg)
{
    m_Folders.onProjectName(msg);
    rootChanged();
}

int CSiFileExplorers::onMsgSiImportDstPathSetup(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return -1;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(CRecordingPathSetup::SData))
        return -1;
    std::memcpy(&CSiImportExplorer::m_PathSetup, h.dataptr(), sizeof(CRecordingPathSetup::SData));
    return 0;
}

void CSiFileExplorers::onListReset(const CStdMsg& /*msg*/)
{
    m_Src.resetList();
    m_Rcv.resetList();
}

void CSiFileExplorers::initialize()
{
    m_Folders.initialize();
    m_Src.initialize();
    m_Rcv.initialize();
}
}  // namespace Qor_Engine
