#pragma once
// STAND-INS for the parts of the measurement core that the core thread, the
// handler base, the parameter memory and the set-up handlers call but that
// are not built yet (Core/Neighbours/CoreCollaborators.h). Each keeps the
// least behaviour that keeps the program sound without it (no measurement
// ever runs, no backup export or configuration load is ever open, start-up
// steps do nothing). Replace each by its real class in the program's wiring
// and delete it here.

#include "Core/Neighbours/CoreCollaborators.h"
#include "ValueSets/MeasFunction.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
// Configuration load from the remote service: the state record. Tests open
// a load by setting m_iLoading.
class CConfigurationLoadStatus final : public CConfigurationLoadStatusItf
{
public:
    bool isLoading() const override { return m_iLoading != 0; }
    uint32_t getSetupMode() const override { return m_u32SetupMode; }

    int m_iLoading = 0;  // 1 while a load is open
    CMeasFunction::Enum m_eMeasFunction = CMeasFunction::SLM;
    uint32_t m_u32SetupMode = 0;  // CConfigLoadSetupMode
    uint32_t m_u32Source = 0;     // CConfigLoadSource
};

class CAsciiRemConfigLoadStartHandler final : public CAsciiRemConfigLoadStartItf
{
public:
    void resetAllScopesToDefault() override;
};
class CAsciiRemConfigLoadFinishedHandler final : public CAsciiRemConfigLoadFinishedItf
{
public:
    void doFinishing() override;
    void onMeasFcnChangeFinished() override;
};

// Legacy settings: the list of persisted legacy parameters that received a
// value is kept; converting them is the real manager's.
class CLegacyParamManager final : public CLegacyParamManagerItf
{
public:
    constexpr CLegacyParamManager() = default;
    void addPending(CParams::Enum eId) override;
    bool isPending(CParams::Enum eId) const override;
    void processLoad() override {}
    void removeParamsFromDatabase() override {}

private:
    std::array<CParams::Enum, CParams::RMBR_N> m_aePending{};
    uint32_t m_u32PendingCount = 0;
};

}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CConfigurationLoadStatus ConfigurationLoadStatus;
extern CAsciiRemConfigLoadStartHandler AsciiRemConfigLoadStartHandler;
extern CAsciiRemConfigLoadFinishedHandler AsciiRemConfigLoadFinishedHandler;
// Constant-initialised: the parameter memory reaches it while it is built.
extern constinit CLegacyParamManager LegacyParamManager;
}  // namespace Qor_Engine::StandIn
