#pragma once
// The texts of the configuration-file errors (370..379, 550..559), which the
// control API's error list shows like its own numbers.

#include <cstdint>

namespace Qor_Engine
{
class CConfigFileError
{
public:
    // Any number of the two ranges; the numbers without a text of their own
    // read "Unknown configuration file error".
    static const char* getConfigurationFileErrorText(uint32_t u32Number);
    static bool isConfigurationFileError(uint32_t u32Number)
    {
        return (u32Number >= 370 && u32Number <= 379) || (u32Number >= 550 && u32Number <= 559);
    }
};
}  // namespace Qor_Engine
