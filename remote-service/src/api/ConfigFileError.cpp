/*
 * Maps configuration-file error numbers to constant texts, which the general error lookup passes
 * on unchanged.
 */
#include "api/ConfigFileError.h"

namespace Qor_Engine
{
const char* CConfigFileError::getConfigurationFileErrorText(uint32_t u32Number)
{
    switch (u32Number) {
    case 370:
        return "Invalid configuration file header";
    case 371:
        return "Unexpected empty configuration file header";
    case 550:
        return "Configuration File I/O error";
    case 551:
        return "Configuration File buffer memory error";
    case 552:
        return "File I/O: unexpected content";
    // Also answers 372 to 379 and 553 to 559, which isConfigurationFileError accepts.
    default:
        return "Unknown configuration file error";
    }
}
}  // namespace Qor_Engine
