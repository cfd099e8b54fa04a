#pragma once
// The message tracer's filter: the global switches that the senders read
// (tracing on, payload copy needed) and eight entries that decide which
// traced messages are printed. Changed only by the tracer thread; the
// senders read the two switches without a lock.

#include "threads/msgtrace/TraceMsg.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace YAML
{
class Emitter;
class Node;
}  // namespace YAML

namespace Qor_Engine
{
// Keys and file of the filter configuration.
struct MsgTraceYamlKeys
{
    static constexpr const char* m_pszRootMap = "FILTERCFG";
    static constexpr const char* m_pszAutoRun = "AutoRun";
    static constexpr const char* m_pszShowPayload = "ShowPayload";
    static constexpr const char* m_pszPyldSizeEx = "PyldSizeEx";
    static constexpr const char* m_pszFilterKeyFmt = "filter%i";
    static constexpr std::size_t m_filterIdxPos = 6;
    static constexpr const char* m_pszFilter = "filter";
    static constexpr const char* m_pszSource = "source";
    static constexpr const char* m_pszTarget = "target";
    static constexpr const char* m_pszNpid = "npid";
    static constexpr const char* m_pszDataEnabled = "dataenabled";
    static constexpr const char* m_pszIs64BitsData = "is64bitsdata";
    static constexpr const char* m_pszHexRadix = "hexradix";
    static constexpr const char* m_pszPyldValue = "pyldvalue";
    static constexpr const char* m_pszEnabled = "enabled";
    static constexpr const char* m_pszDisabled = "disabled";
    static constexpr const char* m_pszAny = "any";
    static constexpr const char* m_pszAll = "all";
    // The program's configuration file, before RuntimeEnv::path.
    static const char* m_pszTracecfgFilename();
};

class CMsgTraceFilterSettings
{
public:
    CMsgTraceFilterSettings() { reset(); }
    void reset();

    // Matching of one record against this entry (the entry being active is
    // the caller's test).
    bool isPidPassed(const CTraceMsg& msg) const;
    bool isSourcePassed(const CTraceMsg& msg) const;
    bool isTargetPassed(const CTraceMsg& msg) const;
    bool isPayloadDataPassed(const CTraceMsg& msg) const;

    // One line of the console listing.
    std::string listParam(int iIndex) const;
    void saveFilterCfg(YAML::Emitter& out) const;
    // Throws on a number that does not convert.
    void readFilterCfg(const YAML::Node& node);
    void saveCfgParam(const std::string& strKey, const std::string& strValue);

    bool m_bActive;
    bool m_bAllPids;
    uint32_t m_u32Pid;
    uint32_t m_eSource;  // CThreadTraceData::anyThread(): any
    uint32_t m_eTarget;
    bool m_bDataEnabled;
    bool m_b64BitData;
    bool m_bHexDisplay;  // the listing only
    uint64_t m_u64Data;
};

class CMsgTraceFilter
{
public:
    static constexpr uint32_t NUM_ENTRIES = 8;
    static constexpr uint32_t NO_INDEX = 0xFFFF;

    CMsgTraceFilter() { reset(); }
    // The five switches off; the entries stay.
    void reset();
    // Switches off and every entry back to its defaults.
    void clear();
    // One entry back to its defaults; an index above 7 changes nothing.
    void clear(uint32_t u32Index);

    // Read by every sender: one relaxed load each.
    bool isTracingOn() const { return m_bTracingOn.load(std::memory_order_relaxed); }
    bool isPayloadCopyNeeded() const { return m_bPayloadCopyNeeded.load(std::memory_order_relaxed); }

    void setTracingOn(bool bOn) { m_bTracingOn.store(bOn, std::memory_order_relaxed); }
    bool isAutorun() const { return m_bAutorun; }
    void setAutorun(bool bOn) { m_bAutorun = bOn; }
    bool isShowPayload() const { return m_bShowPayload; }
    bool isExtendedPayloadSize() const { return m_bExtendedPayloadSize; }
    void setShowPayload(bool bOn, bool bExtended);

    // Entry operations: false for an index above 7.
    bool setPid(uint32_t u32Index, uint32_t u32Pid);
    bool setPidTraceAll(uint32_t u32Index);
    bool setSource(uint32_t u32Index, uint32_t u32Id);
    bool setDestination(uint32_t u32Index, uint32_t u32Id);
    bool setEnabled(uint32_t u32Index, bool bOn);
    bool setPayloadDataEnabled(uint32_t u32Index, uint64_t u64Value, bool b64, bool bHex);
    bool setPayloadDataDisabled(uint32_t u32Index);
    // The first inactive entry, NO_INDEX when all are active.
    uint32_t findFreeIndex() const;
    void updateAddingPayloadBufferContentsRequired();

    // False while tracing is off; else whether an active entry passes it.
    bool ispassed(const CTraceMsg& msg) const;

    // The three switch lines of the listing.
    std::string listSetting() const;
    // Everything for -1, one entry for 0..7, "Invalid filter index\n" else.
    std::string listParam(int iIndex) const;

    // The document as written; throws when it cannot be built.
    std::string createCfgOutstream() const;
    // True only when the whole file was written.
    bool saveConfiguration() const;
    // Switches tracing off, then reads the file when there is one; a broken
    // file leaves switches off and every entry at its defaults.
    void loadConfiguration();
    void saveFilterCfg(YAML::Emitter& out) const;
    void readFilterCfg(const YAML::Node& node);
    void restoreCfgParam(const std::string& strKey, const std::string& strValue);

    const CMsgTraceFilterSettings& entry(uint32_t u32Index) const { return m_aEntries[u32Index]; }

private:
    std::atomic<bool> m_bTracingOn{false};
    std::atomic<bool> m_bPayloadCopyNeeded{false};
    bool m_bAutorun = false;
    bool m_bShowPayload = false;
    bool m_bExtendedPayloadSize = false;
    CMsgTraceFilterSettings m_aEntries[NUM_ENTRIES];
};
}  // namespace Qor_Engine
