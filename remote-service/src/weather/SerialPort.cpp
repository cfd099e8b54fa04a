/*
 * Puts a serial device into raw mode with the chosen rate, size, parity and stop bits, and gathers
 * what it sends in one fixed buffer. The setters store values that openPort turns into termios
 * settings, and closePort puts the device's earlier settings back. A line read empties the buffer,
 * then polls the driver and hands each chunk to append, which watches for CR LF. The buffer
 * getters work on what that read left, so they belong before the next one.
 */
#include "weather/SerialPort.h"

#include "RuntimeEnv.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// A rate outside the table runs at 19200 while baudRate() still returns the number that was set:
// 14400 gives B19200.
speed_t speedOf(uint32_t u32Baud)
{
    switch (u32Baud)
    {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B19200;
    }
}

tcflag_t sizeOf(uint32_t u32Bits)
{
    switch (u32Bits)
    {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}
}  // namespace

ZeSerialPort::ZeSerialPort() = default;

ZeSerialPort::~ZeSerialPort()
{
    closePort();
}

void ZeSerialPort::initializeDefaultPortConfig(termios& tio) const
{
    // Whatever the previous user of the device left behind goes.
    tio.c_iflag = 0;
    tio.c_oflag = 0;
    tio.c_lflag = 0;
    tio.c_cflag = CREAD | CLOCAL;
}

void ZeSerialPort::buildPortSettings(termios& tio) const
{
    // The order matters: cfmakeraw clears the size and parity bits and chooses eight data bits, so
    // the configured values have to be written after it.
    initializeDefaultPortConfig(tio);
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~CRTSCTS;
    tio.c_cflag |= CLOCAL | CREAD;
    // The reads take only what the device reports as available, so the
    // inter-byte time-out never holds a read up.
    tio.c_cc[VTIME] = m_bBlockingRead ? 10 : 0;
    tio.c_cc[VMIN] = 0;

    tio.c_cflag = (tio.c_cflag & ~CSIZE) | sizeOf(m_u32DataBits);

    tio.c_cflag &= ~(PARENB | PARODD);
    tio.c_iflag &= ~(INPCK | PARMRK | IGNPAR);
    if (m_eParity == PARITY_CHECKED)
    {
        // PARENB without PARODD means even parity. With PARMRK a byte that fails the check arrives
        // as three, FF 00 and the byte itself, and a genuine FF arrives doubled, so more bytes can
        // come in than were sent.
        tio.c_cflag |= PARENB;
        tio.c_iflag |= INPCK | PARMRK;
    }
    else
    {
        // INPCK stays off here: even and odd add a parity bit to what is sent, but received bytes
        // are not checked.
        tio.c_iflag |= IGNPAR;
        if (m_eParity == PARITY_EVEN)
            tio.c_cflag |= PARENB;
        else if (m_eParity == PARITY_ODD)
            tio.c_cflag |= PARENB | PARODD;
    }

    if (m_u32StopBits == 2)
        tio.c_cflag |= CSTOPB;
    else
        tio.c_cflag &= ~CSTOPB;

    ::cfsetispeed(&tio, speedOf(m_u32BaudRate));
    ::cfsetospeed(&tio, speedOf(m_u32BaudRate));
}

bool ZeSerialPort::openPort(const std::string& strPath)
{
    closePort();
    const std::string strReal = RuntimeEnv::path(strPath);
    int iFlags = O_RDWR | O_NOCTTY | O_CLOEXEC;
    if (!m_bBlockingRead)
        iFlags |= O_NONBLOCK;
    m_iFd = ::open(strReal.c_str(), iFlags);
    if (m_iFd < 0)
    {
        m_iLastError = errno;
        return false;
    }
    m_bOpen = true;

    auto pSaved = std::make_unique<termios>();
    if (::tcgetattr(m_iFd, pSaved.get()) != 0)
    {
        // Saved first, because the calls in closePort can overwrite errno.
        m_iLastError = errno;
        closePort();
        return false;
    }
    termios tio = *pSaved;
    // From here on closePort has settings to restore, so a failed tcsetattr below also puts the
    // device back.
    m_pSavedSettings = std::move(pSaved);
    buildPortSettings(tio);
    if (::tcsetattr(m_iFd, TCSANOW, &tio) != 0)
    {
        m_iLastError = errno;
        closePort();
        return false;
    }
    m_iLastError = 0;
    return true;
}

void ZeSerialPort::closePort()
{
    if (m_iFd >= 0)
    {
        if (m_pSavedSettings)
            ::tcsetattr(m_iFd, TCSANOW, m_pSavedSettings.get());
        // Closed once, also when close reports EINTR: Linux has released the
        // descriptor by then, and a second close could hit the descriptor
        // that another thread has just been given.
        ::close(m_iFd);
    }
    m_pSavedSettings.reset();
    m_iFd = -1;
    m_bOpen = false;
}

// A short write is returned as it is, and the caller has to send the rest; EINTR alone is retried.
long ZeSerialPort::portWrite(const void* pData, std::size_t length)
{
    if (!m_bOpen)
        return -1;
    for (;;)
    {
        const ssize_t written = ::write(m_iFd, pData, length);
        if (written >= 0 || errno != EINTR)
            return written;
    }
}

void ZeSerialPort::clear(EClearDirection eDirection)
{
    if (!m_bOpen)
        return;
    switch (eDirection)
    {
    case CLEAR_INPUT: ::tcflush(m_iFd, TCIFLUSH); break;
    case CLEAR_OUTPUT: ::tcflush(m_iFd, TCOFLUSH); break;
    case CLEAR_BOTH: ::tcflush(m_iFd, TCIOFLUSH); break;
    }
}

bool ZeSerialPort::setBaudRate(uint32_t u32Baud)
{
    if (m_bOpen)
        return false;
    m_u32BaudRate = u32Baud;
    return true;
}

bool ZeSerialPort::setDataBits(uint32_t u32Bits)
{
    if (m_bOpen)
        return false;
    m_u32DataBits = u32Bits;
    return true;
}

bool ZeSerialPort::setParity(EParity eParity)
{
    if (m_bOpen)
        return false;
    m_eParity = eParity;
    return true;
}

bool ZeSerialPort::setStopBits(uint32_t u32Bits)
{
    if (m_bOpen)
        return false;
    m_u32StopBits = u32Bits;
    return true;
}

void ZeSerialPort::resetInput()
{
    m_InputLength = 0;
    m_LineStart = 0;
    // The CR of an old line must not pair with an LF that opens the next input.
    m_bCrSeen = false;
    m_bLineComplete = false;
}

void ZeSerialPort::sleepPoll() const
{
    const timespec pause = {0, static_cast<long>(POLL_MS) * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
}

// m_bCrSeen outlives the call, so "5\r" in one chunk and "\n" in the next complete a line. Bytes
// beyond the buffer's end are dropped: with 4000 stored, a chunk of 256 adds 96.
void ZeSerialPort::append(const uint8_t* pData, std::size_t length)
{
    const std::size_t stored = std::min(length, INPUT_BUFFER_SIZE - m_InputLength);
    for (std::size_t i = 0; i < stored; ++i)
    {
        const uint8_t u8 = pData[i];
        m_au8Input[m_InputLength++] = u8;
        if (!m_bLineComplete && m_bCrSeen && u8 == '\n')
            m_bLineComplete = true;
        m_bCrSeen = u8 == '\r';
    }
}

// Asking for the count first keeps read from waiting on an empty device. A backlog of 600 bytes
// takes three calls: 256, 256 and 88. An error gives 0, just as silence does.
std::size_t ZeSerialPort::readAvailable()
{
    int iAvailable = 0;
    if (!m_bOpen || ::ioctl(m_iFd, FIONREAD, &iAvailable) != 0 || iAvailable <= 0)
        return 0;
    const std::size_t wanted = std::min(static_cast<std::size_t>(iAvailable), READ_CHUNK_SIZE);
    ssize_t got = -1;
    do
        got = ::read(m_iFd, m_au8Chunk, wanted);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return 0;
    const std::size_t before = m_InputLength;
    append(m_au8Chunk, static_cast<std::size_t>(got));
    return m_InputLength - before;
}

// The time-out measures silence, counted in steps of POLL_MS and set back to 0 by stored bytes, so
// a slow but steady device can hold the read much longer. With 12 ms an idle port returns after
// three empty rounds, counted as 15.
void ZeSerialPort::readUntil(unsigned u32TimeoutMs, const std::function<bool()>& isDone)
{
    if (!m_bOpen)
        return;
    unsigned u32IdleMs = 0;
    if (m_bBlockingRead)
        sleepPoll();
    for (;;)
    {
        if (!m_bBlockingRead)
        {
            sleepPoll();
            u32IdleMs += POLL_MS;
        }
        // A device that keeps sending without ever ending a line still ends
        // the read once the buffer is full, in either mode.
        const bool bFull = m_InputLength >= INPUT_BUFFER_SIZE;
        if (!bFull && readAvailable() > 0)
            u32IdleMs = 0;
        else if (m_bBlockingRead)
        {
            sleepPoll();
            u32IdleMs += POLL_MS;
        }
        if (isDone() || u32IdleMs >= u32TimeoutMs || m_InputLength >= INPUT_BUFFER_SIZE)
            return;
    }
}

std::size_t ZeSerialPort::portReadLineBytes(unsigned u32TimeoutMs)
{
    resetInput();
    readUntil(u32TimeoutMs, [this] { return m_bLineComplete; });
    if (!m_bLineComplete)
        return 0;
    // Some sensors send a NUL as they wake up.
    while (m_LineStart < m_InputLength && m_au8Input[m_LineStart] == 0)
        ++m_LineStart;
    // For a NUL followed by "1\r\n" this is 3 of the 4 bytes received. Bytes that arrived behind
    // the CR LF count as well.
    return m_InputLength - m_LineStart;
}

std::string ZeSerialPort::portReadLine(unsigned u32TimeoutMs)
{
    const std::size_t length = portReadLineBytes(u32TimeoutMs);
    return std::string(reinterpret_cast<const char*>(m_au8Input + m_LineStart), length);
}

std::size_t ZeSerialPort::getInputBuffer(void* pBuffer, std::size_t size) const
{
    const std::size_t length = m_InputLength - m_LineStart;
    if (length > size)
        return 0;
    std::memcpy(pBuffer, m_au8Input + m_LineStart, length);
    return length;
}

std::size_t ZeSerialPort::getInputBufferEx(char* pszBuffer, std::size_t size) const
{
    // The check compares raw bytes, the cut below applies to the longer text: "A\r\n" is three
    // bytes but five characters, and a buffer of 4 receives the first three of them.
    if (size == 0 || size < m_InputLength)
        return 0;
    std::string strText;
    for (std::size_t i = 0; i < m_InputLength; ++i)
    {
        const uint8_t u8 = m_au8Input[i];
        if (u8 == '\n')
            strText += "\\n";
        else if (u8 == '\r')
            strText += "\\r";
        else if (u8 == '\t')
            strText += "\\t";
        else if (u8 >= 0x20 && u8 < 0x7F)
            strText += static_cast<char>(u8);
        else
        {
            char szHex[8];
            std::snprintf(szHex, sizeof(szHex), "\\x%02X", u8);
            strText += szHex;
        }
    }
    const std::size_t length = std::min(strText.size(), size - 1);
    std::memcpy(pszBuffer, strText.data(), length);
    pszBuffer[length] = '\0';
    return length;
}

// Everything behind the CR goes too: "23.4\r\nxyz" becomes "23.4". Text with an LF but no CR stays
// unchanged.
void ZeSensorSerial::removeTrailingCRLF(std::string& strText)
{
    const std::size_t cr = strText.find('\r');
    if (cr != std::string::npos)
        strText.resize(cr);
}
}  // namespace Qor_Engine
