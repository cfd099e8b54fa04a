// Remote measurement commands end to end on Kolt's side: Kolt as a process
// under a temporary root, a plain TCP client on the control API, a fake
// ZelNonTA that answers on the data pair what the test scripts, and a fake
// PavoCore on the configuration-setup pair.

#include "PollUntil.h"
#include "TempRoot.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/Units.h"
#include "api/tests/ControlApiTestSupport.h"
#include "tests/FakePeers.h"
#include "tests/KoltRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace remote_measurement_process_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
using P = CParams;
using Clock = std::chrono::steady_clock;

Bytes f32(float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof(u));
    return le32(u);
}
float f32At(const Bytes& d, std::size_t offset)
{
    const uint32_t u = readLe32(d, offset);
    float f = 0.0f;
    std::memcpy(&f, &u, sizeof(f));
    return f;
}
P::Enum paramOf(const Bytes& d)
{
    return static_cast<P::Enum>(P::m_eEnumTable[readLe32(d, 8)]);
}

// ZelNonTA's wideband result for a request: 40 dB plus the level type's
// member, in dB SPL, status OK.
Bytes widebandAnswer(const Bytes& request)
{
    const uint32_t u32Level = SlmLevelType.getEnumFromId(readLe32(request, 12));
    return datagram(wireIdOf(P::SLM_REM_WB_RESULT),
                    cat({f32(40.0f + static_cast<float>(u32Level)), le32(readLe32(request, 12)),
                         le32(Units.getIdFromEnum(CUnits::DBSPL)), le32(0)}));
}

class CRemoteMeasurement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Mf.isBound());
        ASSERT_TRUE(m_Pavo.isBound());
        m_pKolt = std::make_unique<CKoltRun>();
        ASSERT_TRUE(m_pKolt->started());
        ASSERT_TRUE(m_Client.connect(m_pKolt->controlPort())) << m_pKolt->log();
        ASSERT_TRUE(m_Client.readLine().has_value());
        // The first synchronisation of the mirror has run.
        ASSERT_TRUE(pollUntil([&] { return m_Mf.mirrorQueries() >= 16; })) << m_pKolt->log();
        ASSERT_TRUE(pollUntil([&] { return m_Client.query("MEAS:FUNC?") == "SLM"; })) << m_pKolt->log();
        errors();
    }
    void TearDown() override
    {
        m_Client.close();
        if (m_pKolt)
        {
            EXPECT_TRUE(m_pKolt->end()) << m_pKolt->log();
        }
    }

    std::string errors() { return m_Client.query("SYST:ERR?").value_or("<none>"); }
    // The requests of one parameter that ZelNonTA got.
    std::vector<Bytes> requestsOf(P::Enum eParam)
    {
        std::vector<Bytes> out;
        for (const Bytes& d : m_Mf.dataDatagrams())
            if (paramOf(d) == eParam)
                out.push_back(d);
        return out;
    }

    CTempRoot m_Root;
    CFakeZelNonTA m_Mf;
    CFakePavoCore m_Pavo;
    std::unique_ptr<CKoltRun> m_pKolt;
    CTcpClient m_Client;
};

TEST_F(CRemoteMeasurement, ASetAnswerOfZelNonTAIsTheCommandsError)
{
    m_Mf.answerWith(P::PHANTOM_POWER, 2);
    EXPECT_EQ(m_Client.query("INP:PHAN ON"), "");
    EXPECT_EQ(errors(), "1002");
    m_Mf.answerWith(P::PHANTOM_POWER, 0);
    EXPECT_EQ(m_Client.query("INP:PHAN ON"), "");
    EXPECT_EQ(errors(), "0");
}

TEST_F(CRemoteMeasurement, WidebandItemsAreAskedForOneByOneAndAnsweredAsFields)
{
    m_Mf.onDataRequest([](const Bytes& d) -> std::optional<Bytes> {
        if (paramOf(d) == P::SLM_REM_WB_REQUEST_ABS || paramOf(d) == P::SLM_REM_WB_REQUEST_DT)
            return widebandAnswer(d);
        return setResponse(readLe32(d, 8), 0);
    });
    // The mirror holds the default percentiles 1, 5, 10, 50, 90, 95, 99 and
    // 1 s in all four gliding slots.
    const struct
    {
        const char* pszLine;
        const char* pszReply;
        const char* pszErrors;
        std::vector<uint32_t> au32Asked;  // level types, in order
    } aCases[] = {
        {"MEAS:SLM:123? LAS", "40.0 dB, OK", "0", {0}},
        {"MEAS:SLM:123? LAS,LAF,LAEQ", "40.0 dB, OK;46.0 dB, OK;63.0 dB, OK", "0", {0, 6, 23}},
        // L96% is no percentile of the instrument: its field stays empty.
        {"MEAS:SLM:123? LAS,L96%,LAF", "40.0 dB, OK;;;46.0 dB, OK", "310", {0, 6}},
        // An item that fails to translate leaves only its separator.
        {"MEAS:SLM:123? LAS,L-5%,LAF", "40.0 dB, OK;;46.0 dB, OK", "86", {0, 6}},
        {"MEAS:SLM:123? L95.04%", "165.0 dB, OK", "0", {125}},
        {"MEAS:SLM:123? L95.05%", ";", "310", {}},
        {"MEAS:SLM:123? LAEQ_G1SEC", "70.0 dB, OK", "0", {30}},
        {"MEAS:SLM:123? LAEQ_G5SEC", ";", "310", {}},
        // Interval values only for the levels logged per interval.
        {"MEAS:SLM:123:DT? LAEQ", "63.0 dB, OK", "0", {23}},
        {"MEAS:SLM:123:DT? LAS", ";", "310", {}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszLine);
        const std::size_t nBefore = m_Mf.dataDatagrams().size();
        EXPECT_EQ(m_Client.query(c.pszLine), c.pszReply);
        EXPECT_EQ(errors(), c.pszErrors);
        std::vector<uint32_t> asked;
        const std::vector<Bytes> all = m_Mf.dataDatagrams();
        for (std::size_t i = nBefore; i < all.size(); ++i)
            asked.push_back(SlmLevelType.getEnumFromId(readLe32(all[i], 12)));
        EXPECT_EQ(asked, c.au32Asked);
    }
}

TEST_F(CRemoteMeasurement, TheAmbientNoiseSpectrumIsSetAndReadBandByBand)
{
    static constexpr P::Enum kaBands[] = {P::STIPA_AN_SPEC_125, P::STIPA_AN_SPEC_250, P::STIPA_AN_SPEC_500,
                                          P::STIPA_AN_SPEC_1K,  P::STIPA_AN_SPEC_2K,  P::STIPA_AN_SPEC_4K,
                                          P::STIPA_AN_SPEC_8K};
    m_Mf.onDataRequest([](const Bytes& d) -> std::optional<Bytes> {
        if (paramOf(d) != P::PARAM_REQUEST)
            return setResponse(readLe32(d, 8), 0);
        // Band n reads 30 + n dB.
        const uint32_t u32Asked = readLe32(d, 12);
        for (unsigned u = 0; u < 7; ++u)
            if (wireIdOf(kaBands[u]) == u32Asked)
                return datagram(u32Asked, f32(30.3f + static_cast<float>(u)));
        return std::nullopt;
    });
    EXPECT_EQ(m_Client.query("MEAS:STIPA:ANC:SPEC 40,41,42,43,44,45,46.5"), "");
    EXPECT_EQ(errors(), "0");
    std::vector<Bytes> sets;
    for (const Bytes& d : m_Mf.dataDatagrams())
        if (paramOf(d) != P::PARAM_REQUEST)
            sets.push_back(d);
    ASSERT_EQ(sets.size(), 7u);
    for (unsigned u = 0; u < 7; ++u)
    {
        EXPECT_EQ(paramOf(sets[u]), kaBands[u]) << u;
        EXPECT_FLOAT_EQ(f32At(sets[u], 12), u == 6 ? 46.5f : 40.0f + static_cast<float>(u)) << u;
    }
    // One band out of range: none is sent.
    EXPECT_EQ(m_Client.query("MEAS:STIPA:ANC:SPEC 40,41,42,43,44,45,201"), "");
    EXPECT_EQ(errors(), "42");
    EXPECT_EQ(m_Mf.dataDatagrams().size(), 7u);

    EXPECT_EQ(m_Client.query("MEAS:STIPA:ANC:SPEC?"), "30.3,31.3,32.3,33.3,34.3,35.3,36.3");
    EXPECT_EQ(errors(), "0");
    EXPECT_EQ(requestsOf(P::PARAM_REQUEST).size(), 7u);
}

TEST_F(CRemoteMeasurement, CommandsThatTakeLongerWaitLongerForTheirAnswer)
{
    // ZelNonTA answers 3 s late, beyond the default wait of 2.5 s.
    m_Mf.onDataRequest([](const Bytes& d) -> std::optional<Bytes> {
        std::this_thread::sleep_for(3s);
        return setResponse(readLe32(d, 8), 0);
    });
    for (const char* pszLine : {"INIT START", "*RST", "VMD:SYNC", "SYST:SOH? WEATHERSTATIONS"})
    {
        SCOPED_TRACE(pszLine);
        const Clock::time_point tp = Clock::now();
        const std::optional<std::string> reply = m_Client.query(pszLine);
        EXPECT_GE(Clock::now() - tp, 2900ms);
        EXPECT_TRUE(reply.has_value());
        EXPECT_EQ(errors(), "0");
    }
}

TEST_F(CRemoteMeasurement, ALateAnswerNeitherCompletesNorAnswersTheNextCommand)
{
    // The timer's value is not answered in time; it comes 3 s after its
    // command, just as the next command has been sent and before its answer.
    m_Mf.onDataRequest([this](const Bytes& d) -> std::optional<Bytes> {
        if (paramOf(d) != P::PARAM_REQUEST)
            return setResponse(readLe32(d, 8), 0);
        if (readLe32(d, 12) == wireIdOf(P::SLM_TIMER_VAL))
            return std::nullopt;
        m_Mf.sendData(datagram(wireIdOf(P::SLM_TIMER_VAL), le32(12500)));
        std::this_thread::sleep_for(300ms);
        return datagram(wireIdOf(P::SLM_TIMER_SET_SINGLE), le32(30));
    });
    const Clock::time_point tp = Clock::now();
    // A query without answer keeps its (empty) field.
    EXPECT_EQ(m_Client.query("MEAS:TIM?"), ";");
    EXPECT_EQ(errors(), "300");
    std::this_thread::sleep_until(tp + 3s);
    EXPECT_EQ(m_Client.query("MEAS:TIM:SET:SING?"), "30");
    EXPECT_EQ(errors(), "0");
    // And on a line of its own the timer's value reads as it should.
    m_Mf.onDataRequest(
        [](const Bytes&) -> std::optional<Bytes> { return datagram(wireIdOf(P::SLM_TIMER_VAL), le32(12500)); });
    EXPECT_EQ(m_Client.query("MEAS:TIM?"), "12.5 sec");
}

TEST_F(CRemoteMeasurement, TheMeasurementFunctionIsChangedByPavoCoreAfterTheCommand)
{
    // PavoCore answers 3 s late; the mirror follows 1 s after it.
    m_Pavo.onReceive([this](const Bytes& d) {
        if (readLe32(d, 8) != wireIdOf(P::REMOTE_MEAS_FUNCTION))
            return;
        std::thread([this, d] {
            std::this_thread::sleep_for(3s);
            m_Pavo.send(P::MEAS_FUNCTION_REMOTE_RESPONSE, cat({le32(wireIdOf(P::REMOTE_MEAS_FUNCTION)), le32(0)}));
            std::this_thread::sleep_for(1s);
            m_Mf.tell(P::MEAS_FUNCTION, le32(readLe32(d, 12)));
        }).detach();
    });
    EXPECT_EQ(m_Client.query("MEAS:FUNC RT"), "");
    EXPECT_EQ(errors(), "0");
    const std::optional<Bytes> request = m_Pavo.received(0);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(readLe32(*request, 8), wireIdOf(P::REMOTE_MEAS_FUNCTION));
    EXPECT_EQ(readLe32(*request, 12), MeasFunction.getIdFromEnum(CMeasFunction::REVERBERATION_TIME));
    EXPECT_EQ(m_Client.query("MEAS:FUNC?"), "RT");

    // Noise curves are no function the remote service can choose.
    EXPECT_EQ(m_Client.query("MEAS:FUNC NC"), "");
    EXPECT_EQ(errors(), "42");
    EXPECT_EQ(m_Pavo.count(), 1u);
    // Nothing of it reached ZelNonTA.
    EXPECT_TRUE(requestsOf(P::REMOTE_MEAS_FUNCTION).empty());
}
}  // namespace
}  // namespace remote_measurement_process_test
