// The control API server on a real TCP socket with a plain client.

#include "ControlApiTestSupport.h"
#include "LogCapture.h"
#include "api/RemoteSocketServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace server_socket_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
class CServerSocket : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetControlApiState();
        m_pServer = std::make_unique<CRemoteSocketServer>(kKoltRemoteThread, 0);
        ASSERT_NE(m_pServer->localPort(), 0);
        ASSERT_EQ(m_pServer->createThread(), 0);
        m_pServer->start();
        ASSERT_TRUE(pollUntil([this] { return m_pServer->isListening(); }));
    }
    void TearDown() override
    {
        m_pServer->terminate();
        m_pServer.reset();
        resetControlApiState();
    }

    // Connected and greeted.
    void connect(CTcpClient& client)
    {
        ASSERT_TRUE(client.connect(m_pServer->localPort()));
        EXPECT_EQ(client.readLine(), "Zel Control API, B7R-xxxxx-xx, 0.0.0.0");
    }

    std::unique_ptr<CRemoteSocketServer> m_pServer;
};
}  // namespace

TEST_F(CServerSocket, GreetsAndAnswersLineByLine)
{
    CLogCapture log;
    CTcpClient client;
    connect(client);
    EXPECT_EQ(log.count(INFO, "Connection accepted (Control API) 127.0.0.1:"), 1u);
    EXPECT_EQ(client.query("*IDN?"), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0");
    EXPECT_EQ(client.query("MEAS:FUNC?"), ";");
    EXPECT_EQ(client.query("SYST:ERR?"), "401");
    EXPECT_EQ(client.query("SYST:ERR?"), "0");
    EXPECT_EQ(client.query("SYST:ERR:TEXT ON"), "");
    EXPECT_EQ(client.query("SYST:ERR?"), "0|\"No error\"");
    EXPECT_EQ(client.query("XYZ"), "");
    EXPECT_EQ(client.query("SYST:ERR?"), "70|\"Command keywords were not recognized\"");

    // Several lines in one send come back as as many replies, in order; an
    // empty line gets none.
    ASSERT_TRUE(client.send("*IDN?\n\nMEAS:DECI?\r\nXYZ?\n"));
    EXPECT_EQ(client.readLine(), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0");
    EXPECT_EQ(client.readLine(), "LCD");
    EXPECT_EQ(client.readLine(), ";");
}

TEST_F(CServerSocket, SixtyErrorsOverflowTheQueue)
{
    CTcpClient client;
    connect(client);
    std::string strLines;
    for (int i = 0; i < 60; ++i) {
        strLines += "XYZ\n";
    }
    ASSERT_TRUE(client.send(strLines));
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(client.readLine(), "") << i;
    }
    std::string strExpected = "800";
    for (int i = 0; i < 49; ++i) {
        strExpected += ", 70";
    }
    EXPECT_EQ(client.query("SYST:ERR?"), strExpected);
    EXPECT_EQ(client.query("SYST:ERR?"), "0");
}

TEST_F(CServerSocket, ALineLongerThanTheInputBufferIsDroppedWholeWithOneError)
{
    CLogCapture log;
    CTcpClient client;
    connect(client);
    // The tail of an overlong line is not a command: the setting stays.
    ASSERT_TRUE(client.send(std::string(16384, 'X') + "MEAS:DECI EXT\n"));
    ASSERT_TRUE(pollUntil([] { return kolt_errorqueue.size() == 1; }));
    EXPECT_EQ(log.count(CRIT, "Size of read input exceeds size of input buffer (16384): Data lost"), 1u);
    EXPECT_EQ(client.query("MEAS:DECI?"), "LCD");
    EXPECT_EQ(client.query("SYST:ERR?"), "810");

    // A megabyte of queries without a line feed answers nothing, not its
    // last fragment, and counts as one overlong line.
    std::string strMegabyte;
    while (strMegabyte.size() < 1000000) {
        strMegabyte += "*IDN?;";
    }
    ASSERT_TRUE(client.send(strMegabyte));
    ASSERT_TRUE(client.send("\n"));
    EXPECT_EQ(client.query("SYST:ERR?"), "810");
    EXPECT_EQ(client.query("SYST:ERR?"), "0");
    // One byte less than the buffer is still a line.
    EXPECT_EQ(client.query(std::string(16383 - 6, ' ') + "*IDN?\r"), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0");
}

TEST_F(CServerSocket, ASecondClientWaitsUntilTheFirstHasGone)
{
    CTcpClient first;
    connect(first);
    first.query("SYST:ERR:TEXT ON");
    first.query("XYZ");

    CTcpClient second;
    ASSERT_TRUE(second.connect(m_pServer->localPort()));
    // Queued by the system, not served: no greeting while the first is there.
    EXPECT_EQ(second.readLine(std::chrono::milliseconds(300)), std::nullopt);
    EXPECT_EQ(first.query("*IDN?"), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0");

    first.close();
    EXPECT_EQ(second.readLine(), "Zel Control API, B7R-xxxxx-xx, 0.0.0.0");
    // The errors stay for the next client; the texts were the first one's.
    EXPECT_EQ(second.query("SYST:ERR?"), "70");
}

TEST_F(CServerSocket, AClientThatLeavesBeforeItsReplyDoesNotStopTheServer)
{
    CTcpClient first;
    connect(first);
    ASSERT_TRUE(first.send("*IDN?\n*IDN?\n*IDN?\n"));
    first.close();

    CTcpClient second;
    connect(second);
    EXPECT_EQ(second.query("*IDN?"), "QorAudio,Zel,B7R-xxxxx-xx,0.0.0.0");
}

TEST_F(CServerSocket, GreetingShowsTheMirroredTexts)
{
    fillMirror(remoteMirrorData, CMeasFunction::SLM);
    CTcpClient client;
    ASSERT_TRUE(client.connect(m_pServer->localPort()));
    EXPECT_EQ(client.readLine(), "Zel Control API, B7R-12345-67, 1.2.3.4");
    EXPECT_EQ(client.query("MEAS:FUNC?;XYZ;MEAS:FUNC?"), "SLM;SLM");
    EXPECT_EQ(client.query("MEAS:FUNC STI"), "");
    EXPECT_EQ(client.query("SYST:ERR?"), "70, 40");
}
}  // namespace server_socket_test
