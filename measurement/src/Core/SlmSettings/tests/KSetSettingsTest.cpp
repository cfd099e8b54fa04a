// The K-set corrections in the core: location runs from a display, results
// from the signal processing, K1 and K2 with their status and time stamps,
// set by hand, undone, switched between LCpeak and LCeq, cleared; the
// headers' view during sound insulation.

#include "Core/ClientIds.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/SlmSettings/KSetSettings.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace k_set_settings_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The undefined marker is negative zero. It compares equal to 0.0f, so the sign bit has to be
// tested as well; a plain comparison would take a real 0 for undefined.
bool isUndef(float f)
{
    return std::signbit(f) && f == 0.0f;
}

// Drives the real handlers through the dispatch table and observes them in three places: the
// parameter memory, the messages to the displays in m_Links and the signal processing's queue in
// m_Dsp. The K-set manager and the time stamps are global and outlive a test, so the constructor
// brings the K-set state to a known start and the destructor ends whatever a test left running.
class CKSetSettingsTest : public CCoreTest
{
public:
    CKSetSettingsTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        // Walks the list of all handler objects, so that messages given to the dispatch table find
        // their handlers.
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_Dsp);
        setStored(CParams::SLM_K_SET_K2_SELECT, CKSetK2Select::LC_PEAK);
        KSetManager.setRunningLocation(0);
        KSetManager.clearAll();
        // The setup may itself send messages; both records are emptied so that a test sees just
        // its own traffic.
        m_Links.clear();
        m_Dsp.drain();
    }
    ~CKSetSettingsTest() override
    {
        // Runs after a failed test too, so a measurement or sound insulation left active does not
        // reach the next one.
        setMeasurementRunning(false);
        KSetManager.setRunningLocation(0);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    }

    void fromUi(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(LOCALUI, eId, u32Value, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // A result record of a location from the signal processing.
    void result(CKSetLocation::Enum eLocation, float f32LAeq, float f32LCeq, float f32LCpeak, uint8_t u8Range = 0)
    {
        // The record travels in a heap payload and the message carries its handle; the location
        // picks the parameter id through the table.
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CKSetResults::SData));
        auto* p = static_cast<CKSetResults::SData*>(h.dataptr());
        *p = {f32LAeq, f32LCeq, f32LCpeak, {u8Range, 0, 1, 4}};
        CStdMsg msg(CKSetLocation::m_eResultParamTable[eLocation], DSP, h);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // The parameter memory holds 32-bit values, so a float is kept as its bit pattern and must be
    // cast back, not converted.
    static float k(CParams::Enum eId) { return std::bit_cast<float>(ParamData.getValue(eId)); }
    static uint32_t status() { return ParamData.getValue(CParams::SLM_K_SET_VALUE_STATUS); }
    // The CMeasVal views of the id the displays got.
    std::vector<float> views(CParams::Enum eId)
    {
        // Reading leaves the recorded messages in place, so a test clears m_Links before the step
        // whose views it wants to see alone.
        std::vector<float> v;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(std::bit_cast<float>(s.low()));
        return v;
    }
    // Takes the messages out of the queue, so each call returns what arrived since the one before.
    std::vector<SSent> toDsp()
    {
        std::vector<SSent> v = m_Dsp.takeAll();
        return v;
    }

    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
};
}  // namespace

// Each row: the locations' results (NaN: not measured), then what K1, K2
// and the status read.
TEST_F(CKSetSettingsTest, KValuesAreTheLocationDifferencesAndTheStatusCountsTheLocations)
{
    struct SCase
    {
        const char* pszName;
        float aAud[3];  // LAeq, LCeq, LCpeak; NaN: not measured
        float aMeas[3];
        uint8_t u8MeasRange;
        uint32_t u32K2Select;
        float f32K1, f32K2;
        uint32_t u32Status;
    };
    // Marks a location as not measured; the loop tests just the first value of the row for it.
    const float X = std::nanf("");
    // K1 is audience minus measuring position in LAeq: 95 - 98.5 = -3.5. K2 is the same difference
    // in the selected quantity: 120 - 118 = 2 with LCpeak, 97 - 99 = -2 with LCeq. With one
    // location missing both read 0. Range 2 marks an overload, and that row expects the same
    // values as a location never measured.
    const SCase kaCases[] = {
        {"both, LCpeak", {95.0f, 97.0f, 120.0f}, {98.5f, 99.0f, 118.0f}, 0, CKSetK2Select::LC_PEAK, -3.5f, 2.0f, 2},
        {"both, LCeq", {95.0f, 97.0f, 120.0f}, {98.5f, 99.0f, 118.0f}, 0, CKSetK2Select::LC_EQ, -3.5f, -2.0f, 2},
        {"only the audience", {95.0f, 97.0f, 120.0f}, {X, X, X}, 0, CKSetK2Select::LC_PEAK, 0.0f, 0.0f, 1},
        {"measuring position overloaded", {95.0f, 97.0f, 120.0f}, {98.5f, 99.0f, 118.0f}, 2, CKSetK2Select::LC_PEAK,
         0.0f, 0.0f, 1},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        // Without this the previous row's measuring position would still count in the row that has
        // the audience alone.
        KSetManager.clearAll();
        // Set ahead of the results, so K2 is computed with this row's selection.
        setStored(CParams::SLM_K_SET_K2_SELECT, c.u32K2Select);
        result(CKSetLocation::AUDIENCE, c.aAud[0], c.aAud[1], c.aAud[2]);
        if (!std::isnan(c.aMeas[0]))
            result(CKSetLocation::MEASURE, c.aMeas[0], c.aMeas[1], c.aMeas[2], c.u8MeasRange);
        EXPECT_FLOAT_EQ(k(CParams::SLM_K1), c.f32K1);
        EXPECT_FLOAT_EQ(k(CParams::SLM_K2), c.f32K2);
        EXPECT_EQ(status(), c.u32Status);
        if (c.u8MeasRange == 2)
        {
            // An overloaded result must leave no level and no time behind, not merely be left out
            // of the K values.
            EXPECT_TRUE(isUndef(std::bit_cast<float>(ParamData.getValue(CParams::SLM_K_SET_MEASURE_LAEQ))));
            EXPECT_TRUE(MeasureTimeStamp.isUndefined());
        }
    }
}

// By hand: status 3, the date-time now; undo: the computed values, status 2
// and the later location's time. Clear all: 0, 0, 0.
TEST_F(CKSetSettingsTest, AValueSetByHandIsStampedAndUndoneToTheComputedOnes)
{
    AudienceTimeStamp.store(1700000000000);  // as if measured before
    result(CKSetLocation::AUDIENCE, 95.0f, 97.0f, 120.0f);
    result(CKSetLocation::MEASURE, 98.5f, 99.0f, 118.0f);
    // The expected date-time is the later of the two location stamps, whichever location that is.
    const int64_t i64Later = std::max(AudienceTimeStamp.get(), MeasureTimeStamp.get());
    EXPECT_EQ(DateTimeTimeStamp.get(), i64Later);

    // Empties the queue of what the results caused, so the K1 values collected below come from the
    // manual set alone.
    toDsp();
    fromUi(CParams::SLM_K1, std::bit_cast<uint32_t>(3.0f));
    EXPECT_EQ(status(), CKSetValueStatus::MANUALLY_ADJUSTED);
    // The clock runs on between the set and this check, hence the margin instead of equality.
    EXPECT_NEAR(static_cast<double>(DateTimeTimeStamp.get()), static_cast<double>(DateTimeTimeStamp.getNow()), 2000.0);
    // K1 = 3 dB goes on to the signal processing.
    std::vector<float> aK1;
    for (const SSent& s : toDsp())
        if (s.u32Id == CParams::SLM_K1)
            aK1.push_back(std::bit_cast<float>(s.low()));
    // Comparing the whole list also proves that K1 was sent exactly once.
    EXPECT_EQ(aK1, std::vector<float>{3.0f});

    // A value unlike either location's time, so the check after the undo passes only if the undo
    // writes the stamp again.
    DateTimeTimeStamp.store(42000);
    fromUi(CParams::SLM_K_SET_UNDO_MANUAL_ADJUSTMENT, 1);
    // The location results outlive the manual value: 95 - 98.5 gives -3.5 again.
    EXPECT_FLOAT_EQ(k(CParams::SLM_K1), -3.5f);
    EXPECT_EQ(status(), CKSetValueStatus::MEASURED);
    EXPECT_EQ(DateTimeTimeStamp.get(), i64Later);

    fromUi(CParams::SLM_K_SET_CLEAR_ALL, 1);
    EXPECT_EQ(k(CParams::SLM_K1), 0.0f);
    EXPECT_EQ(k(CParams::SLM_K2), 0.0f);
    EXPECT_EQ(status(), CKSetValueStatus::CLEARED);
    EXPECT_TRUE(DateTimeTimeStamp.isUndefined());
}

// The selection recomputes K2 and sends both locations' LCx views again.
TEST_F(CKSetSettingsTest, SwitchingTheK2SelectionRecomputesK2AndResendsTheViews)
{
    result(CKSetLocation::AUDIENCE, 95.0f, 97.0f, 120.0f);
    result(CKSetLocation::MEASURE, 98.5f, 99.0f, 118.0f);
    EXPECT_FLOAT_EQ(k(CParams::SLM_K2), 2.0f);
    // Drops the views sent for the results, so those found below come from the switch.
    m_Links.clear();
    fromUi(CParams::SLM_K_SET_K2_SELECT, CKSetK2Select::LC_EQ);
    EXPECT_FLOAT_EQ(k(CParams::SLM_K2), -2.0f);
    // One view per location is expected, holding its own LCeq and not the difference.
    EXPECT_EQ(views(CParams::SLM_K_SET_AUDIENCE_LCX_UI), std::vector<float>{97.0f});
    EXPECT_EQ(views(CParams::SLM_K_SET_MEASURE_LCX_UI), std::vector<float>{99.0f});
    m_Links.clear();
    fromUi(CParams::SLM_K_SET_K2_SELECT, CKSetK2Select::LC_PEAK);
    EXPECT_FLOAT_EQ(k(CParams::SLM_K2), 2.0f);
    // Switching back finds the peak level again without a new result, so both quantities must be
    // kept per location.
    EXPECT_EQ(views(CParams::SLM_K_SET_AUDIENCE_LCX_UI), std::vector<float>{120.0f});
}

// A start goes to the signal processing only while nothing else runs.
TEST_F(CKSetSettingsTest, ALocationStartsOnlyWhileNoLocationAndNoMeasurementRuns)
{
    // Counts the start events since its previous call, because reading the queue empties it.
    auto starts = [&]() {
        unsigned n = 0;
        for (const SSent& s : toDsp())
            n += s.u32Id == CParams::SLM_K_SET_START_EVENT ? 1u : 0u;
        return n;
    };
    fromUi(CParams::SLM_K_SET_AUDIENCE_RUN_BUTTON, CKSetLocationRunButton::START);
    EXPECT_EQ(starts(), 1u);
    // 1 stands for the audience running, 0 for no location.
    EXPECT_EQ(KSetManager.getRunningLocation(), 1u);
    fromUi(CParams::SLM_K_SET_MEASURE_RUN_BUTTON, CKSetLocationRunButton::START);
    // The refused start sends nothing; the audience stays the running location until its own stop.
    EXPECT_EQ(starts(), 0u);
    fromUi(CParams::SLM_K_SET_AUDIENCE_RUN_BUTTON, CKSetLocationRunButton::STOP);
    // Has to be 0 before the next part, so that the running measurement is the sole reason for the
    // refusal there.
    EXPECT_EQ(KSetManager.getRunningLocation(), 0u);

    setMeasurementRunning(true);
    fromUi(CParams::SLM_K_SET_MEASURE_RUN_BUTTON, CKSetLocationRunButton::START);
    EXPECT_EQ(starts(), 0u);
    EXPECT_EQ(KSetManager.getRunningLocation(), 0u);
}

// Results are stored first and the function is switched afterwards, which shows that the zeros are
// just the handlers' answer. Back in the level meter function, K1 reads -3.5 and the status 2 with
// no new result, so sound insulation must not overwrite the stored values.
TEST_F(CKSetSettingsTest, SoundInsulationHeadersReadTheKValuesAndStatusAsZero)
{
    result(CKSetLocation::AUDIENCE, 95.0f, 97.0f, 120.0f);
    result(CKSetLocation::MEASURE, 98.5f, 99.0f, 118.0f);
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    EXPECT_EQ(CKsetK1Handler.getFloatValue(), 0.0f);
    EXPECT_EQ(KsetValueStatusHandler.getValue(CParams::SLM_K_SET_VALUE_STATUS), 0u);
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    EXPECT_FLOAT_EQ(CKsetK1Handler.getFloatValue(), -3.5f);
    EXPECT_EQ(KsetValueStatusHandler.getValue(CParams::SLM_K_SET_VALUE_STATUS), 2u);
}
}  // namespace k_set_settings_test
