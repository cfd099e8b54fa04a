// The serial ports of the weather stations on pseudo-terminals: settings,
// the line reader and what close leaves behind.

#include "weather/Sdi12Port.h"
#include "weather/SerialPort.h"
#include "weather/UsbLcjCapteursDlg.h"
#include "weather/UsbVaisala.h"
#include "weather/tests/FakeStations.h"

#include "TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <termios.h>
#include <thread>

namespace serial_port_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// Answers whatever it receives with no lines at all, so the port sees just the bytes that a test
// writes itself.
CPtyStation::Responder silent()
{
    return [](const std::string&) { return std::vector<std::string>{}; };
}

// Reads the settings at the slave end, the side the port opens. The check is an EXPECT because a
// gtest ASSERT cannot be used in a function that returns a value.
termios slaveSettings(const CPtyStation& station)
{
    termios tio{};
    EXPECT_EQ(::tcgetattr(station.slaveFd(), &tio), 0);
    return tio;
}

struct SPortCase
{
    const char* pszStation;
    const char* pszNode;  // "" for the SDI-12 port at its fixed path
    speed_t speed;
    tcflag_t size;
    bool bParity;
};
}  // namespace

// What openPort applies, read from the settings the port builds (a Linux
// pseudo-terminal keeps the rate but forces 8 data bits without parity, so
// 7E1 can only be seen there) and, for the rate and raw mode, from the pty.
TEST(WeatherSerialPort, EachStationGetsItsLineSettings)
{
    const SPortCase aCases[] = {
        {"SDI-12", "", B1200, CS7, true},
        {"Vaisala", "/dev_passthrough/ttyUSB0_Vaisala_V1", B19200, CS8, false},
        {"DLG", "/dev_passthrough/ttyUSB1_LCJCapteurs_4711", B38400, CS8, false},
    };
    for (const SPortCase& c : aCases)
    {
        SCOPED_TRACE(c.pszStation);
        // A fresh root per case keeps the node of one station from being found by the next. Locals
        // are destroyed in reverse order, so the port goes first, then the station, then the root.
        CTempRoot root;
        CPtyStation station(CPtyStation::EFraming::CrLf, silent());
        station.linkAs(*c.pszNode != '\0' ? c.pszNode : ZeSdi12::m_weather_port_name);

        // openPort without a path is called on the concrete type, which finds its own node. The
        // base pointer takes over afterwards for the checks common to the three; moving the
        // unique_ptr does not touch the open port.
        std::unique_ptr<ZeSerialPort> pPort;
        bool bOpen = false;
        if (std::string(c.pszStation) == "SDI-12")
        {
            auto p = std::make_unique<ZeSdi12>();
            bOpen = p->openPort();
            pPort = std::move(p);
        }
        else if (std::string(c.pszStation) == "Vaisala")
        {
            auto p = std::make_unique<ZeUsbVaisala>();
            bOpen = p->openPort();
            pPort = std::move(p);
        }
        else
        {
            auto p = std::make_unique<ZeUsbLcjCapteursDlg>();
            bOpen = p->openPort();
            pPort = std::move(p);
        }
        ASSERT_TRUE(bOpen);

        // Starts from zero, so a flag found in it was set by buildPortSettings.
        termios built{};
        pPort->buildPortSettings(built);
        EXPECT_EQ(::cfgetospeed(&built), c.speed);
        EXPECT_EQ(::cfgetispeed(&built), c.speed);
        EXPECT_EQ(built.c_cflag & CSIZE, c.size);
        EXPECT_EQ((built.c_cflag & PARENB) != 0, c.bParity);
        // One stop bit, no hardware handshake, and no PARODD: where PARENB is set, as for SDI-12,
        // that makes the parity even.
        EXPECT_EQ(built.c_cflag & (PARODD | CSTOPB | CRTSCTS), 0u);
        // CREAD turns the receiver on, and CLOCAL keeps the port from depending on modem lines.
        EXPECT_EQ(built.c_cflag & (CLOCAL | CREAD), CLOCAL | CREAD);

        const termios onLine = slaveSettings(station);
        EXPECT_EQ(::cfgetospeed(&onLine), c.speed);
        // Without raw mode the terminal would gather input into lines, echo a station's bytes back
        // to it and turn certain control bytes into signals, which binary frames would not
        // survive.
        EXPECT_EQ(onLine.c_lflag & (ICANON | ECHO | ISIG), 0u);
        if (c.size == CS8)
        {
            EXPECT_EQ(onLine.c_cflag & CSIZE, CS8);
            EXPECT_EQ(onLine.c_cflag & PARENB, 0u);
        }

        // None of the three stations runs at 9600, so finding that rate afterwards means the
        // port's own rate did not stay on the line.
        pPort->closePort();
        const termios afterClose = slaveSettings(station);
        EXPECT_EQ(::cfgetospeed(&afterClose), B9600) << "close restores the line's settings";
    }
}

TEST(WeatherSerialPort, ParityAndStopBitsMapToTheTerminalFlags)
{
    struct SCase
    {
        ZeSerialPort::EParity eParity;
        uint32_t u32StopBits;
        tcflag_t cflagSet;
        tcflag_t iflagSet;
    };
    // CHECKED and EVEN both give even parity, PARENB without PARODD, and differ on input: INPCK
    // with PARMRK tests received bytes and marks the bad ones, while IGNPAR without INPCK lets
    // them through untested.
    const SCase aCases[] = {
        {ZeSerialPort::PARITY_NONE, 1, 0, IGNPAR},
        {ZeSerialPort::PARITY_CHECKED, 1, PARENB, INPCK | PARMRK},
        {ZeSerialPort::PARITY_EVEN, 2, PARENB | CSTOPB, IGNPAR},
        {ZeSerialPort::PARITY_ODD, 1, PARENB | PARODD, IGNPAR},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "parity " << c.eParity);
        ZeSerialPort port;
        ASSERT_TRUE(port.setParity(c.eParity));
        ASSERT_TRUE(port.setStopBits(c.u32StopBits));
        ASSERT_TRUE(port.setBaudRate(4711));  // no such rate: 19200
        termios tio{};
        port.buildPortSettings(tio);
        // Comparing the masked flags as a whole also catches a flag too many, such as PARODD left
        // set for even parity.
        EXPECT_EQ(tio.c_cflag & (PARENB | PARODD | CSTOPB), c.cflagSet);
        EXPECT_EQ(tio.c_iflag & (IGNPAR | INPCK | PARMRK), c.iflagSet);
        EXPECT_EQ(::cfgetospeed(&tio), B19200);
    }
}

// Runs each reader test twice, with blocking and with non-blocking reads; the results must not
// differ.
class WeatherLineReader : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The node has to exist before the open, and the read mode is chosen before it as well.
        m_Station.linkAs("/dev_passthrough/ttyline");
        m_Port.enableBlockingRead(GetParam());
        ASSERT_TRUE(m_Port.openPort("/dev_passthrough/ttyline"));
    }

    // The order of these members matters: the root is built first and destroyed last, and the port
    // is destroyed before the pseudo-terminal it is connected to.
    CTempRoot m_Root;
    CPtyStation m_Station{CPtyStation::EFraming::CrLf, silent()};
    ZeSerialPort m_Port;
};

TEST_P(WeatherLineReader, ALineSentInPiecesIsOneLine)
{
    // The second pause falls between CR and LF, so a reader that took CR alone for the line end
    // would return too early. The pauses add up to 120 ms, well inside the 1000 ms time-out.
    std::thread writer([this] {
        m_Station.write("0+236+240");
        std::this_thread::sleep_for(60ms);
        m_Station.write("+246\r");
        std::this_thread::sleep_for(60ms);
        m_Station.write("\n");
    });
    const std::string strLine = m_Port.portReadLine(1000);
    writer.join();
    EXPECT_EQ(strLine, "0+236+240+246\r\n");
}

TEST_P(WeatherLineReader, AReplyWithoutLineEndGivesNothingAfterTheTimeOut)
{
    m_Station.write("0+236");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_Port.portReadLine(300), "");
    // Just a lower bound, since a busy machine may take longer but the reader must not give up
    // sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    char szText[64];
    // The five bytes that made no line stay in the input buffer and can still be fetched, for
    // instance to log them.
    ASSERT_EQ(m_Port.getInputBufferEx(szText, sizeof(szText)), 5u);
    EXPECT_STREQ(szText, "0+236");
}

TEST_P(WeatherLineReader, LeadingNulBytesAreNotPartOfTheLine)
{
    // The length is given because a string built from the plain literal would end at its first
    // NUL.
    m_Station.write(std::string("\0\0", 2) + "1I\tx\r\n");
    EXPECT_EQ(m_Port.portReadLine(1000), "1I\tx\r\n");
    char szText[64];
    m_Port.getInputBufferEx(szText, sizeof(szText));
    // The buffer keeps the NULs that the line leaves out, and returns unprintable bytes as visible
    // text: a NUL becomes the four characters \x00, a tab the two characters \t.
    EXPECT_STREQ(szText, "\\x00\\x001I\\tx\\r\\n");
    EXPECT_EQ(m_Port.getInputBufferEx(szText, 4), 0u) << "a buffer smaller than the input gets nothing";
}

// A station that talks without ever ending a line fills the buffer; the read
// ends then instead of waiting for a silence that never comes.
TEST_P(WeatherLineReader, AFullBufferEndsTheRead)
{
    std::atomic<bool> bStop{false};
    // The buffer's worth comes at once, then the chatter goes on: a busy
    // machine that slows the talker cannot make the buffer fill late.
    std::thread chatter([&] {
        m_Station.write(std::string(ZeSerialPort::INPUT_BUFFER_SIZE, 'x'));
        while (!bStop)
        {
            m_Station.write(std::string(200, 'x'));
            std::this_thread::sleep_for(2ms);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    // The empty result is the same as after a time-out; the byte count below tells the two apart.
    EXPECT_EQ(m_Port.portReadLine(1000), "");
    const auto took = std::chrono::steady_clock::now() - start;
    // Set after the time is taken, so the talker is still busy when the read returns. The checks
    // before the join are EXPECTs because destroying a joinable thread would end the program.
    bStop = true;
    chatter.join();
    EXPECT_EQ(m_Port.receivedBytes(), ZeSerialPort::INPUT_BUFFER_SIZE);
    EXPECT_LT(took, 600ms) << "well before the 1000 ms of silence";
}

INSTANTIATE_TEST_SUITE_P(BlockingAndNot, WeatherLineReader, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Blocking" : "NonBlocking";
                         });

TEST(WeatherSerialPort, SettingsChangeOnlyWhileClosedAndAMissingNodeFailsTheOpen)
{
    CTempRoot root;
    ZeSerialPort port;
    EXPECT_FALSE(port.openPort("/dev_passthrough/nothing-here"));
    EXPECT_EQ(port.lastError(), ENOENT);
    EXPECT_FALSE(port.isOpen());

    CPtyStation station(CPtyStation::EFraming::CrLf, silent());
    station.linkAs("/dev_passthrough/ttyline");
    ASSERT_TRUE(port.openPort("/dev_passthrough/ttyline"));
    // Refused while open, and the old rate stays: 19200, which this port has without having been
    // told.
    EXPECT_FALSE(port.setBaudRate(1200));
    EXPECT_EQ(port.baudRate(), 19200u);
}
}  // namespace serial_port_test
