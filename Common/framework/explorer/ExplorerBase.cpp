/*
 * Turns folder names and measurement functions into what an explorer list shows: an entry type, a
 * measurement name and a subtitle. A folder's type is found in two steps, from name to function
 * and from function to type. The split into name and subtitle relies on the date check and falls
 * back to the caller's mode when the pattern does not fit.
 */
#include "explorer/ExplorerBase.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t kLastTextByte = sizeof(CString::SData::String) - 1;  // 115
}

CExplorerEntryType::Enum CExplorerBase::determineFileEntryType(const std::string& /*strName*/,
                                                               const std::string& /*strExtension*/)
{
    return CExplorerEntryType::FILE;
}

CExplorerEntryType::Enum CExplorerBase::determineFolderEntryType(const std::string& strFolderName,
                                                                 const std::string& /*strSecond*/)
{
    return getEntryTypeFromMeasFcn(
        static_cast<CMeasFunction::Enum>(CDirectory::getMeasFcnFromFolderName(strFolderName.c_str())));
}

CExplorerEntryType::Enum CExplorerBase::getEntryTypeFromMeasFcn(CMeasFunction::Enum eFunction)
{
    switch (eFunction)
    {
    case CMeasFunction::SLM:
        return CExplorerEntryType::SLM;
    case CMeasFunction::SOUND_INSULATION:
        return CExplorerEntryType::SI;
    case CMeasFunction::REVERBERATION_TIME:
        return CExplorerEntryType::RT;
    case CMeasFunction::STIPA:
        return CExplorerEntryType::STIPA;
    // Functions without a case of their own are shown as plain directories.
    default:
        return CExplorerEntryType::DIRECTORY;
    }
}

void CExplorerBase::copyString(const std::string& strText, CString::SData* pDst, uint32_t u32Pos)
{
    copyString(strText.c_str(), pDst, u32Pos);
}

void CExplorerBase::copyString(const char* pszText, CString::SData* pDst, uint32_t u32Pos)
{
    if (pDst == nullptr)
        return;
    // strncpy fills the rest with zeros, so nothing of an older, longer text remains. At position
    // 1 at most 114 characters fit. A null text or a position of 115 or more copies nothing.
    if (pszText != nullptr && u32Pos < kLastTextByte)
        std::strncpy(pDst->String + u32Pos, pszText, kLastTextByte - u32Pos);
    pDst->String[kLastTextByte] = '\0';
}

bool CExplorerBase::isFileExisting(const std::string& strPath)
{
    struct stat st;
    // Any lstat failure counts as not existing, for example a folder on the way that may not be
    // searched.
    return ::lstat(RuntimeEnv::path(strPath).c_str(), &st) == 0;
}

bool CExplorerBase::isDatePartOfFolderName(const char* pszText)
{
    if (pszText == nullptr)
        return false;
    for (std::size_t i = 0; pszText[i] != '\0'; ++i)
    {
        const char c = pszText[i];
        if (c >= '0' && c <= '9')
            continue;
        // Only positions are checked, not the number of digits: "7" passes, while "2024-1-31"
        // fails at its second dash, position 6.
        if (c == '-' && (i == 4 || i == 7))
            continue;
        return false;
    }
    return true;
}

void CExplorerBase::separateMeasNameAndSubtitle(const DirListEntry* pEntry, std::string& strMeasName,
                                                std::string& strSubtitle, EMeasNameSeparationMode eMode)
{
    ZEL_ASSERT(pEntry != nullptr);
    if (pEntry == nullptr)
        return;

    if (pEntry->isDirectory())
    {
        char name[256];
        std::strncpy(name, pEntry->m_szName, sizeof(name) - 1);
        name[sizeof(name) - 1] = '\0';

        // Cut off the function and the index; the third '_' from the right
        // then stands before the date.
        char* pszCut1 = std::strrchr(name, '_');
        if (pszCut1 != nullptr)
            *pszCut1 = '\0';
        char* pszCut2 = pszCut1 != nullptr ? std::strrchr(name, '_') : nullptr;
        if (pszCut2 != nullptr)
            *pszCut2 = '\0';
        const char* pszThird = pszCut2 != nullptr ? std::strrchr(name, '_') : nullptr;
        if (pszThird != nullptr && isDatePartOfFolderName(pszThird + 1))
        {
            // The position found in the cut copy also holds for the full name.
            // "Room_2024-01-31_003_SLM" loses "_SLM" and "_003", the last '_' left is at 4, and
            // the results are "Room" and "2024-01-31_003_SLM".
            const std::size_t pos = static_cast<std::size_t>(pszThird - name);
            ZEL_ASSERT(pos < sizeof(name));
            strMeasName.assign(pEntry->m_szName, pos);
            strSubtitle.assign(pEntry->m_szName + pos + 1);
            return;
        }
    }

    switch (eMode)
    {
    case MEAS_NAME_WHOLE:
        strMeasName = pEntry->m_szName;
        strSubtitle.clear();
        break;
    case MEAS_NAME_WITH_FOLDER_COUNT:
    {
        char text[48];
        // Without the test a link count of 0 would wrap to a huge number. A count of 4 gives "(3
        // folders)".
        const unsigned uFolders = pEntry->m_u32Links > 0 ? pEntry->m_u32Links - 1 : 0;
        std::snprintf(text, sizeof(text), "   (%u folders)", uFolders);
        strMeasName = pEntry->m_szName;
        strSubtitle = text;
        break;
    }
    case MEAS_NAME_EMPTY:
    default:
        strMeasName.clear();
        strSubtitle = pEntry->m_szName;
        break;
    }
}
}  // namespace Qor_Engine
