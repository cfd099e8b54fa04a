#include "DSP/SLM/ParamHandlers/SpectrumHandlerRefs.h"

#include "ZelLog.h"

namespace Qor_Engine
{
namespace
{
CCom_SpectrumBase* g_pComSpectrumSLM = nullptr;
CSL_SpectrumBase* g_pSLSpectrum = nullptr;
CCom_SpectrumBase* g_pComSpectrumRT60 = nullptr;
}  // namespace

void SetCOMSpectrumRef2SLMParamHandler(CCom_SpectrumBase* pFrontEnd)
{
    g_pComSpectrumSLM = pFrontEnd;
}

void SetSLSpectrumRef2SLMParamHandler(CSL_SpectrumBase* pSpectrum)
{
    g_pSLSpectrum = pSpectrum;
}

void SetCOMSpectrumRef2RT60ParamHandler(CCom_SpectrumBase* pFrontEnd)
{
    g_pComSpectrumRT60 = pFrontEnd;
}

CCom_SpectrumBase* GetCOMSpectrumRefOfSLMParamHandler()
{
    return g_pComSpectrumSLM;
}

CSL_SpectrumBase* GetSLSpectrumRefOfSLMParamHandler()
{
    return g_pSLSpectrum;
}

CCom_SpectrumBase* GetCOMSpectrumRefOfRT60ParamHandler()
{
    return g_pComSpectrumRT60;
}

bool IsSpectrumParentValid()
{
    if (g_pComSpectrumSLM != nullptr && g_pSLSpectrum != nullptr)
        return true;
    ZEL_LOG(CRIT, "Fatal - CCOM_Spectrum, CSL_Spectrum and CRT60Spectrum Obj Not assigned");
    ZEL_ASSERT(false, "0");
    return false;
}

bool IsComSpectrumParentValid(const char* pszFile, int iLine, const char* pszFunction)
{
    if (g_pComSpectrumRT60 != nullptr)
        return true;
    ZEL_LOG(CRIT, "Fatal - CCom_Spectrum Obj Not assigned");
    ZEL_LOG(DEBUG, "reverberation-time handler at %s:%d (%s) found no spectrum front end", pszFile, iLine,
            pszFunction);
    ZEL_ASSERT(false, "0");
    return false;
}
}  // namespace Qor_Engine
