#pragma once
// The serial devices behind every weather station: the SDI-12 device and the
// USB serial adapters. One port object belongs to one thread (the SDI-12
// port to the SDI-12 thread, the USB ports to the weather thread); nothing
// here locks.
//
// Paths are the instrument's absolute paths ("/dev_passthrough/..."),
// resolved through RuntimeEnv when the port opens, so that a desktop run or
// a test can put pseudo-terminals where the devices would be.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct termios;

namespace Qor_Engine
{
class ZeSerialPort
{
public:
    static constexpr std::size_t READ_CHUNK_SIZE = 256;
    static constexpr std::size_t INPUT_BUFFER_SIZE = 4096;
    // The line reader looks at the device this often.
    static constexpr unsigned POLL_MS = 5;

    enum EParity : uint32_t
    {
        PARITY_NONE = 0,
        PARITY_CHECKED = 1,  // parity on, errors checked and marked in the input
        PARITY_EVEN = 2,
        PARITY_ODD = 3,
    };
    enum EClearDirection : uint32_t
    {
        CLEAR_INPUT = 1,
        CLEAR_OUTPUT = 2,
        CLEAR_BOTH = 3,
    };

    ZeSerialPort();
    // Closes the port (restoring the device's settings).
    virtual ~ZeSerialPort();
    ZeSerialPort(const ZeSerialPort&) = delete;
    ZeSerialPort& operator=(const ZeSerialPort&) = delete;

    // Opens and sets the port up; any failure leaves it closed, with the
    // error in lastError().
    virtual bool openPort(const std::string& strPath);
    // Restores the settings found at open; nothing when closed.
    virtual void closePort();
    // One write; the bytes written, or -1.
    virtual long portWrite(const void* pData, std::size_t length);

    bool isOpen() const { return m_bOpen; }
    // errno of the last failed open or set-up; 0 after a good one.
    int lastError() const { return m_iLastError; }
    void clear(EClearDirection eDirection);

    // Reads until CR LF arrived (also split across reads), the port stayed
    // silent for the time-out, or the input buffer is full. The number of
    // bytes from the line's start to the end of what was received, CR LF
    // included; 0 without a complete line.
    std::size_t portReadLineBytes(unsigned u32TimeoutMs);
    // The same as text; empty without a complete line.
    std::string portReadLine(unsigned u32TimeoutMs);
    // The raw bytes received from the line's start; 0 (nothing copied) when
    // they do not fit.
    std::size_t getInputBuffer(void* pBuffer, std::size_t size) const;
    // Everything received as printable text (\n, \r, \t and \xHH for the
    // other unprintable bytes), cut at size - 1 characters and terminated;
    // 0 (nothing written) when the buffer is smaller than the bytes received.
    std::size_t getInputBufferEx(char* pszBuffer, std::size_t size) const;
    std::size_t receivedBytes() const { return m_InputLength; }

    // Settings change only while the port is closed; false otherwise.
    bool setBaudRate(uint32_t u32Baud);
    bool setDataBits(uint32_t u32Bits);
    bool setParity(EParity eParity);
    bool setStopBits(uint32_t u32Bits);
    void enableBlockingRead(bool bOn) { m_bBlockingRead = bOn; }
    uint32_t baudRate() const { return m_u32BaudRate; }

    // The settings that openPort applies, written over the device's current
    // ones: class defaults, raw mode, then rate, size, parity and stop bits.
    void buildPortSettings(termios& tio) const;

protected:
    virtual void initializeDefaultPortConfig(termios& tio) const;

    // Appends what the device sends to the input buffer until isDone() holds,
    // the port stayed silent for the time-out or the buffer is full; the
    // line reader and readers of longer replies build on it. Does not empty
    // the buffer first.
    void readUntil(unsigned u32TimeoutMs, const std::function<bool()>& isDone);
    const uint8_t* inputData() const { return m_au8Input; }
    void resetInput();

private:
    // One read of what the device reports as available (at most a chunk);
    // the number of bytes stored.
    std::size_t readAvailable();
    void append(const uint8_t* pData, std::size_t length);
    void sleepPoll() const;

    int m_iFd = -1;
    bool m_bOpen = false;
    int m_iLastError = 0;
    std::unique_ptr<termios> m_pSavedSettings;  // the device's settings found at open
    bool m_bBlockingRead = true;

    uint32_t m_u32BaudRate = 19200;
    uint32_t m_u32DataBits = 8;
    EParity m_eParity = PARITY_NONE;
    uint32_t m_u32StopBits = 1;

    uint8_t m_au8Chunk[READ_CHUNK_SIZE] = {};
    uint8_t m_au8Input[INPUT_BUFFER_SIZE] = {};
    std::size_t m_InputLength = 0;
    std::size_t m_LineStart = 0;
    bool m_bCrSeen = false;
    bool m_bLineComplete = false;
};

// A serial port that talks to a sensor in text lines.
class ZeSensorSerial : public ZeSerialPort
{
public:
    // Cuts the text at its first CR.
    static void removeTrailingCRLF(std::string& strText);
};
}  // namespace Qor_Engine
