#pragma once
// The shared base of the storage explorers: a scroll list that knows the
// projects folder and reads entry types, measurement names and subtitles
// from the names of measurement folders.
//
// Paths given here are paths of the system ("/media/SdCard1/..."); they reach
// the file system through RuntimeEnv::path.

#include "explorer/ProjectsFolderMgr.h"
#include "explorer/ScrollList.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RecordingSelections.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CExplorerBase : public CScrollList
{
public:
    enum EMeasNameSeparationMode : uint32_t
    {
        // Without the date pattern: no name, the whole entry name as subtitle.
        MEAS_NAME_EMPTY = 0,
        // Without the date pattern: the whole entry name, no subtitle.
        MEAS_NAME_WHOLE = 1,
        // Without the date pattern: the whole entry name, the folder count as subtitle.
        MEAS_NAME_WITH_FOLDER_COUNT = 2,
    };

    CExplorerBase(EThreadXID eOwner, CProjectsFolderMgr& folders) : CScrollList(eOwner), m_Folders(folders) {}

    static CExplorerEntryType::Enum determineFileEntryType(const std::string& strName, const std::string& strExtension);
    // The second argument is not used.
    static CExplorerEntryType::Enum determineFolderEntryType(const std::string& strFolderName,
                                                             const std::string& strSecond);
    static CExplorerEntryType::Enum getEntryTypeFromMeasFcn(CMeasFunction::Enum eFunction);

    // Copies the text with its terminator into the record from byte u32Pos
    // on and always ends the record at byte 115; a longer text is cut.
    // Callers pass 0, or 1 after placing "/" in byte 0.
    static void copyString(const std::string& strText, CString::SData* pDst, uint32_t u32Pos);
    static void copyString(const char* pszText, CString::SData* pDst, uint32_t u32Pos);

    // Any kind of file-system object counts, a dangling link too.
    static bool isFileExisting(const std::string& strPath);

    // Digits only, with a '-' allowed at positions 4 and 7: "2024-01-31" and
    // "20240131" pass; an empty text passes, a null pointer does not.
    static bool isDatePartOfFolderName(const char* pszText);

    // A folder named "<name>_<date>_<index>_<function>" gives <name> and
    // "<date>_<index>_<function>"; anything else is split by the mode.
    static void separateMeasNameAndSubtitle(const DirListEntry* pEntry, std::string& strMeasName,
                                            std::string& strSubtitle, EMeasNameSeparationMode eMode);

protected:
    CProjectsFolderMgr& m_Folders;  // not owned; the file explorer thread keeps it
};
}  // namespace Qor_Engine
