#pragma once
// Settings of earlier firmware that this one keeps under other parameters:
// a persisted legacy parameter that received a value (read from the core
// database at start-up, or written into the shadow by a configuration load
// or a resume) is listed here, and its handler converts it into the current
// setting. At start-up the stored legacy values are deleted after the
// conversion, so that each is converted once and never again.
//
// Constant-initialised: the parameter memory lists values while it is built,
// before any dynamic initialisation of this object could have run.
// Core thread only.

#include "CParams.h"
#include "Core/Neighbours/CoreCollaborators.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CParamDispatchTable;
extern CParamDispatchTable ParamDispatchTabObj;

class CLegacyParamManager final : public CLegacyParamManagerItf
{
public:
    // The handlers are looked up in the table (tests give their own).
    constexpr explicit CLegacyParamManager(CParamDispatchTable* pTable = &ParamDispatchTabObj) : m_pTable(pTable) {}

    void addPending(CParams::Enum eId) override;
    bool isPending(CParams::Enum eId) const override;
    // Each listed parameter in list order through its handler's
    // handleLegacyLoad; then the list is emptied, at start-up only once
    // removeParamsFromDatabase() has run over it.
    void processLoad() override;
    // The stored values of the listed parameters go from the core database;
    // ends the start-up.
    void removeParamsFromDatabase() override;

    uint32_t getPendingCount() const { return m_u32PendingCount; }

private:
    CParamDispatchTable* m_pTable;
    std::array<CParams::Enum, CParams::RMBR_N> m_aePending{};
    uint32_t m_u32PendingCount = 0;
    bool m_bStartupDone = false;
};

extern constinit CLegacyParamManager LegacyParamManagerObj;
}  // namespace Qor_Engine
