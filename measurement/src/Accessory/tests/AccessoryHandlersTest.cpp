// The accessory, keypad and analog-output handlers of the core, driven as the
// M8 one-wire thread, the system service, the accessory explorer and the
// remote service drive them.

#include "Accessory/AccessoryHandlers.h"
#include "AsciiRemoteCtrl/KoltCoreSocket.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

namespace accessory_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Feeds hand-built messages straight into the dispatch table under a chosen sender id, then checks
// three outlets: the queues of neighbouring threads, the links to other programs and the stored
// parameters. The sender id matters as much as the parameter, because it decides where a value
// travels and who gets the answer. The constructor registers the handlers under test together with
// the run-status handlers, so a measurement can be started and stopped by real events. Parameters
// and queue contents outlive a single step, so tests store their preconditions and empty the
// outlets before the step they judge.
class CAccessoryHandlersTest : public CRunStatusTest
{
protected:
    CAccessoryHandlersTest()
    {
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &M8KeypadDataHandler, &M8KeypadStatusHandler, &UIAccessoryHandler, &ScanAccessoryHandler,
                 &AccessoryDetailedViewSwitchHandler, &AnalogOutEnumSetupHandler, &AnalogOutMaxPeakLevelHandler,
                 &AnalogOutXlrScaleGainHandler, &AnalogOutXlrScaleSplRefHandler, &UiRunstatEventHandlerObj,
                 &DspRunstatEventHandlerObj})
            p->registerObjectToDispatcher();
        watchQueue(m_Explorer);
        watchQueue(m_M8);
        m_Links.clear();
    }
    // Runs the handler to its end in the calling thread, so its effects can be checked on the next
    // line. The payload is freed here, after handling, which makes the message unusable for
    // payload data afterwards.
    static void dispatch(CStdMsg& msg)
    {
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    static void from(EThreadXID eFrom, CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, eFrom, u32Value);
        dispatch(msg);
    }
    // A separate helper is needed because a float passed to from() would be converted by value:
    // 27.0f would arrive as the integer 27 and not as the bit pattern 0x41D80000 that the tests
    // compare with the stored value.
    static void fromFloat(EThreadXID eFrom, CParams::Enum eId, float f32Value)
    {
        CStdMsg msg(eId, eFrom, f32Value);
        dispatch(msg);
    }
    // The codes of REMOTE_SET_RESPONSE for the id on one channel.
    std::vector<uint32_t> answers(EThreadXID eTo, CParams::Enum eId) const
    {
        // The low word of a response holds the parameter id and the high word the code. Returning
        // a list lets a comparison with a one-element vector prove both the code and that exactly
        // one answer was sent.
        std::vector<uint32_t> out;
        for (const SSent& s : m_Links.to(eTo))
            if (s.u32Id == CParams::REMOTE_SET_RESPONSE && s.low() == static_cast<uint32_t>(eId))
                out.push_back(s.high());
        return out;
    }

    // The comma operator calls the accessor first and drops its result, then builds the reader
    // from the name alone. The accessor therefore has run before the reader looks for the queue.
    CQueueReader m_Explorer{(ICommQSAccessoryExpl(), "qorQueueAccessoryExpl")};
    CQueueReader m_M8{(ICommQSM8OneWire(), "qorQueueM8OneWire")};
    // Where the remote-core link announces the remote service.
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};
}  // namespace

TEST_F(CAccessoryHandlersTest, AnalogOutputSettingsOfTheRemoteServiceAreChecked)
{
    struct SCase
    {
        CParams::Enum eId;
        float f32Value;
        uint32_t u32Code;
    };
    // Pairs on both sides of a limit show that the limits belong to the range: 27.0 and -10.0 are
    // accepted, 27.01 and -10.5 refused. The last row is a NaN, for which every ordered comparison
    // is false, so a check that merely rejects values below the minimum or above the maximum would
    // let it through.
    const SCase kaCases[] = {
        {CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU, 27.0f, 0},
        {CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU, 27.01f, 1},
        {CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU, -10.0f, 0},
        {CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU, -10.5f, 1},
        {CParams::ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF, 39.9f, 1},
        {CParams::ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF, 160.0f, 0},
        {CParams::ANLG_OUT_XLRIN_SCALE_GAIN, 100.5f, 1},
        {CParams::ANLG_OUT_XLRIN_SCALE_GAIN, -40.0f, 0},
        {CParams::ANLG_OUT_XLRIN_SCALE_GAIN, std::bit_cast<float>(0x7FC00000u), 1},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << CParams::m_pi8ParamNameTable[c.eId] << " " << c.f32Value);
        // Both outlets are emptied so that the counts below cover this case alone.
        m_Links.clear();
        m_Dsp.drain();
        // Remembered for the refused values. In the second row this is the 27.0 that the first row
        // has just stored.
        const uint32_t u32Before = ParamData.getValue(c.eId);
        fromFloat(KOLT, c.eId, c.f32Value);
        EXPECT_EQ(answers(KOLT, c.eId), std::vector<uint32_t>{c.u32Code});
        const std::vector<SSent> toDsp = m_Dsp.takeAll();
        if (c.u32Code == 0)
        {
            // Compared as bits, since the parameter memory hands out the float as a raw 32-bit
            // word.
            EXPECT_EQ(ParamData.getValue(c.eId), std::bit_cast<uint32_t>(c.f32Value));
            ASSERT_EQ(toDsp.size(), 1u);
            EXPECT_EQ(toDsp[0].u32Id, static_cast<uint32_t>(c.eId));
        }
        else
        {
            // A refused value must leave no trace: the old setting stays and the signal processing
            // hears nothing, so the two cannot drift apart.
            EXPECT_EQ(ParamData.getValue(c.eId), u32Before);
            EXPECT_TRUE(toDsp.empty());
        }
    }
    // The enumerated ones are taken as they come.
    m_Links.clear();
    from(KOLT, CParams::ANLG_OUT_INTERFACE_TYPE, 0);
    EXPECT_EQ(answers(KOLT, CParams::ANLG_OUT_INTERFACE_TYPE), std::vector<uint32_t>{0});
    EXPECT_EQ(ParamData.getValue(CParams::ANLG_OUT_INTERFACE_TYPE), 0u);
    // A configuration outside the range fails with 1.
    m_Links.clear();
    // 30.0 lies above the accepted maximum of 27.0. The answer is looked for on the configuration
    // link, as it goes back to the sender and not to the data link used above.
    fromFloat(KOLTCONFIG, CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU, 30.0f);
    EXPECT_EQ(answers(KOLTCONFIG, CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU), std::vector<uint32_t>{1});
}

TEST_F(CAccessoryHandlersTest, AccessoryScansWaitForTheEndOfAMeasurement)
{
    // The remote service's core has announced itself: the link to it sends a
    // scan at once instead of dropping it, so what it carries (or not) is
    // what the handler decided.
    dynamic_cast<CKoltCoreSocket&>(*ICommKoltCoreCtrl()).notifyRemoteHasStarted();
    // Discards whatever the announcement put into the core queue, as it is no part of what is
    // tested.
    m_Core.drain();
    from(PAVOCORE, CParams::ACCESSORY_SCAN, 1);
    EXPECT_EQ(m_Explorer.takeAll().size(), 1u);
    // The measurement counts as running after both the request of the display and the report of
    // the signal processing, hence two events here and two again for the stop.
    from(LOCALUI, CParams::UI_RUNSTAT_EVENT, COnUiRunstatEvent::START);
    from(DSP, CParams::DSP_RUNSTAT_EVENT, COnDspRunstatEvent::MEAS_STARTED);
    ASSERT_TRUE(RunStatusManager.isMeasurementRunning());
    from(PAVOCORE, CParams::ACCESSORY_SCAN, 1);
    EXPECT_TRUE(m_Explorer.takeAll().empty());
    m_Links.clear();
    // The weather scan is tried during the measurement too, because it takes another route than
    // the accessory scan: from the explorer out to the remote service.
    from(ACCESSEXPL, CParams::WEATHER_SENSOR_ACCESSORY_SCAN, 0);
    EXPECT_TRUE(m_Links.to(REMCORSOCK).empty());
    from(LOCALUI, CParams::UI_RUNSTAT_EVENT, COnUiRunstatEvent::STOP);
    from(DSP, CParams::DSP_RUNSTAT_EVENT, COnDspRunstatEvent::MEAS_STOPPED);
    // Stopped: the weather scan goes to the remote service as its scan
    // request (the accessory-scan exchange, 9), whose scan kind follows pin
    // 2: the SDI-12 bus (0) or, here, the S/PDIF output (1).
    setStored(CParams::M8_DIGI_IO_PIN2, 1);
    from(ACCESSEXPL, CParams::WEATHER_SENSOR_ACCESSORY_SCAN, 0);
    std::vector<SSent> aScans;
    // The stop events may have sent other messages over the same link since the last clear, so the
    // scan requests are picked out by id.
    for (const SSent& s : m_Links.to(REMCORSOCK))
        if (s.u32Id == CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_REQ)
            aScans.push_back(s);
    ASSERT_EQ(aScans.size(), 1u);
    CKoltWeatherStartData::SData request{};
    // The size must be asserted before the copy, which would otherwise read past a payload that is
    // too short.
    ASSERT_EQ(aScans[0].au8Payload.size(), sizeof(request));
    std::memcpy(&request, aScans[0].au8Payload.data(), sizeof(request));
    EXPECT_EQ(request.Sync.SyncId, 9u);
    EXPECT_EQ(request.Sync.OpCode, 0u);
    EXPECT_EQ(request.ScanAttrib, 1u);
}

TEST_F(CAccessoryHandlersTest, TheKeypadDecidesWhetherButtonMarkersAreAvailable)
{
    struct SCase
    {
        const char* pszWhat;
        uint32_t u32Source, u32Keypad, u32Interval, u32Button1;
        bool bAvailable;
    };
    // Neighbouring rows isolate one condition. Rows one and two differ just in the keypad, rows
    // one and three just in the source: a missing keypad blocks the markers when the keypad is the
    // source and does not matter when the screen is.
    const SCase kaCases[] = {
        {"keypad source without a keypad", 1, 0, 1, 1, false},
        {"keypad source with a keypad", 1, 1, 1, 1, true},
        {"screen source without a keypad", 0, 0, 1, 1, true},
        {"no recording interval", 0, 1, 0, 1, false},
        {"no marker enabled", 0, 1, 1, 0, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::SLM_MARKER_BUTTON_SOURCE, c.u32Source);
        setStored(CParams::SLM_RECORDING_INTERVAL_UI, c.u32Interval);
        setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 0);
        setStored(CParams::SLM_MARKER_LVL_ACTIVE, 0);
        for (uint32_t i = 0; i < 6; ++i)
            setStored(static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_ACTIVE + i), i == 0 ? c.u32Button1 : 0);
        // Sent last, because the flag checked next is expected to reflect the settings stored
        // above together with this status.
        from(M8ONEWIRE, CParams::ACCESSORY_KEYPAD_STATUS, c.u32Keypad);
        EXPECT_EQ(GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED), c.bAvailable);
        // The status goes on to the accessory explorer.
        const std::vector<SSent> toExplorer = m_Explorer.takeAll();
        ASSERT_EQ(toExplorer.size(), 1u);
        // The status is passed on unchanged, also when it is 0 and also when the markers are
        // unavailable.
        EXPECT_EQ(toExplorer[0].low(), c.u32Keypad);
    }
}

TEST_F(CAccessoryHandlersTest, AdapterOutputsPassBetweenTheSystemServiceAndTheM8Thread)
{
    from(PAVOCORE, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2, 1);
    const std::vector<SSent> toM8 = m_M8.takeAll();
    ASSERT_EQ(toM8.size(), 1u);
    EXPECT_EQ(toM8[0].u32Id, static_cast<uint32_t>(CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2));
    // Called directly and not through the dispatch table, so that a client id can be given. The
    // handler does not answer by itself but turns the call into a PARAM_REQUEST for the M8 thread.
    AccessoryDetailedViewSwitchHandler.handlePavoCoreRequest(CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2, 0x40002);
    const std::vector<SSent> asks = m_M8.takeAll();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
    EXPECT_EQ(asks[0].low(), static_cast<uint32_t>(CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2));
    // The client id has to survive the forwarding, as it is what ties a later answer to the client
    // that asked.
    EXPECT_EQ(asks[0].u32Client, 0x40002u);
    m_Links.clear();
    // The same id now travels the other way: from the system service it went to the M8 thread,
    // from the M8 thread it goes to the system service.
    from(M8ONEWIRE, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2, 1);
    ASSERT_EQ(m_Links.to(PAVOCORE).size(), 1u);
    EXPECT_EQ(m_Links.to(PAVOCORE)[0].low(), 1u);
}
}  // namespace accessory_handlers_test
