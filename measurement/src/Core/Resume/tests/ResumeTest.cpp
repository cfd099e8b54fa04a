// A stored measurement handed over by the file explorer, to continue or to
// view: the explorer's action, the recording thread's answers and the
// displays' requests dispatched as the core thread dispatches them; the load
// table written beside the program with Python's sqlite3. Also the legacy
// settings' conversion and the headphone-jack status.

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Resume/LegacyParamManager.h"
#include "Core/Resume/LoadResumeParams.h"
#include "Core/Resume/ResumeHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "Core/ThrdParamAndStatus.h"
#include "DataBase/ParamDbInterface.h"
#include "DefaultValue.h"
#include "ParamDataTypes.h"
#include "ProgramProfile.h"
#include "PythonOracle.h"
#include "RuntimeEnv.h"
#include "ScreenFocus/BlockingPopup.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

namespace resume_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using P = CParams;

// The settings database of the test's root, as the program finds it.
std::string settingsDatabase()
{
    return RuntimeEnv::pathForCreate(programProfile().pszSettingsDatabase);
}

// A value in the wire form of its parameter's data type.
std::string wireHex(P::Enum eId, uint32_t u32Value)
{
    // getIdFromEnum rewrites u32Value in place, so the bytes formatted below are the converted
    // ones. Only the function's own copy changes, not the caller's map.
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[eId]);
    pType->getIdFromEnum(&u32Value, sizeof(u32Value));
    char acHex[9];
    // Least significant byte first. A word of 0x42280000, the bits of 42.0f, is written as
    // 00002842. The buffer's nine characters are these eight digits and the terminating null.
    std::snprintf(acHex, sizeof(acHex), "%02x%02x%02x%02x", u32Value & 0xFF, (u32Value >> 8) & 0xFF,
                  (u32Value >> 16) & 0xFF, u32Value >> 24);
    return acHex;
}

// Rows of a settings table, written with sqlite3 (the table replaced).
void writeTable(const char* pszTable, const std::map<P::Enum, uint32_t>& rows)
{
    // The script reads the database path and the table name from the first two arguments, then
    // each further one as a row "memid:hex".
    std::vector<std::string> args = {settingsDatabase(), pszTable};
    for (const auto& [eId, u32Value] : rows)
        args.push_back(std::to_string(P::getMemIdFromEnum(eId)) + ":" + wireHex(eId, u32Value));
    // The table name is formatted into the SQL because a placeholder can only stand for a value;
    // ids and blobs are bound. The table is created on first use and emptied on each call, so rows
    // of an earlier call never mix with the new ones, and an empty map leaves an empty table.
    // Without the commit sqlite3 would drop the inserts when the script ends.
    const SPythonResult result = runPythonScript(R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
table = sys.argv[2]
db.execute('CREATE TABLE IF NOT EXISTS %s (memid INTEGER NOT NULL PRIMARY KEY, data BLOB NOT NULL, updated TEXT NULL)' % table)
db.execute('DELETE FROM %s' % table)
for row in sys.argv[3:]:
    memid, data = row.split(':')
    db.execute('INSERT INTO %s (memid, data) VALUES (?, ?)' % table, (int(memid), bytes.fromhex(data)))
db.commit()
)",
                                                 args);
    // A failure here leaves only this helper; the calling test goes on, marked as failed.
    ASSERT_EQ(result.iExitCode, 0) << result.strOutput;
}

// The memory ids of a settings table's rows.
std::vector<uint32_t> memIdsIn(const char* pszTable)
{
    // Sorted by id, so that the result can be compared with a fixed vector whatever order the rows
    // were written in.
    const SPythonResult result = runPythonScript(R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for (memid,) in db.execute('SELECT memid FROM %s ORDER BY memid' % sys.argv[2]):
    print(memid)
)",
                                                 {settingsDatabase(), pszTable});
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function with a
    // result does not allow.
    EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
    std::vector<uint32_t> au32;
    std::istringstream lines(result.strOutput);
    // Extraction skips the line breaks and ends at the first thing that is no number; empty output
    // gives an empty vector.
    for (uint32_t u32; lines >> u32;)
        au32.push_back(u32);
    return au32;
}

// Float settings are stored, sent and compared here as their 32-bit pattern, so the expectations
// on them are exact: 42.0f is the word 0x42280000.
uint32_t floatBits(float f32)
{
    return std::bit_cast<uint32_t>(f32);
}

// Expectations take the default from the program's own source, so they stay right when a default
// changes.
uint32_t defaultOf(P::Enum eId)
{
    uint32_t u32 = 0;
    CDefaultValue::get(eId, &u32, sizeof(u32));
    return u32;
}

// Plays the threads around the core: a test sends the explorer's action, reads the requests queued
// for the recording thread and gives its answers itself. A resume therefore stops after each
// request until the test answers, and the state in between can be checked.
class CStoredMeasurementTest : public CRunStatusTest
{
protected:
    CStoredMeasurementTest()
    {
        CThrdParamAndStatus::initDispatchTable();
        setMedium(true);
        // The save path is a global object that outlives a test; a resume mode left by the test
        // before would carry over into this one.
        SavePathObj.clearResumeMode();
        // Whatever was sent during the set-up is dropped, so that a test finds only messages it
        // caused.
        m_Links.clear();
    }
    // Runs also when an ASSERT has ended the test early, so the global words and the save path do
    // not reach the next test in the same process.
    ~CStoredMeasurementTest() override
    {
        SavePathObj.clearResumeMode();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        GlobalStateB.setWord(CGlobalStateSetB::INITIAL);
    }

    static void dispatch(CStdMsg& msg) { ParamDispatchTabObj.handleParam(msg, "test"); }
    // The explorer's action on an entry in the folder "2024-05-01".
    static void explorerAction(CExplorerEntryAction::Enum eAction, const char* pszName, EThreadXID eFrom = PAVOCORE)
    {
        // The action is too large for a message word and travels as a heap object, so the handler
        // has to read it through the payload.
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CExplorerLoadToMfAction::SData));
        ASSERT_NE(h.dataptr(), nullptr);
        auto* pAction = static_cast<CExplorerLoadToMfAction::SData*>(h.dataptr());
        // The zeroed block together with the size minus one in the copies below keeps both strings
        // null-terminated, even if a name fills its field.
        std::memset(pAction, 0, sizeof(*pAction));
        pAction->Action = eAction;
        pAction->EntryType = 3;
        std::strncpy(pAction->Name.String, pszName, sizeof(pAction->Name.String) - 1);
        std::strncpy(pAction->SubTitle.String, "2024-05-01", sizeof(pAction->SubTitle.String) - 1);
        CStdMsg msg(P::FILE_EXPLORER_LOAD_TO_MF_ACTION, eFrom, h);
        dispatch(msg);
        // The payload is given up as soon as the dispatch returns, while the resume goes on with
        // later messages. What those steps need must have been copied by then.
        msg.freePayload();
    }
    // The value is the recording thread's result: 1 when it has copied what was asked for, 0 when
    // it refuses.
    static void recordingAnswers(P::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(REC, eId, u32Value);
        dispatch(msg);
    }
    std::vector<SSent> toRecording(P::Enum eId)
    {
        std::vector<SSent> out;
        // takeAll() takes the whole queue, so messages with other ids are dropped here and a later
        // call for them finds nothing. Ask for one id per step of the resume.
        for (SSent& s : m_Recording.takeAll())
            if (s.u32Id == eId)
                out.push_back(std::move(s));
        return out;
    }
    bool workingMessageShown() const
    {
        // Looks at everything sent to the display since the last m_Links.clear(), not at whether
        // the message is still on the screen.
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == P::SHOW_WORKING_MESSAGE)
                return true;
        return false;
    }
    // The resume up to the recording thread's copy of the settings.
    void resumeToSettingsLoad(CExplorerEntryAction::Enum eAction = CExplorerEntryAction::RESUME)
    {
        // The expectations below follow from this entry: "SLM" gives the function and "0007" the
        // index 7. The folder is the one explorerAction sets.
        explorerAction(eAction, "2024-05-01_SLM_0007");
        const std::vector<SSent> requests = toRecording(P::LOAD_CORE_SETTINGS_FROM_TEST);
        ASSERT_EQ(requests.size(), 1u);
        // The size is checked before the copy, which would otherwise read past the end of a short
        // payload.
        ASSERT_GE(requests[0].au8Payload.size(), sizeof(CRecordingPathSetup::SData));
        CRecordingPathSetup::SData setup{};
        std::memcpy(&setup, requests[0].au8Payload.data(), sizeof(setup));
        // Expected for viewing as well as for continuing, since the LOAD action goes through this
        // helper too.
        EXPECT_EQ(setup.Resumed, 1u);
        EXPECT_EQ(setup.MeasFunction, static_cast<uint32_t>(CMeasFunction::SLM));
        EXPECT_EQ(setup.MeasIdx, 7u);
        EXPECT_STREQ(setup.DateFolder.String, "2024-05-01");
    }
};

TEST_F(CStoredMeasurementTest, AnActionWhileASeriesAPartitionOrAConfigurationIsActiveDoesNothing)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32BitsA;
        uint32_t u32BitsB;
    };
    // Each case sets one bit in one of the two words, which shows that each state blocks the
    // action by itself.
    const SCase cases[] = {
        {"measurement series", CGlobalStateSetA::MEAS_SERIES_ACTIVE, 0},
        {"sound-insulation partition", CGlobalStateSetA::SI_PARTITION_ACTIVE, 0},
        {"configuration", 0, CGlobalStateSetB::CONFIG_ACTIVE},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Both words are written anew in every round; the bit of the case before would otherwise
        // block the action and hide a missing check.
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL | c.u32BitsA);
        GlobalStateB.setWord(CGlobalStateSetB::INITIAL | c.u32BitsB);
        EXPECT_FALSE(CResumeMeasurementHandler::isResumeAllowed());
        m_Links.clear();
        explorerAction(CExplorerEntryAction::RESUME, "2024-05-01_SLM_0007");
        EXPECT_EQ(BlockingPopup.getCount(), 0u);
        EXPECT_FALSE(workingMessageShown());
        // Nothing at all may be queued, not just no settings request. Taking the queue also leaves
        // it empty for the next case.
        EXPECT_TRUE(m_Recording.takeAll().empty());
        // Without a popup the id is 0xFFFFFFFF, which getValue() returns as the signed value -1.
        EXPECT_EQ(ResumeMeasurementHandlerObj.getValue(), -1);
    }
}

TEST_F(CStoredMeasurementTest, AResumeTakesTheStoredSettingsAndTellsTheSystemServiceWhenDone)
{
    // Stands in for the recording thread's copy of the stored settings, so it has to be there
    // before the first answer is given.
    writeTable(CLoadResumeParams::LOAD_TABLE,
               {{P::MEAS_FUNCTION, CMeasFunction::SLM}, {P::SLM_PERCENTILE_2, floatBits(42.0f)}});
    // The current value differs from the stored 42, so the checks below can tell when the change
    // takes place.
    setStored(P::SLM_PERCENTILE_2, floatBits(10.0f));
    resumeToSettingsLoad();
    EXPECT_EQ(BlockingPopup.getCount(), 1u);
    EXPECT_TRUE(workingMessageShown());
    EXPECT_NE(ResumeMeasurementHandlerObj.getValue(), -1);

    // The first of two answers: the core checks the stored settings and asks for the tables, but
    // does not take the settings over yet.
    recordingAnswers(P::CORE_SETTINGS_LOAD_RESPONSE, 1);
    const std::vector<SSent> tables = toRecording(P::LOAD_MEAS_VAL_TABLES_FROM_TEST);
    ASSERT_EQ(tables.size(), 1u);
    // 1 tells the recording thread to go on with the tables; a failed settings check sends the
    // same request with 0.
    EXPECT_EQ(tables[0].low(), 1u);
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_2), floatBits(10.0f)) << "not before the tables are back";

    // What was sent up to here is dropped, so the messages checked below belong to the second
    // answer.
    m_Links.clear();
    recordingAnswers(P::CORE_MEAS_VAL_LOAD_RESPONSE, 1);
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_2), floatBits(42.0f));
    EXPECT_EQ(BlockingPopup.getCount(), 0u);
    EXPECT_EQ(ResumeMeasurementHandlerObj.getValue(), -1);
    EXPECT_EQ(sentValues(LOCALUI, P::CORE_IS_STARTED), std::vector<uint32_t>{0});
    // Comparing the whole vector also proves that the message went out exactly once.
    EXPECT_EQ(sentValues(PAVOCORE, P::FILE_EXPLORER_LOAD_ACTION_DONE), std::vector<uint32_t>{0});
    bool bProjectName = false;
    for (const SSent& s : m_Links.to(PAVOCORE))
        if (s.u32Id == P::SET_PROJECT_NAME_ON_RESUME)
        {
            bProjectName = true;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.au8Payload.data())), SavePathObj.getProjectName());
        }
    EXPECT_TRUE(bProjectName);
    EXPECT_FALSE(LoadedMeasPathHandler.isPending()) << "a resume is no load for viewing";
}

// The entry's name says level meter while the stored settings say reverberation time. The mismatch
// shows only after the first answer, when the working popup is already open, so the abort must
// close it as well.
TEST_F(CStoredMeasurementTest, ATableOfAnotherFunctionAbortsTheResumeWithPopup58)
{
    writeTable(CLoadResumeParams::LOAD_TABLE, {{P::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME}});
    setStored(P::SLM_PERCENTILE_2, floatBits(10.0f));
    resumeToSettingsLoad();
    recordingAnswers(P::CORE_SETTINGS_LOAD_RESPONSE, 1);
    const std::vector<SSent> tables = toRecording(P::LOAD_MEAS_VAL_TABLES_FROM_TEST);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].low(), 0u) << "the recording thread copies no tables";
    EXPECT_EQ(BlockingPopup.getCount(), 0u);
    // The working popup and the failure window are kept in different places: the first is gone
    // from BlockingPopup, the second is the popup manager's current window.
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::RESUME_FAILED);
    EXPECT_EQ(m_Log.count(DEBUG, "Resuming of measurement aborted"), 1u);
    EXPECT_TRUE(sentValues(PAVOCORE, P::FILE_EXPLORER_LOAD_ACTION_DONE).empty()) << "the system service is not told";
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_2), floatBits(10.0f));
}

TEST_F(CStoredMeasurementTest, TheRecordingThreadsRefusalsAbortTheResume)
{
    writeTable(CLoadResumeParams::LOAD_TABLE, {{P::MEAS_FUNCTION, CMeasFunction::SLM}});
    // Either of the two answers can refuse. For the second one the settings must be accepted
    // first, otherwise the resume never gets to the tables.
    for (const P::Enum eRefused : {P::CORE_SETTINGS_LOAD_RESPONSE, P::CORE_MEAS_VAL_LOAD_RESPONSE})
    {
        SCOPED_TRACE(P::m_pi8ParamNameTable[eRefused]);
        // The failure window of the first round would satisfy the window check of the second even
        // if that round showed none. The log is cleared for the same reason, as exactly one abort
        // line is expected per round.
        PopupManager.cleanAllPopups();
        m_Log.clear();
        resumeToSettingsLoad();
        if (eRefused == P::CORE_MEAS_VAL_LOAD_RESPONSE)
            recordingAnswers(P::CORE_SETTINGS_LOAD_RESPONSE, 1);
        recordingAnswers(eRefused, 0);
        EXPECT_EQ(BlockingPopup.getCount(), 0u);
        EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::RESUME_FAILED);
        EXPECT_EQ(m_Log.count(DEBUG, "Resuming of measurement aborted"), 1u);
        // In the second round the request for the tables is still queued, as nothing has taken it.
        m_Recording.drain();
    }
}

TEST_F(CStoredMeasurementTest, ALoadForViewingFillsTheLoadParametersAndNamesTheMeasurementOnce)
{
    // The sensor's values are stored under their usual ids and expected under the _LOAD ones,
    // which is what sets viewing apart from continuing.
    writeTable(CLoadResumeParams::LOAD_TABLE, {{P::MEAS_FUNCTION, CMeasFunction::SLM},
                                               {P::SENSOR_SERIAL_NUMBER, 4711},
                                               {P::SENSOR_SENSITIVITY, floatBits(0.05f)}});
    resumeToSettingsLoad(CExplorerEntryAction::LOAD);
    recordingAnswers(P::CORE_SETTINGS_LOAD_RESPONSE, 1);
    recordingAnswers(P::CORE_MEAS_VAL_LOAD_RESPONSE, 1);
    m_Recording.drain();
    EXPECT_EQ(ParamData.getValue(P::SENSOR_SERIAL_NUMBER_LOAD), 4711u);
    EXPECT_EQ(ParamData.getValue(P::SENSOR_SENSITIVITY_LOAD), floatBits(0.05f));
    EXPECT_TRUE(LoadedMeasPathHandler.isPending());
    bool bProjectName = false;
    // Collected with "or", so that a later message with another id does not reset the finding.
    for (const SSent& s : m_Links.to(PAVOCORE))
        bProjectName = bProjectName || s.u32Id == P::SET_PROJECT_NAME_ON_RESUME;
    EXPECT_FALSE(bProjectName) << "viewing keeps the project";

    m_Links.clear();
    // The request is expected to set NO_VALID_RESULT, so the word starts from its initial state
    // and the bit found below comes from the request alone.
    GlobalStateB.setWord(CGlobalStateSetB::INITIAL);
    LoadedMeasPathHandler.handleUiRequest(P::LOADED_MEASUREMENT_PATH, 0);
    std::vector<SSent> answers;
    for (const SSent& s : m_Links.to(LOCALUI))
        if (s.u32Id == P::LOADED_MEASUREMENT_PATH)
            answers.push_back(s);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_GE(answers[0].au8Payload.size(), sizeof(CLoadSuccessInfo::SData));
    CLoadSuccessInfo::SData info{};
    std::memcpy(&info, answers[0].au8Payload.data(), sizeof(info));
    EXPECT_EQ(info.Type, 3u);
    // "2024-05-01_SLM_0007" has two underscores: the whole name.
    EXPECT_STREQ(info.Name.String, "2024-05-01_SLM_0007");
    EXPECT_STREQ(info.SubTitle.String, "");
    EXPECT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::NO_VALID_RESULT));
    EXPECT_EQ(sentValues(PAVOCORE, P::GLOBAL_STATE_SET_B).size(), 1u);

    m_Links.clear();
    // The first request has used up the pending mark that the load set, so this one finds nothing
    // to tell.
    LoadedMeasPathHandler.handleUiRequest(P::LOADED_MEASUREMENT_PATH, 0);
    EXPECT_TRUE(m_Links.to(LOCALUI).empty()) << "only the first request after the load is answered";
}

// The split is a static function without state, so the test does without the fixture.
TEST(LoadedMeasurementName, TheThirdUnderscoreFromTheRightSeparatesTheNameFromItsSuffix)
{
    struct SCase
    {
        const char* pszEntry;
        const char* pszName;
        const char* pszSuffix;
    };
    // Only underscores count, not the hyphens of a date. "Hall_2024-05-01_SLM_0001" has exactly
    // three, so the split falls after "Hall". "x_Hall_2024-05-01_SLM_0001" has four, and the
    // leftmost stays in the name. "A_B_C" has two and is not split.
    const SCase cases[] = {
        {"A_B_C_D", "A", "B_C_D"},
        {"A_B_C", "A_B_C", ""},
        {"Hall_2024-05-01_SLM_0001", "Hall", "2024-05-01_SLM_0001"},
        {"x_Hall_2024-05-01_SLM_0001", "x_Hall", "2024-05-01_SLM_0001"},
        {"plain", "plain", ""},
    };
    for (const SCase& c : cases)
    {
        const auto [strName, strSuffix] = CLoadedMeasPathHandler::getMeasurementName(c.pszEntry);
        EXPECT_EQ(strName, c.pszName) << c.pszEntry;
        EXPECT_EQ(strSuffix, c.pszSuffix) << c.pszEntry;
    }
}

// check() reads the load table into the shadow parameters, and the values are looked up there. The
// stored values set below are the ones a setting missing from the table could fall back to.
TEST_F(CStoredMeasurementTest, MissingStoredSettingsGetTheirDefaultExceptLegacyOnesWhichKeepTheirValue)
{
    writeTable(CLoadResumeParams::LOAD_TABLE, {{P::MEAS_FUNCTION, CMeasFunction::SLM},
                                               {P::SLM_PERCENTILE_2, floatBits(42.0f)},
                                               {P::RT60_MEAS_SERIES_ENABLED, 1}});
    setStored(P::SLM_PERCENTILE_1, floatBits(33.0f));  // missing, not legacy
    setStored(P::SLM_LEGACY_EVT_PRE_REC_TIME, 7);      // missing, legacy
    setStored(P::RT60_MEAS_SERIES_ENABLED, 0);         // another function's
    ASSERT_TRUE(LoadResumeParams.check(CMeasFunction::SLM));
    auto shadow = [](P::Enum eId) {
        uint32_t u32 = 0;
        ShadowParamData.at(eId).element().get(&u32, sizeof(u32));
        return u32;
    };
    EXPECT_EQ(shadow(P::SLM_PERCENTILE_2), floatBits(42.0f));
    // The 33 set above is not carried over: a current setting that the measurement lacks gets its
    // default, not whatever the instrument happens to use.
    EXPECT_EQ(shadow(P::SLM_PERCENTILE_1), defaultOf(P::SLM_PERCENTILE_1));
    EXPECT_EQ(shadow(P::SLM_LEGACY_EVT_PRE_REC_TIME), 7u);
    // The table holds 1 for it, yet the shadow keeps the 0 set above: rows of other functions are
    // passed over even when present.
    EXPECT_EQ(shadow(P::RT60_MEAS_SERIES_ENABLED), 0u) << "not the resumed function's";
    EXPECT_EQ(LoadResumeParams.getNewMeasFunction(), static_cast<uint32_t>(CMeasFunction::SLM));

    EXPECT_FALSE(LoadResumeParams.check(CMeasFunction::STIPA)) << "the table holds a level-meter measurement";
    // An empty map leaves the table there without rows, so not even the function is stored.
    writeTable(CLoadResumeParams::LOAD_TABLE, {});
    EXPECT_TRUE(LoadResumeParams.check(CMeasFunction::SLM)) << "a missing function reads as the level meter";
}

TEST_F(CStoredMeasurementTest, TheLoadTableRefusesMembersBeyondTheStoredOnesBuffersSmallerThanTheTypeAndOtherTypes)
{
    CParamDbInterface db(settingsDatabase().c_str(), CLoadResumeParams::LOAD_TABLE);
    uint32_t u32 = 0;
    // A valid id without a row is an ordinary result, reported as false; exceptions are kept for
    // wrong calls, as below.
    EXPECT_FALSE(CLoadResumeParams::getValueFromLoadTable(db, P::SLM_PERCENTILE_1, &u32, sizeof(u32)));
    try
    {
        // RMBR_N is one past the last stored member, so it is the smallest id that must be
        // refused.
        CLoadResumeParams::getValueFromLoadTable(db, static_cast<P::Enum>(P::RMBR_N), &u32, sizeof(u32));
        // Reached only when nothing was thrown. The exception is caught by hand because its text
        // is checked too.
        ADD_FAILURE() << "no exception";
    }
    catch (const std::exception& ex)
    {
        EXPECT_STREQ(ex.what(), "CParams: EnumMember >= RMBR_N (329)");
    }
    // Two bytes for a setting that takes four.
    char acSmall[2];
    try
    {
        CLoadResumeParams::getValueFromLoadTable(db, P::SLM_PERCENTILE_1, acSmall, sizeof(acSmall));
        ADD_FAILURE() << "no exception";
    }
    catch (const std::exception& ex)
    {
        EXPECT_STREQ(ex.what(), "Buffer too small");
    }
    try
    {
        // The source is a float setting and the target a serial number. There is no row for the
        // source, as the first check showed, so the types are compared regardless of what is
        // stored.
        CLoadResumeParams::loadParamToShadow(db, P::SLM_PERCENTILE_1, P::SENSOR_SERIAL_NUMBER_LOAD);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::exception& ex)
    {
        EXPECT_STREQ(ex.what(), "Data type mismatch");
    }
}

// A handler of one legacy setting that converts it into a current one.
class CLegacyConverter final : public CCoreParamHandler
{
public:
    // Registers in the table it is given instead of the program's, so the handlers of the other
    // tests stay as they are. It keeps a reference, so the table must outlive it.
    explicit CLegacyConverter(CParamDispatchTable& table) : m_Table(table) {}
    bool registerObjectToDispatcher() override
    {
        return m_Table.registerParam(P::SLM_LEGACY_EVT_KEY_STOP_TRIGGER, this);
    }
    // Only records the id, so the vector shows which settings were offered for conversion, how
    // often and in which order.
    void handleLegacyLoad(CParams::Enum eId) override { m_aeConverted.push_back(eId); }

    CParamDispatchTable& m_Table;
    std::vector<P::Enum> m_aeConverted;
};

// Follows the pending list through its two phases. Until the stored rows are removed, converted
// entries stay listed because they name the rows to delete; afterwards processLoad() forgets what
// it has handled.
TEST_F(CStoredMeasurementTest, ALegacyValueIsConvertedOnceAndItsStoredRowGoesAtStartUp)
{
    // The percentile is no legacy setting; its row must outlast the removal below.
    writeTable(
        CParamDbInterface::DEFAULT_TABLE,
        {{P::SLM_LEGACY_EVT_KEY_STOP_TRIGGER, 1}, {P::SLM_LEGACY_EVT_PRE_REC_TIME, 5}, {P::SLM_PERCENTILE_1, 0}});
    CParamDispatchTable table;
    CLegacyConverter converter(table);
    ASSERT_TRUE(converter.registerObjectToDispatcher());
    CLegacyParamManager manager(&table);
    // As the parameter memory lists the stored legacy values while it is built.
    manager.addPending(P::SLM_LEGACY_EVT_KEY_STOP_TRIGGER);
    manager.addPending(P::SLM_LEGACY_EVT_PRE_REC_TIME);
    // The same id a second time must not count: the list holds two entries, and the converter is
    // called once.
    manager.addPending(P::SLM_LEGACY_EVT_KEY_STOP_TRIGGER);

    manager.processLoad();
    EXPECT_EQ(converter.m_aeConverted, std::vector<P::Enum>{P::SLM_LEGACY_EVT_KEY_STOP_TRIGGER});
    EXPECT_EQ(m_Log.count(WARNING, "handleLegacyLoad id not implemented for parameter SLM_LEGACY_EVT_PRE_REC_TIME"), 1u)
        << "a setting without a converter says so";
    EXPECT_EQ(manager.getPendingCount(), 2u) << "kept until the stored rows are gone";
    // Deletes the rows of the listed settings and empties the list, including the one that had no
    // converter.
    manager.removeParamsFromDatabase();
    EXPECT_EQ(memIdsIn(CParamDbInterface::DEFAULT_TABLE),
              std::vector<uint32_t>{P::getMemIdFromEnum(P::SLM_PERCENTILE_1)});
    EXPECT_EQ(manager.getPendingCount(), 0u);
    manager.processLoad();
    EXPECT_EQ(converter.m_aeConverted.size(), 1u) << "never converted again";

    // After the start-up, a load's legacy value is converted and forgotten.
    manager.addPending(P::SLM_LEGACY_EVT_KEY_STOP_TRIGGER);
    // The converter is called again for the same id, since it was newly listed, and this time the
    // entry is gone at once because no stored row waits for removal.
    manager.processLoad();
    EXPECT_EQ(converter.m_aeConverted.size(), 2u);
    EXPECT_EQ(manager.getPendingCount(), 0u);
}

TEST_F(CStoredMeasurementTest, TheHeadphoneJackStatusIsStoredAndGoesToTheSystemService)
{
    // Sent as from the signal processing, since the handler takes this parameter from that thread.
    CStdMsg msg = messageFrom(DSP, P::HEADPHONE_JACK_STATUS, 1);
    dispatch(msg);
    EXPECT_EQ(ParamData.getValue(P::HEADPHONE_JACK_STATUS), 1u);
    EXPECT_EQ(sentValues(PAVOCORE, P::HEADPHONE_JACK_STATUS), std::vector<uint32_t>{1});
}
}  // namespace
}  // namespace resume_test
