/*
 * Decides which traced messages are shown, and keeps the filter's settings in a YAML file. A
 * message passes when tracing is on and at least one active entry accepts its parameter id,
 * source, target and payload value together. The setters change one entry and then recompute the
 * flag that tells whether payload contents have to be copied. Saving builds the whole document in
 * memory before it opens the file. Loading applies the file key by key over the present settings,
 * and any exception on the way resets everything.
 */
#include "threads/msgtrace/MsgTraceFilter.h"

#include "CParams.h"
#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "threads/msgtrace/ThreadTraceData.h"

#include <yaml-cpp/yaml.h>

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
using Keys = MsgTraceYamlKeys;

const char* switchText(bool b)
{
    return b ? Keys::m_pszEnabled : Keys::m_pszDisabled;
}

// Exact comparison: any other text, including a different spelling or case, counts as disabled.
bool isEnabledText(const std::string& str)
{
    return str == Keys::m_pszEnabled;
}

// A plain decimal number of at most u64Max; anything else throws, so that a
// damaged file resets the whole filter instead of filling in a guess.
uint64_t parseDecimal(const std::string& strKey, const std::string& str, uint64_t u64Max)
{
    // 20 digits is the length of the largest 64-bit value, 18446744073709551615; longer text is
    // refused even if it only has leading zeros.
    if (str.empty() || str.size() > 20)
        throw std::invalid_argument("bad number for " + strKey + ": '" + str + "'");
    uint64_t u64 = 0;
    for (const char c : str)
    {
        // The cast is needed because isdigit() is undefined for a negative char. Signs, blanks and
        // a 0x prefix fail here too.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("bad number for " + strKey + ": '" + str + "'");
        const uint64_t u64Digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so u64 cannot wrap. With a maximum of 4294967295 and u64 =
        // 429496729, digit 5 gives the limit 429496729 and is accepted, while digit 6 gives
        // 429496728 and throws.
        if (u64 > (u64Max - u64Digit) / 10)
            throw std::out_of_range("number out of range for " + strKey + ": '" + str + "'");
        u64 = u64 * 10 + u64Digit;
    }
    return u64;
}

const char* threadNameForCfg(uint32_t u32Direction, uint32_t u32Id)
{
    // The wildcard is handled before the name lookup, so that the saved text is the word
    // saveCfgParam() turns back into anyThread().
    if (u32Id == CThreadTraceData::anyThread())
        return Keys::m_pszAny;
    return MsgTraceDirections::getTraceName(u32Direction, u32Id);
}

const char* threadNameForListing(uint32_t u32Direction, uint32_t u32Id)
{
    return threadNameForCfg(u32Direction, u32Id);
}

// Guards the array access of the public setters, which take the index from their caller.
bool isIndexValid(uint32_t u32Index)
{
    return u32Index < CMsgTraceFilter::NUM_ENTRIES;
}
}  // namespace

const char* MsgTraceYamlKeys::m_pszTracecfgFilename()
{
    return programProfile().pszTraceCfgFile;
}

// ---------------------------------------------------------------------------
// CMsgTraceFilterSettings

void CMsgTraceFilterSettings::reset()
{
    // The entry becomes inactive, but its criteria are left wide open. Setting just a source
    // afterwards therefore gives an entry that passes every parameter id, target and payload value
    // from that thread.
    m_bActive = false;
    m_bAllPids = true;
    m_u32Pid = 0;
    m_eSource = CThreadTraceData::anyThread();
    m_eTarget = CThreadTraceData::anyThread();
    m_bDataEnabled = false;
    m_b64BitData = false;
    m_bHexDisplay = false;
    m_u64Data = 0;
}

// The pid is compared with the message's parameter id; it is not a process id.
bool CMsgTraceFilterSettings::isPidPassed(const CTraceMsg& msg) const
{
    return m_bAllPids || m_u32Pid == msg.m_u32Id;
}

namespace
{
// A named thread matches only the threads 1 .. UNKNOWN - 1: the sender MAIN
// never matches a name.
bool isThreadPassed(uint32_t u32Filter, uint32_t u32Actual)
{
    const uint32_t u32Any = CThreadTraceData::anyThread();
    return u32Filter == u32Any || (u32Actual >= 1 && u32Actual < u32Any && u32Actual == u32Filter);
}
}  // namespace

bool CMsgTraceFilterSettings::isSourcePassed(const CTraceMsg& msg) const
{
    return isThreadPassed(m_eSource, msg.m_u32Source);
}

bool CMsgTraceFilterSettings::isTargetPassed(const CTraceMsg& msg) const
{
    return isThreadPassed(m_eTarget, msg.m_u32Target);
}

bool CMsgTraceFilterSettings::isPayloadDataPassed(const CTraceMsg& msg) const
{
    if (!m_bDataEnabled)
        return true;
    // The low halves must agree in both modes, the high halves only in 64-bit mode. With a filter
    // value of 5, a payload of 0x100000005 passes in 32-bit mode and is refused in 64-bit mode.
    const uint64_t u64 = msg.tracingPayloadData();
    if (static_cast<uint32_t>(u64) != static_cast<uint32_t>(m_u64Data))
        return false;
    return !m_b64BitData || (u64 >> 32) == (m_u64Data >> 32);
}

std::string CMsgTraceFilterSettings::listParam(int iIndex) const
{
    // In 32-bit mode the value is masked to the half that is really compared, so a stored
    // 0x100000005 is listed as 5. The longest text, 20 decimal digits, fits the buffer.
    char szData[32];
    if (!m_bDataEnabled)
        std::snprintf(szData, sizeof(szData), "-----");
    else if (m_bHexDisplay && m_b64BitData)
        std::snprintf(szData, sizeof(szData), "0x%016llX", static_cast<unsigned long long>(m_u64Data));
    else if (m_bHexDisplay)
        std::snprintf(szData, sizeof(szData), "0x%08X", static_cast<unsigned>(m_u64Data & 0xFFFFFFFFu));
    else
        std::snprintf(szData, sizeof(szData), "%llu",
                      static_cast<unsigned long long>(m_b64BitData ? m_u64Data : (m_u64Data & 0xFFFFFFFFu)));

    char szPid[48];
    const char* pszName = "***";
    if (m_bAllPids)
    {
        std::snprintf(szPid, sizeof(szPid), "PID: I:%-5s|N:%-5s", "all", "all");
    }
    else
    {
        std::snprintf(szPid, sizeof(szPid), "PID: I:%05d|N:%05d", CTraceMsg::natpid2intpid(m_u32Pid),
                      static_cast<int>(m_u32Pid));
        // The range test has to come first, because setPid() and the file accept any 32-bit
        // number, also one beyond the name table.
        pszName = m_u32Pid < CParams::ENUM_N && CParams::m_pi8ParamNameTable[m_u32Pid] != nullptr
                      ? CParams::m_pi8ParamNameTable[m_u32Pid]
                      : "???";
    }

    char szLine[320];
    std::snprintf(szLine, sizeof(szLine), "[%2d] : %8s : from: %-10s - to: %-10s - data: %-20s - %s \"%s\"\n", iIndex,
                  m_bActive ? "ENABLED" : "DISABLED", threadNameForListing(DIRECTION_SOURCE, m_eSource),
                  threadNameForListing(DIRECTION_DESTINATION, m_eTarget), szData, szPid, pszName);
    return szLine;
}

void CMsgTraceFilterSettings::saveFilterCfg(YAML::Emitter& out) const
{
    out << YAML::BeginMap;
    out << YAML::Key << Keys::m_pszFilter << YAML::Value << switchText(m_bActive);
    out << YAML::Key << Keys::m_pszSource << YAML::Value << threadNameForCfg(DIRECTION_SOURCE, m_eSource);
    out << YAML::Key << Keys::m_pszTarget << YAML::Value << threadNameForCfg(DIRECTION_DESTINATION, m_eTarget);
    // One key carries two fields: the word for all sets m_bAllPids on reading, a number clears it
    // and gives the id.
    out << YAML::Key << Keys::m_pszNpid << YAML::Value
        << (m_bAllPids ? std::string(Keys::m_pszAll) : std::to_string(m_u32Pid));
    out << YAML::Key << Keys::m_pszDataEnabled << YAML::Value << switchText(m_bDataEnabled);
    out << YAML::Key << Keys::m_pszIs64BitsData << YAML::Value << switchText(m_b64BitData);
    out << YAML::Key << Keys::m_pszHexRadix << YAML::Value << switchText(m_bHexDisplay);
    char szValue[24];
    // Written in decimal even when the entry is displayed in hex, because parseDecimal() reads it
    // back and refuses hex digits. All 64 bits are saved, whatever the comparison width.
    std::snprintf(szValue, sizeof(szValue), "%llu", static_cast<unsigned long long>(m_u64Data));
    out << YAML::Key << Keys::m_pszPyldValue << YAML::Value << szValue;
    out << YAML::EndMap;
}

// Fields whose key is absent keep their present value. A failed conversion throws through to
// loadConfiguration(), which then resets the filter.
void CMsgTraceFilterSettings::readFilterCfg(const YAML::Node& node)
{
    for (const auto& item : node)
    {
        if (item.second.IsScalar())
            saveCfgParam(item.first.as<std::string>(), item.second.as<std::string>());
    }
}

// Unknown keys are ignored. Bad numbers throw, whereas an unknown thread name is tolerated.
void CMsgTraceFilterSettings::saveCfgParam(const std::string& strKey, const std::string& strValue)
{
    if (strKey == Keys::m_pszFilter)
        m_bActive = isEnabledText(strValue);
    else if (strKey == Keys::m_pszDataEnabled)
        m_bDataEnabled = isEnabledText(strValue);
    else if (strKey == Keys::m_pszIs64BitsData)
        m_b64BitData = isEnabledText(strValue);
    else if (strKey == Keys::m_pszHexRadix)
        m_bHexDisplay = isEnabledText(strValue);
    else if (strKey == Keys::m_pszSource || strKey == Keys::m_pszTarget)
    {
        const bool bSource = strKey == Keys::m_pszSource;
        // A reference to the field selected by the key, so that source and target share the code
        // below.
        uint32_t& u32Id = bSource ? m_eSource : m_eTarget;
        if (strValue == Keys::m_pszAny)
        {
            u32Id = CThreadTraceData::anyThread();
            return;
        }
        const uint32_t u32Found = MsgTraceDirections::translateDirection(
            bSource ? DIRECTION_SOURCE : DIRECTION_DESTINATION, strValue.c_str(), strValue.size());
        // A name this program's thread table does not have leaves the earlier id in place.
        if (u32Found != CThreadTraceData::invalidThread())
            u32Id = u32Found;
    }
    else if (strKey == Keys::m_pszNpid)
    {
        if (strValue == Keys::m_pszAll)
        {
            m_bAllPids = true;
            return;
        }
        // The 32-bit limit makes the cast lossless.
        m_u32Pid = static_cast<uint32_t>(parseDecimal(strKey, strValue, UINT32_MAX));
        m_bAllPids = false;
    }
    else if (strKey == Keys::m_pszPyldValue)
    {
        m_u64Data = parseDecimal(strKey, strValue, UINT64_MAX);
    }
}

// ---------------------------------------------------------------------------
// CMsgTraceFilter

void CMsgTraceFilter::reset()
{
    // Only the filter-wide switches are cleared here. Both callers, clear() and the error path of
    // loadConfiguration(), reset the entries themselves and then recompute the payload copy flag.
    setTracingOn(false);
    m_bAutorun = false;
    m_bShowPayload = false;
    m_bExtendedPayloadSize = false;
    m_bPayloadCopyNeeded.store(false, std::memory_order_relaxed);
}

void CMsgTraceFilter::clear()
{
    reset();
    for (CMsgTraceFilterSettings& e : m_aEntries)
        e.reset();
    // Has to follow the loop, since the flag is derived from the entries.
    updateAddingPayloadBufferContentsRequired();
}

void CMsgTraceFilter::clear(uint32_t u32Index)
{
    if (!isIndexValid(u32Index))
        return;
    m_aEntries[u32Index].reset();
    updateAddingPayloadBufferContentsRequired();
}

void CMsgTraceFilter::setShowPayload(bool bOn, bool bExtended)
{
    m_bShowPayload = bOn;
    // The extended size counts only together with the payload display: (false, true) switches both
    // off.
    m_bExtendedPayloadSize = bOn && bExtended;
    updateAddingPayloadBufferContentsRequired();
}

// Like the other setters of a single criterion, this also activates the entry and leaves its
// remaining criteria alone: an entry that was limited to one source stays limited to it. False
// means a bad index, with nothing changed.
bool CMsgTraceFilter::setPid(uint32_t u32Index, uint32_t u32Pid)
{
    if (!isIndexValid(u32Index))
        return false;
    CMsgTraceFilterSettings& e = m_aEntries[u32Index];
    e.m_bActive = true;
    e.m_bAllPids = false;
    e.m_u32Pid = u32Pid;
    updateAddingPayloadBufferContentsRequired();
    return true;
}

bool CMsgTraceFilter::setPidTraceAll(uint32_t u32Index)
{
    if (!isIndexValid(u32Index))
        return false;
    m_aEntries[u32Index].m_bActive = true;
    // The old m_u32Pid stays stored but is no longer compared.
    m_aEntries[u32Index].m_bAllPids = true;
    updateAddingPayloadBufferContentsRequired();
    return true;
}

bool CMsgTraceFilter::setSource(uint32_t u32Index, uint32_t u32Id)
{
    if (!isIndexValid(u32Index))
        return false;
    m_aEntries[u32Index].m_bActive = true;
    // The id is stored unchecked. anyThread() lifts the restriction; an id outside the range
    // isThreadPassed() accepts makes the entry match nothing.
    m_aEntries[u32Index].m_eSource = u32Id;
    updateAddingPayloadBufferContentsRequired();
    return true;
}

bool CMsgTraceFilter::setDestination(uint32_t u32Index, uint32_t u32Id)
{
    if (!isIndexValid(u32Index))
        return false;
    m_aEntries[u32Index].m_bActive = true;
    m_aEntries[u32Index].m_eTarget = u32Id;
    updateAddingPayloadBufferContentsRequired();
    return true;
}

// Touches only the switch, so a disabled entry keeps its criteria and works as before when enabled
// again. Until then findFreeIndex() may offer its slot for other use.
bool CMsgTraceFilter::setEnabled(uint32_t u32Index, bool bOn)
{
    if (!isIndexValid(u32Index))
        return false;
    m_aEntries[u32Index].m_bActive = bOn;
    updateAddingPayloadBufferContentsRequired();
    return true;
}

// The full value is stored even when b64 is false; isPayloadDataPassed() then ignores its upper
// half. bHex affects the listing only.
bool CMsgTraceFilter::setPayloadDataEnabled(uint32_t u32Index, uint64_t u64Value, bool b64, bool bHex)
{
    if (!isIndexValid(u32Index))
        return false;
    CMsgTraceFilterSettings& e = m_aEntries[u32Index];
    e.m_bActive = true;
    e.m_bDataEnabled = true;
    e.m_u64Data = u64Value;
    e.m_b64BitData = b64;
    e.m_bHexDisplay = bHex;
    updateAddingPayloadBufferContentsRequired();
    return true;
}

// Unlike the other criteria setters, this does not activate the entry.
bool CMsgTraceFilter::setPayloadDataDisabled(uint32_t u32Index)
{
    if (!isIndexValid(u32Index))
        return false;
    CMsgTraceFilterSettings& e = m_aEntries[u32Index];
    e.m_bDataEnabled = false;
    e.m_u64Data = 0;
    e.m_b64BitData = false;
    e.m_bHexDisplay = false;
    updateAddingPayloadBufferContentsRequired();
    return true;
}

// Free means inactive, not empty: old criteria may still be stored there, and clear(index) removes
// them.
uint32_t CMsgTraceFilter::findFreeIndex() const
{
    for (uint32_t i = 0; i < NUM_ENTRIES; ++i)
        if (!m_aEntries[i].m_bActive)
            return i;
    return NO_INDEX;
}

// Must run after every change to m_bShowPayload or to an entry's data condition, otherwise the
// flag goes stale. An inactive entry with a data condition also counts.
void CMsgTraceFilter::updateAddingPayloadBufferContentsRequired()
{
    bool bNeeded = m_bShowPayload;
    for (const CMsgTraceFilterSettings& e : m_aEntries)
        bNeeded = bNeeded || e.m_bDataEnabled;
    m_bPayloadCopyNeeded.store(bNeeded, std::memory_order_relaxed);
}

// Criteria are combined with AND inside an entry and with OR across entries. With tracing on but
// no active entry, nothing passes.
bool CMsgTraceFilter::ispassed(const CTraceMsg& msg) const
{
    if (!isTracingOn())
        return false;
    for (const CMsgTraceFilterSettings& e : m_aEntries)
    {
        // The payload test comes last, so the payload value is read only for messages that meet
        // the cheaper criteria.
        if (e.m_bActive && e.isPidPassed(msg) && e.isSourcePassed(msg) && e.isTargetPassed(msg) &&
            e.isPayloadDataPassed(msg))
            return true;
    }
    return false;
}

std::string CMsgTraceFilter::listSetting() const
{
    std::string str;
    str += std::string(Keys::m_pszAutoRun) + ": " + switchText(m_bAutorun) + "\n";
    str += std::string(Keys::m_pszShowPayload) + ": " + switchText(m_bShowPayload) + "\n";
    str += std::string(Keys::m_pszPyldSizeEx) + ": " + switchText(m_bExtendedPayloadSize) + "\n";
    return str;
}

std::string CMsgTraceFilter::listParam(int iIndex) const
{
    // A negative index asks for the general switches followed by every entry, active or not.
    if (iIndex < 0)
    {
        std::string str = listSetting();
        for (uint32_t i = 0; i < NUM_ENTRIES; ++i)
            str += m_aEntries[i].listParam(static_cast<int>(i));
        return str;
    }
    // Negative values are gone by now, so the cast keeps the number.
    if (!isIndexValid(static_cast<uint32_t>(iIndex)))
        return "Invalid filter index\n";
    return m_aEntries[iIndex].listParam(iIndex);
}

// Writes keys only into a map the caller has already opened; called without one, it would not give
// a valid document.
void CMsgTraceFilter::saveFilterCfg(YAML::Emitter& out) const
{
    out << YAML::Key << Keys::m_pszAutoRun << YAML::Value << switchText(m_bAutorun);
    out << YAML::Key << Keys::m_pszShowPayload << YAML::Value << switchText(m_bShowPayload);
    out << YAML::Key << Keys::m_pszPyldSizeEx << YAML::Value << switchText(m_bExtendedPayloadSize);
    for (uint32_t i = 0; i < NUM_ENTRIES; ++i)
    {
        char szKey[16];
        std::snprintf(szKey, sizeof(szKey), Keys::m_pszFilterKeyFmt, static_cast<int>(i));
        // Leaves the value open; the entry's own saveFilterCfg() supplies it as a nested map.
        out << YAML::Key << szKey << YAML::Value;
        m_aEntries[i].saveFilterCfg(out);
    }
}

std::string CMsgTraceFilter::createCfgOutstream() const
{
    YAML::Emitter out;
    out << YAML::Block << YAML::BeginMap;
    out << YAML::Key << Keys::m_pszRootMap << YAML::Value << YAML::BeginMap;
    saveFilterCfg(out);
    out << YAML::EndMap << YAML::EndMap;
    // The emitter records an error instead of throwing, so its state has to be checked before the
    // text is used.
    if (!out.good())
        throw std::runtime_error(out.GetLastError());
    return std::string(out.c_str()) + "\n";
}

bool CMsgTraceFilter::saveConfiguration() const
{
    std::string strDoc;
    try
    {
        // Built before the file is opened with O_TRUNC, so a failure here leaves the existing
        // configuration untouched.
        strDoc = createCfgOutstream();
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "exception while creating msg trace config outstream: %s", ex.what());
        return false;
    }
    try
    {
        const std::string strPath = RuntimeEnv::pathForCreate(Keys::m_pszTracecfgFilename());
        const int fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
        {
            ZEL_LOG(ERROR, "Failed to open msg trace config file: %d!", errno);
            return false;
        }
        const ssize_t n = ::write(fd, strDoc.data(), strDoc.size());
        // Saved at once, because fsync() and close() may overwrite errno.
        const int iErr = errno;
        ::fsync(fd);
        ::close(fd);
        // Has to precede the size comparison, where -1 would turn into a huge unsigned number.
        if (n < 0)
        {
            ZEL_LOG(ERROR, "Failed to write to msg trace config file!: %d!", iErr);
            return false;
        }
        if (static_cast<std::size_t>(n) != strDoc.size())
        {
            ZEL_LOG(ERROR, "Too less bytes written to msg trace config file!");
            return false;
        }
        return true;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "exception while saving msg trace configuration: %s", ex.what());
        return false;
    }
}

// Takes the scalars that stand beside the entries; an unknown key is ignored.
void CMsgTraceFilter::restoreCfgParam(const std::string& strKey, const std::string& strValue)
{
    if (strKey == Keys::m_pszAutoRun)
        m_bAutorun = isEnabledText(strValue);
    else if (strKey == Keys::m_pszShowPayload)
        m_bShowPayload = isEnabledText(strValue);
    else if (strKey == Keys::m_pszPyldSizeEx)
        m_bExtendedPayloadSize = isEnabledText(strValue);
}

void CMsgTraceFilter::readFilterCfg(const YAML::Node& node)
{
    const std::size_t prefixLen = std::char_traits<char>::length(Keys::m_pszFilter);
    for (const auto& item : node)
    {
        const std::string strKey = item.first.as<std::string>();
        if (item.second.IsScalar())
        {
            restoreCfgParam(strKey, item.second.as<std::string>());
            continue;
        }
        // The length test protects the character access below. Keys that are no filter entry are
        // skipped without an error.
        if (!item.second.IsMap() || strKey.size() <= Keys::m_filterIdxPos ||
            strKey.compare(0, prefixLen, Keys::m_pszFilter) != 0)
            continue;
        const char cDigit = strKey[Keys::m_filterIdxPos];
        if (cDigit < '0' || cDigit > '7')
            continue;
        // The digit character becomes the array index: '3' - '0' is 3.
        m_aEntries[cDigit - '0'].readFilterCfg(item.second);
    }
}

void CMsgTraceFilter::loadConfiguration()
{
    // ispassed() refuses messages while the entries are being rewritten. Nothing here turns
    // tracing on again, even if the file enables autorun; that is left to the caller.
    setTracingOn(false);
    const std::string strPath = RuntimeEnv::path(Keys::m_pszTracecfgFilename());
    struct stat st{};
    // A missing file is a normal case: the settings stay as they are and no exception is raised
    // for it.
    if (::stat(strPath.c_str(), &st) != 0)
    {
        ZEL_LOG(INFO, "No msg trace configuration file found.");
        return;
    }
    try
    {
        const YAML::Node root = YAML::LoadFile(strPath);
        if (root.IsMap())
        {
            for (const auto& item : root)
            {
                // The name of the top-level key is not checked; any map found there is read as
                // filter settings, while scalars are merely printed.
                if (item.second.IsMap())
                    readFilterCfg(item.second);
                else if (item.second.IsScalar())
                    CZelLog::safe_printf("msg trace configuration: %s: %s\n", item.first.as<std::string>().c_str(),
                                         item.second.as<std::string>().c_str());
            }
        }
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "exception while reading msg trace configuration: %s!", ex.what());
        // Keys read before the exception have already been applied, so everything is reset rather
        // than left half loaded.
        reset();
        for (CMsgTraceFilterSettings& e : m_aEntries)
            e.reset();
    }
    // Reading sets the fields directly, without the setters, so the flag is recomputed here for
    // both success and failure.
    updateAddingPayloadBufferContentsRequired();
}
}  // namespace Qor_Engine
