/*
 * Keeps the live value of each parameter in memory, writes changes of stored parameters through to
 * the core database, and holds a shadow set that can be filled without touching that database. A
 * set passes from CParamData to the parameter's element, which compares, writes and then takes the
 * value over. A failed write leaves the value in force and marks it pending;
 * retryPendingDataBaseWrites must be called repeatedly for it to get stored. Shadow values reach
 * the database when copyFromShadowParam assigns them to the live elements.
 */
#include "Core/ParamMemory/ParamData.h"

#include "Core/Neighbours/CoreCollaborators.h"
#include "DataBase/ParamPersistHandler.h"
#include "DefaultValue.h"
#include "ValueSets/RecordingSelections.h"
#include "ZelLog.h"

#include <cstring>
#include <exception>
#include <vector>

namespace Qor_Engine
{
// One unit builds the dispatch table (constant-initialised in the data
// model), the parameter memory and its shadow, in this order.
CParamData ParamData;
CShadowParamData ShadowParamData;

namespace
{
const char* nameOf(CParams::Enum eId)
{
    return eId < CParams::ENUM_N ? CParams::m_pi8ParamNameTable[eId] : "---";
}

// The range check comes first because the legacy table is indexed with the id.
bool isLegacy(CParams::Enum eId)
{
    return eId < CParams::RMBR_N && CParams::m_eLegacyTable[eId] != 0;
}
}  // namespace

bool CEnumParamData::isInCoreDataBase() const
{
    return m_eId < CParams::RMBR_N && CParams::m_u32PersistDbFromEnumTable[m_eId] == CPersistDb::STORED_MEASUREMENT;
}

// The id must be set before isInCoreDataBase, which reads it. The default from init stays in force
// when nothing is stored or the read fails.
void CEnumParamData::initDefault(CParams::Enum eId)
{
    m_eId = eId;
    m_Value.init(eId);
    if (!isInCoreDataBase())
        return;
    std::vector<uint8_t> au8Stored(m_Value.getSize(), 0);
    try
    {
        CParamPersistHandler persist(eId);
        if (!persist.getValue(au8Stored.data()))
            return;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Unable to read parameter %s from core database: %s", nameOf(eId), ex.what());
        return;
    }
    // Goes straight to the element, not through setValue, so a value just read is not written
    // back. A legacy parameter is queued for conversion only if a stored value was found.
    m_Value.set(au8Stored.data());
    if (isLegacy(eId))
        LegacyParamManager().addPending(eId);
}

// Refusal affects the database alone: callers still change the value in memory. The file switch is
// asked on each call, so the answer can change at run time.
bool CEnumParamData::isDataBaseWriteAllowed() const
{
    if (!isInCoreDataBase() || isLegacy(m_eId))
        return false;
    return !FileSwitches().isOn(CFileSwitchesItf::PRODUCTION_TXT);
}

// Three outcomes: written clears the pending mark, a refused value is dropped from the retries,
// and anything else, an exception included, stays pending. The failure is logged when the mark is
// first set, so repeated retries do not fill the log.
void CEnumParamData::writeToDataBase(const void* pValue, const char* pszFailureFormat)
{
    bool bWritten = false;
    bool bValueRefused = false;
    try
    {
        CParamPersistHandler persist(m_eId);
        bWritten = persist.setValue(pValue);
        bValueRefused = !bWritten && persist.wasValueRefused();
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "%s: %s", nameOf(m_eId), ex.what());
    }
    // The mark tells the displays that the stored settings changed: a value
    // that did not reach the database must not claim that it did.
    if (bWritten)
    {
        m_bDataBaseWritten = true;
        if (m_bDataBasePending)
            ZEL_LOG(INFO, "Parameter %s written to core database after all", nameOf(m_eId));
        m_bDataBasePending = false;
        return;
    }
    if (bValueRefused)
    {
        // No later try can store a value without a wire form.
        m_bDataBasePending = false;
        ZEL_LOG(ERROR, pszFailureFormat, nameOf(m_eId));
        return;
    }
    // Another process may hold the database (a copy, a check, a backup):
    // the value stays in force and is written again until it gets there.
    if (!m_bDataBasePending)
        ZEL_LOG(ERROR, pszFailureFormat, nameOf(m_eId));
    m_bDataBasePending = true;
    CParamData::noteDataBaseWriteFailed();
}

// Returns true while the value still waits. If writing is no longer allowed, the mark is dropped,
// as otherwise the retries would never end.
bool CEnumParamData::writePendingToDataBase()
{
    if (!m_bDataBasePending)
        return false;
    if (!isDataBaseWriteAllowed())
    {
        m_bDataBasePending = false;
        return false;
    }
    // Takes the value now in force, not the one whose write failed: if 5 and then 7 could not be
    // written, the retry stores 7.
    std::vector<uint8_t> au8Value(m_Value.getSize(), 0);
    m_Value.get(au8Value.data(), m_Value.getSize());
    writeToDataBase(au8Value.data(), "Unable to write parameter %s to core database");
    return m_bDataBasePending;
}

void CEnumParamData::setValue(const void* pValue)
{
    // The comparison has to precede the set below, or every value would look unchanged. Setting 3
    // over 3 costs no database access.
    if (!m_Value.isEqual(pValue) && isDataBaseWriteAllowed())
        writeToDataBase(pValue, "Unable to write parameter %s to core database: kept, written again later");
    m_Value.set(pValue);
}

CEnumParamData& CEnumParamData::operator=(const CEnumParamShadowData& shadow)
{
    std::vector<uint8_t> au8Value(shadow.getSize(), 0);
    shadow.element().get(au8Value.data(), shadow.getSize());
    // The id is taken over first because the write check and the write itself use it.
    m_eId = shadow.getParam();
    // Sizes are compared first, so isEqual is not given a buffer of a different length.
    const bool bChanged = m_Value.getSize() != shadow.getSize() || !m_Value.isEqual(au8Value.data());
    if (bChanged && isDataBaseWriteAllowed())
        writeToDataBase(au8Value.data(),
                        "Unable to write parameter %s copied from shadow param to core database: kept, written again "
                        "later");
    m_Value = shadow.element();
    return *this;
}

// Removes the stored value; the one in memory stays in force. Legacy parameters can be deleted
// too, since isDataBaseWriteAllowed is not asked.
void CEnumParamData::deleteValue()
{
    if (!isInCoreDataBase())
        return;
    bool bDeleted = false;
    try
    {
        CParamPersistHandler persist(m_eId);
        bDeleted = persist.deleteValue();
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "%s: %s", nameOf(m_eId), ex.what());
    }
    if (!bDeleted)
        ZEL_LOG(ERROR, "Unable to delete parameter %s from core database", nameOf(m_eId));
}

uint32_t CEnumParamData::getU32() const
{
    uint32_t u32Value = 0;
    m_Value.get(&u32Value, sizeof(u32Value));
    return u32Value;
}

// Reading clears the mark, so each one is reported once.
bool CEnumParamData::takeDataBaseWritten()
{
    const bool bWritten = m_bDataBaseWritten;
    m_bDataBaseWritten = false;
    return bWritten;
}

CParamData::CParamData()
{
    // The core answers a remote set within the remote service's second; a
    // change the locked database refuses is kept and written again later,
    // so a write need not wait out the connection's two seconds.
    CParamPersistHandler::setBusyWaitMs(BUSY_WAIT_MS);
    // Runs during static construction and may already call LegacyParamManager through initDefault.
    for (uint32_t i = 0; i < NUM_OF_PARAMS; ++i)
        m_aParams[i].initDefault(static_cast<CParams::Enum>(i));
}

uint32_t CParamData::getValue(uint32_t u32Id) const
{
    return hasValue(u32Id) ? m_aParams[u32Id].getU32() : NO_VALUE;
}

void CParamData::get(uint32_t u32Id, void* pDst, uint32_t u32Size) const
{
    if (hasValue(u32Id))
        m_aParams[u32Id].get(pDst, u32Size);
}

uint32_t CParamData::getSize(uint32_t u32Id) const
{
    return hasValue(u32Id) ? m_aParams[u32Id].getSize() : 0;
}

// Moves the element's mark into the flag for the whole memory. Needed after each step that may
// write, or the change goes unreported. It never clears the flag.
void CParamData::collectDataBaseWritten(uint32_t u32Id)
{
    if (m_aParams[u32Id].takeDataBaseWritten())
        m_bDataBaseChanged = true;
}

void CParamData::setValue(uint32_t u32Id, const void* pValue, uint32_t u32Available)
{
    if (!hasValue(u32Id) || pValue == nullptr)
        return;
    CEnumParamData& param = m_aParams[u32Id];
    if (u32Available >= param.getSize())
    {
        param.setValue(pValue);
    }
    else
    {
        // A message's value words hold 8 bytes; a larger value without its
        // payload must not be read past them.
        std::vector<uint8_t> au8Value(param.getSize(), 0);
        // The rest stays 0: a 12-byte parameter with 8 bytes available gets those 8 and four zero
        // bytes.
        std::memcpy(au8Value.data(), pValue, u32Available);
        param.setValue(au8Value.data());
    }
    collectDataBaseWritten(u32Id);
}

// Static because an element reports its failure without knowing the object that holds it.
bool CParamData::s_bWriteFailed = false;

void CParamData::noteDataBaseWriteFailed()
{
    s_bWriteFailed = true;
}

bool CParamData::takeDataBaseWriteFailed()
{
    const bool bFailed = s_bWriteFailed;
    s_bWriteFailed = false;
    return bFailed;
}

// Returns how many values still wait after one attempt each.
uint32_t CParamData::writePendingToDataBase()
{
    uint32_t u32Pending = 0;
    for (uint32_t i = 0; i < NUM_OF_PARAMS; ++i)
    {
        if (!m_aParams[i].isDataBasePending())
            continue;
        if (m_aParams[i].writePendingToDataBase())
            ++u32Pending;
        collectDataBaseWritten(i);
    }
    return u32Pending;
}

void CParamData::retryPendingDataBaseWrites(uint32_t u32MonotonicMs)
{
    if (!hasPendingDataBaseWrites())
    {
        m_bRetryArmed = false;
        return;
    }
    // The first call that finds a pending value only starts the clock; the write follows once
    // RETRY_MS has passed.
    if (!m_bRetryArmed)
    {
        m_bRetryArmed = true;
        m_u32RetryFromMs = u32MonotonicMs;
        return;
    }
    // Unsigned subtraction survives the counter's wrap: from 0xFFFFFF00 to 0x00000100 gives 0x200,
    // or 512 ms.
    if (u32MonotonicMs - m_u32RetryFromMs < RETRY_MS)
        return;
    // Restarted before the attempt, so values that fail again wait another full interval.
    m_u32RetryFromMs = u32MonotonicMs;
    const uint32_t u32Left = writePendingToDataBase();
    if (u32Left == 0)
        m_bRetryArmed = false;
}

bool CParamData::hasPendingDataBaseWrites() const
{
    for (const CEnumParamData& param : m_aParams)
        if (param.isDataBasePending())
            return true;
    return false;
}

// Uses the normal set, so a changed default is also stored. Without a default the value stays as
// it is.
void CParamData::setValueToDefault(uint32_t u32Id)
{
    if (!hasValue(u32Id))
        return;
    const void* pDefault = CDefaultValue::getPtr(static_cast<CParams::Enum>(u32Id));
    const CParamMemoryElement& element = m_aParams[u32Id].element();
    // A default holds the data type's size, the element at least 4 bytes.
    std::vector<uint8_t> au8Default(element.getSize(), 0);
    CDefaultValue::get(static_cast<CParams::Enum>(u32Id), au8Default.data(), element.getSize());
    if (pDefault != nullptr)
        setValue(u32Id, au8Default.data(), element.getSize());
}

void CParamData::copyFromShadowParam(const CShadowParamData& shadow)
{
    for (uint32_t i = 0; i < NUM_OF_PARAMS; ++i)
    {
        m_aParams[i] = shadow.at(i);
        collectDataBaseWritten(i);
    }
}

void CEnumParamShadowData::initDefault(CParams::Enum eId)
{
    m_eId = eId;
    m_Value.init(eId);
}

// Never writes the database. With bSkipLegacy false, a legacy parameter is queued for conversion.
void CEnumParamShadowData::setValue(const void* pValue, bool bSkipLegacy)
{
    m_Value.set(pValue);
    if (!bSkipLegacy && isLegacy(m_eId))
        LegacyParamManager().addPending(m_eId);
}

void CEnumParamShadowData::copyFrom(const CEnumParamData& live)
{
    m_eId = live.getParam();
    m_Value = live.element();
}

CShadowParamData::CShadowParamData()
{
    for (uint32_t i = 0; i < CParamData::NUM_OF_PARAMS; ++i)
        m_aParams[i].initDefault(static_cast<CParams::Enum>(i));
}

// Copies whole elements instead of calling setValue, so no legacy parameter is queued.
void CShadowParamData::copyParamToShadowParam(const CParamData& live)
{
    for (uint32_t i = 0; i < CParamData::NUM_OF_PARAMS; ++i)
        m_aParams[i].copyFrom(live.at(i));
}

void CShadowParamData::setValueToDefault(uint32_t u32Id)
{
    if (!CParamData::hasValue(u32Id))
        return;
    std::vector<uint8_t> au8Default(m_aParams[u32Id].getSize(), 0);
    CDefaultValue::get(static_cast<CParams::Enum>(u32Id), au8Default.data(), m_aParams[u32Id].getSize());
    // Passing true keeps a mere default from being queued as a legacy setting to convert.
    m_aParams[u32Id].setValue(au8Default.data(), true);
}
}  // namespace Qor_Engine
