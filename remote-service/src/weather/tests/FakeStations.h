#pragma once
// Weather stations for the tests: each is a pseudo-terminal whose slave is
// linked where the instrument's device node would be (under ZEL_ROOT, made
// by the test's CTempRoot) and whose master side is played by a thread that
// answers the commands as the station's protocol describes.

#include "RuntimeEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zeltest
{
class CPtyStation
{
public:
    enum class EFraming
    {
        Sdi12,    // a command ends with "!"
        CrLf,     // a command ends with CR LF
        TwoByte,  // 0xFF and a letter
    };
    // The pieces of the answer, written one after the other with a short
    // pause; none: the station stays silent.
    using Responder = std::function<std::vector<std::string>(const std::string& strCommand)>;

    struct SCommand
    {
        std::string strText;  // as received, terminator included
        std::chrono::steady_clock::time_point time;
    };

    CPtyStation(EFraming eFraming, Responder responder) : m_eFraming(eFraming), m_Responder(std::move(responder))
    {
        m_iMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(m_iMaster, 0) << "no pseudo-terminal";
        char szName[128] = {};
        if (m_iMaster >= 0 && ::grantpt(m_iMaster) == 0 && ::unlockpt(m_iMaster) == 0 &&
            ::ptsname_r(m_iMaster, szName, sizeof(szName)) == 0)
            m_strSlave = szName;
        // Held for the whole test: with no slave open the master reads EIO.
        m_iSlaveHold = ::open(m_strSlave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(m_iSlaveHold, 0) << m_strSlave;
        // A raw line, so that what the port restores at close does not echo.
        termios tio{};
        ::tcgetattr(m_iSlaveHold, &tio);
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B9600);
        ::cfsetospeed(&tio, B9600);
        ::tcsetattr(m_iSlaveHold, TCSANOW, &tio);
        m_Thread = std::thread([this] { serve(); });
    }
    ~CPtyStation()
    {
        m_bStop = true;
        m_Thread.join();
        for (const std::filesystem::path& link : m_Links)
        {
            std::error_code ec;
            std::filesystem::remove(link, ec);
        }
        ::close(m_iSlaveHold);
        ::close(m_iMaster);
    }
    CPtyStation(const CPtyStation&) = delete;
    CPtyStation& operator=(const CPtyStation&) = delete;

    // A link at the instrument path (below ZEL_ROOT) to this station.
    void linkAs(const std::string& strInstrumentPath)
    {
        const std::filesystem::path link = Qor_Engine::RuntimeEnv::path(strInstrumentPath);
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(m_strSlave, link);
        m_Links.push_back(link);
    }
    void unlinkAs(const std::string& strInstrumentPath)
    {
        std::error_code ec;
        std::filesystem::remove(Qor_Engine::RuntimeEnv::path(strInstrumentPath), ec);
    }
    const std::string& slavePath() const { return m_strSlave; }
    int slaveFd() const { return m_iSlaveHold; }

    // Raw bytes to the port, outside any command.
    void write(const std::string& strBytes) const
    {
        const ssize_t written = ::write(m_iMaster, strBytes.data(), strBytes.size());
        EXPECT_EQ(written, static_cast<ssize_t>(strBytes.size()));
    }

    std::vector<SCommand> commands() const
    {
        std::lock_guard lock(m_Lock);
        return m_Commands;
    }
    std::vector<std::string> commandTexts() const
    {
        std::vector<std::string> texts;
        for (const SCommand& c : commands())
            texts.push_back(c.strText);
        return texts;
    }
    void clearCommands()
    {
        std::lock_guard lock(m_Lock);
        m_Commands.clear();
    }
    bool waitForCommands(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (commands().size() < count)
        {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    // The length of the first complete command in the buffer; 0 when none.
    std::size_t commandLength(const std::string& strBuffer) const
    {
        switch (m_eFraming)
        {
        case EFraming::Sdi12:
        {
            const std::size_t end = strBuffer.find('!');
            return end == std::string::npos ? 0 : end + 1;
        }
        case EFraming::CrLf:
        {
            const std::size_t end = strBuffer.find("\r\n");
            return end == std::string::npos ? 0 : end + 2;
        }
        case EFraming::TwoByte:
        {
            const std::size_t start = strBuffer.find('\xFF');
            if (start == std::string::npos || strBuffer.size() < start + 2)
                return 0;
            return start + 2;
        }
        }
        return 0;
    }

    void serve()
    {
        std::string strBuffer;
        while (!m_bStop)
        {
            pollfd pfd{m_iMaster, POLLIN, 0};
            if (::poll(&pfd, 1, 10) <= 0 || (pfd.revents & POLLIN) == 0)
                continue;
            char aChunk[512];
            const ssize_t got = ::read(m_iMaster, aChunk, sizeof(aChunk));
            if (got <= 0)
                continue;
            strBuffer.append(aChunk, static_cast<std::size_t>(got));
            for (std::size_t length = commandLength(strBuffer); length > 0; length = commandLength(strBuffer))
            {
                std::string strCommand = strBuffer.substr(0, length);
                strBuffer.erase(0, length);
                if (m_eFraming == EFraming::TwoByte)
                    strCommand.erase(0, strCommand.find('\xFF'));
                {
                    std::lock_guard lock(m_Lock);
                    m_Commands.push_back({strCommand, std::chrono::steady_clock::now()});
                }
                const std::vector<std::string> pieces = m_Responder(strCommand);
                for (std::size_t i = 0; i < pieces.size(); ++i)
                {
                    if (i > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(40));
                    write(pieces[i]);
                }
            }
        }
    }

    EFraming m_eFraming;
    Responder m_Responder;
    int m_iMaster = -1;
    int m_iSlaveHold = -1;
    std::string m_strSlave;
    std::vector<std::filesystem::path> m_Links;
    mutable std::mutex m_Lock;
    std::vector<SCommand> m_Commands;
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};

// An SDI-12 transmitter as the bus simulator plays it.
struct SFakeSdi12Device
{
    // The identification after the address: SDI-12 version (2), vendor (8),
    // model (6), sensor version, and from the 24th character of the whole
    // reply the serial number.
    std::string strIdentification;
    // Replies by command ("R1"), without address and terminator; the address
    // is put in front. Any other command is answered by the address alone.
    std::map<std::string, std::string> replies;
};

// "13" version, vendor, model, "1.04.0", serial: the serial starts at the
// 24th character once the address is in front.
inline std::string sdi12Identification(const std::string& strVendorModel, const std::string& strSerial)
{
    return "13" + strVendorModel + "1.04.0" + strSerial;
}

// The SDI-12 bus: needs no break before a command, answers at the address.
class CFakeSdi12Bus
{
public:
    CFakeSdi12Bus()
        : m_Station(CPtyStation::EFraming::Sdi12, [this](const std::string& strCommand) { return answer(strCommand); })
    {
        m_Station.linkAs("/dev_passthrough/ttysdi12mxc4");
    }
    void setDevice(unsigned uAddress, const SFakeSdi12Device& device)
    {
        std::lock_guard lock(m_Lock);
        m_Devices[uAddress] = device;
    }
    void removeDevice(unsigned uAddress)
    {
        std::lock_guard lock(m_Lock);
        m_Devices.erase(uAddress);
    }
    void setReply(unsigned uAddress, const std::string& strCommand, const std::string& strReply)
    {
        std::lock_guard lock(m_Lock);
        m_Devices[uAddress].replies[strCommand] = strReply;
    }
    void removeReply(unsigned uAddress, const std::string& strCommand)
    {
        std::lock_guard lock(m_Lock);
        m_Devices[uAddress].replies.erase(strCommand);
    }
    CPtyStation& station() { return m_Station; }

private:
    std::vector<std::string> answer(const std::string& strCommand)
    {
        if (strCommand.size() < 2 || strCommand[0] < '0' || strCommand[0] > '9')
            return {};
        const unsigned uAddress = static_cast<unsigned>(strCommand[0] - '0');
        const std::string strBody = strCommand.substr(1, strCommand.size() - 2);
        std::lock_guard lock(m_Lock);
        const auto device = m_Devices.find(uAddress);
        if (device == m_Devices.end())
            return {};
        const std::string strAddress(1, strCommand[0]);
        if (strBody == "I")
            return {strAddress + device->second.strIdentification + "\r\n"};
        const auto reply = device->second.replies.find(strBody);
        if (reply == device->second.replies.end())
            return {strAddress + "\r\n"};
        if (reply->second == "<silent>")
            return {};
        return {strAddress + reply->second + "\r\n"};
    }

    std::mutex m_Lock;
    std::map<unsigned, SFakeSdi12Device> m_Devices;
    CPtyStation m_Station;
};

// A WXT530 with PTU and precipitation, as the bus simulator plays it.
inline SFakeSdi12Device fakeWxt530(const std::string& strSerial = "K1230012")
{
    SFakeSdi12Device device;
    device.strIdentification = sdi12Identification("VAISALA_WXT530", strSerial);
    device.replies["R1"] = "+236+240+246+0.5+0.7+0.9";
    device.replies["R2"] = "+23.4+45.2+1013.2";
    device.replies["R3"] = "+0.00+0.0+1.5+0.0+0.0+0.3";
    return device;
}
// A Vaisala transmitter in polled ASCII mode: replies by command, any other
// command echoed as its settings reply.
class CFakeVaisala
{
public:
    CFakeVaisala()
        : m_Station(CPtyStation::EFraming::CrLf, [this](const std::string& strCommand) { return answer(strCommand); })
    {
    }
    // "<silent>": no answer.
    void setReply(const std::string& strCommand, const std::string& strReply)
    {
        std::lock_guard lock(m_Lock);
        m_Replies[strCommand] = strReply;
    }
    CPtyStation& station() { return m_Station; }

private:
    std::vector<std::string> answer(const std::string& strCommand)
    {
        const std::string strBody = strCommand.substr(0, strCommand.size() - 2);
        std::lock_guard lock(m_Lock);
        const auto reply = m_Replies.find(strBody);
        if (reply == m_Replies.end())
            return {strBody + "\r\n"};
        if (reply->second == "<silent>")
            return {};
        return {reply->second + "\r\n"};
    }

    std::mutex m_Lock;
    // Filled before the station's thread starts, which may ask at once.
    std::map<std::string, std::string> m_Replies{
        {"0XF", "0XF,f=11111111,i=HEL___,n=V4130012,2=1.0"},
        {"0R1", "0R1,Dn=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=0.9M"},
        {"0R2", "0R2,Ta=23.4C,Ua=45.2P,Pa=1013.2H"},
        {"0R3", "0R3,Rc=0.00M,Rd=0s,Ri=1.5M,Hc=0.0M,Hd=0s,Hi=0.3M"},
    };
    CPtyStation m_Station;
};

// The DLG anemometer: two lines after a reset, its version, and a frame per
// request (the queued ones first, then the standing one).
class CFakeDlg
{
public:
    explicit CFakeDlg(std::string strVersion = "DLG-RAIN V2.1")
        : m_strVersion(std::move(strVersion)),
          m_Station(CPtyStation::EFraming::TwoByte, [this](const std::string& strCommand) { return answer(strCommand); })
    {
    }
    void queueFrame(const std::string& strFrame) { queueFrame(std::vector<std::string>{strFrame}); }
    // A frame sent in pieces, as bytes trickle in at 38400 baud.
    void queueFrame(const std::vector<std::string>& pieces)
    {
        std::lock_guard lock(m_Lock);
        m_Frames.push_back(pieces);
    }
    void setStandingFrame(const std::string& strFrame)
    {
        std::lock_guard lock(m_Lock);
        m_strStanding = strFrame;
    }
    CPtyStation& station() { return m_Station; }

private:
    std::vector<std::string> answer(const std::string& strCommand)
    {
        std::lock_guard lock(m_Lock);
        switch (strCommand.at(1))
        {
        case 'R': return {"LCJ Capteurs sonic\r\n", "reset\r\n"};
        case 'V': return {m_strVersion + "\r\n"};
        case 'S':
            if (!m_Frames.empty())
            {
                std::vector<std::string> pieces = m_Frames.front();
                m_Frames.pop_front();
                return pieces;
            }
            return {m_strStanding};
        default: return {};
        }
    }

    std::mutex m_Lock;
    std::string m_strVersion;
    std::deque<std::vector<std::string>> m_Frames;
    std::string m_strStanding;
    CPtyStation m_Station;
};

}  // namespace zeltest
