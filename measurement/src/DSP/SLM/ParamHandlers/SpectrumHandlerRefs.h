#pragma once
// The spectrum objects that the parameter handlers of the signal-processing
// thread reach: the common spectrum front end and the level meter's spectrum
// for the level-meter handlers, the front end also for the reverberation-time
// handlers. The objects set their reference when they are built and clear it
// when they go; a handler that finds none logs it and drops the message.

#include <cstdint>

namespace Qor_Engine
{
class CCom_SpectrumBase;
class CSL_SpectrumBase;

void SetCOMSpectrumRef2SLMParamHandler(CCom_SpectrumBase* pFrontEnd);
void SetSLSpectrumRef2SLMParamHandler(CSL_SpectrumBase* pSpectrum);
void SetCOMSpectrumRef2RT60ParamHandler(CCom_SpectrumBase* pFrontEnd);
CCom_SpectrumBase* GetCOMSpectrumRefOfSLMParamHandler();
CSL_SpectrumBase* GetSLSpectrumRefOfSLMParamHandler();
CCom_SpectrumBase* GetCOMSpectrumRefOfRT60ParamHandler();

// False, after a CRIT line and the assertion "0", while the level meter's
// front end or spectrum is missing.
bool IsSpectrumParentValid();
// The same for the reverberation-time handlers' front end.
bool IsComSpectrumParentValid(const char* pszFile, int iLine, const char* pszFunction);
}  // namespace Qor_Engine
