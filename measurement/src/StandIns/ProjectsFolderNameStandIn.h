#pragma once
// STAND-IN for the core's projects-folder handler until it lands: the name an
// instrument without a valid serial number gives its projects folder.
// Replace by the handler in the wiring file and delete it here.

#include "recording/ProjectsFolderName.h"

namespace Qor_Engine
{
class CProjectsFolderNameStandIn final : public IProjectsFolderName
{
public:
    static constexpr const char* NAME = "B7R-XXXXX_Projects";
    bool getString(char* pszBuffer, unsigned size) override;
};
}  // namespace Qor_Engine
