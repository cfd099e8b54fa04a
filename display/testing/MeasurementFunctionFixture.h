#pragma once
// The whole system with Pavo and Kolt, switched by a remote user from the
// level meter to another measurement function over Kolt's control API.
// Each step reports its failure with the programs' logs and returns false,
// so that a test stops there:
//
//   class MyFunctionTest : public displaytest::MeasurementFunctionFixture {};
//   TEST_F(MyFunctionTest, ...)
//   {
//       KitPngImage levelMeter;
//       if (!startOnTheLevelMeter(levelMeter, kBarTop) || !switchFunction("RT"))
//           return;
//       ...
//       stopPrograms();
//   }
//
// Needs what DisplayProgramsFixture needs.

#include "DisplayProgramsFixture.h"
#include "TcpClient.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <string>

namespace displaytest
{
class MeasurementFunctionFixture : public DisplayProgramsFixture
{
public:
    // The first row below the status strip.
    static constexpr int32_t kStripBottom = 40;

protected:
    // The programs started, onboarding reported, the level meter's bar
    // reading "READY" and its frame settled: two snapshots agree from the
    // status strip down to iBarTop.
    // False when a step failed, or when the test was skipped for want of
    // message queues. The measurement input is strCapture (as
    // SDisplayPrograms takes it), silence by default.
    bool startOnTheLevelMeter(KitPngImage& levelMeter, int32_t iBarTop, const std::string& strCapture = "/dev/zero")
    {
        using namespace std::chrono_literals;
        if (!startPrograms({.bPavo = true, .bPavoFirst = false, .bKolt = true, .strCapture = strCapture}))
            return false;
        if (!waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline))
            return failed("Frontis never showed Pavo");
        if (!reportOnboarded())
            return false;
        if (!waitForReady())
            return false;
        if (!waitUntilRowsStill(levelMeter, kStripBottom, iBarTop, 20s))
            return failed("the level meter's frame never settled");
        return true;
    }

    // "MEASure:FUNCtion <function>" as a remote user; true once the
    // measurement program confirms it: the query names it. The connection
    // stays open for the rest of the test, as a user's would.
    bool switchFunction(const std::string& strFunction)
    {
        using namespace std::chrono_literals;
        if (!m_Remote.connect(koltControlPort(), 20s))
            return failed("no connection to Kolt's control API");
        if (!m_Remote.sendLine("MEASure:FUNCtion " + strFunction))
            return failed("the function switch was not sent");
        if (!waitFor(
                [&] {
                    const std::optional<std::string> reply = m_Remote.query("MEASure:FUNCtion?");
                    return reply && reply->find(strFunction) != std::string::npos;
                },
                30s))
            return failed("the measurement program never confirmed " + strFunction);
        return true;
    }

    // The displays leave on the shared frame's shutdown word; the service
    // programs and Kolt on SIGTERM. Each must end in time.
    void stopPrograms()
    {
        using namespace std::chrono_literals;
        shared()->GlobalShutdown = 1;
        for (auto* p : {&m_pPavo, &m_pFrontis})
            if (*p)
            {
                EXPECT_TRUE((*p)->waitForExit(10s)) << logs();
            }
        for (auto* p : {&m_pKolt, &m_pMeasurement, &m_pSystemService})
            if (*p)
            {
                (*p)->signal(SIGTERM);
                EXPECT_TRUE((*p)->waitForExit(20s)) << logs();
            }
    }

    // The remote user's connection that switchFunction opened.
    zeltest::CTcpClient& remote() { return m_Remote; }

private:
    bool failed(const std::string& strWhat)
    {
        ADD_FAILURE() << strWhat << "\n" << logs();
        return false;
    }

    zeltest::CTcpClient m_Remote;
};
}  // namespace displaytest
