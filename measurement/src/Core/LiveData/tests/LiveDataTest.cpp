// The live result for the live-data service: completed by the core and read
// at the service's socket, the record taken apart by Python's struct at its
// wire offsets; the switch from the service; and the two pairs that hand
// what the live-data service and the weather-sensor endpoint send to the
// core queue.

#include "Core/LiveData/LiveDataHandlers.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "Core/ThrdParamAndStatus.h"
#include "LumexLiveDataController/LumexLiveDataController.h"
#include "ParamDataTypes.h"
#include "Payloads/NoiseLocLiveData.h"
#include "PythonOracle.h"
#include "RawPeer.h"
#include "WeatherSensorController/WeatherSensorController.h"
#include "testing/PollUntil.h"
#include "threads/ThreadCommItf.h"
#include "threads/sockets/CtrlDatagramHeader.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace live_data_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
using P = CParams;

// Two lower-case digits per byte, so that a binary record can be passed to the Python script as an
// argument: the bytes 0a ff become "0aff".
std::string hexOf(const std::vector<uint8_t>& data)
{
    std::string strHex;
    // Two digits and the terminator.
    char acByte[3];
    for (uint8_t u8 : data)
    {
        std::snprintf(acByte, sizeof(acByte), "%02x", u8);
        strHex += acByte;
    }
    return strHex;
}

// The fields of a 920-byte live record, one "name values" line each.
std::map<std::string, std::string> decodeLiveRecord(const std::vector<uint8_t>& record)
{
    // The "<" formats read little-endian values without padding at fixed offsets, independently of
    // the C++ struct. A member that moves therefore shows up as a wrong field, where reading
    // through the struct would hide it.
    const SPythonResult result = runPythonScript(R"(
import struct, sys
b = bytes.fromhex(sys.argv[1])
assert len(b) >= 920, len(b)
error, running = struct.unpack_from('<II', b, 0)
print('error', error)
print('running', running)
print('timer', *struct.unpack_from('<BBBB', b, 8))
print('timer.mode', *struct.unpack_from('<I', b, 12))
print('timer.set', *struct.unpack_from('<I', b, 16))
print('spectrum.head', *struct.unpack_from('<III', b, 24))
print('panels.head', *struct.unpack_from('<I', b, 624))
print('visualize', *struct.unpack_from('<III', b, 744))
print('fwtw', *struct.unpack_from('<I', b, 756))
print('gliding', *struct.unpack_from('<IIII', b, 760))
print('percentiles', *('%g' % v for v in struct.unpack_from('<7f', b, 776)))
name = b[804:920]
print('name.length', name.index(b'\0') if b'\0' in name else -1)
print('name.start', name[:4].decode())
)",
                                                 {hexOf(record)});
    // A record that is too short trips the script's assert, which ends up here as a non-zero exit
    // code with the Python output as the message.
    EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
    std::map<std::string, std::string> fields;
    // Only the first space separates name and values, so "gliding 1 2 3 4" is kept as "gliding"
    // with "1 2 3 4".
    for (const std::string& strLine : splitLines(result.strOutput))
        if (const std::size_t space = strLine.find(' '); space != std::string::npos)
            fields[strLine.substr(0, space)] = strLine.substr(space + 1);
    return fields;
}

// Stores a different, recognisable value for each setting that the core writes into the record, so
// that swapped or missing fields are noticed.
class CLiveDataTest : public CRunStatusTest
{
protected:
    CLiveDataTest()
    {
        // The tests hand their messages to the dispatch table, so it has to be filled first.
        CThrdParamAndStatus::initDispatchTable();
        const P::Enum aeGliding[] = {P::SLM_GLIDLEQ_1, P::SLM_GLIDLEQ_2, P::SLM_GLIDLEQ_3, P::SLM_GLIDLEQ_4};
        for (unsigned u = 0; u < 4; ++u)
            setStored(aeGliding[u], u + 1);
        // Gives 1.5, 11.5 and so on up to 61.5, stored as float bits because the parameter memory
        // is read as u32.
        for (unsigned u = 0; u < 7; ++u)
            setStored(static_cast<P::Enum>(P::SLM_PERCENTILE_1 + u), std::bit_cast<uint32_t>(1.5f + 10.0f * u));
        setStored(P::SLM_SPECTRUM_FWTW, CSlmSpectrumFwtw::C_SLOW);
        setStored(P::SLM_TIMER_MODE, CTimerMode::SINGLE);
        // Goes with the SINGLE mode above: the record is expected to carry this set time.
        setStored(P::SLM_TIMER_SET_SINGLE, 90000);
        // 3600000 + 120000 + 3000 ms, which the record shows as the bytes 1, 2 and 3.
        setStored(P::SLM_TIMER_VAL, 3723000);  // 1 h 2 min 3 s
        // 116 characters and no terminator.
        char acName[116];
        std::memset(acName, 'N', sizeof(acName));
        ParamData.setValue(P::DEVICE_NAME, acName, sizeof(acName));
        // Drops whatever the set-up has sent, so that the tests count only their own messages.
        m_Links.clear();
    }

    // A live record as the signal processing sends it: the measured parts
    // carry marks that must arrive untouched.
    static void liveResultFromDsp()
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CLumexLiveData::SData));
        ASSERT_NE(h.dataptr(), nullptr);
        auto* pData = static_cast<CLumexLiveData::SData*>(h.dataptr());
        // Fields that neither the marks below nor the core fill in stay zero, which is why the
        // test can expect error 0.
        std::memset(pData, 0, sizeof(*pData));
        pData->Spectrum.SignalSelect = CSlmSpectrumSignalSelect::MAX;
        pData->Spectrum.Resolution = 1;
        pData->Spectrum.NumOfBands = 11;
        pData->TimeValue = 1200;
        // The first four bytes of the panels, which read as a little-endian 2 in "panels.head".
        std::memcpy(&pData->WbPanels, "\x02\x00\x00\x00", 4);
        CStdMsg msg(P::SLM_LUMEX_LIVE_DATA_RESULT, DSP, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    // The live results among everything sent to the live-data service, in the order sent. Other
    // parameters on the same link are left out.
    std::vector<SSent> liveResults() const
    {
        std::vector<SSent> out;
        for (const SSent& s : m_Links.to(LIVEDATA))
            if (s.u32Id == P::SLM_LUMEX_LIVE_DATA_RESULT)
                out.push_back(s);
        return out;
    }
};

TEST_F(CLiveDataTest, TheCoreCompletesTheLiveResultWithTheSettingsAViewerNeeds)
{
    liveResultFromDsp();
    std::vector<SSent> results;
    // The predicate also stores what it finds, so the checks below look at the very results that
    // ended the wait.
    ASSERT_TRUE(pollUntil([&] { return !(results = liveResults()).empty(); }, 2s));
    ASSERT_EQ(results.size(), 1u);
    std::map<std::string, std::string> fields = decodeLiveRecord(results[0].au8Payload);
    EXPECT_EQ(fields["error"], "0");
    EXPECT_EQ(fields["running"], "0") << "stopped, and still sent";
    EXPECT_EQ(fields["timer"], "1 2 3 1");
    EXPECT_EQ(fields["timer.mode"], "1");
    EXPECT_EQ(fields["timer.set"], "90000");
    EXPECT_EQ(fields["spectrum.head"], "3 1 11") << "the measured part untouched";
    EXPECT_EQ(fields["panels.head"], "2");
    // Leq in C weighting; minimum and maximum in C slow.
    EXPECT_EQ(fields["visualize"], "9 3 3");
    // The wire value of C_SLOW, the same setting from which the three "visualize" values above are
    // derived.
    EXPECT_EQ(fields["fwtw"], "3");
    EXPECT_EQ(fields["gliding"], "1 2 3 4");
    EXPECT_EQ(fields["percentiles"], "1.5 11.5 21.5 31.5 41.5 51.5 61.5");
    EXPECT_EQ(fields["name.length"], "115") << "cut to 115 characters and terminated";
    EXPECT_EQ(fields["name.start"], "NNNN");

    startMeasurement();
    // Removes the first result and anything the start has sent; otherwise the wait below could end
    // on the old record, whose running flag is 0.
    m_Links.clear();
    liveResultFromDsp();
    ASSERT_TRUE(pollUntil([&] { return !(results = liveResults()).empty(); }, 2s));
    EXPECT_EQ(decodeLiveRecord(results[0].au8Payload)["running"], "1");
}

TEST_F(CLiveDataTest, AResultWithoutItsRecordIsLoggedAndDropped)
{
    // Carries a plain value and no payload, so the handler logs the error and returns before it
    // reaches the send.
    CStdMsg msg(P::SLM_LUMEX_LIVE_DATA_RESULT, DSP, 0u);
    ParamDispatchTabObj.handleParam(msg, "test");
    EXPECT_EQ(m_Log.count(ERROR, "Invalid payload received for SLM_LUMEX_LIVE_DATA_RESULT"), 1u);
    EXPECT_TRUE(liveResults().empty());
}

TEST_F(CLiveDataTest, TheServicesSwitchIsStoredAndReachesTheSignalProcessing)
{
    CStdMsg msg = messageFrom(LIVEDATA, P::SLM_LUMEX_LIVE_DATA_ACTIVE, 1);
    ParamDispatchTabObj.handleParam(msg, "test");
    EXPECT_EQ(ParamData.getValue(P::SLM_LUMEX_LIVE_DATA_ACTIVE), 1u);
    std::vector<uint32_t> au32Dsp;
    // Taking the messages also empties the queue, so the count after initAtStartup() covers only
    // what that call sends.
    for (const SSent& s : m_Dsp.takeAll())
        if (s.u32Id == P::SLM_LUMEX_LIVE_DATA_ACTIVE)
            au32Dsp.push_back(s.low());
    EXPECT_EQ(au32Dsp, std::vector<uint32_t>{1});
    // Sends the switch again from the parameter memory, without a new message from the service.
    LiveDataCommCoreHandler.initAtStartup();
    EXPECT_EQ(m_Dsp.takeAll().size(), 1u);
}

// A datagram of the peer: a parameter with its value in wire form.
std::vector<uint8_t> datagram(P::Enum eId, uint32_t u32Value)
{
    // The data type of the parameter decides both the payload size and the conversion to wire
    // form.
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[eId]);
    std::vector<uint8_t> data(CtrlDatagramHeader::SIZE + pType->getSizeOfBasicType(), 0);
    CtrlDatagramHeader{0, 0, P::m_u32IdTable[eId]}.store(data.data());
    std::memcpy(data.data() + CtrlDatagramHeader::SIZE, &u32Value, sizeof(u32Value));
    // Converts the value in place, so it has to be in the buffer already. Callers pass the enum
    // member and not its wire id.
    pType->getIdFromEnum(data.data() + CtrlDatagramHeader::SIZE, pType->getSizeOfBasicType());
    return data;
}

// Runs the real socket pairs with a raw peer as sender, and reads the core queue directly to see
// what they deliver.
class CForwardingPairsTest : public CCoreTest
{
protected:
    CForwardingPairsTest()
    {
        // The program's own pairs are built under the process's root and IPC
        // prefix; this test's pairs have their socket files apart.
        setenv("ZEL_ROOT", processRoot(), 1);
        RuntimeEnv::reload();
        // Called for its side effect: it has to come before the second change of ZEL_ROOT, so that
        // the program's own pairs are built under the process's root.
        ThreadCommItf::getThreadCommBaseByXId(MFCORE);
        setenv("ZEL_ROOT", m_Root.path().c_str(), 1);
        // The changed variable takes effect through this reload, which the pairs built later in
        // the test depend on.
        RuntimeEnv::reload();
        watchQueue(m_Core);
        CThrdParamAndStatus::initDispatchTable();
    }

    // Member initialisers run before the constructor body, so the queue and the peer's path are
    // set up under the root in force at that point, not under the one the body sets last.
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CRawPeer m_Peer{RuntimeEnv::path("/sockets_unpriv/test_peer")};
};

TEST_F(CForwardingPairsTest, WhatTheLiveDataServiceAndTheWeatherSensorSendReachesTheCoreAsItCame)
{
    // One sender with the log name of its pair. A null pszDefaultHandling marks the sender whose
    // message the core's handler takes; otherwise it is the warning expected from the default
    // handling.
    struct SCase
    {
        EThreadXID eId;
        const char* pszLogName;
        // What the core's handlers make of the message.
        const char* pszDefaultHandling;
    };
    const SCase cases[] = {
        {LIVEDATA, "CLumexLiveDataCtrl", nullptr},
        {WEATHER, "WeatherSensorCtrl",
         "handleWeatherSensorParam id not implemented for parameter SLM_LUMEX_LIVE_DATA_ACTIVE"},
    };
    ASSERT_TRUE(m_Peer.isBound());
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszLogName);
        // Owned by one pass of the loop, so a pair is gone before the next one is built.
        std::unique_ptr<CtrlSocketPairBase> pPair;
        if (c.eId == LIVEDATA)
            pPair = std::make_unique<CLumexLiveDataCtrlSocketPair>();
        else
            pPair = std::make_unique<CWeatherSensorCtrlSocketPair>();
        ASSERT_EQ(pPair->createThread(), 0);
        pPair->start();
        // The live-data pass leaves a 1 behind. Without this reset the weather-sensor pass could
        // not show that nothing was stored.
        setStored(P::SLM_LUMEX_LIVE_DATA_ACTIVE, 0);

        ASSERT_TRUE(m_Peer.sendTo(pPair->rxPath(), datagram(P::SLM_LUMEX_LIVE_DATA_ACTIVE, 1)));
        std::vector<SSent> core;
        // Collects across polls, because each takeAll() removes what it returns.
        ASSERT_TRUE(pollUntil([&] {
            for (SSent& s : m_Core.takeAll())
                core.push_back(std::move(s));
            return !core.empty();
        }));
        ASSERT_EQ(core.size(), 1u);
        EXPECT_EQ(core[0].u32Id, static_cast<uint32_t>(P::SLM_LUMEX_LIVE_DATA_ACTIVE));
        EXPECT_EQ(core[0].u32Source, static_cast<uint32_t>(c.eId));
        // The datagram carried the wire form; the queue has to hold the enum member again.
        EXPECT_EQ(core[0].low(), 1u);

        // The test has taken the message off the queue, so it plays the core itself: it rebuilds
        // the message with the same source and dispatches it. The source decides which handler
        // method is called.
        CStdMsg msg = messageFrom(c.eId, P::SLM_LUMEX_LIVE_DATA_ACTIVE, core[0].low());
        ParamDispatchTabObj.handleParam(msg, "test");
        if (c.pszDefaultHandling != nullptr)
        {
            EXPECT_EQ(m_Log.count(WARNING, c.pszDefaultHandling), 1u);
            // Still the 0 from the reset above: the default handling only warns and does not
            // store.
            EXPECT_EQ(ParamData.getValue(P::SLM_LUMEX_LIVE_DATA_ACTIVE), 0u);
        }
        else
        {
            EXPECT_EQ(ParamData.getValue(P::SLM_LUMEX_LIVE_DATA_ACTIVE), 1u);
        }

        // A datagram that is no message: one line, nothing to the core.
        ASSERT_TRUE(m_Peer.sendTo(pPair->rxPath(), std::vector<uint8_t>{1, 2, 3}));
        // Waiting for the log line first makes sure the bad datagram has been processed. An empty
        // core queue before that would prove nothing.
        EXPECT_TRUE(pollUntil([&] { return m_Log.count(ERROR, c.pszLogName) == 1; }, 2s));
        EXPECT_TRUE(m_Core.takeAll().empty());
        pPair->cancel(true);
    }
}
}  // namespace
}  // namespace live_data_test
