// The client of the sound-insulation calculation server: a post-processing
// thread driven pass by pass, its socket pair on the real paths under the
// test's root, and the server played by a datagram peer that speaks the
// link's wire ids (written out here, never taken from the program), or, for
// a whole calculation, by the ZelSimCalcServer program. Time
// is the post-processing clock, set by hand; records the server receives
// are read back with Python's struct.

#include "BuildPaths.h"
#include "Core/tests/CoreTestSupport.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrController.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrPostProcHandlers.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrSettings.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/PostProcThread.h"
#include "DSP/PostProc/SIPostProcHandlers.h"
#include "DSP/PostProc/SIUpdateEvent.h"
#include "DSP/PostProc/SoundInsMeas.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"
#include "DatagramPeer.h"
#include "PollUntil.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace dot_net_svr_controller_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// The link's wire ids and client id, as the server knows them.
namespace Wire
{
constexpr uint32_t PARAM_REQUEST = 7;
constexpr uint32_t APPERANCE_LANGUAGE = 224;
constexpr uint32_t CORE_IS_STARTED = 228;
constexpr uint32_t STATUS = 488;
constexpr uint32_t CALC_SETUP = 490;
constexpr uint32_t CALC_REQUEST = 491;
constexpr uint32_t CALC_STATUS = 492;
constexpr uint32_t CALC_RESULTS = 493;
constexpr uint32_t VERSION_STRING = 495;
constexpr uint32_t IS_STARTED = 498;
constexpr uint32_t NO_RESULT = 17;  // the empty selection
}  // namespace Wire
constexpr uint32_t kServer = 0x00010004;

using Fsm = CDotNetSvrControllerFSM;

class CFakeSettings final : public CDotNetSvrSettingsItf
{
public:
    uint32_t readWord(CParams::Enum eId) override
    {
        const auto it = m_Values.find(eId);
        return it != m_Values.end() ? it->second : UNREADABLE;
    }
    void set(CParams::Enum eId, uint32_t u32Value) { m_Values[eId] = u32Value; }
    void setFloat(CParams::Enum eId, float f32Value) { m_Values[eId] = std::bit_cast<uint32_t>(f32Value); }
    std::map<CParams::Enum, uint32_t> m_Values;
};

// A record in wire form, little-endian, as the server writes it.
class CWireRecord
{
public:
    explicit CWireRecord(std::size_t size) : m_Bytes(size, 0) {}
    CWireRecord& u32(std::size_t offset, uint32_t u32Value)
    {
        std::memcpy(&m_Bytes.at(offset), &u32Value, 4);
        return *this;
    }
    CWireRecord& i32(std::size_t offset, int32_t i32Value) { return u32(offset, static_cast<uint32_t>(i32Value)); }
    CWireRecord& f32(std::size_t offset, float f32Value) { return u32(offset, std::bit_cast<uint32_t>(f32Value)); }
    CWireRecord& text(const std::string& str)
    {
        std::memcpy(m_Bytes.data(), str.data(), str.size());
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

// Four results: the first of type R' (13) with bars 30 + k, dashes 40 + k,
// the given rating and terms; the other three without a result.
CWireRecord results(float f32Rating, std::vector<std::pair<uint32_t, int32_t>> aTerms)
{
    CWireRecord r(976);
    for (unsigned i = 0; i < 4; ++i)
    {
        const std::size_t base = 244 * i;
        r.f32(base + 168, i == 0 ? f32Rating : NAN);
        r.u32(base + 240, i == 0 ? 13 : Wire::NO_RESULT);
    }
    for (unsigned k = 0; k < 21; ++k)
    {
        r.f32(4 * k, 30.0f + static_cast<float>(k));
        r.f32(84 + 4 * k, 40.0f + static_cast<float>(k));
    }
    for (std::size_t t = 0; t < aTerms.size() && t < 8; ++t)
    {
        r.u32(204 + 4 * t, aTerms[t].first);
        r.i32(172 + 4 * t, aTerms[t].second);
    }
    r.u32(236, static_cast<uint32_t>(aTerms.size()));
    return r;
}

class CDotNetSvrTest : public CCoreTest
{
protected:
    CDotNetSvrTest()
    {
        CManualClocks::s_u64UptimeMs = 1'000'000;
        SIUpdateEvent.ClearAll();
        (void)SiPartitionFinishFlag.take();
        for (unsigned i = 0; i < CPostProcParam::SETUP_N; ++i)
            PostProcParam.SetSetupInProgress(static_cast<CPostProcParam::ESetup>(i), false);
        PostProcParam.m_bSiRatingVisible = true;
        PostProcParam.m_bSiSpectrumVisible = true;
        PostProcParam.m_u32SiTopMenu = CSiTopMenuSelect::R_PR;
        PostProcParam.m_u32CursorPosition = 12;
        m_Settings.set(CParams::SI_STANDARD, CSiStandard::ISO_16283);
        m_Settings.set(CParams::SI_PARTITION_TYPE, CSiPartitionType::AIRBORNE);
        m_Settings.set(CParams::SI_IMPACT_SOURCE, CSiImpactSource::TAPPING_MACHINE);
        m_Settings.set(CParams::SI_FACADE_METHOD, CSiFacadeMethod::ELEMENT_SPEAKERS);
        m_Settings.set(CParams::SI_OCTAVE_RESOLUTION, CRt60SpectrumOctRes::OCT_1_3);
        m_Settings.set(CParams::SI_RT_MODE, CSiRtMode::T20);
        m_Settings.setFloat(CParams::SI_SENDING_ROOM_VOLUME, 50.0f);
        m_Settings.setFloat(CParams::SI_RECEIVING_ROOM_VOLUME, 60.0f);
        m_Settings.setFloat(CParams::SI_PARTITION_AREA_SIZE, 12.0f);
        m_Settings.setFloat(CParams::SI_ANGLE_OF_INCIDENCE, 45.0f);
        m_Settings.set(CParams::SI_SPECTRUM_ZOOM_X_START_IDX, 9);
        m_Settings.set(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX, 29);
        m_Settings.set(CParams::SI_NUM_OF_SPEAKER_POSITIONS, 1);
        m_Settings.set(CParams::APPERANCE_LANGUAGE, CApperanceLanguage::GERMAN);
        setDotNetSvrSettings(&m_Settings);
        build();
    }
    ~CDotNetSvrTest() override
    {
        m_pThread.reset();
        m_pController.reset();
        setDotNetSvrSettings(nullptr);
        SIUpdateEvent.ClearAll();
        (void)SiPartitionFinishFlag.take();
        PostProcParam.m_u32CursorPosition = 1;
    }

    // The controller and a post-processing thread of this test's own.
    void build()
    {
        m_pThread.reset();
        m_pController.reset();
        m_pController = std::make_unique<CDotNetSvrController>();
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pThread = std::make_unique<CThreadPostProcedures>(*m_pController);
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        m_pController->SetHomeQueue(m_pThread.get());
        m_pThread->initDispatchTable();
        EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::DOTNETSVR_NXR_CALC_STATUS), &DotNetSvrNXRCalcStatusHandler);
        EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::SI_MEAS_AVERAGES), &SiAveragesHandler);
        m_pController->EnableLink();
        m_Sent.clear();
    }
    void startServer()
    {
        m_pServer = std::make_unique<CPairEnd>(SocketPath::FromMFCorePostProcToDotNetServer,
                                               SocketPath::FromDotNetServerToMFCorePostProc);
        ASSERT_TRUE(m_pServer->isBound());
    }
    Fsm& fsm() { return m_pController->fsm(); }
    void pass(unsigned n = 1)
    {
        for (unsigned i = 0; i < n; ++i)
            ASSERT_TRUE(m_pThread->RunPass());
    }
    static void advance(uint64_t u64Ms) { CManualClocks::s_u64UptimeMs += u64Ms; }
    void queue(CStdMsg msg) { ASSERT_EQ(m_pThread->send(msg), 0); }

    // Passes until the server has a datagram; nothing after that many.
    std::optional<SDatagram> atServer(unsigned u32MaxPasses = 10)
    {
        for (unsigned i = 0; i <= u32MaxPasses; ++i)
        {
            if (std::optional<SDatagram> d = m_pServer->receive(0ms))
                return d;
            pass();
        }
        return std::nullopt;
    }
    // The next datagram at the server must be this one.
    SDatagram expectAtServer(uint32_t u32Wire, unsigned u32MaxPasses = 10)
    {
        std::optional<SDatagram> d = atServer(u32MaxPasses);
        if (!d)
        {
            ADD_FAILURE() << "the server got nothing, waiting for wire id " << u32Wire;
            return {};
        }
        EXPECT_EQ(d->u32Wire, u32Wire);
        EXPECT_EQ(d->u32Client, kServer);
        return *d;
    }
    bool reach(Fsm::EState eState, unsigned u32MaxPasses = 10)
    {
        for (unsigned i = 0; i <= u32MaxPasses && !fsm().IsIn(eState); ++i)
            pass();
        return fsm().IsIn(eState);
    }
    void serverSends(uint32_t u32Wire, const std::vector<uint8_t>& payload, uint32_t u32Client = kServer)
    {
        ASSERT_TRUE(m_pServer->send(u32Wire, payload, u32Client));
    }
    void serverSendsU32(uint32_t u32Wire, uint32_t u32Value, uint32_t u32Client = kServer)
    {
        ASSERT_TRUE(m_pServer->sendU32(u32Wire, u32Value, u32Client));
    }

    // The server announces itself (keep quiet), answers the version request
    // and the language: READY.
    void bringOnline()
    {
        startServer();
        serverSendsU32(Wire::IS_STARTED, CCoreStartupAction::KEEP_QUIET);
        const SDatagram request = expectAtServer(Wire::PARAM_REQUEST);
        EXPECT_EQ(request.u32(), Wire::VERSION_STRING) << "no CORE_IS_STARTED for a server that keeps quiet";
        serverSends(Wire::VERSION_STRING, CWireRecord(116).text("NXR 2.1").bytes());
        const SDatagram language = expectAtServer(Wire::APPERANCE_LANGUAGE);
        EXPECT_EQ(language.u32(), CApperanceLanguage::GERMAN);
        serverSendsU32(Wire::STATUS, CDotNetSvrStatus::READY);
        ASSERT_TRUE(reach(Fsm::READY));
        EXPECT_EQ(std::string(fsm().GetCommonData().m_VersionText.String), "NXR 2.1");
        m_Sent.clear();
    }

    // Averages of which only L1-1 (band b: 40 + b / 2 dB) and T2 (band b:
    // 0.5 + b / 100 s) hold data.
    static CStdMsg averagesMessage()
    {
        auto p = std::make_unique<CSiMeasAverages::SData>();
        for (unsigned b = 0; b < CSpectrumData::BANDS_N; ++b)
            p->Spectra[0].Spectrum.Band[b] = 40.0f + static_cast<float>(b) / 2.0f;
        p->Spectra[0].NumOfAverages = 2;
        p->Spectra[0].Valid = 1;
        // L1-2 is valid but averages nothing: it counts as missing.
        p->Spectra[1].Valid = 1;
        for (unsigned b = 0; b < CRt60Result::BANDS_N; ++b)
            p->T2.Rt60.Data[b] = 0.5f + static_cast<float>(b) / 100.0f;
        p->T2.NumOfAverages = 3;
        p->T2.Valid = 1;
        const hheapobj_t h = hheapobj_t::alloc(sizeof(*p));
        EXPECT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), p.get(), sizeof(*p));
        return CStdMsg(CParams::SI_MEAS_AVERAGES, MFCORE, h);
    }
    // New averages after a function set-up: the machine goes to TRIGGER and
    // the server gets the set-up.
    SDatagram triggerCalculation()
    {
        CStdMsg setup(CParams::SI_POST_PROC_SETUP, MFCORE, 0u);
        m_pController->HandleSetup(setup);
        queue(averagesMessage());
        return expectAtServer(Wire::CALC_SETUP);
    }
    std::string writeFile(const std::string& strName, const std::vector<uint8_t>& bytes)
    {
        const std::string strPath = (m_Root.path() / strName).string();
        std::ofstream(strPath, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
        return strPath;
    }
    std::vector<SPostProcSent> sent(ETo eTo, CParams::Enum eId) const
    {
        std::vector<SPostProcSent> v;
        for (const SPostProcSent& s : m_Sent.to(eTo))
            if (s.u32Id == eId)
                v.push_back(s);
        return v;
    }

    CPostProcCapture m_Sent;
    CManualClocks m_Clocks;
    CFakeSettings m_Settings;
    std::unique_ptr<CDotNetSvrController> m_pController;
    std::unique_ptr<CThreadPostProcedures> m_pThread;
    std::unique_ptr<CPairEnd> m_pServer;
};
}  // namespace

// Nobody bound on the server's path: the machine stays in IDLE; what is
// still sent (the core's start announcement, language changes) fails, and
// the first failure of the series is reported once.
TEST_F(CDotNetSvrTest, WithoutAServerTheMachineStaysIdle)
{
    CStdMsg started(CParams::CORE_IS_STARTED, MFCORE, 0u);
    started.setClient(kServer);
    queue(started);
    queue(CStdMsg(CParams::APPERANCE_LANGUAGE, MFCORE, 2u));
    queue(CStdMsg(CParams::APPERANCE_LANGUAGE, MFCORE, 3u));
    for (unsigned i = 0; i < 20; ++i)
    {
        pass();
        advance(1000);
    }
    EXPECT_TRUE(fsm().IsIn(Fsm::IDLE));
    EXPECT_EQ(m_Log.count(CRIT, "Failed to send datagram"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Send to DotNetSvr socket"), 3u);
    EXPECT_EQ(m_Log.count(ERROR, "DotNetServer component communication timeout"), 0u);
    EXPECT_TRUE(m_Sent.all().empty());
}

// A server that announces itself and then never answers: one ERROR after
// 5 s, the displays see status 7, a new version request 5 s later, and no
// further ERROR; answering after the outage makes the next one logged again.
TEST_F(CDotNetSvrTest, ASilentServerIsDisabledOncePerOutage)
{
    startServer();
    serverSendsU32(Wire::IS_STARTED, CCoreStartupAction::DO_RESPOND);
    const SDatagram started = expectAtServer(Wire::CORE_IS_STARTED);
    EXPECT_EQ(started.u32(), 1u);
    const SDatagram request = expectAtServer(Wire::PARAM_REQUEST);
    EXPECT_EQ(request.u32(), Wire::VERSION_STRING);
    EXPECT_EQ(request.u32Force, 1u);
    ASSERT_TRUE(fsm().IsIn(Fsm::WAIT_SERVER_ONLINE));

    const char* const pszTimeout = "DotNetServer component communication timeout - NXR will be disabled";
    advance(5000);  // 5 000 000 us: not yet more than 5 000 002
    pass(2);
    EXPECT_TRUE(fsm().IsIn(Fsm::WAIT_SERVER_ONLINE));
    advance(1);
    pass();
    EXPECT_EQ(m_Log.count(ERROR, pszTimeout), 1u);
    ASSERT_TRUE(fsm().IsIn(Fsm::SERVER_DISABLED));
    const std::vector<SPostProcSent> status = sent(ETo::DISPLAYS, CParams::DOTNETSVR_NXR_CALC_STATUS);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].low(), 7u);
    EXPECT_EQ(status[0].u32Client, 0u);

    // Asked again once more than 5 s have passed in SERVER_DISABLED.
    advance(5000);
    pass(3);
    EXPECT_FALSE(m_pServer->receive(0ms));
    advance(1);
    EXPECT_EQ(expectAtServer(Wire::PARAM_REQUEST).u32(), Wire::VERSION_STRING);

    // 30 s more of silence: requests every 10 s, no second ERROR.
    unsigned u32Requests = 0;
    for (unsigned i = 0; i < 300; ++i)
    {
        advance(100);
        pass();
        while (std::optional<SDatagram> d = m_pServer->receive(0ms))
            u32Requests += d->u32Wire == Wire::PARAM_REQUEST && d->u32() == Wire::VERSION_STRING ? 1u : 0u;
    }
    EXPECT_EQ(m_Log.count(ERROR, pszTimeout), 1u);
    EXPECT_EQ(u32Requests, 2u) << "one every 10.2 s of 100-ms passes";

    // The server answers the next version request; then it is silent again.
    std::optional<SDatagram> next;
    for (unsigned i = 0; i < 200 && !next; ++i)
    {
        advance(100);
        pass();
        next = m_pServer->receive(0ms);
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(next->u32(), Wire::VERSION_STRING);
    ASSERT_TRUE(fsm().IsIn(Fsm::WAIT_SERVER_ONLINE));
    serverSends(Wire::VERSION_STRING, CWireRecord(116).text("NXR 2.1").bytes());
    EXPECT_EQ(expectAtServer(Wire::APPERANCE_LANGUAGE).u32(), CApperanceLanguage::GERMAN);
    ASSERT_TRUE(fsm().IsIn(Fsm::SET_LANGUAGE));
    advance(5001);
    pass();
    EXPECT_EQ(m_Log.count(ERROR, pszTimeout), 2u);
}

// A calculation after new averages: set-up (for ASTM and Facade with the
// angle of incidence), measurement data, results, the displays brought up
// to date, and a pending partition finish answered with the final result.
TEST_F(CDotNetSvrTest, ACalculationRunsFromTheAveragesToTheDisplays)
{
    bringOnline();
    m_Settings.set(CParams::SI_STANDARD, CSiStandard::ASTM);
    m_Settings.set(CParams::SI_PARTITION_TYPE, CSiPartitionType::FACADE);
    m_Settings.setFloat(CParams::SI_ANGLE_OF_INCIDENCE, 35.0f);
    const SDatagram setup = triggerCalculation();
    EXPECT_EQ(setup.u32Force, 1u);
    ASSERT_EQ(setup.payload.size(), 48u);
    SPythonResult r = runPythonScript(R"(
import struct, sys
v = struct.unpack('<5I3f4I', open(sys.argv[1], 'rb').read())
print(' '.join('%g' % x for x in v))
)",
                                      {writeFile("setup.bin", setup.payload)});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    // ASTM, Facade, tapping machine, element loudspeakers, 1/3 octave (wire 2),
    // the angle, 60, 12, T20 (wire 3), bands 9..29, two loudspeaker positions.
    EXPECT_EQ(r.strOutput, "3 2 0 0 2 35 60 12 3 9 29 1\n");

    serverSendsU32(Wire::CALC_STATUS, CDotNetSvrNXRCalcStatus::SETUP_OK);
    const SDatagram request = expectAtServer(Wire::CALC_REQUEST);
    ASSERT_EQ(request.payload.size(), 880u);
    r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], 'rb').read()
slots = [struct.unpack_from('<I21f', b, 88 * i) for i in range(10)]
out = []
for i, s in enumerate(slots):
    if i == 0:
        ok = s[0] == 1 and all(abs(s[1 + k] - (40 + (9 + k) / 2)) < 1e-4 for k in range(21))
    elif i == 1:
        ok = s[0] == 10 and all(abs(s[1 + k] - (0.5 + (9 + k) / 100)) < 1e-5 for k in range(21))
    else:
        ok = b[88 * i:88 * (i + 1)] == bytes(88)
    out.append('%d:%s' % (i, 'ok' if ok else repr(s)))
print(' '.join(out))
)",
                        {writeFile("request.bin", request.payload)});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    EXPECT_EQ(r.strOutput, "0:ok 1:ok 2:ok 3:ok 4:ok 5:ok 6:ok 7:ok 8:ok 9:ok\n");

    serverSendsU32(Wire::CALC_STATUS, CDotNetSvrNXRCalcStatus::CALC_OK);
    EXPECT_EQ(expectAtServer(Wire::PARAM_REQUEST).u32(), Wire::CALC_RESULTS);
    SiPartitionFinishFlag.set();
    m_Sent.clear();
    serverSends(Wire::CALC_RESULTS, results(52.6f, {{1, -1}, {5, -4}}).bytes());
    ASSERT_TRUE(reach(Fsm::READY));

    // The displays: rating line, spectrum, both cursor values.
    const std::vector<SPostProcSent> rating = sent(ETo::DISPLAYS, CParams::SI_RATING_RESULT);
    ASSERT_EQ(rating.size(), 1u);
    const auto line = rating[0].record<CSiRatingResult::SData>();
    EXPECT_STREQ(line.Title.String, "R',w(C;Ctr)");
    EXPECT_STREQ(line.ValueStr.String, "52`(-1;-4)dB");
    EXPECT_EQ(line.ValidValues, 2u);
    EXPECT_EQ(line.SpecAdaptTerms[1], CSiSpectrumAdaptionTerms::CTR_100_3150);
    EXPECT_EQ(line.SpecAdaptValues[1], -4);
    const std::vector<SPostProcSent> spectrum = sent(ETo::DISPLAYS, CParams::SI_SPECTRUM_RESULT);
    ASSERT_EQ(spectrum.size(), 1u);
    auto pSpectrum = std::make_unique<CSpectrumResults::SData>(spectrum[0].record<CSpectrumResults::SData>());
    EXPECT_EQ(pSpectrum->NumValidBands, 4u);
    EXPECT_EQ(pSpectrum->DataBar.Band[9], 30.0f);
    EXPECT_EQ(pSpectrum->DataDash.Band[29], 60.0f);
    EXPECT_EQ(std::bit_cast<uint32_t>(pSpectrum->DataBar.Band[8]), 0x80000000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(pSpectrum->DataBar.Band[30]), 0x80000000u);
    const std::vector<SPostProcSent> bar = sent(ETo::DISPLAYS, CParams::SI_CURSOR_BAR_VALUE);
    const std::vector<SPostProcSent> dash = sent(ETo::DISPLAYS, CParams::SI_CURSOR_DASH_VALUE);
    ASSERT_EQ(bar.size(), 1u);
    ASSERT_EQ(dash.size(), 1u);
    EXPECT_EQ(bar[0].asFloat(), 33.0f) << "cursor 12 is element 3 from band 9";
    EXPECT_EQ(dash[0].asFloat(), 43.0f);
    EXPECT_EQ(bar[0].high(), 0x04010000u);

    // The core: the final result and the partition's end.
    std::vector<uint32_t> coreIds;
    for (const SPostProcSent& s : m_Sent.to(ETo::CORE))
        coreIds.push_back(s.u32Id);
    EXPECT_EQ(coreIds, (std::vector<uint32_t>{CParams::SI_FINAL_RESULT, CParams::SI_PARTITION_FINISH}));
    const std::vector<SPostProcSent> final = sent(ETo::CORE, CParams::SI_FINAL_RESULT);
    ASSERT_EQ(final.size(), 1u);
    auto pFinal = std::make_unique<CSiFinalResult::SData>(final[0].record<CSiFinalResult::SData>());
    EXPECT_EQ(pFinal->Results[0].Spectrum.Band[9], 30.0f);
    EXPECT_EQ(pFinal->Results[0].SingleNumber, 52.6f);
    EXPECT_EQ(pFinal->Results[0].Rating, static_cast<uint32_t>(CSiTopMenuSelect::R_PR));
    EXPECT_EQ(pFinal->Results[1].Rating, static_cast<uint32_t>(CSiTopMenuSelect::SETTINGS));
    EXPECT_EQ(std::bit_cast<uint32_t>(pFinal->Results[1].SingleNumber), 0x80000000u);
}

// "Setup Error" and "Calculation Error": no results; the machine resets the
// server's status or returns to READY, and a partition waiting for its end
// gets it at once.
TEST_F(CDotNetSvrTest, ServerErrorsEndWithoutResults)
{
    bringOnline();
    for (const uint32_t u32Failing : {uint32_t{CDotNetSvrNXRCalcStatus::ERR_SETUP}, uint32_t{CDotNetSvrNXRCalcStatus::ERR_CALC}})
    {
        SCOPED_TRACE(u32Failing == CDotNetSvrNXRCalcStatus::ERR_SETUP ? "Setup Error" : "Calculation Error");
        triggerCalculation();
        SiPartitionFinishFlag.set();
        m_Sent.clear();
        if (u32Failing == CDotNetSvrNXRCalcStatus::ERR_SETUP)
        {
            serverSendsU32(Wire::CALC_STATUS, u32Failing);
            const SDatagram reset = expectAtServer(Wire::CALC_STATUS);
            EXPECT_EQ(reset.u32(), CDotNetSvrNXRCalcStatus::READY);
            EXPECT_EQ(reset.u32Force, 1u);
            EXPECT_TRUE(fsm().IsIn(Fsm::RESET_CALC_STATUS)) << "the answer is awaited";
            serverSendsU32(Wire::CALC_STATUS, CDotNetSvrNXRCalcStatus::READY);
        }
        else
        {
            serverSendsU32(Wire::CALC_STATUS, CDotNetSvrNXRCalcStatus::SETUP_OK);
            expectAtServer(Wire::CALC_REQUEST);
            serverSendsU32(Wire::CALC_STATUS, u32Failing);
        }
        ASSERT_TRUE(reach(Fsm::READY));
        pass(3);
        EXPECT_FALSE(m_pServer->receive(0ms)) << "no results asked for";
        EXPECT_EQ(sent(ETo::CORE, CParams::SI_PARTITION_FINISH).size(), 1u);
        EXPECT_TRUE(sent(ETo::CORE, CParams::SI_FINAL_RESULT).empty());
        // After a calculation error the displays show the empty rating line.
        const std::vector<SPostProcSent> rating = sent(ETo::DISPLAYS, CParams::SI_RATING_RESULT);
        ASSERT_EQ(rating.size(), u32Failing == CDotNetSvrNXRCalcStatus::ERR_CALC ? 1u : 0u);
        if (!rating.empty())
        {
            EXPECT_STREQ(rating[0].record<CSiRatingResult::SData>().ValueStr.String, "--`(-;-)dB");
        }
        EXPECT_FALSE(SiPartitionFinishFlag.isSet());
    }
}

// Replies that nothing asked for, or a second one, leave the machine as it
// is and raise nothing; a calculation status is still shown.
TEST_F(CDotNetSvrTest, RepliesThatNoStateWaitsForAreDropped)
{
    bringOnline();
    serverSendsU32(Wire::CALC_STATUS, CDotNetSvrNXRCalcStatus::WARNING);
    serverSendsU32(Wire::CALC_STATUS, CDotNetSvrNXRCalcStatus::CALC_OK);
    serverSends(Wire::CALC_RESULTS, results(60.0f, {}).bytes());
    pass(8);
    EXPECT_TRUE(fsm().IsIn(Fsm::READY));
    EXPECT_EQ(m_Log.count(ERROR, "Unhandled exception"), 0u);
    const std::vector<SPostProcSent> forwarded = sent(ETo::CORE, CParams::DOTNETSVR_NXR_CALC_STATUS);
    ASSERT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(forwarded[0].low(), CDotNetSvrNXRCalcStatus::WARNING);
    EXPECT_EQ(forwarded[0].u32Client, 0u);
    EXPECT_EQ(fsm().GetCommonData().m_Results.Results[0].Rating, static_cast<uint32_t>(CSiTopMenuSelect::SETTINGS))
        << "unasked results are not taken";
}

// Only the server's client id counts; the core's start announcement is
// passed on only with it; datagrams arriving together take one pass each.
TEST_F(CDotNetSvrTest, ClientIdsAndOneDatagramPerPass)
{
    startServer();
    serverSendsU32(Wire::IS_STARTED, CCoreStartupAction::DO_RESPOND, 0x00010005);
    pass(5);
    EXPECT_TRUE(fsm().IsIn(Fsm::IDLE));
    EXPECT_FALSE(m_pServer->receive(0ms));

    for (const uint32_t u32Client : {0u, kServer})
    {
        CStdMsg started(CParams::CORE_IS_STARTED, MFCORE, 0u);
        started.setClient(u32Client);
        queue(started);
        pass();
        const std::optional<SDatagram> d = m_pServer->receive(0ms);
        EXPECT_EQ(d.has_value(), u32Client == kServer);
        if (d)
        {
            EXPECT_EQ(d->u32Wire, Wire::CORE_IS_STARTED);
        }
    }

    // Two statuses at once: each takes its own pass to be polled, and one
    // more to be handled.
    serverSendsU32(Wire::STATUS, CDotNetSvrStatus::BUSY);
    serverSendsU32(Wire::STATUS, CDotNetSvrStatus::READY);
    pass();
    EXPECT_TRUE(sent(ETo::CORE, CParams::DOTNETSVR_STATUS).empty());
    pass();
    EXPECT_EQ(sent(ETo::CORE, CParams::DOTNETSVR_STATUS).size(), 1u);
    pass();
    const std::vector<SPostProcSent> status = sent(ETo::CORE, CParams::DOTNETSVR_STATUS);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].low(), CDotNetSvrStatus::BUSY);
    EXPECT_EQ(status[1].low(), CDotNetSvrStatus::READY);
    EXPECT_EQ(status[1].u32Client, 0u);
}

// The kernel names each sender: only the users of the setting count.
TEST_F(CDotNetSvrTest, DatagramsOfOtherUsersAreDropped)
{
    const auto writeUids = [](const std::string& strText) {
        const std::string strPath = RuntimeEnv::pathForCreate(CDotNetSvrSocketPair::ALLOWED_UIDS_FILE);
        std::ofstream(strPath) << strText;
    };
    writeUids(std::to_string(::getuid() + 1) + "\n");
    build();
    startServer();
    serverSendsU32(Wire::IS_STARTED, CCoreStartupAction::DO_RESPOND);
    pass(5);
    EXPECT_TRUE(fsm().IsIn(Fsm::IDLE));
    EXPECT_EQ(m_Log.count(WARNING, "dropped: not an allowed peer"), 1u);

    writeUids(std::to_string(::getuid() + 1) + "\n" + std::to_string(::getuid()) + "\n");
    m_pServer.reset();
    build();
    startServer();
    serverSendsU32(Wire::IS_STARTED, CCoreStartupAction::DO_RESPOND);
    EXPECT_EQ(expectAtServer(Wire::CORE_IS_STARTED).u32(), 1u);
}

// The rating line, spectrum and cursor of one selection, from results set
// by hand: the title by the selection's group, the value text by the number
// of terms, the defaults where nothing matches.
TEST_F(CDotNetSvrTest, ResultPresentation)
{
    CDotNetSvrControllerCommonData& d = fsm().GetCommonData();
    d.RefreshNXRCalcSetup(m_Settings);
    struct SCase
    {
        const char* pszName;
        uint32_t u32Selection;
        uint32_t u32Type;  // of the first result
        float f32Rating;
        std::vector<int32_t> aiTerms;
        const char* pszTitle;
        const char* pszValue;
        uint32_t u32Valid;
    };
    const SCase kaCases[] = {
        {"two terms", CSiTopMenuSelect::R_PR, CSiTopMenuSelect::R_PR, 52.6f, {-1, -4}, "R',w(C;Ctr)", "52`(-1;-4)dB", 2},
        {"one term", CSiTopMenuSelect::R_PR, CSiTopMenuSelect::R_PR, 52.6f, {-1}, "R',w(C;Ctr)", "52 `dB", 1},
        {"eight terms", CSiTopMenuSelect::DNT, CSiTopMenuSelect::DNT, -3.9f, {1, 2, 3, 4, 5, 6, 7, 8}, "DnT,w(C;Ctr)",
         "-3`(1;5)dB", 8},
        {"no match", CSiTopMenuSelect::TM_L_PR_N, CSiTopMenuSelect::R_PR, 52.6f, {-1, -4}, "L'n,w(Cl)", "--`(-;-)dB", 0},
        {"no rating", CSiTopMenuSelect::R_PR, CSiTopMenuSelect::R_PR, NAN, {-1, -4}, "R',w(C;Ctr)", "--`(-;-)dB", 0},
        {"angle", CSiTopMenuSelect::ASTM_AOITL, CSiTopMenuSelect::ASTM_AOITL, 30.0f, {}, "AOITC(45°)", "30 `dB", 0},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        CDotNetSvrNXRCalcResults::SData r{};
        for (CDotNetSvrNXRCalcResult::SData& one : r.Results)
            CDotNetSvrControllerCommonData::ClearNXRCalcResult(one);
        r.Results[2].Rating = c.u32Type;
        r.Results[2].SingleNumber = c.f32Rating;
        for (std::size_t t = 0; t < c.aiTerms.size(); ++t)
        {
            r.Results[2].TermValues[t] = c.aiTerms[t];
            r.Results[2].Terms[t] = static_cast<uint32_t>(t + 1);
        }
        r.Results[2].NumOfTerms = static_cast<uint32_t>(c.aiTerms.size());
        d.SetNXRCalcResults(r);
        CSiRatingResult::SData line{};
        d.FillRatingResults(&line, c.u32Selection);
        EXPECT_STREQ(line.Title.String, c.pszTitle);
        EXPECT_STREQ(line.ValueStr.String, c.pszValue);
        EXPECT_EQ(line.ValidValues, c.u32Valid);
    }
    // The printed title fits the 13 bytes of its format: "AOITC(45°)" is
    // 11 bytes ("°" takes two).
    EXPECT_EQ(std::strlen("AOITC(45°)"), 11u);

    // Nine terms from the server: eight are taken, with a WARNING.
    CDotNetSvrNXRCalcResults::SData r{};
    for (CDotNetSvrNXRCalcResult::SData& one : r.Results)
        CDotNetSvrControllerCommonData::ClearNXRCalcResult(one);
    r.Results[0].Rating = CSiTopMenuSelect::R_PR;
    r.Results[0].SingleNumber = 50.0f;
    r.Results[0].NumOfTerms = 9;
    d.SetNXRCalcResults(r);
    EXPECT_EQ(d.m_Results.Results[0].NumOfTerms, 8u);
    EXPECT_EQ(m_Log.count(WARNING, "9 adaptation terms"), 1u);
    CSiRatingResult::SData line{};
    d.FillRatingResults(&line, CSiTopMenuSelect::R_PR);
    EXPECT_EQ(line.ValidValues, 8u);

    // The terms of the calculation are kept for the report's columns: those
    // of the first result that has any.
    r.Results[0].NumOfTerms = 0;
    r.Results[1].NumOfTerms = 2;
    r.Results[1].Terms[0] = CSiSpectrumAdaptionTerms::C_50_3150;
    r.Results[1].Terms[1] = CSiSpectrumAdaptionTerms::CTR_100_3150;
    d.SetNXRCalcResults(r);
    std::array<CSiSpectrumAdaptionTerms::Enum, CPostProcParam::SI_TERMS_N> terms{};
    EXPECT_EQ(PostProcParam.GetSiAdaptionTerms(terms), 2u);
    EXPECT_EQ(terms[0], CSiSpectrumAdaptionTerms::C_50_3150);
    EXPECT_EQ(terms[1], CSiSpectrumAdaptionTerms::CTR_100_3150);
    r.Results[1].NumOfTerms = 0;
    d.SetNXRCalcResults(r);
    EXPECT_EQ(PostProcParam.GetSiAdaptionTerms(terms), 0u);
    r.Results[0].NumOfTerms = 9;

    // No result for the selection: only undefined bars and dashes; cursor
    // values only inside the band range.
    auto pSpectrum = std::make_unique<CSpectrumResults::SData>();
    d.FillSpectrumResults(pSpectrum.get(), CSiTopMenuSelect::DN, 1);
    EXPECT_EQ(std::bit_cast<uint32_t>(pSpectrum->DataBar.Band[9]), 0x80000000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(pSpectrum->DataDash.Wb1), 0x80000000u);
    r.Results[0].Values[0] = 11.0f;
    r.Results[0].Reference[20] = 22.0f;
    d.SetNXRCalcResults(r);
    std::pair<float, float> cursor;
    for (const auto& [u32Cursor, f32Bar, f32Dash] :
         {std::tuple{9u, 11.0f, 0.0f}, std::tuple{29u, 0.0f, 22.0f}, std::tuple{8u, -0.0f, -0.0f}, std::tuple{30u, -0.0f, -0.0f}})
    {
        d.FillSpectrumCursorResults(cursor, u32Cursor, CSiTopMenuSelect::R_PR, 3);
        EXPECT_EQ(std::bit_cast<uint32_t>(cursor.first), std::bit_cast<uint32_t>(f32Bar)) << u32Cursor;
        EXPECT_EQ(std::bit_cast<uint32_t>(cursor.second), std::bit_cast<uint32_t>(f32Dash)) << u32Cursor;
    }
}

// The zoom indexes 144-band spectra and 21-band records: the set-up keeps
// its band range inside both, so a wide or reversed zoom reads and writes
// nothing beyond them.
TEST_F(CDotNetSvrTest, TheBandRangeStaysInsideTheRecords)
{
    struct SCase
    {
        uint32_t u32Start, u32Stop, u32WantStart, u32WantStop;
    };
    for (const SCase& c : {SCase{9, 29, 9, 29}, SCase{9, 60, 9, 29}, SCase{20, 10, 20, 20}, SCase{150, 200, 143, 143},
                           SCase{130, 0x7FFFFFFF, 130, 143}})
    {
        m_Settings.set(CParams::SI_SPECTRUM_ZOOM_X_START_IDX, c.u32Start);
        m_Settings.set(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX, c.u32Stop);
        CDotNetSvrControllerCommonData& d = fsm().GetCommonData();
        d.RefreshNXRCalcSetup(m_Settings);
        EXPECT_EQ(d.m_Setup.ZoomStartIdx, c.u32WantStart) << c.u32Start << ".." << c.u32Stop;
        EXPECT_EQ(d.m_Setup.ZoomStopIdx, c.u32WantStop) << c.u32Start << ".." << c.u32Stop;
        CStdMsg msg = averagesMessage();
        d.UpdateNXRMeasData(*static_cast<const CSiMeasAverages::SData*>(msg.hheapobj().dataptr()));
        msg.freePayload();
        const float f32First = c.u32WantStart < CSpectrumData::BANDS_N ? 40.0f + static_cast<float>(c.u32WantStart) / 2.0f : 0.0f;
        EXPECT_EQ(d.m_MeasData.Entries[0].Values[0], f32First);
    }

    // Averages without any data clear the results: status 1, nothing shown.
    auto pEmpty = std::make_unique<CSiMeasAverages::SData>();
    CDotNetSvrControllerCommonData& d = fsm().GetCommonData();
    d.m_u32CalcStatus = CDotNetSvrNXRCalcStatus::CALC_OK;
    d.UpdateNXRMeasData(*pEmpty);
    EXPECT_EQ(d.m_u32CalcStatus, static_cast<uint32_t>(CDotNetSvrNXRCalcStatus::READY));
    EXPECT_EQ(d.m_u32FilledSlots, 0u);
    EXPECT_EQ(m_Log.count(DEBUG, "clear NXR measurement data"), 1u);
}

// While the cursor position is undefined, READY sends cursor and spectrum
// again on every pass.
TEST_F(CDotNetSvrTest, AnUndefinedCursorIsSentAgainEveryPass)
{
    startServer();
    fsm().Transition(Fsm::READY);
    fsm().GetCommonData().m_u32CalcStatus = CDotNetSvrNXRCalcStatus::CALC_OK;
    PostProcParam.m_u32CursorPosition = CPostProcParam::NO_CURSOR;
    SIUpdateEvent.Raise(CSIUpdateEvent::CURSOR_SPECTRUM);
    m_Sent.clear();
    pass(4);
    EXPECT_EQ(sent(ETo::DISPLAYS, CParams::SI_CURSOR_BAR_VALUE).size(), 4u);
    EXPECT_EQ(sent(ETo::DISPLAYS, CParams::SI_CURSOR_DASH_VALUE).size(), 4u);
    EXPECT_EQ(sent(ETo::DISPLAYS, CParams::SI_SPECTRUM_RESULT).size(), 4u);
    EXPECT_TRUE(sent(ETo::DISPLAYS, CParams::SI_RATING_RESULT).empty());

    PostProcParam.m_u32CursorPosition = 12;
    pass(2);
    EXPECT_EQ(sent(ETo::DISPLAYS, CParams::SI_CURSOR_BAR_VALUE).size(), 5u) << "once the cursor is known, once";
}

// The server as a process of its own on the real paths under the test's
// root: it comes online by itself, and new averages end in the rating on the
// displays and the final result with the partition's end at the core.
TEST_F(CDotNetSvrTest, AServerInItsOwnProcessRatesThePartition)
{
    CProgramProcess server(ZEL_SIM_CALC_SERVER_PATH,
                           {"ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix()});
    ASSERT_TRUE(server.isSpawned());
    const auto passUntil = [&](const auto& done) {
        return pollUntil([&] {
            pass();
            return done();
        });
    };
    ASSERT_TRUE(passUntil([&] { return fsm().IsIn(Fsm::READY); })) << server.out() << server.err();
    EXPECT_EQ(std::string(fsm().GetCommonData().m_VersionText.String), "NXR 2.1");

    m_Sent.clear();
    SiPartitionFinishFlag.set();
    CStdMsg setup(CParams::SI_POST_PROC_SETUP, MFCORE, 0u);
    m_pController->HandleSetup(setup);
    queue(averagesMessage());
    ASSERT_TRUE(passUntil([&] { return !sent(ETo::CORE, CParams::SI_PARTITION_FINISH).empty(); }))
        << server.out() << server.err();
    EXPECT_TRUE(fsm().IsIn(Fsm::READY));

    const std::vector<SPostProcSent> rating = sent(ETo::DISPLAYS, CParams::SI_RATING_RESULT);
    ASSERT_EQ(rating.size(), 1u);
    const auto line = rating[0].record<CSiRatingResult::SData>();
    EXPECT_STREQ(line.Title.String, "R',w(C;Ctr)");
    EXPECT_STREQ(line.ValueStr.String, "52`(-1;-4)dB");
    // The core: the calculation statuses, the final result and the
    // partition's end.
    std::vector<uint32_t> coreIds;
    std::vector<uint32_t> statuses;
    for (const SPostProcSent& s : m_Sent.to(ETo::CORE))
        if (s.u32Id == CParams::DOTNETSVR_NXR_CALC_STATUS)
            statuses.push_back(s.low());
        else
            coreIds.push_back(s.u32Id);
    EXPECT_EQ(coreIds, (std::vector<uint32_t>{CParams::SI_FINAL_RESULT, CParams::SI_PARTITION_FINISH}));
    // The two the server sent, passed on, and that of the finished calculation.
    EXPECT_EQ(statuses, (std::vector<uint32_t>{CDotNetSvrNXRCalcStatus::SETUP_OK, CDotNetSvrNXRCalcStatus::CALC_OK,
                                               CDotNetSvrNXRCalcStatus::CALC_OK}));
    const std::vector<SPostProcSent> final = sent(ETo::CORE, CParams::SI_FINAL_RESULT);
    ASSERT_EQ(final.size(), 1u);
    auto pFinal = std::make_unique<CSiFinalResult::SData>(final[0].record<CSiFinalResult::SData>());
    EXPECT_EQ(pFinal->Results[0].SingleNumber, 52.6f);
    EXPECT_EQ(pFinal->Results[0].Spectrum.Band[9], 30.0f);

    // What the server got, in order: the version request, the language, the
    // set-up, the request and the result query.
    const std::string strGot = server.out();
    std::vector<std::size_t> at;
    for (const char* pszWire : {"got 7\n", "got 224\n", "got 490\n", "got 491\n"})
        at.push_back(strGot.find(pszWire));
    at.push_back(strGot.rfind("got 7\n"));
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NE(at[i], std::string::npos) << i << ": " << strGot;
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << strGot;
    EXPECT_TRUE(server.end());
}
}  // namespace dot_net_svr_controller_test
