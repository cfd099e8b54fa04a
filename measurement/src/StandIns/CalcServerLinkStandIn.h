#pragma once
// STAND-IN for the controller of the sound-insulation calculation server,
// which is not built yet: the post-processing thread drives it, and it
// has no server to talk to. Replace it in the program's wiring by the
// controller and delete it here.

#include "DSP/PostProc/CalcServerLink.h"

namespace Qor_Engine
{
class CCalcServerLinkStandIn final : public CCalcServerLink
{
public:
    void EnableLink() override {}
    void Run() override {}
    void HandleSetup(const CStdMsg&) override {}
};
}  // namespace Qor_Engine
