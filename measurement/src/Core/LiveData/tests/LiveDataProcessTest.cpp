// The live result from the outside: ZelNonTA on the simulated sound card
// with a steady tone, the live-data service played on its real pair. The
// service switches the live data on; the records it then gets carry the
// settings the display and the system service set (gliding times,
// percentiles, FW/TW, the device name cut to 115 characters) and the running
// flag, 0 before the measurement and 1 while it runs. The records are taken
// apart by Python's struct at their wire offsets. The weather-sensor endpoint
// is played on its real pair as well: what it sends reaches the core, where
// no handler takes it.

#include "BasicDataTypes.h"
#include "BuildPaths.h"
#include "CParams.h"
#include "ParamDataTypes.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace live_data_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CParams;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kRunningDeadline = 40s;
constexpr std::size_t kRecordSize = 920;

uint32_t wireOf(CParams::Enum eParam)
{
    return CParams::m_u32IdTable[eParam];
}
// A member of the parameter's value set as it travels.
uint32_t wireOfMember(CParams::Enum eParam, uint32_t u32Member)
{
    return Qor_Engine::CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eParam])->getIdFromEnum(u32Member);
}
std::vector<uint8_t> f32Payload(float f)
{
    std::vector<uint8_t> payload(4);
    std::memcpy(payload.data(), &f, 4);
    return payload;
}

std::string hexOf(const std::vector<uint8_t>& data)
{
    std::string strHex;
    char acByte[3];
    for (uint8_t u8 : data)
    {
        std::snprintf(acByte, sizeof(acByte), "%02x", u8);
        strHex += acByte;
    }
    return strHex;
}

// The fields of a live record, one "name values" line each.
std::map<std::string, std::string> decodeLiveRecord(const std::vector<uint8_t>& record)
{
    const zeltest::SPythonResult result = zeltest::runPythonScript(R"(
import struct, sys
b = bytes.fromhex(sys.argv[1])
assert len(b) == 920, len(b)
print('running', struct.unpack_from('<I', b, 4)[0])
print('fwtw', *struct.unpack_from('<I', b, 756))
print('gliding', *struct.unpack_from('<IIII', b, 760))
print('percentile1', '%g' % struct.unpack_from('<f', b, 776)[0])
name = b[804:920]
print('name.length', name.index(b'\0') if b'\0' in name else -1)
print('name.start', name[:4].decode())
)",
                                                           {hexOf(record)});
    EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
    std::map<std::string, std::string> fields;
    for (const std::string& strLine : zeltest::splitLines(result.strOutput))
        if (const std::size_t space = strLine.find(' '); space != std::string::npos)
            fields[strLine.substr(0, space)] = strLine.substr(space + 1);
    return fields;
}

class CLiveDataProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_CaptureFile = zeltest::createSimulatedCardRoot(m_Root);
        ASSERT_EQ(zeltest::writeToneCapture(m_CaptureFile), "");
    }
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    // One round of every peer; the live-data records are kept.
    void pumpPeers()
    {
        m_SystemService.pump(5ms);
        m_NoiseLocator.pump(1ms);
        m_Display.pump(10ms);
        while (auto d = m_LiveData.receive(5ms))
            if (d->u32Wire == wireOf(CParams::SLM_LUMEX_LIVE_DATA_RESULT))
                m_Records.emplace_back(d->payload.begin(), d->payload.end());
    }
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pProgram.get()}, [&] { pumpPeers(); });
    }
    bool endProgram(int iSignal, Clock::duration deadline)
    {
        return zeltest::stopWhilePumping(*m_pProgram, iSignal, deadline, [&] { pumpPeers(); });
    }
    // The next record that comes from now on.
    std::optional<std::vector<uint8_t>> nextRecord()
    {
        const std::size_t u32Before = m_Records.size();
        if (!pumpUntil([&] { return m_Records.size() > u32Before; }, 10s))
            return std::nullopt;
        return m_Records.back();
    }
    std::string log() const { return zeltest::logOf(m_pProgram); }
    // Starts the program and waits for the displays to open; false when the
    // machine's queue memory left the program without queues.
    bool startAndOpen()
    {
        m_pProgram =
            std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_CaptureFile));
        EXPECT_TRUE(m_pProgram->isSpawned());
        pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
        return log().find("Failed to create queue") == std::string::npos;
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    std::filesystem::path m_CaptureFile;
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    CNoiseLocatorDaemonPeer m_NoiseLocator;
    zeltest::CPairEnd m_LiveData{Qor_Engine::SocketPath::FromMFCoreToLiveDataSvc,
                                 Qor_Engine::SocketPath::FromLiveDataSvcToMFCore};
    zeltest::CPairEnd m_WeatherSensor{Qor_Engine::SocketPath::FromMFCoreToWeatherSensor,
                                      Qor_Engine::SocketPath::FromWeatherSensorToMFCore};
    std::vector<std::vector<uint8_t>> m_Records;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CLiveDataProcessTest, TheServiceGetsRecordsWithTheSettingsAndTheRunningFlag)
{
    using Qor_Engine::CGlidingTime;
    ASSERT_TRUE(m_LiveData.isBound());
    if (!startAndOpen())
        GTEST_SKIP() << "the program got no message queues; run again alone";
    ASSERT_TRUE(m_Display.isOpen()) << log();

    // The settings a viewer needs, as the display and the system service set them.
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_GLIDLEQ_1),
                              wireOfMember(CParams::SLM_GLIDLEQ_1, CGlidingTime::SECONDS_15)));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_PERCENTILE_1), f32Payload(12.5f)));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_SPECTRUM_FWTW),
                              wireOfMember(CParams::SLM_SPECTRUM_FWTW, Qor_Engine::CSlmSpectrumFwtw::C_SLOW)));
    // 116 characters and no terminator.
    ASSERT_TRUE(m_SystemService.set(wireOf(CParams::DEVICE_NAME), std::vector<uint8_t>(116, 'N')));
    pumpUntil([] { return false; }, 1s);
    EXPECT_TRUE(m_Records.empty()) << "records before the service asked for them";

    ASSERT_TRUE(m_LiveData.sendU32(wireOf(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE),
                                   wireOfMember(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE, Qor_Engine::COffOn::ON)));
    std::optional<std::vector<uint8_t>> record = nextRecord();
    ASSERT_TRUE(record.has_value()) << "the switch never reached the signal processing\n" << log();
    ASSERT_EQ(record->size(), kRecordSize);
    std::map<std::string, std::string> fields = decodeLiveRecord(*record);
    EXPECT_EQ(fields["running"], std::to_string(Qor_Engine::CBoolean::m_u32IdTable[Qor_Engine::CBoolean::FALSE_]));
    EXPECT_EQ(fields["gliding"].substr(0, fields["gliding"].find(' ')),
              std::to_string(wireOfMember(CParams::SLM_GLIDLEQ_1, CGlidingTime::SECONDS_15)));
    EXPECT_EQ(fields["percentile1"], "12.5");
    EXPECT_EQ(fields["fwtw"],
              std::to_string(wireOfMember(CParams::SLM_SPECTRUM_FWTW, Qor_Engine::CSlmSpectrumFwtw::C_SLOW)));
    EXPECT_EQ(fields["name.length"], "115") << "cut to 115 characters and terminated";
    EXPECT_EQ(fields["name.start"], "NNNN");

    // Measuring (well under the 20 s of the audio clock's first step).
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << log();
    (void)nextRecord();  // one on its way before the start
    record = nextRecord();
    ASSERT_TRUE(record.has_value()) << log();
    EXPECT_EQ(decodeLiveRecord(*record)["running"],
              std::to_string(Qor_Engine::CBoolean::m_u32IdTable[Qor_Engine::CBoolean::TRUE_]));

    ASSERT_TRUE(endProgram(SIGTERM, 20s)) << log();
}

TEST_F(CLiveDataProcessTest, WhatTheWeatherSensorSendsEndsInTheCoresDefaultHandling)
{
    using Qor_Engine::COffOn;
    ASSERT_TRUE(m_WeatherSensor.isBound());
    ASSERT_TRUE(m_LiveData.isBound());
    if (!startAndOpen())
        GTEST_SKIP() << "the program got no message queues; run again alone";
    ASSERT_TRUE(m_Display.isOpen()) << log();

    // The switch the live-data service would send, from the weather sensor:
    // it reaches the core, whose handler of the parameter has nothing for
    // this sender, so the default says so and stores nothing.
    const uint32_t u32Active = wireOf(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE);
    const std::string strNotHandled = "handleWeatherSensorParam id not implemented for parameter "
                                      "SLM_LUMEX_LIVE_DATA_ACTIVE";
    ASSERT_TRUE(m_WeatherSensor.sendU32(u32Active, wireOfMember(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE, COffOn::ON)));
    ASSERT_TRUE(pumpUntil([&] { return log().find(strNotHandled) != std::string::npos; }, 10s))
        << "the message never reached the core's default handling\n"
        << log();
    const std::string strLog = log();
    // A warning: the line starts with its level.
    const std::size_t lineStart = strLog.rfind('\n', strLog.find(strNotHandled));
    EXPECT_EQ(strLog.compare(lineStart == std::string::npos ? 0 : lineStart + 1, 10, "[WARNING]["), 0)
        << strLog.substr(lineStart + 1, 200);

    // The value the display reads back is still off, and no record came.
    const unsigned u32Answers = m_Display.count(u32Active);
    ASSERT_TRUE(m_Display.request(u32Active));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(u32Active) > u32Answers; }, 10s)) << log();
    ASSERT_EQ(m_Display.last(u32Active)->size(), 4u);
    uint32_t u32Stored = 0;
    std::memcpy(&u32Stored, m_Display.last(u32Active)->data(), 4);
    EXPECT_EQ(u32Stored, wireOfMember(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE, COffOn::OFF));
    EXPECT_TRUE(m_Records.empty()) << "the weather sensor switched the live data on";

    // The same message from the live-data service is taken.
    ASSERT_TRUE(m_LiveData.sendU32(u32Active, wireOfMember(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE, COffOn::ON)));
    EXPECT_TRUE(nextRecord().has_value()) << log();

    ASSERT_TRUE(endProgram(SIGTERM, 20s)) << log();
}
}  // namespace live_data_process_test
