#include "Core/Recording/ResultDataManager.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Payloads/TextTimeNetwork.h"

#include <cstring>

namespace Qor_Engine
{
CResultDataManagerBase ResultDataMangerDefaultObj;
CResultDataManager ResultDataManagerObj;
CReportComment ReportComment;

// The managers' valid flags.

bool CResultDataManagerBase::isResultValid() const
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) ? m_bSiResultValid : m_bResultValid;
}

bool* CResultDataManagerBase::getResultValidObj()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) ? &m_bSiResultValid : &m_bResultValid;
}

void CResultDataManagerBase::setResultValid()
{
    *getResultValidObj() = true;
    GlobalStateB.clearBits(CGlobalStateSetB::NO_VALID_RESULT);
    GlobalStateB.publish();
}

void CResultDataManagerBase::setResultInvalid()
{
    *getResultValidObj() = false;
    GlobalStateB.setBits(CGlobalStateSetB::NO_VALID_RESULT);
    GlobalStateB.publish();
}

// The dispatcher by mapped function.

CResultDataManager::CResultDataManager()
{
    for (CResultDataManagerBase*& pManager : m_apManagers)
        pManager = &ResultDataMangerDefaultObj;
}

void CResultDataManager::setFunctionManager(CMeasFunction::Enum eFunction, CResultDataManagerBase* pManager)
{
    if (eFunction < CMeasFunction::ENUM_N)
        m_apManagers[eFunction] = pManager != nullptr ? pManager : &ResultDataMangerDefaultObj;
}

bool CResultDataManager::registerObject(CResultDataManagerBase* pManager, CMeasFunction::Enum eFunction)
{
    if (eFunction >= CMeasFunction::ENUM_N || pManager == nullptr ||
        m_apManagers[eFunction] != &ResultDataMangerDefaultObj)
        return false;
    m_apManagers[eFunction] = pManager;
    return true;
}

void CResultDataManager::init()
{
    for (CMeasFunction::Enum eFunction : {CMeasFunction::SLM, CMeasFunction::REVERBERATION_TIME, CMeasFunction::STIPA})
        if (CResultDataManagerBase* pManager = functionResultDataManager(eFunction); pManager != nullptr)
            registerObject(pManager, eFunction);
}

CMeasFunction::Enum CResultDataManager::getMeasFunction()
{
    return getMappedMeasFunction();
}

CResultDataManagerBase* CResultDataManager::manager(CMeasFunction::Enum eFunction) const
{
    return eFunction < CMeasFunction::ENUM_N ? m_apManagers[eFunction] : &ResultDataMangerDefaultObj;
}

bool CResultDataManager::isRecordingData() const
{
    return current()->isRecordingData();
}

bool CResultDataManager::isFinalReportAllowed()
{
    return current()->isFinalReportAllowed();
}

void CResultDataManager::sendResultToRecording(bool bFinal)
{
    current()->sendResultToRecording(bFinal);
}

void CResultDataManager::resetResult()
{
    current()->resetResult();
}

void CResultDataManager::resetResult(CMeasFunction::Enum eFunction)
{
    manager(eFunction)->resetResult();
}

bool CResultDataManager::isAlraedyStoredToReport()
{
    return current()->isAlreadyStoredToReport();
}

bool CResultDataManager::isResultValid() const
{
    return current()->isResultValid();
}

// The sound-insulation top menu kept aside.

CTopMenuBuffer::CTopMenuBuffer() : m_u32Saved(ParamData.getValue(CParams::SI_TOP_MENU_SELECT)) {}

void CTopMenuBuffer::write(uint32_t u32Menu)
{
    // Persisted with the next save of the settings; no display is told.
    ParamData.setValue(CParams::SI_TOP_MENU_SELECT, &u32Menu, sizeof(u32Menu));
}

void CTopMenuBuffer::setNew(CSiBaseMeasurement::Enum eBase)
{
    for (uint32_t u32Menu = 0; u32Menu < CSiTopMenuSelect::ENUM_N; ++u32Menu)
        if (CSiTopMenuSelect::m_eBaseMeasurementTable[u32Menu] == eBase)
        {
            write(u32Menu);
            return;
        }
}

void CTopMenuBuffer::restore()
{
    write(m_u32Saved);
}

// The report comment.

void CReportComment::handleUiParam(CStdMsg& msg)
{
    uint32_t u32Available = 0;
    const void* pValue = valueOf(msg, u32Available);
    if (!msg.hasPayload() || pValue == nullptr)
        return;
    // Never past the field, whatever the sender left in the buffer.
    const auto* pszText = static_cast<const char*>(pValue);
    const std::size_t field = std::min<std::size_t>(u32Available, sizeof(CString::SData));
    m_strComment.assign(pszText, strnlen(pszText, field));
    CoreOutbox.sendToAllUis(msg);
}

void CReportComment::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    if (pText == nullptr)
        return;
    std::memset(pText, 0, sizeof(*pText));
    getString(pText->String, MAX_ANSWER + 1);
    CStdMsg answer = CCoreOutbox::makeMsg(eId, h, u32Client);
    CoreOutbox.sendToUi(answer);
}

void CReportComment::getString(char* pszDst, unsigned size) const
{
    if (pszDst == nullptr || size == 0)
        return;
    const std::size_t length = std::min<std::size_t>(m_strComment.size(), size - 1);
    std::memcpy(pszDst, m_strComment.data(), length);
    pszDst[length] = '\0';
}
}  // namespace Qor_Engine
