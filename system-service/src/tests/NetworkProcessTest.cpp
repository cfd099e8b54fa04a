// Secrets on their way through PavoCore to the network manager: with
// message tracing on, the trace log names them but never shows them.

#include "PollUntil.h"
#include "tests/PavoCoreProcess.h"

#include <fstream>
#include <sstream>

namespace network_process_test
{
namespace
{
using namespace zeltest::pavo;

// Plays the local display and the network manager around a running PavoCore. Two text datagrams go
// in at the display's end and must come out unchanged at the manager's. The trace log is then
// polled until it names both messages, and only that final text is searched for the secrets, in
// clear and in hexadecimal.
constexpr uint32_t WIRE_NM_WIFI_PSK = 117;
constexpr uint32_t WIRE_WEB_ADMIN_PWD_HASH = 194;

// The text must fit in 116 bytes; the rest stays zero, so the 24-character key is followed by 92
// zeros.
std::vector<uint8_t> text116(const std::string& strText)
{
    std::vector<uint8_t> bytes(116, 0);
    std::memcpy(bytes.data(), strText.data(), strText.size());
    return bytes;
}

// A file that does not exist yet reads as an empty string, so polling can simply try again.
std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST_F(CPavoCoreProcessTest, SecretsPassToTheNetworkManagerButNeverIntoTheTraceLog)
{
    const std::filesystem::path cfg = m_Root / "/var/log/pavomsgtracecfg.yaml";
    std::filesystem::create_directories(cfg.parent_path());
    // Payloads dumped: a secret would show in the dump if it were not masked.
    std::ofstream(cfg) << "FILTERCFG:\n  AutoRun: enabled\n  ShowPayload: enabled\n"
                          "  filter0:\n    filter: enabled\n    source: LOCALUI\n"
                          "  filter1:\n    filter: enabled\n    target: NWMGR\n";
    startAndAwaitCore();
    // Displays are not heard before the sync, so sending earlier would lose both secrets.
    completeHandshake();

    const std::string strPsk = "psk-Kl7wQ-never-in-clear";
    const std::string strHash = "hash-9fXb2-never-in-clear";
    ASSERT_TRUE(m_LocalUi.send(WIRE_NM_WIFI_PSK, text116(strPsk), CLIENT_LOCAL));
    ASSERT_TRUE(m_LocalUi.send(WIRE_WEB_ADMIN_PWD_HASH, text116(strHash), CLIENT_LOCAL));
    // Awaited in sending order, because awaitWire discards datagrams of other ids.
    const auto psk = awaitWire(m_Nwm, WIRE_NM_WIFI_PSK, 5s);
    ASSERT_TRUE(psk) << log();
    EXPECT_EQ(psk->text(), strPsk);
    const auto hash = awaitWire(m_Nwm, WIRE_WEB_ADMIN_PWD_HASH, 5s);
    ASSERT_TRUE(hash) << log();
    EXPECT_EQ(hash->text(), strHash);

    const std::filesystem::path trace = m_Root / "/var/log/zel/pavomsgtrace.log";
    std::string strTrace;
    zeltest::pollUntil(
        [&] {
            strTrace = readAll(trace);
            return strTrace.find("\"NM_WIFI_PSK\"") != std::string::npos &&
                   strTrace.find("\"WEB_ADMIN_PWD_HASH\"") != std::string::npos;
        },
        10s);
    // Without both names in the log, finding no secret would prove nothing.
    ASSERT_NE(strTrace.find("\"NM_WIFI_PSK\""), std::string::npos) << strTrace;
    ASSERT_NE(strTrace.find("\"WEB_ADMIN_PWD_HASH\""), std::string::npos) << strTrace;
    EXPECT_EQ(strTrace.find("never-in-clear"), std::string::npos) << strTrace;
    // Nor in hexadecimal: the first bytes of each secret as a dump shows them.
    for (const std::string& strSecret : {strPsk, strHash})
    {
        char acHex[9];
        // The word is printed highest byte first, so "psk-" becomes 2D6B7370. The casts keep
        // negative chars from widening to eight digits.
        std::snprintf(acHex, sizeof(acHex), "%02X%02X%02X%02X", static_cast<uint8_t>(strSecret[3]),
                      static_cast<uint8_t>(strSecret[2]), static_cast<uint8_t>(strSecret[1]),
                      static_cast<uint8_t>(strSecret[0]));
        EXPECT_EQ(strTrace.find(acHex), std::string::npos) << acHex;
    }
}
}  // namespace
}  // namespace network_process_test
