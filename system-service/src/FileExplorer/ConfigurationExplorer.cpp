/*
 * Keeps the list of configurations to choose from: the files of one folder behind four virtual
 * entries for SLM, RT, SI and STIPA. A scan rebuilds the list and finds the active entry again,
 * and pages of it go to the displays. A chosen entry is checked, noted as pending and sent to the
 * Kolt setup as a load; onLoadResponse then makes it the actual one and informs the core. A
 * virtual entry with no backup to restore is switched to at once. Indices belong to the latest
 * scan, so check them against m_Directory before use.
 */
#include "FileExplorer/ConfigurationExplorer.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SensorSystemSets.h"
#include "ZelLog.h"
#include "configfile/CfgFileTools.h"
#include "files/SystemEnvironment.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t ROWS = CConfigEntryList::ROWS;
constexpr uint32_t CODE_OK = CRemoteResponseError::OK;
constexpr uint32_t CODE_INTERNAL_MEMORY_ERROR = CRemoteResponseError::INTERNAL_MEMORY_ERROR;
// Answer for an index beyond the end of the list.
constexpr uint32_t CODE_NOT_SPECIFIED = 21;
// Counts as a success in onLoadResponse: the configuration is taken over, but the user still gets
// the popup, in its other mode.
constexpr uint32_t CODE_UNKNOWN_ENTRIES = 29;
// Used both for a name that is not in the list and for a listed file whose measurement function
// cannot be read.
constexpr uint32_t CODE_NOT_FOUND = 49;

const char* functionText(CMeasFunction::Enum eFunction)
{
    // Indexed by the enum value, so the texts must stay in the order of CMeasFunction. The
    // unsigned comparison sends negative values to the empty text as well.
    static constexpr const char* kapszTexts[] = {"SLM", "SI", "RT", "STIPA", "NC"};
    return static_cast<uint32_t>(eFunction) < std::size(kapszTexts) ? kapszTexts[eFunction] : "";
}

void copyText(const std::string& strText, CString::SData& out)
{
    // Clearing the whole record first leaves no old bytes in a message. With one byte held back
    // from the copy, a text that is too long is cut and still ends in a zero.
    std::memset(&out, 0, sizeof(out));
    std::strncpy(out.String, strText.c_str(), sizeof(out.String) - 1);
}
}  // namespace

CConfigurationExplorer::CConfigurationExplorer(EThreadXID eOwner) : CScrollList(eOwner) {}

void CConfigurationExplorer::initialize()
{
    CScrollList::initialize();
    // The name and the function are what identifies the active configuration from one start to the
    // next. Its list index is worked out from them in scanConfigDirectory().
    CString::SData name{};
    ParamData.getValue(CParams::CURRENT_CONFIG, &name, sizeof(name));
    // The stored bytes may lack a terminator, and the assignment below reads up to the first zero.
    name.String[sizeof(name.String) - 1] = '\0';
    m_strActualName = name.String;
    m_eCurrentFunction = static_cast<CMeasFunction::Enum>(ParamData.getUint32Value(CParams::MEAS_FUNCTION));
}

// --- names and entries ------------------------------------------------------

bool CConfigurationExplorer::isVirtualConfiguration(const DirListEntry& entry)
{
    // The mark is set by addVirtualEntry(). The name would not do, since a file could carry the
    // same one.
    return entry.m_u32CallerWord == VIRTUAL_MARK;
}

bool CConfigurationExplorer::isConfigurationFile(const DirListEntry& entry)
{
    if (isVirtualConfiguration(entry) || entry.isDirectory())
        return false;
    std::string strName;
    std::string strExtension;
    entry.separateNameAndExtension(strName, strExtension);
    // The dot is put back before the comparison because CONFIG_EXTENSION includes it. A file with
    // nothing but the extension has an empty name and does not count.
    return !strName.empty() && "." + strExtension == CONFIG_EXTENSION;
}

std::string CConfigurationExplorer::getNameFromListEntry(const DirListEntry* pEntry)
{
    if (pEntry == nullptr)
        return {};
    // All virtual entries share this one name, so a name alone never tells which of them is meant;
    // the function must go with it.
    if (isVirtualConfiguration(*pEntry))
        return m_pszVirtualEntryStandardName;
    std::string strName;
    std::string strExtension;
    pEntry->separateNameAndExtension(strName, strExtension);
    return strName;
}

bool CConfigurationExplorer::readMeasurementFunctionFromFile(const std::string& strName, CMeasFunction::Enum& eFunction)
{
    // Opens and reads the file on every call, as nothing is cached. Pass the name without its
    // extension. eFunction is written only on success, so callers must look at the result before
    // using it.
    std::string strConfiguration;
    std::string strHeader;
    if (CfgFileTools::doReadConfigFromFile(strConfiguration, strHeader, strName + CONFIG_EXTENSION) != 0)
        return false;
    ConfigFileHeader header;
    if (header.parseAndDeserializeInStream(strHeader) != 0)
        return false;
    eFunction = header.getMeasurementFunction();
    return true;
}

bool CConfigurationExplorer::getVirtualMeasurementFunction(const DirListEntry& entry, CMeasFunction::Enum& eFunction)
{
    if (!isVirtualConfiguration(entry))
        return false;
    // For a virtual entry this field holds the function and not an index; addVirtualEntry() puts
    // it there.
    eFunction = static_cast<CMeasFunction::Enum>(entry.m_s32CallerIndex);
    return true;
}

uint32_t CConfigurationExplorer::getListIndexFromMeasFcn(CMeasFunction::Enum eFunction) const
{
    // Looks at virtual entries only, so a file made for the same function is never returned. The
    // NO_INDEX for a function without an entry goes on to selectEntry(), so it must stay larger
    // than any list count.
    for (std::size_t i = 0; i < m_Directory.count(); ++i)
    {
        CMeasFunction::Enum eVirtual{};
        if (getVirtualMeasurementFunction(m_Directory[i], eVirtual) && eVirtual == eFunction)
            return static_cast<uint32_t>(i);
    }
    return NO_INDEX;
}

uint32_t CConfigurationExplorer::findListIndex(const std::string& strName, CMeasFunction::Enum eFunction)
{
    // A virtual actual configuration is found by its function, a file by its
    // name without the extension: a file never matches a virtual name, nor a
    // virtual entry a file's.
    const bool bVirtual = isVirtualName(strName);
    for (std::size_t i = 0; i < m_Directory.count(); ++i)
    {
        const DirListEntry& entry = m_Directory[i];
        CMeasFunction::Enum eVirtual{};
        if (getVirtualMeasurementFunction(entry, eVirtual))
        {
            if (bVirtual && eVirtual == eFunction)
            {
                // With scanConfigDirectory() as the caller this stores the value that is already
                // there, as it passes m_eCurrentFunction itself.
                m_eCurrentFunction = eVirtual;
                return static_cast<uint32_t>(i);
            }
            // A virtual entry must not reach the file comparison below, whatever name is looked
            // for.
            continue;
        }
        if (!bVirtual && isConfigurationFile(entry) && getNameFromListEntry(&entry) == strName)
            return static_cast<uint32_t>(i);
    }
    // Reached, for example, when the active file has been deleted. The caller then holds NO_INDEX
    // as the active index while the active name stays.
    ZEL_LOG(ERROR, "CConfigurationExplorer: Failed to search for list entry with name = \"%s\" and meas_func = %s",
            strName.c_str(), functionText(eFunction));
    return NO_INDEX;
}

std::string CConfigurationExplorer::getSlmBackupConfigFilePathname(const std::string& strName)
{
    return CfgFileTools::createAndMakeConfigPathName(strName + CONFIG_EXTENSION);
}

bool CConfigurationExplorer::cfgexists(const std::string& strPath)
{
    // Tests only that something exists at the path; a directory would count too.
    struct stat st{};
    return !strPath.empty() && ::stat(strPath.c_str(), &st) == 0;
}

// --- listing and pages ------------------------------------------------------

void CConfigurationExplorer::addVirtualEntry(CMeasFunction::Enum eFunction)
{
    // Starts zeroed, so the shortened strncpy below always leaves a terminated name.
    DirListEntry entry{};
    std::strncpy(entry.m_szName, m_pszVirtualEntryStandardName, sizeof(entry.m_szName) - 1);
    entry.m_u32CallerWord = VIRTUAL_MARK;
    // Mark and function together make the entry virtual: isVirtualConfiguration() tests the first,
    // getVirtualMeasurementFunction() returns the second.
    entry.m_s32CallerIndex = static_cast<int32_t>(eFunction);
    const time_t now = ::time(nullptr);
    entry.m_ModificationTime.s32Seconds = static_cast<int32_t>(now);
    m_Directory.addEntryToFront(entry);
}

bool CConfigurationExplorer::scanConfigDirectory()
{
    const std::string strFolder = CSystemEnvironment::getConfigurationFilesRootPath();
    struct stat st{};
    if (::stat(strFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        // Without the folder the list becomes empty, virtual entries included. A pending reset
        // stays pending until a scan finds the folder.
        m_Directory.deleteContents();
        return false;
    }
    if (m_bResetPending)
    {
        m_bResetPending = false;
        // Named with its class, so the base version runs and not an override of this class.
        CScrollList::resetList();
    }
    const bool bScanned = m_Directory.scandir(
        strFolder, CDirectory::SCAN_FILES_ONLY | CDirectory::SCAN_SKIP_HIDDEN | CDirectory::SCAN_SUFFIX, CONFIG_EXTENSION);
    if (bScanned)
    {
        // The document with the default values lies in the same folder with the same extension,
        // but it is not a configuration to choose.
        m_Directory.removeEntryByName(CfgFileTools::getFullConfigDefaultValueDocFilename().c_str());
        // Each goes to the front: the listing begins SLM, RT, SI, STIPA.
        for (CMeasFunction::Enum eFunction : {CMeasFunction::STIPA, CMeasFunction::SOUND_INSULATION,
                                              CMeasFunction::REVERBERATION_TIME, CMeasFunction::SLM})
            addVirtualEntry(eFunction);
        // Must come after the virtual entries are in front, because they move each file back by
        // four: a file scanned to index 2 is now at 6.
        m_u32ActualIndex = findListIndex(m_strActualName, m_eCurrentFunction);
    }
    return bScanned;
}

void CConfigurationExplorer::fillListEntry(uint32_t u32Index, CConfigEntry::SData& entry) const
{
    const DirListEntry& listed = m_Directory[u32Index];
    CMeasFunction::Enum eFunction{};
    // A file's function comes from its header, which means one file read per visible row. Anything
    // that is not a configuration file must be a virtual entry, or it counts as unknown.
    const bool bKnown = isConfigurationFile(listed)
                            ? readMeasurementFunctionFromFile(getNameFromListEntry(&listed), eFunction)
                            : getVirtualMeasurementFunction(listed, eFunction);
    if (!bKnown)
    {
        // An unreadable file keeps its row, so row numbers and list indices stay in step.
        // selectEntry() refuses it later.
        copyText("???", entry.Name);
        entry.MeasFunction = 0;
        return;
    }
    copyText(getNameFromListEntry(&listed), entry.Name);
    entry.MeasFunction = eFunction;
}

void CConfigurationExplorer::fillViewList(uint32_t u32Start, CConfigEntryList::SData& list)
{
    const uint32_t u32Total = static_cast<uint32_t>(m_Directory.count());
    uint32_t u32Size = ROWS;
    // Start and size are read again only after this call, since it may move them to fit the list.
    // A start of 4 with 5 rows then gives a view from 4 to 8.
    validateAndAdjustScrollSizes(u32Start, u32Size, u32Total);
    list.NumOfAllEntries = u32Total;
    m_u32FirstVisibleIndex = u32Start;
    list.ViewPanStart = static_cast<int32_t>(u32Start);
    // With start 0 and size 0 the unsigned sum wraps, and the cast turns it into -1, a stop before
    // the start.
    list.ViewPanStop = static_cast<int32_t>(u32Start + u32Size - 1);
    // May be NO_INDEX when the active configuration is not in the list.
    list.Active = m_u32ActualIndex;
    for (uint32_t i = 0; i < u32Size; ++i)
        fillListEntry(u32Start + i, list.ListOfEntries[i]);
}

void CConfigurationExplorer::sendPage(uint32_t u32Start, uint32_t u32Client, bool bToAll)
{
    CStdMsg msg;
    if (!ExplorerSends::preparePayload(msg, CParams::CONFIG_CONTENT, sizeof(CConfigEntryList::SData), u32Client))
    {
        // Without memory no page goes out at all; the displays keep what they have.
        ZEL_LOG(ERROR, "CConfigurationExplorer: Failed to allocate configuration contents message buffer from heap");
        return;
    }
    fillViewList(u32Start, *ExplorerSends::record<CConfigEntryList::SData>(msg));
    if (bToAll)
        ExplorerSends::toAllClients(msg);
    else
        ExplorerSends::toClient(msg);
}

unsigned CConfigurationExplorer::onContentRequest(const CStdMsg& msg)
{
    // Only a content request starts from a new scan. If the folder is missing, the client still
    // gets an answer, a page with no entries.
    scanConfigDirectory();
    sendPage(0, msg.getClient(), false);
    return 0;
}

unsigned CConfigurationExplorer::onScrollList(const CStdMsg& msg)
{
    // The value is the first row wanted. No scan here, so that scrolling does not change the
    // indices the displays already show. The page goes to all clients, which keeps their views
    // alike.
    sendPage(msg.getUInt(), 0, true);
    return 0;
}

// --- messages to the core and the measurement program -----------------------

void CConfigurationExplorer::sendConfigLoadFinished()
{
    CStdMsg msg(CParams::CONFIG_LOAD_FINISHED, _xid(), 0u);
    msg.setClient(0);
    ExplorerSends::toCore(msg);
}

void CConfigurationExplorer::showConfigLoadErrorPopup(const CConfigLoadResponse::SData& response)
{
    CStdMsg record;
    // The record goes to the core ahead of the order to show the popup, so its details are there
    // first. If there is no memory for it, the popup is still ordered.
    if (ExplorerSends::preparePayload(record, CParams::EXPLORER_CONFIG_LOAD_RESPONSE, sizeof(response), 0))
    {
        std::memcpy(record.hheapobj().dataptr(), &response, sizeof(response));
        ExplorerSends::toCore(record);
    }
    const uint32_t u32Mode = response.Response.Error == CODE_UNKNOWN_ENTRIES ? CConfigErrorPopupMode::MODE_1
                                                                             : CConfigErrorPopupMode::MODE_0;
    CStdMsg show(CParams::CONFIG_LOAD_ERROR_POPUP_SHOW, _xid(), u32Mode);
    ExplorerSends::toCore(show);
}

void CConfigurationExplorer::updateMeasurementFunctionToCore(uint32_t u32Index)
{
    if (u32Index >= m_Directory.count())
        return;
    const DirListEntry& entry = m_Directory[u32Index];
    CMeasFunction::Enum eFunction{};
    // Only a virtual entry changes m_eCurrentFunction. While a file is active the member keeps the
    // last virtual function, and the core alone learns the file's.
    if (getVirtualMeasurementFunction(entry, eFunction))
        m_eCurrentFunction = eFunction;
    else if (!readMeasurementFunctionFromFile(getNameFromListEntry(&entry), eFunction))
        return;
    ZEL_LOG(INFO, "switch to measurement function %s", MeasFunction.getReportText(eFunction));
    CStdMsg msg(CParams::MEAS_FUNCTION, _xid(), static_cast<uint32_t>(eFunction));
    ExplorerSends::toCore(msg);
}

void CConfigurationExplorer::storeCurrentConfigurationName()
{
    CStdMsg msg;
    if (!ExplorerSends::preparePayload(msg, CParams::CURRENT_CONFIG, sizeof(CString::SData), 0))
        return;
    // The same parameter that initialize() reads, so the name stored here is the one looked for
    // after a start.
    copyText(m_strActualName, *ExplorerSends::record<CString::SData>(msg));
    ExplorerSends::toCore(msg);
}

void CConfigurationExplorer::sendLoadConfigFromFileResponse(uint32_t u32Code)
{
    CStdMsg msg(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, _xid());
    // The lower word names the request being answered and the upper word holds the code, so code
    // 49 gives an upper word of 0x31. The code is widened first because a 32-bit value cannot be
    // shifted by 32.
    msg.setUInt64(static_cast<uint64_t>(CParams::REMOTE_LOAD_CONFIG_FROM_FILE) | (static_cast<uint64_t>(u32Code) << 32));
    ExplorerSends::toCore(msg);
}

void CConfigurationExplorer::sendConfigIsLoading(uint32_t u32Value)
{
    // selectEntry() sends 1 before the backup and the load, and onLoadResponse() sends 0 as its
    // last step.
    CStdMsg msg(CParams::CONFIG_IS_LOADING, _xid(), u32Value);
    msg.setClient(0);
    ExplorerSends::toMfCore(msg);
}

void CConfigurationExplorer::setConfigActiveBit(bool bActive)
{
    // The bit stands for an active configuration file; with a virtual configuration in force it is
    // cleared.
    if (bActive)
        CGlobalStateB::setBit(CGlobalStateSetB::CONFIG_ACTIVE);
    else
        CGlobalStateB::clearBit(CGlobalStateSetB::CONFIG_ACTIVE);
}

// --- selection and load -----------------------------------------------------

uint32_t CConfigurationExplorer::isEntryMeasFunctionAllowed(uint32_t u32Index) const
{
    if (u32Index >= m_Directory.count())
        return CODE_NOT_SPECIFIED;
    const DirListEntry& entry = m_Directory[u32Index];
    CMeasFunction::Enum eFunction{};
    // The function is read and then dropped: what counts is that the file can be read, and no
    // function is refused. Virtual entries pass without a check.
    if (isConfigurationFile(entry) && !readMeasurementFunctionFromFile(getNameFromListEntry(&entry), eFunction))
        return CODE_NOT_FOUND;
    return CODE_OK;
}

void CConfigurationExplorer::doBackupMFncConfig()
{
    // Reset before the request goes out. Done later, it could wipe out a quick answer; left out, a
    // late answer to an earlier backup would end this wait at once. The wait blocks the calling
    // thread, so the event has to be set from another one.
    m_BackupEvent.reset();
    CStdMsg msg;
    if (!ExplorerSends::preparePayload(msg, CParams::EXPLORER_CONFIG_BACKUP_SAVE, sizeof(CString::SData), 0))
        return;
    copyText(m_pszGeneralConfigBackupConfigName, *ExplorerSends::record<CString::SData>(msg));
    ExplorerSends::toKoltSetup(msg);
    // A late or lost answer does not stop the load.
    if (!m_BackupEvent.wait(BACKUP_WAIT_MS))
        ZEL_LOG(WARNING, "configuration backup %s not confirmed within %lld ms", m_pszGeneralConfigBackupConfigName,
                BACKUP_WAIT_MS);
}

bool CConfigurationExplorer::sendLoad(const std::string& strName, uint32_t u32Source, uint32_t u32Restore)
{
    CStdMsg msg;
    // False means only that there was no memory for the message. True means sent, not loaded: the
    // outcome arrives in onLoadResponse().
    if (!ExplorerSends::preparePayload(msg, CParams::EXPLORER_CONFIG_LOAD, sizeof(CConfigLoadData::SData), 0))
        return false;
    auto& load = *ExplorerSends::record<CConfigLoadData::SData>(msg);
    copyText(strName, load.Name);
    load.Source = u32Source;
    load.Backup = u32Restore;
    ExplorerSends::toKoltSetup(msg);
    return true;
}

unsigned CConfigurationExplorer::onSelect(const CStdMsg& msg)
{
    selectEntry(msg.getUInt());
    return 0;
}

void CConfigurationExplorer::selectEntry(uint32_t u32Index)
{
    if (u32Index >= m_Directory.count())
    {
        ZEL_LOG(ERROR, "Receiving an invalid configuration list index (%u) from UI.", u32Index);
        return;
    }
    const uint32_t u32Check = isEntryMeasFunctionAllowed(u32Index);
    if (u32Check != CODE_OK)
    {
        // The displays are told that the load is over even though none was started, then the popup
        // gives the reason.
        sendConfigLoadFinished();
        CConfigLoadResponse::SData response{};
        response.Response.Param = CParams::EXPLORER_CONFIG_LOAD_RESPONSE;
        response.Response.Error = u32Check;
        showConfigLoadErrorPopup(response);
        return;
    }
    const DirListEntry& entry = m_Directory[u32Index];
    // Kept apart from the actual index and name, which stay valid until the load has been
    // answered. A failed load of a file thus leaves the old configuration in place.
    m_u32PendingIndex = u32Index;
    m_strPendingName = getNameFromListEntry(&entry);
    const bool bSelectedVirtual = isVirtualConfiguration(entry);
    const bool bActualVirtual = isActualConfigurationVirtual();

    bool bLoad = false;
    bool bBackupFirst = false;
    std::string strLoadName;
    uint32_t u32Restore = 0;
    if (!bSelectedVirtual)
    {
        // A file is always loaded. Coming from a virtual configuration, its settings are saved
        // first so that they can be restored on the way back.
        bLoad = true;
        strLoadName = m_strPendingName;
        bBackupFirst = bActualVirtual;
    }
    else if (!bActualVirtual &&
             cfgexists(getSlmBackupConfigFilePathname(m_pszGeneralConfigBackupConfigName)))
    {
        // Back from a file to a virtual entry: the saved settings are loaded under the backup's
        // name, while the pending name stays the virtual one. From one virtual entry to another,
        // or without a backup file, nothing is loaded.
        bLoad = true;
        strLoadName = m_pszGeneralConfigBackupConfigName;
        u32Restore = 1;
    }

    if (bLoad)
    {
        // Sent before the backup, which may block for up to BACKUP_WAIT_MS.
        sendConfigIsLoading(1);
        if (bBackupFirst)
            doBackupMFncConfig();
        if (sendLoad(strLoadName, CConfigLoadSource::CONFIG_EXPLORER, u32Restore))
            ZEL_LOG(INFO, "Load Configuration %s", strLoadName.c_str());
        return;
    }
    ZEL_LOG(INFO, "Leave Configuration");
    // No answer will come for this case, so the steps that onLoadResponse() takes after a success
    // are done here.
    m_u32ActualIndex = m_u32PendingIndex;
    m_strActualName = m_strPendingName;
    setConfigActiveBit(false);
    sendConfigLoadFinished();
    // Needed when changing between virtual entries: their names are equal, so the next scan can
    // find the active one only by the m_eCurrentFunction set in this call.
    updateMeasurementFunctionToCore(m_u32ActualIndex);
    storeCurrentConfigurationName();
}

unsigned CConfigurationExplorer::onLoadResponse(const CStdMsg& msg)
{
    if (!msg.hasPayload() || msg.hheapobj().dataptr() == nullptr)
        return 0;
    // Worked on as a copy, since the record is also passed on to the popup.
    CConfigLoadResponse::SData response{};
    std::memcpy(&response, msg.hheapobj().dataptr(), sizeof(response));
    const uint32_t u32Code = response.Response.Error;
    bool bSuccess = u32Code == CODE_OK || u32Code == CODE_UNKNOWN_ENTRIES;
    if (!bSuccess && isVirtualName(m_strPendingName))
    {
        // The virtual configuration is in force anyway; only its settings
        // could not be restored.
        ZEL_LOG(ERROR, "failed to load gen_backup.cfg");
        // u32Code keeps the error, so the switch goes ahead and the user still sees the popup.
        bSuccess = true;
    }
    if (bSuccess)
    {
        // With an empty list there is no entry to make active, so the old state stays. The
        // messages below go out all the same, so that nobody waits for the end of the load.
        if (m_Directory.count() == 0)
        {
            ZEL_LOG(CRIT, "assertion failed: m_directory.count() > 0");
        }
        else
        {
            m_u32ActualIndex = m_u32PendingIndex;
            m_strActualName = m_strPendingName;
            // Depends on the new name, so it has to follow the assignment above.
            setConfigActiveBit(!isVirtualName(m_strActualName));
            updateMeasurementFunctionToCore(m_u32ActualIndex);
            storeCurrentConfigurationName();
        }
    }
    sendConfigLoadFinished();
    // The control API gets an answer for every load it started, code OK included. A load from the
    // displays is reported only when the code is not OK.
    if (response.Source == CConfigLoadSource::CONTROL_API)
        sendLoadConfigFromFileResponse(u32Code);
    else if (u32Code != CODE_OK)
        showConfigLoadErrorPopup(response);
    sendConfigIsLoading(0);
    return 0;
}

unsigned CConfigurationExplorer::onRemoteLoadConfigFromFile(const CStdMsg& msg)
{
    const auto* pText = msg.hasPayload() ? static_cast<const CString::SData*>(msg.hheapobj().dataptr()) : nullptr;
    if (pText == nullptr)
    {
        ZEL_LOG(ERROR, "Received an invalid config load msg payload from control API.");
        sendLoadConfigFromFileResponse(CODE_INTERNAL_MEMORY_ERROR);
        return 0;
    }
    // Bounded by the field size, so a text without a terminator is not read past its end.
    const std::string strName(pText->String, ::strnlen(pText->String, sizeof(pText->String) - 1));
    const std::string strFile = strName + CONFIG_EXTENSION;
    // The present list is tried first, and only a miss costs a scan. That scan finds files added
    // since the last one.
    int iFound = findName(strFile.c_str());
    if (iFound < 0)
    {
        scanConfigDirectory();
        iFound = findName(strFile.c_str());
    }
    if (iFound < 0)
    {
        ZEL_LOG(ERROR, "Failed to load configuration %s from control API: not found even after re-scan.",
                strName.c_str());
        sendLoadConfigFromFileResponse(CODE_NOT_FOUND);
        return 0;
    }
    const uint32_t u32Index = static_cast<uint32_t>(iFound);
    // Failures are answered from this method at once. After a load has been sent, the answer comes
    // from onLoadResponse(), which knows the caller by the CONTROL_API source.
    const uint32_t u32Check = isEntryMeasFunctionAllowed(u32Index);
    if (u32Check != CODE_OK)
    {
        if (u32Check == CODE_NOT_FOUND)
            ZEL_LOG(ERROR, "Failed to load configuration %s from control API: List access error after rebuild.",
                    strName.c_str());
        sendLoadConfigFromFileResponse(u32Check);
        return 0;
    }
    m_u32PendingIndex = u32Index;
    m_strPendingName = getNameFromListEntry(&m_Directory[u32Index]);
    // As in selectEntry(), the settings of a virtual configuration are saved before a file
    // replaces them.
    if (isActualConfigurationVirtual())
        doBackupMFncConfig();
    if (!sendLoad(m_strPendingName, CConfigLoadSource::CONTROL_API, 0))
    {
        ZEL_LOG(ERROR, "Failed to load configuration %s from control API: heap memory error %d.", strName.c_str(),
                static_cast<int>(CODE_INTERNAL_MEMORY_ERROR));
        sendLoadConfigFromFileResponse(CODE_INTERNAL_MEMORY_ERROR);
    }
    return 0;
}

unsigned CConfigurationExplorer::onRemoteMeasurementFunction(const CStdMsg& msg)
{
    // The scan puts the virtual entries in place and makes their indices current before the
    // lookup. From there on the request takes the same path as a selection on a display.
    scanConfigDirectory();
    selectEntry(getListIndexFromMeasFcn(static_cast<CMeasFunction::Enum>(msg.getUInt())));
    return 0;
}

void CConfigurationExplorer::debug_print_configlist(const CConfigEntryList::SData& list) const
{
    std::printf("*** CConfigEntryList::SData ***\n");
    std::printf("NumOfAllEntries:\t%d\n", static_cast<int>(list.NumOfAllEntries));
    std::printf("ViewPanStart:\t%d\n", list.ViewPanStart);
    std::printf("ViewPanStop:\t%d\n", list.ViewPanStop);
    std::printf("Active:\t%d\n", static_cast<int>(list.Active));
    // Prints all rows of the record, also those behind the end of a short list, which
    // fillViewList() does not fill.
    for (uint32_t i = 0; i < ROWS; ++i)
        std::printf("Entry#%02d:   \"%s\"  -  %s\n", static_cast<int>(i), list.ListOfEntries[i].Name.String,
                    functionText(static_cast<CMeasFunction::Enum>(list.ListOfEntries[i].MeasFunction)));
}
}  // namespace Qor_Engine
