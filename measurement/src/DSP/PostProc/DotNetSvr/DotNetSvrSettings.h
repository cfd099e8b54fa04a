#pragma once
// The settings the calculation server's set-up and language are made of, as
// the core keeps them in its parameter memory. The post-processing only
// reads them; what stands behind the interface is chosen where the program
// is wired together, and tests hand in their own values.

#include "CParams.h"

#include <climits>
#include <cstdint>

namespace Qor_Engine
{
class CDotNetSvrSettingsItf
{
public:
    static constexpr uint32_t UNREADABLE = INT_MAX;

    virtual ~CDotNetSvrSettingsItf() = default;
    // The first word of the stored value; UNREADABLE for a parameter
    // without one.
    virtual uint32_t readWord(CParams::Enum eId) = 0;
};

// The program's reader unless a test hands in one (nullptr gives it back);
// defined where the program is wired together.
CDotNetSvrSettingsItf& DotNetSvrSettings();
void setDotNetSvrSettings(CDotNetSvrSettingsItf* pSettings);
}  // namespace Qor_Engine
