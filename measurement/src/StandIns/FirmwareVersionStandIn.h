#pragma once
// STAND-IN for the firmware-version handler of the core, which is not built
// yet: every file says that no version is known. Replace it by the real
// handler in the program's wiring and delete it here.

#include "recording/FirmwareVersion.h"

namespace Qor_Engine
{
class CFirmwareVersionStandIn final : public IFirmwareVersionText
{
public:
    static constexpr const char* TEXT = "VersionNotInitialized";
    bool getString(char* pszBuffer, unsigned size) override;
};
}  // namespace Qor_Engine
