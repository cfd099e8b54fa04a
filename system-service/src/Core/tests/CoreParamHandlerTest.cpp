// The core handler family: routing by sender, the default answers from the
// parameter memory, and the request handler.

#include "Core/CoreParamHandler.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "LogCapture.h"
#include "tests/SystemServiceTestProgram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace core_param_handler_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::CRecordingDisplays;

// Overrides every sender operation to say which one ran. Registered for a
// parameter that no handler of the service serves.
class CRouteProbe final : public CCoreParamHandler
{
public:
    static constexpr CParams::Enum PARAM = CParams::SLM_PANEL_1_SIGNAL;
    bool registerObjectToDispatcher() override { return registerMyParam(PARAM); }
    // doNotHandleThis is not overridden, so the senders without an operation of their own still
    // reach the base class and its warning.
    void handleUiParam(CStdMsg&) override { strLast = "handleUiParam"; }
    void handleMfCoreParam(CStdMsg&) override { strLast = "handleMfCoreParam"; }
    void handleHardwareParam(CStdMsg&) override { strLast = "handleHardwareParam"; }
    void handlePeriodicParam(CStdMsg&) override { strLast = "handlePeriodicParam"; }
    void handleNwmParam(CStdMsg&) override { strLast = "handleNwmParam"; }
    void handleRootServiceParam(CStdMsg&) override { strLast = "handleRootServiceParam"; }
    void handleKoltParam(CStdMsg&) override { strLast = "handleKoltParam"; }
    void handleKoltCfgparam(CStdMsg&) override { strLast = "handleKoltCfgparam"; }
    void handleFileExplorerParam(CStdMsg&) override { strLast = "handleFileExplorerParam"; }
    // Keeps its text between dispatches, so a test must clear it first, or an earlier name would
    // pass for the present one.
    std::string strLast;
};

// Overrides nothing: every sender reaches a default.
class CDefaultsProbe final : public CCoreParamHandler
{
public:
    // A parameter of its own, as a slot of the dispatch table holds one handler and CRouteProbe
    // has taken the other.
    static constexpr CParams::Enum PARAM = CParams::SLM_PANEL_2_SIGNAL;
    bool registerObjectToDispatcher() override { return registerMyParam(PARAM); }
};

// A second claim of a slot that the first probe holds.
class CLateClaim final : public CCoreParamHandler
{
public:
    // This claim is meant to be refused. It accounts for the one registration error that the
    // occupied-slot test expects.
    bool registerObjectToDispatcher() override { return registerMyParam(CRouteProbe::PARAM); }
};

// Globals like every handler: the dispatch table keeps pointers to them.
CRouteProbe RouteProbe;
// Globals of one source file are constructed in the order of their definition, so RouteProbe
// exists before LateClaim. The occupied-slot test expects RouteProbe to hold the slot.
CDefaultsProbe DefaultsProbe;
CLateClaim LateClaim;

class CCoreHandlerTest : public ::testing::Test
{
protected:
    // Runs before the first test of the suite, since a dispatch needs the filled table. The error
    // count is kept in a static member, as no fixture object exists yet.
    static void SetUpTestSuite() { s_iRegistrationErrors = zeltest::registerCoreHandlersOnce(); }

    void dispatch(CParams::Enum eId, uint32_t u32Source, uint32_t u32Value, uint32_t u32Client = 0)
    {
        // The cast lets tests give the sender as a plain number, as a message carries it.
        CStdMsg msg(eId, static_cast<EThreadXID>(u32Source), u32Value);
        msg.setClient(u32Client);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }

    static int s_iRegistrationErrors;
    CRecordingDisplays m_Displays;
    zeltest::CRecordingReceiver m_MfCore{MFCORECTL};
    // Declared after the receivers it points to. Members are destroyed in reverse order, so the
    // scope ends while the receivers still exist.
    zeltest::CTestObjectsScope m_Scope{zeltest::SSystemServiceTestObjects{.pMfCore = &m_MfCore, .pDisplays = &m_Displays}};
};
int CCoreHandlerTest::s_iRegistrationErrors = 0;

TEST_F(CCoreHandlerTest, EachSenderReachesTheOperationOfItsRow)
{
    struct SRow
    {
        EThreadXID eSender;
        const char* pszOperation;  // nullptr: the default, doNotHandleThis
    };
    // Some senders share an operation: LOCALUI and REMOTEUI both count as displays, BATTSTAT and
    // UDEVMON both as hardware.
    const SRow aRows[] = {
        {MAIN, nullptr},          {OSCORE, nullptr},
        {BATTSTAT, "handleHardwareParam"}, {MFCORECTL, "handleMfCoreParam"},
        {LOCALUI, "handleUiParam"}, {REMOTEUI, "handleUiParam"},
        {PEVENT, "handlePeriodicParam"}, {NWMGR, "handleNwmParam"},
        {ROOTSVC, "handleRootServiceParam"}, {MTRACESOCK, nullptr},
        {MTRACE, nullptr},        {FILEEXPL, "handleFileExplorerParam"},
        {ARSOCK, "handleKoltParam"}, {ARCFGSOCK, "handleKoltCfgparam"},
        {ASYNCSCAN, nullptr},     {UDEVMON, "handleHardwareParam"},
        {BATTSHIP, nullptr},      {UNKNOWN, nullptr},
    };
    // A sender added to the service's table without a row here stops the build, so its routing
    // cannot go untested by oversight.
    static_assert(std::size(aRows) == CCoreParamHandler::SOURCE_TABLE_SIZE);
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.eSender);
        // A new capture for each row, so that the expected counts of 0 and 1 hold for this
        // dispatch alone.
        zeltest::CLogCapture log;
        RouteProbe.strLast.clear();
        dispatch(CRouteProbe::PARAM, row.eSender, 1);
        if (row.pszOperation != nullptr)
        {
            EXPECT_EQ(RouteProbe.strLast, row.pszOperation);
            EXPECT_EQ(log.count(WARNING, "not implemented"), 0u);
        }
        else
        {
            // An empty name shows that no overridden operation ran, and the warning shows that the
            // default did.
            EXPECT_TRUE(RouteProbe.strLast.empty());
            EXPECT_EQ(log.count(WARNING, "doNotHandleThis id not implemented for parameter SLM_PANEL_1_SIGNAL"), 1u);
        }
    }
}

TEST_F(CCoreHandlerTest, ADefaultOperationWarnsOnceWithItsOwnName)
{
    struct SRow
    {
        EThreadXID eSender;
        const char* pszWho;
    };
    // One sender is enough for each operation, as the routing itself is tested above. Only
    // doNotHandleThis has two, MAIN and UNKNOWN.
    const SRow aRows[] = {
        {MAIN, "doNotHandleThis"},          {UNKNOWN, "doNotHandleThis"},
        {LOCALUI, "handleUiParam"},         {MFCORECTL, "handleMfCoreParam"},
        {UDEVMON, "handleHardwareParam"},   {PEVENT, "handlePeriodicParam"},
        {NWMGR, "handleNwmParam"},          {ROOTSVC, "handleRootServiceParam"},
        {ARSOCK, "handleKoltParam"},        {ARCFGSOCK, "handleKoltCfgparam"},
        {FILEEXPL, "handleFileExplorerParam"},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pszWho);
        zeltest::CLogCapture log;
        dispatch(CDefaultsProbe::PARAM, row.eSender, 1);
        EXPECT_EQ(log.count(WARNING, std::string(row.pszWho) + " id not implemented for parameter SLM_PANEL_2_SIGNAL"),
                  1u);
        // The count above matches the full text with the operation's name. This one matches any
        // such warning, so a default that went on to a second default would give 2 and fail.
        EXPECT_EQ(log.count(WARNING, "not implemented"), 1u);
    }
    // A default only logs. It must not pass the message on to the displays or the measurement
    // program.
    EXPECT_TRUE(m_Displays.sent.empty());
    EXPECT_TRUE(m_MfCore.taken().empty());
}

TEST_F(CCoreHandlerTest, AnOccupiedSlotKeepsItsFirstHandlerAndTheSecondIsReported)
{
    // The error is LateClaim's. The next line shows that the refused claim did not replace the
    // pointer to RouteProbe.
    EXPECT_EQ(s_iRegistrationErrors, 1);
    EXPECT_EQ(CCoreParamHandler::getDispatcherObj(CRouteProbe::PARAM), &RouteProbe);
    EXPECT_EQ(CCoreParamHandler::getDispatcherObj(CParams::PARAM_REQUEST), &ParamRequestHandler);
    // A slot that nobody claimed reads as nullptr, so users of the table have to expect it.
    EXPECT_EQ(CCoreParamHandler::getDispatcherObj(CParams::SLM_PANEL_3_SIGNAL), nullptr);
}

TEST_F(CCoreHandlerTest, ADisplayRequestIsAnsweredFromTheParameterMemoryOnItsClient)
{
    // A value set here and not left to the default, so the 3 in the answer can only come from the
    // parameter memory.
    ParamData.setValue(CParams::DISPLAY_OFF_TIME_VALUE, 3u);
    // A 4-byte value: in the value words, the upper word 0.
    dispatch(CParams::PARAM_REQUEST, LOCALUI, CParams::DISPLAY_OFF_TIME_VALUE, 0x10000);
    // A 116-byte text: as a payload.
    dispatch(CParams::PARAM_REQUEST, REMOTEUI, CParams::DEVICE_NAME, 7);
    // Beyond the parameter memory, and no handler that knows better: nothing.
    dispatch(CParams::PARAM_REQUEST, LOCALUI, CParams::CORE_SYSTEM_SHUTDOWN_REQUEST, 0x10000);
    // The request for the request itself: nothing.
    dispatch(CParams::PARAM_REQUEST, LOCALUI, CParams::PARAM_REQUEST, 0x10000);

    // Four requests, two answers. The ASSERT also guards the two index accesses that follow.
    ASSERT_EQ(m_Displays.sent.size(), 2u);
    const zeltest::SSeenMsg& value = m_Displays.sent[0].msg;
    EXPECT_EQ(m_Displays.sent[0].eWay, CRecordingDisplays::TO_CLIENT);
    EXPECT_EQ(value.u32Id, CParams::DISPLAY_OFF_TIME_VALUE);
    // The answer carries the core as its sender, not the display that asked, while the client
    // number is the one from the request.
    EXPECT_EQ(value.u32Source, OSCORE);
    EXPECT_EQ(value.u32Client, 0x10000u);
    // Compares all 64 bits, so a stray upper word would fail here too.
    EXPECT_EQ(value.u64Value, 3u);
    const zeltest::SSeenMsg& text = m_Displays.sent[1].msg;
    EXPECT_EQ(text.u32Id, CParams::DEVICE_NAME);
    EXPECT_EQ(text.u32Client, 7u);
    // Must stop the test when the payload is missing, because the next line reads it as a C
    // string. The text is the default name, so tests that change DEVICE_NAME have to put it back.
    ASSERT_GE(text.payload.size(), 116u);
    EXPECT_STREQ(reinterpret_cast<const char*>(text.payload.data()), "My Zel");
}

TEST_F(CCoreHandlerTest, TheMeasurementProgramsRequestGetsTheWholeValueWithItsClient)
{
    // The same three kinds of request as from a display: a value word, a payload and a parameter
    // beyond the memory, which again gets no answer.
    ParamData.setValue(CParams::DISPLAY_BRIGHTNESS, 2u);
    dispatch(CParams::PARAM_REQUEST, MFCORECTL, CParams::DISPLAY_BRIGHTNESS, 0);
    dispatch(CParams::PARAM_REQUEST, MFCORECTL, CParams::DEVICE_NAME, 0x10001);
    dispatch(CParams::PARAM_REQUEST, MFCORECTL, CParams::CORE_SYSTEM_SHUTDOWN_REQUEST, 0);
    const auto seen = m_MfCore.taken();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].u32Id, CParams::DISPLAY_BRIGHTNESS);
    EXPECT_EQ(seen[0].u32(), 2u);
    EXPECT_EQ(seen[1].u32Id, CParams::DEVICE_NAME);
    // Client 0x10001 has to come back unchanged, for it tells the measurement program whose
    // request the answer belongs to.
    EXPECT_EQ(seen[1].u32Client, 0x10001u);
    ASSERT_GE(seen[1].payload.size(), 116u);
    EXPECT_STREQ(reinterpret_cast<const char*>(seen[1].payload.data()), "My Zel");
}

TEST_F(CCoreHandlerTest, RequestsOfTheOutsideServicesWithoutAHandlerGetNothing)
{
    zeltest::CRecordingReceiver nwm(NWMGR);
    zeltest::CRecordingReceiver root(ROOTSVC);
    // Replaces the fixture's scope until the end of this test. The displays and the measurement
    // program are named again because the checks below read them as well.
    zeltest::CTestObjectsScope scope(zeltest::SSystemServiceTestObjects{.pMfCore = &m_MfCore, .pNwm = &nwm, .pRootService = &root,
                                      .pDisplays = &m_Displays});
    // The same parameter is answered when MFCORECTL asks for it, so the silence here depends on
    // the sender and not on the parameter.
    for (EThreadXID eSender : {NWMGR, ROOTSVC, FILEEXPL})
        dispatch(CParams::PARAM_REQUEST, eSender, CParams::DISPLAY_BRIGHTNESS);
    EXPECT_TRUE(nwm.taken().empty());
    EXPECT_TRUE(root.taken().empty());
    EXPECT_TRUE(m_MfCore.taken().empty());
    EXPECT_TRUE(m_Displays.sent.empty());
}
}  // namespace
}  // namespace core_param_handler_test
