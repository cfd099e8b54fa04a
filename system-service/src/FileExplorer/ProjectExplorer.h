#pragma once
// The project explorer: the project folders of the current medium page by
// page, the measurement names already used in the current project (the
// file history offered while a name is typed), the folder of a new project
// name, and a selection in the list turned into a new project name or into
// the STIPA ambient-noise import folder. Its answers go to the core thread,
// which routes them by client id (bit 0x20000: the measurement program).
//
// File-explorer thread only.

#include "FileExplorer/ExplorerSends.h"
#include "Payloads/StorageExplorer.h"
#include "explorer/ExplorerBase.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CProjectExplorer final : public CExplorerBase
{
public:
    static constexpr uint32_t NO_SELECTION = 0xFFFFFFFF;
    static constexpr uint32_t CLIENT_TAG_MF = 0x20000;

    CProjectExplorer(EThreadXID eOwner, CProjectsFolderMgr& folders) : CExplorerBase(eOwner, folders) {}

    // Asks the core for the current project name, which then arrives as a
    // PROJECT_NAME_SAVE message.
    void initialize() override;
    // The history and the project listing.
    void resetList() override;
    // The history only.
    void resetFileList() { m_History.deleteContents(); }

    // The message handlers of the file-explorer thread; each returns 0.
    unsigned onContentRequest(const CStdMsg& msg);
    unsigned onScrollList(const CStdMsg& msg);
    unsigned onHistoryContentRequest(const CStdMsg& msg);
    unsigned onSelect(const CStdMsg& msg);
    unsigned onStipaAnFolderSelect(const CStdMsg& msg);
    unsigned onNewProjectName(const CStdMsg& msg);
    unsigned onUpdatedActualRootPath();

    const std::string& selectedName() const { return m_strSelectedName; }

    void debug_print_viewlist(const CProjectEntryList::SData& list) const;

private:
    bool scanProjectsDirectory();
    bool scanForFileNameSearch();
    void fillViewList(uint32_t u32Start, CProjectEntryList::SData& list);
    void fillHistoryContentViewList(CFileHistoryEntryList::SData& list) const;
    // The page as PROJECT_LIST to the core for the client; by selected name
    // the page starts at the selected project.
    void sendExplorerContentResponse(uint32_t u32Start, uint32_t u32Client, bool bBySelectedName);
    void sendHistoryContentResponse(uint32_t u32Client);
    void selectFolder(const CStdMsg& msg, CParams::Enum eAnswer);
    void createProjectFolder(const std::string& strName, uint32_t u32Client);

    CDirectory m_History;
    std::string m_strSelectedName;
    uint32_t m_u32SelectedIndex = NO_SELECTION;
};
}  // namespace Qor_Engine
