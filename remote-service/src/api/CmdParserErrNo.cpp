/*
 * Turns an error number into a constant text through one compile-time table. getErrorText first
 * hands the configuration-file ranges to CConfigFileError, then answers 970 to 979 itself, and
 * only then does a binary search in the table. That search depends on strictly ascending numbers,
 * so a compile-time check refuses a build with misplaced or repeated entries.
 * validateOrderOfErrorCodes applies the same rule at run time, to the table or to a span that the
 * caller passes, and logs the offending pair. Nothing here changes state, so the calls need no
 * particular order.
 */
#include "api/CmdParserErrNo.h"

#include "ZelLog.h"
#include "api/ConfigFileError.h"

#include <algorithm>
#include <iterator>

namespace Qor_Engine
{
namespace
{
// A new entry goes in at its sorted place, and the expected count below changes with it; otherwise
// the build stops. Gaps are allowed: 1010 has no entry and reads as an unknown parser error. An
// entry numbered 370 to 379, 550 to 559 or 970 to 979 would never be shown, because getErrorText
// answers those numbers before it searches here.
constexpr CCmdParserErrNo::SErrorText kaErrorTexts[] = {
    {0, "No error"},
    {5, "DESIGN ERROR: Too many numeric suffices in Command Spec"},
    {10, "No input command to parse"},
    {14, "Numeric suffix is invalid value"},
    {16, "Invalid value in numeric or channel list (e.g. out of range)"},
    {17, "Invalid number of dimensions in a channel list"},
    {20, "Parameter of type Numeric Value overflowed its storage"},
    {30, "Wrong units for parameter"},
    {40, "Wrong type of parameter(s)"},
    {41, "Wrong format of a type of parameter(s)"},
    {42, "Invalid value of parameter(s)"},
    {50, "Wrong number of parameters"},
    {60, "Unmatched quotation mark (single/double) in parameters"},
    {65, "Unmatched bracket"},
    {70, "Command keywords were not recognized"},
    {75, "Data block declaration is invalid (e.g. given length is larger than the size of the provided data)"},
    {80, "Item numeric insertion is invalid value"},
    {82, "DESIGN ERROR: Too many item numeric insertions in parameter Spec"},
    {83, "No numeric insertion value found in the input item"},
    {85, "Numeric insertion value expected by the translator"},
    {86, "Value in numeric insertion must be positive (unexpected negative sign)"},
    {87, "Value in numeric insertion must be integer value (no decimal separator / floating point)"},
    {88, "Numeric insertion value is out of range"},
    {90, "No numeric suffix value but expected"},
    {91, "Numeric suffix value is out of valid range"},
    {100, "No entry in list to retrieve (number list or channel list)"},
    {110, "Too many dimensions in entry to be returned in parameters"},
    {115, "Too many items in enumerations list to be returned in parameters"},
    {135, "Empty number list or channel list"},
    {150, "Invalid Date Time format"},
    {151, "Content of Date Time input is invalid"},
    {200, "IMPLEMENTATION ERROR: Called translator doesn't fit to the declared parameter list in the specs"},
    {201, "IMPLEMENTATION ERROR: Called translator doesn't fit to the specific parameter declaration"},
    {202, "IMPLEMENTATION ERROR: Parameter index is out of range"},
    {203, "DESIGN ERROR: At least the first parameter must be defined as required in the param spec"},
    {204, "IMPLEMENTATION ERROR: The requested parameter is not implemented in the local query function"},
    {300, "Timeout while waiting for response message from core"},
    {301, "Timeout while waiting for response message from core (configuration channel)"},
    {302, "Timeout while waiting for response message from core (configuration channel)"},
    {303, "Timeout while waiting for mirror update (configuration channel)"},
    {310, "Requested broadband signal is not available (gliding eq or percentile)"},
    {311, "Requested spectral signal is not available (percentile)"},
    {350, "Input verification: The VMD Hex-stream is not valid"},
    {351, "Input verification: The JSON input stream is not valid (see JSON parser error for details)"},
    {352, "Input verification: The BASE64 input stream is not valid"},
    {353, "Input verification: The JSON input stream is empty"},
    {360, "Input verification: The given text is too long for internal buffers"},
    {400, "IMPLEMENTATION ERROR: No command handler specified for this command"},
    {401, "Access to uninitialized mirror data"},
    {402, " Invalid parameter passed to command handler (e.g. unexpected value for query)"},
    {403, "Failed to translate parsed command parameter from the ParamSpec list into internal enum"},
    {410, "DESIGN ERROR: Dynamic downcast to branch/leaf failed"},
    {411, "IMPLEMENTATION ERROR: Invalid parameter in deserialization (should never occur)"},
    {420, "Input verification: The JSON input stream is not a valid input object"},
    {500, "RUNTIME ERROR: Failed to allocate a buffer from the message payload heap"},
    {560, "Value input verification: Invalid enum value (not in list"},
    {561, "Value input verification: Enum type is not text"},
    {562, "Value input verification: Float type is not a number"},
    {563, "Value input verification: Signed integer type is not a number"},
    {564, "Value input verification: Unsigned integer type is not a number"},
    {565, "Value input verification: Value is not a text"},
    {580, "Invalid path or file name"},
    {581, "Path is not relative (starts with '/' or '\\'"},
    {582, "Path contains inexistent media or drive"},
    {583, "Relative path is too long (exceeds internal buffer size)"},
    {584, "Failed to create path"},
    {585, "Failed to create file for write operations"},
    {586, "Input is an invalid base64 encoded string"},
    {587, "File I/O: Error while writing data to file"},
    {588, "Specified file not found"},
    {589, "File is too large for read operation"},
    {590, "File I/O: Failed to open file for read operations"},
    {591, "OS call has unexpectedly failed"},
    {600, "Failure while handling response message received from the core"},
    {601, "Message received from the core does not contain valid RT60 data"},
    {700, "WARNING: Not all elements in configuration were handled (unknown or misspellt), configuration was loaded"},
    {750, "IMPLEMENTATION ERROR: Not further specified error during execution (parsing, translation, handling)"},
    {751, "IMPLEMENTATION ERROR: Exception during error translation"},
    {800, "Error queue overflow"},
    {810, "Input buffer overflow"},
    {1000, "OK"},
    {1001, "Value is out of range"},
    {1002, "Command rejected: Measurement is running"},
    {1003, "Not implemented"},
    {1004, "Parameter is not available"},
    {1005, "Request forbidden"},
    {1006, "Internal memory error"},
    {1007, "VMD device not present"},
    {1008, "VMD page index out of valid range"},
    {1009, "VMD operation failed"},
    {1011, "(internal error) Attempt to load configuration parameter while not in loading state"},
    {1012, "Configuration contains incomplete SLM limit setup"},
    {1013, "Configuration file I/O error"},
    {1014, "Memory error while processing configuration file"},
    {1015, "Configuration file format is invalid"},
    {1016, "Configuration file header is invalid"},
    {1017, "Failed to parse configuration"},
    {1018, "Internal error: Timeout while waiting for load response"},
    {1019, "Memory error while loading configuration"},
    {1020, "Internal error: Unknown error"},
    {1021, "Internal error: Error not further specified"},
    {1022, "The specified audio sample rate for recording is not allowed for compressed format"},
    {1023, "Configuration load error: Specified Enum parameter not found"},
    {1024, "Configuration load error: Enum type mismatch"},
    {1025, "Configuration load error: Float type mismatch"},
    {1026, "Configuration load error: Signed Int type mismatch"},
    {1027, "Configuration load error: Unsigned Int type mismatch"},
    {1028, "Configuration load error: Text type mismatch"},
    {1029, "Warning: The configuration file contains unknown entries"},
    {1030, "Configuration load error: Selected accessory doesn't fit to the connected microphone"},
    {1031, "Configuration load error: Selected diffuse field correction doesn't fit to the connected microphone"},
    {1032, "The connected sensor (microphone) doesn't support the current operation"},
    {1033, "There is no sensor (microphone) connected"},
    {1034, "The current sensor (microphone) operation has failed"},
    {1035, "Measurement Series is active"},
    {1036, "Microphone is disconnected"},
    {1037, "The preamplifier is not supported"},
    {1038, "Unexpected change of preamplifier"},
    {1039, "The preamplifier doesn't fit to the data from Qor server"},
    {1040, "Updating Mic Model Number failed"},
    {1041, "Updating Capsule Type failed"},
    {1042, "Updating Microphone Sensitivity failed"},
    {1043, "Unexpected change of the connected adapter"},
    {1044, "Update to VD907 model number not allowed for this adapter"},
    {1045, "This adapter model doesn't support writing a new serial number"},
    {1046, "Failed to update the serial number"},
    {1047, "Measurement function is not Reverberation Time"},
    {1048, "Measurement Series is enabled"},
    {1049, "Loading configuration failed: File not found"},
    {1050, "Loading configuration failed: Local operation active"},
    {1051, "Set system date/time not allowed"},
    {1052, "Failed to set system date/time"},
    {1053, "Setting not supported"},
    {1054, "Name contains illegal characters"},
    {1055, "Audio recording permanently disabled"},
};

// Compares neighbours only, which is enough: if each number is below its successor, the whole
// array ascends. Being constexpr, it can run inside the static_assert and costs nothing at run
// time there.
constexpr bool isStrictlyAscending()
{
    // Starts at 1 so that i - 1 stays a valid index.
    for (std::size_t i = 1; i < std::size(kaErrorTexts); ++i) {
        // Equality fails too: with a number entered twice, the search would reach only the first
        // of the two texts.
        if (kaErrorTexts[i - 1].u32Number >= kaErrorTexts[i].u32Number) {
            return false;
        }
    }
    return true;
}
// The lookup is a binary search: an order fault would hide texts.
static_assert(isStrictlyAscending());
// Catches an entry dropped or added by accident, which the order check alone would accept: without
// 1003, the step from 1002 to 1004 still ascends.
static_assert(std::size(kaErrorTexts) == 135);
}  // namespace

// A view of the array, not a copy, so callers see the same entries that the search uses. The array
// has static storage, so the view stays valid for the life of the program.
const std::span<const CCmdParserErrNo::SErrorText> CCmdParserErrNo::m_pszErrorTexts{kaErrorTexts};

// Each way out yields a string literal, those from CConfigFileError included, so the caller may
// keep the pointer and must not free it.
const char* CCmdParserErrNo::getErrorText(uint32_t u32Number)
{
    // Must come before the search: the table jumps from 360 to 400 and from 500 to 560, so 370
    // would land on 400 and come back as unknown.
    if (CConfigFileError::isConfigurationFileError(u32Number)) {
        return CConfigFileError::getConfigurationFileErrorText(u32Number);
    }
    // The table holds nothing between 810 and 1000, so this number and the range after it need
    // answers of their own.
    if (u32Number == 970) {
        return "PROGRAM LOST";
    }
    if (u32Number >= 971 && u32Number <= 979) {
        return "UNKNOWN API ERROR";
    }
    // Finds the first entry whose number is not less than the wanted one, so a hit still has to be
    // confirmed. For 42 it stops at 42; for 43 it stops at 50.
    const auto it = std::lower_bound(std::begin(kaErrorTexts), std::end(kaErrorTexts), u32Number,
                                     [](const SErrorText& e, uint32_t u32) { return e.u32Number < u32; });
    // The end test has to come first: a number above 1055 leaves the iterator past the last entry,
    // where it must not be dereferenced. The second test rejects a neighbour, such as 50 found for
    // 43.
    if (it == std::end(kaErrorTexts) || it->u32Number != u32Number) {
        return "Unknown parser error";
    }
    return it->pszText;
}

bool CCmdParserErrNo::validateOrderOfErrorCodes()
{
    // The static_assert above covers the same table, so this answers true in any program that was
    // built.
    return validateOrderOfErrorCodes(m_pszErrorTexts);
}

// Works on any span, including one that the build-time check has never seen. An empty table or a
// single entry passes, as there is no pair to compare.
bool CCmdParserErrNo::validateOrderOfErrorCodes(std::span<const SErrorText> table)
{
    for (std::size_t i = 1; i < table.size(); ++i) {
        // For the numbers 5, 10, 10 this stops at i = 2 and logs 10, 10 and position 2, the
        // zero-based index of the later entry.
        if (table[i - 1].u32Number >= table[i].u32Number) {
            // The cast matches the %u of the format, because size_t can be wider than unsigned.
            ZEL_LOG(ERROR, "Wrong error code order in tab: previous code %u not less than current code %u at tab pos %u",
                    table[i - 1].u32Number, table[i].u32Number, static_cast<unsigned>(i));
            return false;
        }
    }
    return true;
}
}  // namespace Qor_Engine
