#pragma once
// The error numbers of the control API and their texts: what the parser,
// the command handlers and the answer handlers report, and what
// "SYSTem:ERRor?" shows when the client asked for texts.

#include <cstddef>
#include <cstdint>
#include <span>

namespace Qor_Engine
{
// Numbers that the server and the local handlers enter themselves.
constexpr uint32_t REMOTE_ERR_NONE = 0;
constexpr uint32_t REMOTE_ERR_PARAM_VALUE = 42;
constexpr uint32_t REMOTE_ERR_SUFFIX_COUNT = 90;
constexpr uint32_t REMOTE_ERR_SUFFIX_RANGE = 91;
constexpr uint32_t REMOTE_ERR_PARAM_LIST_TYPE = 200;
constexpr uint32_t REMOTE_ERR_PARAM_INDEX = 202;
constexpr uint32_t REMOTE_ERR_FIRST_PARAM_MISSING = 203;
constexpr uint32_t REMOTE_ERR_LOCAL_QUERY_PARAM = 204;
constexpr uint32_t REMOTE_ERR_WB_SIGNAL_NOT_AVAILABLE = 310;
constexpr uint32_t REMOTE_ERR_SPECTRUM_SIGNAL_NOT_AVAILABLE = 311;
constexpr uint32_t REMOTE_ERR_VMD_HEX_STREAM = 350;
constexpr uint32_t REMOTE_ERR_NO_HANDLER = 400;
constexpr uint32_t REMOTE_ERR_MIRROR_NOT_INITIALIZED = 401;
constexpr uint32_t REMOTE_ERR_INVALID_HANDLER_PARAM = 402;
constexpr uint32_t REMOTE_ERR_PARAM_NOT_IMPLEMENTED = 403;
constexpr uint32_t REMOTE_ERR_UNSPECIFIED = 750;
constexpr uint32_t REMOTE_ERR_QUEUE_OVERFLOW = 800;
constexpr uint32_t REMOTE_ERR_INPUT_OVERFLOW = 810;
constexpr uint32_t REMOTE_ERR_PROGRAM_LOST = 970;

class CCmdParserErrNo
{
public:
    struct SErrorText
    {
        uint32_t u32Number;
        const char* pszText;
    };

    // Sorted by number: the lookup is a binary search.
    static const std::span<const SErrorText> m_pszErrorTexts;

    // The text of any number; never null. Numbers that the table does not
    // hold read "Unknown parser error", except the configuration-file errors
    // (370..379, 550..559), 970 "PROGRAM LOST" and 971..979 "UNKNOWN API ERROR".
    static const char* getErrorText(uint32_t u32Number);

    // True when every number of the table is greater than the one before;
    // else logs the first offending pair at ERROR and answers false.
    static bool validateOrderOfErrorCodes();
    static bool validateOrderOfErrorCodes(std::span<const SErrorText> table);
};
}  // namespace Qor_Engine
