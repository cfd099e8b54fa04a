/*
 * Formats the comment and position columns at the start of a report row, always to the same width
 * so that rows line up with their titles. It also defines the two text pointers that share the
 * characters of other constants.
 */
#include "recording/RecordingFileTexts.h"

#include "ZelLog.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
const char* CRecordingFileTexts::m_pszBlanks = CRecordingFileTexts::m_pszPrefix + 1;
const char* CRecordingFileTexts::m_pszRTSeriesReportCommentPrefix = CRecordingFileTexts::m_pszReportCommentPrefix;

std::string CRecordingFileTexts::formatReportCommentAndIndex(const char* pszComment, unsigned number, unsigned flags,
                                                             unsigned subNumber)
{
    constexpr std::size_t COMMENT_WIDTH = 21;
    constexpr std::size_t fieldlenIndex = 7;
    // strnlen stops at 21 bytes, so a longer comment is cut and one filling the field needs no
    // terminator.
    std::string strComment = pszComment != nullptr ? std::string(pszComment, strnlen(pszComment, COMMENT_WIDTH)) : "";
    strComment.resize(COMMENT_WIDTH, ' ');

    char szIdx[32];
    // The order decides: the average flag beats any number, and NO_NUMBER is caught among the
    // values from 100 up.
    if ((flags & POS_AVERAGE) != 0)
        std::snprintf(szIdx, sizeof(szIdx), "%s", m_pszPosColAverageText);
    else if (number >= 100)
        std::snprintf(szIdx, sizeof(szIdx), "%s", number == NO_NUMBER ? m_pszPosColEmptyText : m_pszPosColOutOfRangeText);
    else if ((flags & POS_WITH_HASH) == 0)
        std::snprintf(szIdx, sizeof(szIdx), m_pszPosColFmtValue, number);
    else if (subNumber == NO_NUMBER)
        std::snprintf(szIdx, sizeof(szIdx), m_pszPosColFmtValue_wHash, number);
    else if (subNumber < 100)
        std::snprintf(szIdx, sizeof(szIdx), m_pszPosColFmtValue_SI_T2, number, subNumber);
    else
        std::snprintf(szIdx, sizeof(szIdx), m_pszPosColFmtValue_SI_T2_OoR, number);
    // Two-digit numbers keep each form at seven characters: 5 with sub-number 12 gives " #05_12",
    // and a plain 7 gives " 07    ".
    ZEL_ASSERT(strlen(szIdx) == fieldlenIndex);
    return "\t" + strComment + "\t" + szIdx;
}
}  // namespace Qor_Engine
