#pragma once
// The parameter memory of the measurement program: the current value of every
// parameter that has a default (ids 0..414), loaded at static construction
// from the defaults and, for the settings kept in the core database
// ("/root/ZelCore.sqlite3"), from the database; every change of such a
// setting is written to the database before it is stored. A write that the
// database refuses keeps the value in force and is tried again (see
// writePendingToDataBase) until it succeeds or the program ends.
//
// A second table, the shadow, collects the values that a configuration load
// sets until the load is finished and copies them in.
//
// Used by the core thread only; no locks.

#include "CParams.h"
#include "ParamMemoryElement.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CEnumParamShadowData;
class CShadowParamData;

class CEnumParamData
{
public:
    CEnumParamData() = default;
    CEnumParamData(const CEnumParamData&) = delete;
    CEnumParamData& operator=(const CEnumParamData&) = delete;

    // Binds the element to the id with its default; a setting of the core
    // database takes the stored value instead when there is one.
    void initDefault(CParams::Enum eId);
    // Stores getSize() bytes from pValue. A changed setting of the core
    // database is written there first, while writes are allowed; only a
    // successful write sets the database-written mark, a failed one is logged.
    void setValue(const void* pValue);
    // Takes the shadow element's value, written through like setValue.
    CEnumParamData& operator=(const CEnumParamShadowData& shadow);
    // Deletes the setting's row from the core database; the value stays.
    void deleteValue();
    // False for parameters outside the core database and for legacy ones, and
    // while the "production.txt" switch is on.
    bool isDataBaseWriteAllowed() const;

    CParams::Enum getParam() const { return m_eId; }
    const CParamMemoryElement& element() const { return m_Value; }
    uint32_t getSize() const { return m_Value.getSize(); }
    void get(void* pDst, uint32_t u32Size) const { m_Value.get(pDst, u32Size); }
    // The first 32-bit word of the value.
    uint32_t getU32() const;
    bool isEqual(const void* pValue) const { return m_Value.isEqual(pValue); }

    bool isDataBaseWritten() const { return m_bDataBaseWritten; }
    // The mark, cleared.
    bool takeDataBaseWritten();
    // A change that the database refused (locked by another process, say):
    // the value is in force, its write is owed until it succeeds.
    bool isDataBasePending() const { return m_bDataBasePending; }
    // Writes the owed value again; true while it is still owed.
    bool writePendingToDataBase();

private:
    bool isInCoreDataBase() const;
    void writeToDataBase(const void* pValue, const char* pszFailureFormat);

    CParams::Enum m_eId = CParams::UNDEF;
    CParamMemoryElement m_Value;
    bool m_bDataBaseWritten = false;
    bool m_bDataBasePending = false;
};

class CParamData
{
public:
    static constexpr uint32_t NUM_OF_PARAMS = CParams::DFLT_N;
    static constexpr uint32_t NO_VALUE = 0x7FFFFFFF;

    // Every element with its default, or its database value; ascending ids.
    CParamData();
    CParamData(const CParamData&) = delete;
    CParamData& operator=(const CParamData&) = delete;

    static bool hasValue(uint32_t u32Id) { return u32Id < NUM_OF_PARAMS; }

    // The element of an id below NUM_OF_PARAMS.
    CEnumParamData& at(uint32_t u32Id) { return m_aParams[u32Id]; }
    const CEnumParamData& at(uint32_t u32Id) const { return m_aParams[u32Id]; }

    // The first 32-bit word of the value; NO_VALUE above 414.
    uint32_t getValue(uint32_t u32Id) const;
    // Copies min(size, value size) bytes; nothing above 414.
    void get(uint32_t u32Id, void* pDst, uint32_t u32Size) const;
    // The value size; 0 above 414.
    uint32_t getSize(uint32_t u32Id) const;

    // Stores the value, of which pValue holds u32Available bytes (a shorter
    // value is padded with zeros), and moves the element's database-written
    // mark into the database-changed flag. Ignored above 414.
    void setValue(uint32_t u32Id, const void* pValue, uint32_t u32Available);
    void setValueToDefault(uint32_t u32Id);
    // Every element takes its shadow value, ascending, with the database
    // writes of CEnumParamData::operator=.
    void copyFromShadowParam(const CShadowParamData& shadow);

    // Set when a change was written to the core database since the flag was
    // last cleared.
    bool isDataBaseChanged() const { return m_bDataBaseChanged; }
    void clearDataBaseChanged() { m_bDataBaseChanged = false; }

    // The owed writes of refused changes, tried again (one row per setting,
    // its latest value, so the debt never grows beyond the settings); the
    // number still owed afterwards.
    uint32_t writePendingToDataBase();
    bool hasPendingDataBaseWrites() const;
    // From a periodic tick (monotonic milliseconds): writePendingToDataBase
    // at most once per RETRY_MS, since each try may wait out the database's
    // busy time-out on the core thread.
    void retryPendingDataBaseWrites(uint32_t u32MonotonicMs);
    static constexpr uint32_t RETRY_MS = 5000;
    // How long a settings write waits for a database another process holds.
    static constexpr unsigned BUSY_WAIT_MS = 250;
    // Whether a write was refused since the last call: a remote set's answer
    // tells its client that the value is in force but not yet stored.
    static bool takeDataBaseWriteFailed();
    static void noteDataBaseWriteFailed();

private:
    void collectDataBaseWritten(uint32_t u32Id);
    static bool s_bWriteFailed;

    std::array<CEnumParamData, NUM_OF_PARAMS> m_aParams;
    bool m_bDataBaseChanged = false;
    bool m_bRetryArmed = false;
    uint32_t m_u32RetryFromMs = 0;
};

class CEnumParamShadowData
{
public:
    CEnumParamShadowData() = default;
    CEnumParamShadowData(const CEnumParamShadowData&) = delete;
    CEnumParamShadowData& operator=(const CEnumParamShadowData&) = delete;

    void initDefault(CParams::Enum eId);
    // Stores getSize() bytes; unless bSkipLegacy, a legacy setting is also
    // queued for conversion.
    void setValue(const void* pValue, bool bSkipLegacy);
    void copyFrom(const CEnumParamData& live);

    CParams::Enum getParam() const { return m_eId; }
    const CParamMemoryElement& element() const { return m_Value; }
    uint32_t getSize() const { return m_Value.getSize(); }

private:
    CParams::Enum m_eId = CParams::UNDEF;
    CParamMemoryElement m_Value;
};

class CShadowParamData
{
public:
    CShadowParamData();
    CShadowParamData(const CShadowParamData&) = delete;
    CShadowParamData& operator=(const CShadowParamData&) = delete;

    CEnumParamShadowData& at(uint32_t u32Id) { return m_aParams[u32Id]; }
    const CEnumParamShadowData& at(uint32_t u32Id) const { return m_aParams[u32Id]; }

    void copyParamToShadowParam(const CParamData& live);
    // The default, without queueing a legacy setting; ignored above 414.
    void setValueToDefault(uint32_t u32Id);

private:
    std::array<CEnumParamShadowData, CParamData::NUM_OF_PARAMS> m_aParams;
};

extern CParamData ParamData;
extern CShadowParamData ShadowParamData;
}  // namespace Qor_Engine
