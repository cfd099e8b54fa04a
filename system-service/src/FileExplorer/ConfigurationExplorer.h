#pragma once
// The configuration explorer: the configuration files of the instrument
// behind one virtual configuration per measurement function, the function of
// each file read from its header, and the load of a selected configuration
// by the remote service, which owns the configuration document. Leaving a
// virtual configuration saves the current settings as ".gen_backup" first;
// returning to one loads that backup. The new configuration name and
// measurement function go to the core thread; loads asked for through the
// control API are answered there too.
//
// File-explorer thread only, apart from onExplorerConfigBackupResponse.

#include "FileExplorer/ExplorerSends.h"
#include "Payloads/StorageExplorer.h"
#include "ValueSets/MeasFunction.h"
#include "explorer/ScrollList.h"
#include "pevent/Event.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CConfigurationExplorer final : public CScrollList
{
public:
    static constexpr const char* m_pszGeneralConfigBackupConfigName = ".gen_backup";
    static constexpr const char* m_pszVirtualEntryStandardName = " ";
    static constexpr const char* CONFIG_EXTENSION = ".zelcfg";
    static constexpr uint32_t NO_INDEX = 0xFFFFFFFF;
    static constexpr long long BACKUP_WAIT_MS = 3000;

    explicit CConfigurationExplorer(EThreadXID eOwner);

    // The actual configuration and function from the parameter memory.
    void initialize() override;
    // The next scan starts the list anew.
    void resetList() override { m_bResetPending = true; }

    // The message handlers of the file-explorer thread; each returns 0.
    unsigned onContentRequest(const CStdMsg& msg);
    unsigned onScrollList(const CStdMsg& msg);
    unsigned onSelect(const CStdMsg& msg);
    unsigned onLoadResponse(const CStdMsg& msg);
    unsigned onRemoteLoadConfigFromFile(const CStdMsg& msg);
    unsigned onRemoteMeasurementFunction(const CStdMsg& msg);

    // The core thread: the remote service has written the backup.
    void onExplorerConfigBackupResponse() { m_BackupEvent.set(); }

    bool scanConfigDirectory();
    uint32_t actualIndex() const { return m_u32ActualIndex; }
    const std::string& actualName() const { return m_strActualName; }

    static bool isConfigurationFile(const DirListEntry& entry);
    static bool isVirtualConfiguration(const DirListEntry& entry);
    // A name that is empty or begins with a space is a virtual configuration.
    static bool isVirtualName(const std::string& strName) { return strName.empty() || strName[0] == ' '; }
    bool isActualConfigurationVirtual() const { return isVirtualName(m_strActualName); }
    static std::string getNameFromListEntry(const DirListEntry* pEntry);
    static bool readMeasurementFunctionFromFile(const std::string& strName, CMeasFunction::Enum& eFunction);
    static bool getVirtualMeasurementFunction(const DirListEntry& entry, CMeasFunction::Enum& eFunction);
    uint32_t getListIndexFromMeasFcn(CMeasFunction::Enum eFunction) const;
    uint32_t findListIndex(const std::string& strName, CMeasFunction::Enum eFunction);
    static std::string getSlmBackupConfigFilePathname(const std::string& strName);
    static bool cfgexists(const std::string& strPath);

    void debug_print_configlist(const CConfigEntryList::SData& list) const;

private:
    static constexpr uint32_t VIRTUAL_MARK = 0x56495254;  // the listing entry's caller word

    void addVirtualEntry(CMeasFunction::Enum eFunction);
    void fillViewList(uint32_t u32Start, CConfigEntryList::SData& list);
    void fillListEntry(uint32_t u32Index, CConfigEntry::SData& entry) const;
    void sendPage(uint32_t u32Start, uint32_t u32Client, bool bToAll);
    // 0, 21 without an entry, 49 for a file whose function cannot be read.
    uint32_t isEntryMeasFunctionAllowed(uint32_t u32Index) const;
    void selectEntry(uint32_t u32Index);
    void doBackupMFncConfig();
    bool sendLoad(const std::string& strName, uint32_t u32Source, uint32_t u32Restore);

    void sendConfigLoadFinished();
    void showConfigLoadErrorPopup(const CConfigLoadResponse::SData& response);
    void updateMeasurementFunctionToCore(uint32_t u32Index);
    void storeCurrentConfigurationName();
    void sendLoadConfigFromFileResponse(uint32_t u32Code);
    void sendConfigIsLoading(uint32_t u32Value);
    void setConfigActiveBit(bool bActive);

    uint32_t m_u32ActualIndex = NO_INDEX;
    std::string m_strActualName;
    CMeasFunction::Enum m_eCurrentFunction = CMeasFunction::SLM;
    uint32_t m_u32PendingIndex = NO_INDEX;
    std::string m_strPendingName;
    bool m_bResetPending = false;
    CEvent m_BackupEvent{true};
};
}  // namespace Qor_Engine
