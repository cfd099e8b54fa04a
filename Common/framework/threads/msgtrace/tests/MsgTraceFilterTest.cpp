/*
 * Checks the message trace filter in three areas: the verdict on single records, the operations
 * and text listing of its entries, and saving to and loading from a YAML file. The verdict cases
 * are rows of a table, each run against a new filter that a set-up function fills. The file tests
 * share a fixture, and the filter and the test meet only at the path from cfgPath(). A python3
 * process with the yaml module reads the saved file as well, so a mistake that the filter's writer
 * and reader have in common still shows.
 */
#include "ProgramProfile.h"
#include "CParams.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "TestProgramIds.h"
#include "threads/msgtrace/MsgTraceFilter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace msg_trace_filter_test
{

using namespace Qor_Engine;

namespace
{
// The wildcard is the UNKNOWN thread id. A default entry holds it as source and target, and the
// listing prints it as "any".
constexpr uint32_t ANY = UNKNOWN;

// Builds a record directly, with no queue or socket involved. The pid is the CParams number, the
// same one setPid() takes: record(4, ...) corresponds to setPid(0, 4).
CTraceMsg record(uint32_t u32Pid, uint32_t u32Source, uint32_t u32Target, uint64_t u64Value = 0)
{
    CTraceMsg rec(CTraceMsg::CMD_TRACE);
    rec.setMessage(CStdMsg(static_cast<CParams::Enum>(u32Pid), static_cast<EThreadXID>(u32Source), u64Value));
    rec.m_u32Target = u32Target;
    rec.m_u32Handle = INVALID_PAYLOAD_HEAPOBJECT;
    return rec;
}

// Entry 0 with pid 4 from the source to the target, tracing on.
void pidFromTo(CMsgTraceFilter& f, uint32_t u32Source, uint32_t u32Target)
{
    f.setTracingOn(true);
    // setPid() also activates the entry, which is why no setEnabled() call is needed for a match.
    f.setPid(0, 4);
    f.setSource(0, u32Source);
    f.setDestination(0, u32Target);
}

std::string runPython(const std::string& strScript, const std::string& strArg)
{
    // The shell sees the script in single quotes, so a script must not contain one itself; double
    // quotes pass through unchanged. The argument arrives as sys.argv[1]. With 2>&1 a Python
    // traceback becomes part of the result and shows up in the failed comparison.
    const std::string strCmd = "python3 -c '" + strScript + "' '" + strArg + "' 2>&1";
    std::string strOut;
    if (FILE* p = ::popen(strCmd.c_str(), "r"))
    {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0)
            strOut.append(buf, n);
        ::pclose(p);
    }
    return strOut;
}

void writeFile(const std::string& strPath, const std::string& strText)
{
    // The temporary stream is closed at the end of this statement, so the text has been written
    // out before the caller loads the file.
    std::ofstream(strPath, std::ios::trunc) << strText;
}

// A default entry is wide open apart from being inactive: all pids, any source, any target, no
// data comparison. Only m_bActive keeps it from matching, which the "no entry active" case relies
// on.
void expectDefaults(const CMsgTraceFilterSettings& e)
{
    EXPECT_FALSE(e.m_bActive);
    EXPECT_TRUE(e.m_bAllPids);
    EXPECT_EQ(e.m_u32Pid, 0u);
    EXPECT_EQ(e.m_eSource, ANY);
    EXPECT_EQ(e.m_eTarget, ANY);
    EXPECT_FALSE(e.m_bDataEnabled);
    EXPECT_FALSE(e.m_b64BitData);
    EXPECT_FALSE(e.m_bHexDisplay);
    EXPECT_EQ(e.m_u64Data, 0u);
}
}  // namespace

TEST(CMsgTraceFilter, PassesWhatAnActiveEntryMatches)
{
    using FSetup = void (*)(CMsgTraceFilter&);
    const FSetup localUiToCore = [](CMsgTraceFilter& f) { pidFromTo(f, DISPLAY, CORE); };
    const FSetup anyToAny = [](CMsgTraceFilter& f) { pidFromTo(f, ANY, ANY); };
    struct SCase
    {
        const char* pszName;
        FSetup setup;
        CTraceMsg rec;
        bool bPassed;
    };
    // A record passes if tracing is on and an active entry agrees in pid, source, target and,
    // where enabled, data. MAIN is special: the wildcard accepts it as a sender, but an entry that
    // names MAIN as source refuses even a record sent by MAIN.
    const SCase aCases[] = {
        {"match", localUiToCore, record(4, DISPLAY, CORE), true},
        {"tracing off",
         [](CMsgTraceFilter& f) {
             // The order matters: pidFromTo() switches tracing on, so switching it off has to come
             // afterwards.
             pidFromTo(f, DISPLAY, CORE);
             f.setTracingOn(false);
         },
         record(4, DISPLAY, CORE), false},
        {"entry disabled",
         [](CMsgTraceFilter& f) {
             pidFromTo(f, DISPLAY, CORE);
             f.setEnabled(0, false);
         },
         record(4, DISPLAY, CORE), false},
        {"no entry active", [](CMsgTraceFilter& f) { f.setTracingOn(true); }, record(4, DISPLAY, CORE), false},
        {"other pid", localUiToCore, record(5, DISPLAY, CORE), false},
        {"other source", localUiToCore, record(4, WORKER, CORE), false},
        {"other target", localUiToCore, record(4, DISPLAY, WORKER), false},
        {"all pids",
         [](CMsgTraceFilter& f) {
             pidFromTo(f, DISPLAY, CORE);
             f.setPidTraceAll(0);
         },
         record(1000, DISPLAY, CORE), true},
        {"any threads, MAIN sends", anyToAny, record(4, MAIN, UNKNOWN), true},
        {"MAIN never matches a name", [](CMsgTraceFilter& f) { pidFromTo(f, MAIN, ANY); }, record(4, MAIN, CORE),
         false},
        {"any entry may match",
         [](CMsgTraceFilter& f) {
             // Entry 0 stays inactive and only entry 5 fits, so the search must not end at the
             // first entry.
             f.setTracingOn(true);
             f.setPid(5, 9);
         },
         record(9, WORKER, RECORDER), true},
        {"32-bit data: low words equal",
         [](CMsgTraceFilter& f) {
             pidFromTo(f, ANY, ANY);
             // 0x100000007 and 0x900000007 differ only above bit 31. With the 64-bit flag false
             // just the low words count, 7 against 7, and the record passes. In the next case 8
             // meets 7 and it fails.
             f.setPayloadDataEnabled(0, 0x100000007ull, false, false);
         },
         record(4, WORKER, RECORDER, 0x900000007ull), true},
        {"32-bit data: low words differ",
         [](CMsgTraceFilter& f) {
             pidFromTo(f, ANY, ANY);
             f.setPayloadDataEnabled(0, 0x100000007ull, false, false);
         },
         record(4, WORKER, RECORDER, 0x100000008ull), false},
        {"64-bit data: high words differ",
         [](CMsgTraceFilter& f) {
             pidFromTo(f, ANY, ANY);
             // The same two values with the 64-bit flag set: the high words 1 and 9 are now
             // compared too, so the record is refused.
             f.setPayloadDataEnabled(0, 0x100000007ull, true, false);
         },
         record(4, WORKER, RECORDER, 0x900000007ull), false},
        {"64-bit data: all equal",
         [](CMsgTraceFilter& f) {
             pidFromTo(f, ANY, ANY);
             f.setPayloadDataEnabled(0, 0x100000007ull, true, false);
         },
         record(4, WORKER, RECORDER, 0x100000007ull), true},
    };
    for (const SCase& c : aCases)
    {
        CMsgTraceFilter f;
        c.setup(f);
        EXPECT_EQ(f.ispassed(c.rec), c.bPassed) << c.pszName;
    }
}

TEST(CMsgTraceFilter, EntryOperationsAndDerivedCopyFlag)
{
    CMsgTraceFilter f;
    EXPECT_EQ(f.findFreeIndex(), 0u);
    // The entries have the indices 0 to 7. For 8 and above the setters return false, and clear(8)
    // further down changes nothing.
    EXPECT_FALSE(f.setPid(8, 4));
    EXPECT_FALSE(f.setEnabled(9, true));
    EXPECT_FALSE(f.setPayloadDataEnabled(8, 1, false, false));

    // Two things can raise the copy flag: a data comparison in an entry, or the global payload
    // display. Each is switched on and off by itself here, so the flag has to follow both.
    EXPECT_FALSE(f.isPayloadCopyNeeded());
    f.setPayloadDataEnabled(2, 1, false, false);
    EXPECT_TRUE(f.isPayloadCopyNeeded());
    EXPECT_TRUE(f.entry(2).m_bActive);
    f.setPayloadDataDisabled(2);
    EXPECT_FALSE(f.isPayloadCopyNeeded());
    EXPECT_TRUE(f.entry(2).m_bActive);  // only the comparison went
    f.setShowPayload(true, true);
    EXPECT_TRUE(f.isPayloadCopyNeeded());
    EXPECT_TRUE(f.isExtendedPayloadSize());
    // The extended size depends on the display: although true is passed for it, it reads back
    // false once the display is off.
    f.setShowPayload(false, true);
    EXPECT_FALSE(f.isPayloadCopyNeeded());
    EXPECT_FALSE(f.isExtendedPayloadSize());

    // Entry 2 is in use, but the lowest free index is still 0.
    EXPECT_EQ(f.findFreeIndex(), 0u);
    for (uint32_t i = 0; i < 8; ++i)
        f.setPidTraceAll(i);
    // With all eight entries active there is no free index. 0xFFFF reports that and must be tested
    // for before the result is used as an index.
    EXPECT_EQ(f.findFreeIndex(), 0xFFFFu);
    f.clear(3);
    EXPECT_EQ(f.findFreeIndex(), 3u);
    f.clear(8);  // nothing
    f.setAutorun(true);
    f.setTracingOn(true);
    // Without an index, clear() resets the global switches along with the entries.
    f.clear();
    EXPECT_FALSE(f.isAutorun());
    EXPECT_FALSE(f.isTracingOn());
    for (uint32_t i = 0; i < 8; ++i)
        expectDefaults(f.entry(i));
}

TEST(CMsgTraceFilter, ListingFormat)
{
    CMsgTraceFilter f;
    f.setPid(0, CParams::NM_WIFI_PSK);
    f.setSource(0, DISPLAY);
    f.setPayloadDataEnabled(0, 0x1F, false, true);
    f.setPid(2, CParams::SLM_RECORDING_UTC_IN_TEXT_FILES);
    f.setDestination(2, CORE);
    // 1ull << 40 is 1099511627776, which does not fit into 32 bits, so this entry shows the 64-bit
    // decimal form.
    f.setPayloadDataEnabled(2, 1ull << 40, true, false);
    f.setPid(3, 1100);
    f.setSource(3, KEYEVENT);
    f.setPayloadDataEnabled(3, 0x100000001ull, true, true);
    // Disabling comes last because setPid() and setPayloadDataEnabled() activate the entry. Its
    // settings survive and are still listed.
    f.setEnabled(3, false);
    // In 32-bit mode only the low word is listed: 0x100000005 appears as 5.
    f.setPayloadDataEnabled(4, 0x100000005ull, false, false);
    f.setShowPayload(true, false);

    // Lines written out from the listing format by hand.
    const std::array<std::string, 5> astrLines = {
        "[ 0] :  ENABLED : from: DISPLAY    - to: any        - data: 0x0000001F           - PID: I:00117|N:00458 "
        "\"NM_WIFI_PSK\"\n",
        "[ 1] : DISABLED : from: any        - to: any        - data: -----                - PID: I:all  |N:all   "
        "\"***\"\n",
        "[ 2] :  ENABLED : from: any        - to: CORE       - data: 1099511627776        - PID: I:-0001|N:00171 "
        "\"SLM_RECORDING_UTC_IN_TEXT_FILES\"\n",
        "[ 3] : DISABLED : from: KEYEVENT   - to: any        - data: 0x0000000100000001   - PID: I:-0001|N:01100 "
        "\"???\"\n",
        "[ 4] :  ENABLED : from: any        - to: any        - data: 5                    - PID: I:all  |N:all   "
        "\"***\"\n",
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.listParam(i), astrLines[i]);
    EXPECT_EQ(f.listParam(8), "Invalid filter index\n");

    const std::string strAll = f.listParam(-1);
    // rfind() with position 0 can match only at the very start, so this is a prefix test. Entries
    // 5 to 7 are covered by the line count below: three switches and eight entries.
    EXPECT_EQ(strAll.rfind("AutoRun: disabled\nShowPayload: enabled\nPyldSizeEx: disabled\n" + astrLines[0] +
                               astrLines[1] + astrLines[2] + astrLines[3] + astrLines[4],
                           0),
              0u);
    EXPECT_EQ(std::count(strAll.begin(), strAll.end(), '\n'), 3 + 8);
}

class CMsgTraceConfig : public ::testing::Test
{
protected:
    // saveConfiguration() and loadConfiguration() take no path, so the tests have to arrive at the
    // same file through the program profile and RuntimeEnv.
    std::string cfgPath() const { return RuntimeEnv::pathForCreate(programProfile().pszTraceCfgFile); }
    // GoogleTest creates a new fixture object for each test, so root and log are not carried over
    // from one test to the next.
    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};

TEST_F(CMsgTraceConfig, SaveAndLoadKeepEveryFilterAndAnIndependentParserReadsIt)
{
    CMsgTraceFilter f;
    f.setAutorun(true);
    f.setShowPayload(true, true);
    f.setPid(0, 4);
    f.setSource(0, DISPLAY);
    f.setDestination(0, CORE);
    f.setPidTraceAll(1);
    f.setSource(1, KEYEVENT);
    // The largest 64-bit value, 18446744073709551615 in decimal. A detour through a signed or
    // floating-point type would change it.
    f.setPayloadDataEnabled(2, 0xFFFFFFFFFFFFFFFFull, true, true);
    f.setPid(7, 1093);
    // The entry is off but keeps its pid; the file has to preserve 1093 together with "disabled".
    f.setEnabled(7, false);
    ASSERT_TRUE(f.saveConfiguration());

    // What another YAML reader makes of the file, keys in file order.
    const std::string strJson = runPython(
        "import yaml,sys,json; print(json.dumps(yaml.safe_load(open(sys.argv[1])), separators=(\",\",\":\")))",
        cfgPath());
    // The common rest of an untouched entry, closing brace included; the opening part is added
    // where it is used.
    const std::string strEntry = "\"source\":\"any\",\"target\":\"any\",\"npid\":\"all\",\"dataenabled\":\"disabled\","
                                 "\"is64bitsdata\":\"disabled\",\"hexradix\":\"disabled\",\"pyldvalue\":0}";
    // Comparing plain text fixes the order of the keys as well as their values. npid is a number
    // for a single pid and the word "all" otherwise. The final newline comes from print.
    const std::string strExpected =
        "{\"FILTERCFG\":{\"AutoRun\":\"enabled\",\"ShowPayload\":\"enabled\",\"PyldSizeEx\":\"enabled\","
        "\"filter0\":{\"filter\":\"enabled\",\"source\":\"DISPLAY\",\"target\":\"CORE\",\"npid\":4,"
        "\"dataenabled\":\"disabled\",\"is64bitsdata\":\"disabled\",\"hexradix\":\"disabled\",\"pyldvalue\":0},"
        "\"filter1\":{\"filter\":\"enabled\",\"source\":\"KEYEVENT\",\"target\":\"any\",\"npid\":\"all\","
        "\"dataenabled\":\"disabled\",\"is64bitsdata\":\"disabled\",\"hexradix\":\"disabled\",\"pyldvalue\":0},"
        "\"filter2\":{\"filter\":\"enabled\",\"source\":\"any\",\"target\":\"any\",\"npid\":\"all\","
        "\"dataenabled\":\"enabled\",\"is64bitsdata\":\"enabled\",\"hexradix\":\"enabled\","
        "\"pyldvalue\":18446744073709551615},"
        "\"filter3\":{\"filter\":\"disabled\"," + strEntry + ","
        "\"filter4\":{\"filter\":\"disabled\"," + strEntry + ","
        "\"filter5\":{\"filter\":\"disabled\"," + strEntry + ","
        "\"filter6\":{\"filter\":\"disabled\"," + strEntry + ","
        "\"filter7\":{\"filter\":\"disabled\",\"source\":\"any\",\"target\":\"any\",\"npid\":1093,"
        "\"dataenabled\":\"disabled\",\"is64bitsdata\":\"disabled\",\"hexradix\":\"disabled\",\"pyldvalue\":0}}}\n";
    EXPECT_EQ(strJson, strExpected);

    CMsgTraceFilter g;
    // The file holds no key for the tracing state. It is switched on beforehand to show that
    // loading turns it off.
    g.setTracingOn(true);
    g.loadConfiguration();
    EXPECT_FALSE(g.isTracingOn());
    EXPECT_TRUE(g.isAutorun());
    EXPECT_TRUE(g.isShowPayload());
    EXPECT_TRUE(g.isExtendedPayloadSize());
    // This flag is not in the file either; loading has to derive it again from the settings.
    EXPECT_TRUE(g.isPayloadCopyNeeded());
    EXPECT_EQ(g.listParam(-1), f.listParam(-1));
    // The fields are compared too because the listing hides some of them: where the data column
    // shows dashes, it tells nothing about m_bHexDisplay.
    for (uint32_t i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        const CMsgTraceFilterSettings& a = f.entry(i);
        const CMsgTraceFilterSettings& b = g.entry(i);
        EXPECT_EQ(b.m_bActive, a.m_bActive);
        EXPECT_EQ(b.m_bAllPids, a.m_bAllPids);
        EXPECT_EQ(b.m_u32Pid, a.m_u32Pid);
        EXPECT_EQ(b.m_eSource, a.m_eSource);
        EXPECT_EQ(b.m_eTarget, a.m_eTarget);
        EXPECT_EQ(b.m_bDataEnabled, a.m_bDataEnabled);
        EXPECT_EQ(b.m_b64BitData, a.m_b64BitData);
        EXPECT_EQ(b.m_bHexDisplay, a.m_bHexDisplay);
        EXPECT_EQ(b.m_u64Data, a.m_u64Data);
    }

    // A shorter document replaces the longer one whole.
    CMsgTraceFilter().saveConfiguration();
    // One root key, and below it 3 switches plus 8 filters make 11.
    EXPECT_EQ(runPython("import yaml,sys; d=yaml.safe_load(open(sys.argv[1])); print(len(d), len(d[\"FILTERCFG\"]))",
                        cfgPath()),
              "1 11\n");
}

TEST_F(CMsgTraceConfig, LoadingFollowsTheKeyRules)
{
    // Looser than what saveConfiguration() writes: the root has another name, a scalar stands in
    // front of it, and the target is in lower case. The settings are accepted all the same.
    writeFile(cfgPath(), "note: written by hand\n"
                         "OTHERROOT:\n"
                         "  ShowPayload: disabled\n"
                         "  AutoRun: yes\n"
                         "  filter0:\n"
                         "    filter: enabled\n"
                         "    source: NOTATHREAD\n"
                         "    target: display\n"
                         "    npid: 17\n"
                         "    dataenabled: enabled\n"
                         "    pyldvalue: 42\n"
                         "  filter3x:\n"
                         "    filter: enabled\n"
                         "  filter8:\n"
                         "    filter: enabled\n"
                         "  filterA:\n"
                         "    filter: enabled\n"
                         "  filter:\n"
                         "    filter: enabled\n");
    CMsgTraceFilter f;
    f.loadConfiguration();
    EXPECT_FALSE(f.isAutorun());  // only "enabled" switches on
    EXPECT_FALSE(f.isShowPayload());
    // A data comparison alone makes the senders copy payloads.
    EXPECT_TRUE(f.isPayloadCopyNeeded());
    const CMsgTraceFilterSettings& e = f.entry(0);
    EXPECT_TRUE(e.m_bActive);
    EXPECT_EQ(e.m_eSource, ANY);  // an unknown name leaves the default
    EXPECT_EQ(e.m_eTarget, static_cast<uint32_t>(DISPLAY));
    EXPECT_FALSE(e.m_bAllPids);
    EXPECT_EQ(e.m_u32Pid, 17u);
    EXPECT_EQ(e.m_u64Data, 42u);
    EXPECT_TRUE(f.entry(3).m_bActive);  // "filter3x": digit at position 6
    // "filter8" is out of range, and "filterA" and "filter" have no digit at position 6, so none
    // of them may reach an entry. Entries 0 and 3 are left out because the file fills them.
    for (uint32_t i : {1u, 2u, 4u, 5u, 6u, 7u})
        EXPECT_FALSE(f.entry(i).m_bActive) << i;
}

TEST_F(CMsgTraceConfig, BrokenFileLeavesAnEmptyFilter)
{
    // The first two are well-formed YAML with a value that does not convert; the third already
    // fails in the parser. In the first two, AutoRun and filter0 come before the bad value, so
    // settings kept from a half-finished load would be noticed.
    const char* apszFiles[] = {
        "FILTERCFG:\n  AutoRun: enabled\n  filter0:\n    filter: enabled\n    npid: twelve\n",
        "FILTERCFG:\n  AutoRun: enabled\n  filter0:\n    filter: enabled\n    pyldvalue: -1\n",
        "FILTERCFG: {AutoRun: enabled, filter0: [unclosed\n",
    };
    for (const char* psz : apszFiles)
    {
        SCOPED_TRACE(psz);
        // Cleared for every file, since exactly one error is expected from each.
        m_Log.clear();
        writeFile(cfgPath(), psz);
        CMsgTraceFilter f;
        // These settings must not survive the failed load: the result is the defaults, not the
        // earlier state.
        f.setPid(5, 4);
        f.setShowPayload(true, false);
        f.loadConfiguration();
        EXPECT_EQ(m_Log.count(ERROR, "exception while reading msg trace configuration: "), 1u);
        EXPECT_FALSE(f.isAutorun());
        EXPECT_FALSE(f.isShowPayload());
        EXPECT_FALSE(f.isPayloadCopyNeeded());
        for (uint32_t i = 0; i < 8; ++i)
            expectDefaults(f.entry(i));
    }
}

TEST_F(CMsgTraceConfig, MissingFileKeepsTheDefaults)
{
    CMsgTraceFilter f;
    f.loadConfiguration();
    // A missing file counts as a normal condition and is logged as information, not as an error.
    EXPECT_EQ(m_Log.count(INFO, "No msg trace configuration file found."), 1u);
    EXPECT_EQ(f.findFreeIndex(), 0u);
}
}  // namespace msg_trace_filter_test
