// The measurement program and the system service as real processes under
// one root, started in either order: they find each other, take over each
// other's values and open their displays, without any stand-in for either.
// The measurement program reads the simulated sound card; both programs'
// displays are played on their real sockets.

#include "BuildPaths.h"
#include "PollUntil.h"
#include "tests/PavoCoreProcess.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>

namespace end_to_end_startup_test
{
namespace
{
using namespace zeltest::pavo;
using zeltest::CPairEnd;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 60s;  // the signal processing's start-up waits included

class CEndToEndStartupTest : public CPavoCoreProcessTest
{
protected:
    void SetUp() override
    {
        // The two programs meet on their own sockets: the fixture's stand-in
        // for the measurement program gives up its path.
        std::filesystem::remove(m_Root / Qor_Engine::SocketPath::FromPavoCoreToMFCore);
        // The sound driver's device nodes that the signal processing waits for.
        std::filesystem::create_directories(m_Root / "/dev/snd");
        for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
            std::ofstream(m_Root / (std::string("/dev/snd/") + pszNode)).put('\0');
    }
    void TearDown() override
    {
        m_pMeasurement.reset();
        CPavoCoreProcessTest::TearDown();
    }

    void startMeasurement()
    {
        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        m_pMeasurement = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH, std::vector<std::string>{
                                "ZEL_ROOT=" + m_Root.path().string(),
                                "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                                std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
                                "ZEL_LOG_STDERR=1",
                                std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
                                "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"/dev/zero\"",
                                "ZEL_ALSA_VOICE=zelsim_capture",
                                "ZEL_ALSA_PLAYBACK=zelsim_playback",
                            });
        ASSERT_TRUE(m_pMeasurement->isSpawned());
    }

    // Plays both displays until each has been told CORE_IS_STARTED: the
    // measurement display asks for it every 200 ms, as a display does until
    // its program answers; the system display only listens.
    bool awaitBothDisplaysOpen()
    {
        const auto end = Clock::now() + kDisplaysOpenDeadline;
        auto nextQuestion = Clock::now();
        while (Clock::now() < end && !(m_bMeasurementDisplayOpen && m_bSystemDisplayOpen))
        {
            if (Clock::now() >= nextQuestion && !m_bMeasurementDisplayOpen)
            {
                m_MeasurementDisplay.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED);
                nextQuestion = Clock::now() + 200ms;
            }
            while (auto d = m_MeasurementDisplay.receive(20ms))
                m_bMeasurementDisplayOpen = m_bMeasurementDisplayOpen || d->u32Wire == WIRE_CORE_IS_STARTED;
            while (auto d = m_LocalUi.receive(5ms))
                if (d->u32Wire == WIRE_CORE_IS_STARTED && d->u32() == 0)
                    m_bSystemDisplayOpen = true;
            if (m_pMeasurement->hasExited() || m_pProgram->hasExited())
                return false;
        }
        return m_bMeasurementDisplayOpen && m_bSystemDisplayOpen;
    }

    bool isBound(const char* pszPath)
    {
        const std::filesystem::path socket = m_Root / pszPath;
        return zeltest::pollUntil([&] { return std::filesystem::exists(socket); }, 20s);
    }

    void stopBothAndExpectCleanExits()
    {
        m_pMeasurement->signal(SIGTERM);
        m_pProgram->signal(SIGTERM);
        for (CProgramProcess* p : {m_pMeasurement.get(), m_pProgram.get()})
        {
            ASSERT_TRUE(p->waitForExit(20s)) << p->err();
            ASSERT_TRUE(WIFEXITED(p->status())) << p->err();
            EXPECT_EQ(WEXITSTATUS(p->status()), 0) << p->err();
        }
    }

    CPairEnd m_MeasurementDisplay{Qor_Engine::SocketPath::FromMFCoreToLocalUi,
                                  Qor_Engine::SocketPath::FromLocalUiToMFCore};
    std::unique_ptr<CProgramProcess> m_pMeasurement;
    bool m_bMeasurementDisplayOpen = false;
    bool m_bSystemDisplayOpen = false;
};

TEST_F(CEndToEndStartupTest, BothProgramsOpenTheirDisplaysWhicheverStartsFirst)
{
    for (const bool bSystemServiceFirst : {true, false})
    {
        SCOPED_TRACE(bSystemServiceFirst ? "system service first" : "measurement program first");
        m_bMeasurementDisplayOpen = m_bSystemDisplayOpen = false;
        // The peers of the system service that are not part of this test
        // stay unbound: their messages are lost, as on an instrument whose
        // root service is late.
        // The second starts once the first has bound its end of their link
        // (a file left by an earlier run is no sign of that).
        for (const char* pszPath : {Qor_Engine::SocketPath::FromPavoCoreToMFCore, Qor_Engine::SocketPath::FromMFCoreToPavoCore})
            std::filesystem::remove(m_Root / pszPath);
        if (bSystemServiceFirst)
        {
            startProgram();
            ASSERT_TRUE(isBound(Qor_Engine::SocketPath::FromMFCoreToPavoCore)) << log();
            startMeasurement();
        }
        else
        {
            startMeasurement();
            ASSERT_TRUE(isBound(Qor_Engine::SocketPath::FromPavoCoreToMFCore)) << m_pMeasurement->err();
            startProgram();
        }
        ASSERT_TRUE(awaitBothDisplaysOpen()) << "ZelNonTA:\n" << m_pMeasurement->err() << "\nPavoCore:\n" << log();
        EXPECT_NE(m_pMeasurement->err().find("start-up synchronisation complete: displays open"), std::string::npos);
        stopBothAndExpectCleanExits();
        m_pMeasurement.reset();
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }
}
}  // namespace
}  // namespace end_to_end_startup_test
