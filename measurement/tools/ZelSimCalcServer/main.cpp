// Plays the sound-insulation calculation server for the measurement
// program's post-processing: on its own sockets under ZEL_ROOT it announces
// itself, answers the version request, becomes ready after the language,
// accepts every set-up and calculation, and answers the result query with
// one fixed rating: R'w 52.6 dB with C -1 and Ctr -4, bars 30 + k and
// dashes 40 + k dB for the 21 bands. Asked for the state of its calculation
// or its message text, it answers with the last status it sent and the
// text "NXR: <status>". The wire ids are the link's own, written out here.
// Every datagram it gets is printed as "got <wire id>" on standard output.
// Runs until Ctrl-C or SIGTERM.
//
//   ZelSimCalcServer

#include "RuntimeEnv.h"
#include "testing/DatagramPeer.h"
#include "threads/sockets/SocketPaths.h"

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
using namespace std::chrono_literals;

namespace Wire
{
constexpr uint32_t PARAM_REQUEST = 7;
constexpr uint32_t APPERANCE_LANGUAGE = 224;
constexpr uint32_t STATUS = 488;
constexpr uint32_t CALC_SETUP = 490;
constexpr uint32_t CALC_REQUEST = 491;
constexpr uint32_t CALC_STATUS = 492;
constexpr uint32_t CALC_RESULTS = 493;
constexpr uint32_t VERSION_STRING = 495;
constexpr uint32_t NXR_STATUS_STRING = 497;
constexpr uint32_t IS_STARTED = 498;
constexpr uint32_t NO_RESULT = 17;  // the empty selection
}  // namespace Wire
constexpr uint32_t kClient = 0x00010004;
constexpr uint32_t kKeepQuiet = 1;
constexpr uint32_t kServerReady = 2;  // the server's own status
constexpr uint32_t kCalcReady = 1;    // the states of a calculation
constexpr uint32_t kSetupOk = 2;
constexpr uint32_t kCalcOk = 3;
const char* const kapszCalcStatus[] = {"Offline", "Ready", "Setup OK", "Calculation OK"};

volatile std::sig_atomic_t g_bStop = 0;

void onStop(int)
{
    g_bStop = 1;
}

void putU32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t u32Value)
{
    std::memcpy(&bytes.at(offset), &u32Value, 4);
}
void putF32(std::vector<uint8_t>& bytes, std::size_t offset, float f32Value)
{
    putU32(bytes, offset, std::bit_cast<uint32_t>(f32Value));
}

// Four results of 244 bytes behind the two 21-band spectra: the first of
// type R' (13) with its rating and two terms, the others without a result.
std::vector<uint8_t> results()
{
    std::vector<uint8_t> bytes(976, 0);
    for (unsigned k = 0; k < 21; ++k)
    {
        putF32(bytes, 4 * k, 30.0f + static_cast<float>(k));
        putF32(bytes, 84 + 4 * k, 40.0f + static_cast<float>(k));
    }
    for (unsigned i = 0; i < 4; ++i)
    {
        putF32(bytes, 244 * i + 168, i == 0 ? 52.6f : NAN);
        putU32(bytes, 244 * i + 240, i == 0 ? 13 : Wire::NO_RESULT);
    }
    putU32(bytes, 204, 1);  // C
    putU32(bytes, 172, static_cast<uint32_t>(-1));
    putU32(bytes, 208, 5);  // Ctr
    putU32(bytes, 176, static_cast<uint32_t>(-4));
    putU32(bytes, 236, 2);
    return bytes;
}
}  // namespace

int main(int argc, char** /*argv*/)
{
    if (argc != 1)
    {
        std::fprintf(stderr, "usage: ZelSimCalcServer\n");
        return 2;
    }
    struct sigaction stop{};
    stop.sa_handler = &onStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    zeltest::CPairEnd server(Qor_Engine::SocketPath::FromMFCorePostProcToDotNetServer,
                             Qor_Engine::SocketPath::FromDotNetServerToMFCorePostProc);
    if (!server.isBound())
    {
        std::fprintf(stderr, "ZelSimCalcServer: cannot bind the calculation server's socket\n");
        return 1;
    }
    std::printf("ZelSimCalcServer: listening\n");
    std::fflush(stdout);
    // Announced once the program's end is there to take it.
    bool bAnnounced = false;
    uint32_t u32CalcStatus = kCalcReady;
    const auto calcStatus = [&](uint32_t u32Status) {
        u32CalcStatus = u32Status;
        server.sendU32(Wire::CALC_STATUS, u32Status, kClient);
    };
    while (!g_bStop)
    {
        if (!bAnnounced)
            bAnnounced = server.sendU32(Wire::IS_STARTED, kKeepQuiet, kClient);
        const std::optional<zeltest::SDatagram> d = server.receive(bAnnounced ? 200ms : 50ms);
        if (!d)
            continue;
        std::printf("got %u\n", d->u32Wire);
        std::fflush(stdout);
        switch (d->u32Wire)
        {
        case Wire::PARAM_REQUEST:
            if (d->u32() == Wire::VERSION_STRING)
            {
                std::vector<uint8_t> text(116, 0);
                std::memcpy(text.data(), "NXR 2.1", 7);
                server.send(Wire::VERSION_STRING, text, kClient);
            }
            else if (d->u32() == Wire::CALC_RESULTS)
                server.send(Wire::CALC_RESULTS, results(), kClient);
            else if (d->u32() == Wire::CALC_STATUS)
                server.sendU32(Wire::CALC_STATUS, u32CalcStatus, kClient);
            else if (d->u32() == Wire::NXR_STATUS_STRING)
            {
                std::vector<uint8_t> text(500, 0);
                std::snprintf(reinterpret_cast<char*>(text.data()), text.size(), "NXR: %s",
                              kapszCalcStatus[u32CalcStatus]);
                server.send(Wire::NXR_STATUS_STRING, text, kClient);
            }
            break;
        case Wire::APPERANCE_LANGUAGE:
            server.sendU32(Wire::STATUS, kServerReady, kClient);
            break;
        case Wire::CALC_STATUS:  // the reset of the calculation's state
            calcStatus(kCalcReady);
            break;
        case Wire::CALC_SETUP:
            calcStatus(kSetupOk);
            break;
        case Wire::CALC_REQUEST:
            calcStatus(kCalcOk);
            break;
        default:
            break;
        }
    }
    return 0;
}
