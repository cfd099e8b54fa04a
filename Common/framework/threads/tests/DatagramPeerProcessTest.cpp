#include "LogCapture.h"
#include "ProgramHeapFixture.h"
#include "SocketPairProbes.h"
#include "TempRoot.h"
#include "TestProgramIds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace datagram_peer_process_test
{

using namespace Qor_Engine;
using zeltest::Bytes;
using zeltest::cat;
using zeltest::CProbePair;
using zeltest::header;
using zeltest::le32;

namespace
{
// The software-test tool's link to the measurement program.
constexpr const char* kToTool = "/sockets_unpriv/FromCoreToPeer";
constexpr const char* kToCore = "/sockets_unpriv/FromPeerToCore";

// The tool's side, as a program of its own: it binds its path, sends two
// datagrams built by hand from the wire layout (a measurement function and a
// 116-byte text), then prints the one datagram it gets back as hex. It gives
// up after ten seconds, so the test cannot hang on it.
constexpr const char* kPeerProgram = R"(
import socket, struct, sys
own, core = sys.argv[1], sys.argv[2]
s = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
s.bind(own)
s.settimeout(10)
s.sendto(struct.pack("<IIII", 0x10000, 1, 3, 5), core)
s.sendto(struct.pack("<III", 0x10000, 1, 255) + b"py-1.0".ljust(116, b"\0"), core)
print(s.recv(4096).hex())
)";

// The peer process; its output once it has ended.
class CPeerProcess
{
public:
    CPeerProcess(const std::string& strOwnPath, const std::string& strCorePath)
    {
        const std::string strCommand = "python3 -c '" + std::string(kPeerProgram) + "' '" + strOwnPath + "' '" +
                                       strCorePath + "'";
        m_pPipe = ::popen(strCommand.c_str(), "r");
    }
    ~CPeerProcess() { finish(); }
    CPeerProcess(const CPeerProcess&) = delete;
    CPeerProcess& operator=(const CPeerProcess&) = delete;

    bool started() const { return m_pPipe != nullptr; }
    // Waits for the end (at most the peer's own time-out); its exit status.
    int finish()
    {
        if (m_pPipe == nullptr)
            return m_iStatus;
        char sz[512];
        std::size_t n = 0;
        while ((n = std::fread(sz, 1, sizeof(sz), m_pPipe)) > 0)
            m_strOutput.append(sz, n);
        m_iStatus = ::pclose(m_pPipe);
        m_pPipe = nullptr;
        return m_iStatus;
    }
    const std::string& output() const { return m_strOutput; }

private:
    FILE* m_pPipe = nullptr;
    int m_iStatus = -1;
    std::string m_strOutput;
};

class CDatagramPeerProcessTest : public zeltest::CProgramHeapTest
{
protected:
    std::string real(const char* pszPath) const { return (m_Root / pszPath).string(); }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};
}  // namespace

TEST_F(CDatagramPeerProcessTest, APeerProgramAndAPairExchangeHandBuiltDatagrams)
{
    CProbePair swTest(PEER, kToTool, kToCore);
    ASSERT_EQ(swTest.getState(), UDPUnixSocketPair::PAIR_READY);
    swTest.run();

    CPeerProcess peer(real(kToTool), real(kToCore));
    ASSERT_TRUE(peer.started());
    const auto r0 = swTest.waitForReception(0);
    const auto r1 = swTest.waitForReception(1);
    ASSERT_TRUE(r0 && r1);

    // Wire id 3 is MEAS_FUNCTION (member 22); its wire value 5 is member 4.
    const uint32_t au32Meas[6] = {22, 0, PEER, 0x10001, 4, 0};
    EXPECT_EQ(std::memcmp(r0->au32Words, au32Meas, sizeof(au32Meas)), 0);
    // Wire id 255 is FW_VERSION (member 20), whose text arrives in a heap
    // buffer that begins with the header as the peer wrote it.
    EXPECT_EQ(r1->au32Words[0], 20u);
    EXPECT_EQ(r1->au32Words[1], CTRL_FLAG_PAYLOAD);
    Bytes text(116, 0);
    std::memcpy(text.data(), "py-1.0", 6);
    EXPECT_EQ(r1->datagram, cat({header(0x10000, 1, 255), text}));

    CStdMsg answer(CParams::MEAS_FUNCTION, CORE, 4u);
    answer.setClient(0x20);
    EXPECT_EQ(swTest.send(answer), 0);
    EXPECT_EQ(peer.finish(), 0);
    EXPECT_EQ(peer.output(), "20000000" "01000000" "03000000" "05000000\n");
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 0, 0}));
}
}  // namespace datagram_peer_process_test
