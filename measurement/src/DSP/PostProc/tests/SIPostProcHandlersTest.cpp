// The sound-insulation handlers of the post-processing thread through the
// thread's dispatch table: what each stores and which update events each
// raises, against the rows of the forwarding table written out by hand.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/PostProcThread.h"
#include "DSP/PostProc/SIPostProcHandlers.h"
#include "DSP/PostProc/SIUpdateEvent.h"
#include "DSP/PostProc/SoundInsMeas.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace si_post_proc_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Does nothing; the thread's constructor needs a link, but these tests call the dispatch table
// directly and never make a pass.
class CNoCalcServer final : public CCalcServerLink
{
public:
    void EnableLink() override {}
    void Run() override {}
    void HandleSetup(const CStdMsg&) override {}
};

class CControllerSpy final : public CSiControllerEvents
{
public:
    void HandleEvent(const CSiMeasAverages::SData& averages) override
    {
        ++m_u32Averages;
        // Band 9 is the first band the sound-insulation calculation uses, so this one value shows
        // that the averages arrived with their contents.
        m_f32FirstL1 = averages.Spectra[0].Spectrum.Band[9];
    }
    void ResetCalcStatus() override { ++m_u32Resets; }
    unsigned m_u32Averages = 0;
    unsigned m_u32Resets = 0;
    float m_f32FirstL1 = 0.0f;
};

// Handlers run synchronously here: the tests pass messages straight to the dispatch table, without
// queue or thread, and read the result on return. The handlers write to global objects, so the
// constructor and the destructor both reset the update events and the finish flag.
class CSIPostProcHandlersTest : public CCoreTest
{
protected:
    CSIPostProcHandlersTest()
    {
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pThread = std::make_unique<CThreadPostProcedures>(m_CalcServer);
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        m_pThread->initDispatchTable();
        // Makes sure that the table leads to the program's own global handlers; a different object
        // under these ids would make the tests below meaningless.
        EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::SI_RATING_VISIBLE), &SIRatingVisible);
        EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::SI_MEAS_AVERAGES), &SiAveragesHandler);
        SIUpdateEvent.ClearAll();
        (void)SiPartitionFinishFlag.take();
        setSiControllerEvents(&m_Controller);
    }
    ~CSIPostProcHandlersTest() override
    {
        // Unhooks the spy before m_Controller is destroyed, as the global pointer would otherwise
        // outlive it.
        setSiControllerEvents(nullptr);
        SIUpdateEvent.ClearAll();
        (void)SiPartitionFinishFlag.take();
        // Puts the default rooms, area, angle and empty inputs back for the next test.
        SoundInsMeasInst = SoundInsMeas();
    }
    void dispatch(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        m_pThread->GetDispatchTable().handleParam(msg, "test");
    }
    void dispatchAverages(const CSiMeasAverages::SData& averages)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(averages));
        // In a helper this ASSERT leaves only the helper, not the test that called it; the test
        // would then fail on its own expectations.
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &averages, sizeof(averages));
        CStdMsg msg(CParams::SI_MEAS_AVERAGES, MFCORE, h);
        m_pThread->GetDispatchTable().handleParam(msg, "test");
        // The message did not pass through the thread's loop, so the payload is released here,
        // once the handler has returned.
        msg.freePayload();
    }
    // Calculation, rating, spectrum, cursor spectrum.
    static std::array<bool, 4> raised()
    {
        // Uses IsRaised() and not Take(), so looking at the events does not clear them and a test
        // can look again.
        return {SIUpdateEvent.IsRaised(CSIUpdateEvent::CALCULATION), SIUpdateEvent.IsRaised(CSIUpdateEvent::RATING),
                SIUpdateEvent.IsRaised(CSIUpdateEvent::SPECTRUM),
                SIUpdateEvent.IsRaised(CSIUpdateEvent::CURSOR_SPECTRUM)};
    }

    CPostProcCapture m_Sent;
    CNoCalcServer m_CalcServer;
    CControllerSpy m_Controller;
    std::unique_ptr<CThreadPostProcedures> m_pThread;
};
}  // namespace

TEST_F(CSIPostProcHandlersTest, EachParameterRaisesTheEventsOfItsRow)
{
    struct SCase
    {
        CParams::Enum eId;
        uint32_t u32Value;
        std::array<bool, 4> abRaised;  // calculation, rating, spectrum, cursor spectrum
    };
    // Areas, volumes and angles travel as the bit pattern of a float in the 32-bit value: 12.5f is
    // sent as 0x41480000, not as the integer 12. The last three rows store a value but raise no
    // event.
    const SCase kaCases[] = {
        {CParams::SI_PARTITION_FINISH, 0, {false, true, true, true}},
        {CParams::SI_PARTITION_START_RESPONSE, 3, {false, true, true, true}},
        {CParams::SI_RATING_VISIBLE, 1, {false, true, false, true}},
        {CParams::SI_SPECTRUM_VISIBLE, 1, {false, false, true, true}},
        {CParams::SI_TOP_MENU_SELECT, 12, {false, true, true, true}},
        {CParams::SI_PARTITION_AREA_SIZE, std::bit_cast<uint32_t>(12.5f), {true, true, true, true}},
        {CParams::SI_SENDING_ROOM_VOLUME, std::bit_cast<uint32_t>(60.0f), {true, true, true, true}},
        {CParams::SI_RECEIVING_ROOM_VOLUME, std::bit_cast<uint32_t>(70.0f), {true, true, true, true}},
        {CParams::SI_ANGLE_OF_INCIDENCE, std::bit_cast<uint32_t>(30.0f), {true, true, true, true}},
        {CParams::SI_SPECTRUM_ZOOM_X_START_IDX, 11, {false, false, false, false}},
        {CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX, 25, {false, false, false, false}},
        {CParams::SI_STANDARD, 3, {false, false, false, false}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eId]);
        // Without this the bytes raised by earlier rows would still be set and hide a missing one.
        SIUpdateEvent.ClearAll();
        dispatch(c.eId, c.u32Value);
        EXPECT_EQ(raised(), c.abRaised);
    }
    // A raised byte stays raised: a second row that does not mark it leaves it.
    SIUpdateEvent.ClearAll();
    // The volume raises all four; the rating row marks only rating and cursor spectrum, so
    // calculation and spectrum must survive from the first message.
    dispatch(CParams::SI_SENDING_ROOM_VOLUME, std::bit_cast<uint32_t>(61.0f));
    dispatch(CParams::SI_RATING_VISIBLE, 0);
    EXPECT_EQ(raised(), (std::array<bool, 4>{true, true, true, true}));

    // What the handlers stored.
    EXPECT_EQ(SoundInsMeasInst.m_f32PartitionArea, 12.5f);
    // 61 and not 60, because the dispatch after the loop replaced the value from the table.
    EXPECT_EQ(SoundInsMeasInst.m_f32SendingRoomVolume, 61.0f);
    EXPECT_EQ(SoundInsMeasInst.m_f32ReceivingRoomVolume, 70.0f);
    EXPECT_EQ(SoundInsMeasInst.m_f32AngleOfIncidence, 30.0f);
    // The last message for the rating carried 0, after the 1 from the table.
    EXPECT_FALSE(PostProcParam.m_bSiRatingVisible);
    EXPECT_TRUE(PostProcParam.m_bSiSpectrumVisible);
    EXPECT_EQ(PostProcParam.m_u32SiTopMenu, 12u);
    EXPECT_EQ(PostProcParam.m_u32SiZoomStart, 11u);
    EXPECT_EQ(PostProcParam.m_u32SiZoomStop, 25u);
    EXPECT_TRUE(SiPartitionFinishFlag.take());
    // Of the fourteen messages dispatched in this test, exactly one led to a reset of the
    // calculation status.
    EXPECT_EQ(m_Controller.m_u32Resets, 1u);
}

// The "D" view of the element measurement (18) is the "D" view (10).
TEST_F(CSIPostProcHandlersTest, TopMenuEighteenIsStoredAsTen)
{
    dispatch(CParams::SI_TOP_MENU_SELECT, 18);
    EXPECT_EQ(PostProcParam.m_u32SiTopMenu, 10u);
    // The neighbouring value shows that 18 alone is mapped and that larger values are not cut down
    // to a limit.
    dispatch(CParams::SI_TOP_MENU_SELECT, 19);
    EXPECT_EQ(PostProcParam.m_u32SiTopMenu, 19u);
}

TEST_F(CSIPostProcHandlersTest, AveragesGoToTheControllerAndTheInputVectors)
{
    // A mark to recognise: it must survive the message without payload and be overwritten by the
    // real averages, where this input is not valid.
    SoundInsMeasInst.m_aInputs[SI_INPUT_L2_3].fill(7.0f);
    // Without a payload nothing changes.
    dispatch(CParams::SI_MEAS_AVERAGES, 0);
    EXPECT_EQ(raised(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(m_Controller.m_u32Averages, 0u);
    EXPECT_EQ(SoundInsMeasInst.m_aInputs[SI_INPUT_L2_3][0], 7.0f);

    auto pAverages = std::make_unique<CSiMeasAverages::SData>();
    for (unsigned k = 0; k < CSiMeasAverages::SPECTRA_N; ++k)
    {
        // The value tells where it came from: spectrum 5, band 9 holds 509, so a mix-up of
        // spectrum or band shows in the result.
        for (unsigned b = 0; b < CSpectrumData::BANDS_N; ++b)
            pAverages->Spectra[k].Spectrum.Band[b] = 100.0f * static_cast<float>(k) + static_cast<float>(b);
        pAverages->Spectra[k].NumOfAverages = 2;
        // Three of the spectra are valid, one each for L1, L2 and B2, so that the test sees both
        // copied and blanked inputs.
        pAverages->Spectra[k].Valid = (k == 0 || k == 5 || k == 8) ? 1u : 0u;
    }
    for (unsigned b = 0; b < 36; ++b)
        pAverages->T2.Rt60.Data[b] = 0.01f * static_cast<float>(b);
    pAverages->T2.Valid = 1;
    dispatchAverages(*pAverages);
    EXPECT_EQ(raised(), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(m_Controller.m_u32Averages, 1u);
    // Spectrum 0, band 9 gives 100 * 0 + 9.
    EXPECT_EQ(m_Controller.m_f32FirstL1, 9.0f);
    for (unsigned kind = 0; kind < SI_INPUT_N; ++kind)
    {
        SCOPED_TRACE(kind);
        const bool bValid = kind == SI_INPUT_L1_1 || kind == SI_INPUT_L2_2 || kind == SI_INPUT_B2 || kind == SI_INPUT_T2;
        for (unsigned i = 0; i < SoundInsMeas::BANDS_N; ++i)
        {
            // Entry i of an input comes from band 9 + i, so the 21 entries cover bands 9 to 29.
            // For L2_2 the first entry is 509, for T2 it is 0.09. An input without valid averages
            // is filled with negative zero.
            const float f32Expected = !bValid                   ? -0.0f
                                      : kind == SI_INPUT_T2     ? 0.01f * static_cast<float>(9 + i)
                                                                : 100.0f * static_cast<float>(kind) + static_cast<float>(9 + i);
            // Compared bit by bit, because -0.0f == 0.0f holds for floats and would not tell a
            // blanked input from a plain zero.
            EXPECT_EQ(std::bit_cast<uint32_t>(SoundInsMeasInst.m_aInputs[kind][i]), std::bit_cast<uint32_t>(f32Expected))
                << i;
        }
    }
}

// The core passes a display's read of the x-zoom on: the answer comes from
// this thread's store, to that display.
TEST_F(CSIPostProcHandlersTest, ZoomReadIsAnsweredFromTheStore)
{
    dispatch(CParams::SI_SPECTRUM_ZOOM_X_START_IDX, 11);
    dispatch(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX, 27);
    m_Sent.clear();
    // The value asked with holds 1 and 5, unlike the stored 11 and 27, so an echo of the request
    // cannot pass for an answer.
    CStdMsg msg(CParams::SI_SPECTRUM_ZOOM_PAN_X, MFCORE, uint64_t{0x0000000500000001});
    msg.setClient(0x10001);
    m_pThread->GetDispatchTable().handleParam(msg, "test");
    const std::vector<SPostProcSent> answer = m_Sent.of(CParams::SI_SPECTRUM_ZOOM_PAN_X);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].eTo, ETo::CORE);
    EXPECT_EQ(answer[0].low(), 11u);
    EXPECT_EQ(answer[0].high(), 27u);
    // The client of the request must come back unchanged, as it leads the core to the display that
    // asked.
    EXPECT_EQ(answer[0].u32Client, 0x10001u);
}

TEST(SoundInsMeasDefaults, RoomsAreaAngleAndBands)
{
    const SoundInsMeas m;
    EXPECT_EQ(m.m_f32SendingRoomVolume, 50.0f);
    EXPECT_EQ(m.m_f32ReceivingRoomVolume, 50.0f);
    EXPECT_EQ(m.m_f32PartitionArea, 15.0f);
    EXPECT_EQ(m.m_f32AngleOfIncidence, 45.0f);
    EXPECT_EQ(m.m_u32FirstBand, 9u);
    // The end band is exclusive: 30 - 9 gives the 21 of BANDS_N.
    EXPECT_EQ(m.m_u32EndBand, 30u);
    EXPECT_EQ(SoundInsMeas::BANDS_N, 21u);
    for (const SoundInsMeas::Vector& v : m.m_aInputs)
        for (float f : v)
            EXPECT_EQ(std::bit_cast<uint32_t>(f), 0u);
}
}  // namespace si_post_proc_handlers_test
