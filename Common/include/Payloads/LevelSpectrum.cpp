#include "Payloads/LevelSpectrum.h"

namespace Qor_Engine
{
// Constant-initialised, so records nesting these convert correctly even
// from other units' static initialisers.
constinit const CMeasAttr MeasAttr;
constinit const CMeasVal MeasVal;
constinit const CSpectrumData SpectrumData;
constinit const CSpectrumStatus SpectrumStatus;
constinit const CSpectrumResults SpectrumResults;
constinit const CSpectrumTolerance SpectrumTolerance;
constinit const CSpectrumStatusData SpectrumStatusData;
constinit const CKSetResults KSetResults;
}  // namespace Qor_Engine
