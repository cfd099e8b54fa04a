#pragma once
// A debug test point: one of five fixed GPIO lines, for timing measurements
// with a probe. Unlike GPIO it keeps the value file open, so that driving the
// line costs one write() and no path lookup.
//
// Note the direction numbering: 1 is input here, the opposite of GPIO.
// Not thread-safe: one owner thread per object.

namespace Qor_Engine
{
class CGPIO
{
public:
    enum EDirection
    {
        OUTPUT = 0,  // any value but INPUT is an output
        INPUT = 1,
    };
    enum EDebugFlag
    {
        DBG_FLAG_0 = 0,  // GPIO 41
        DBG_FLAG_1 = 1,  // GPIO 36
        DBG_FLAG_2 = 2,  // GPIO 0
        DBG_FLAG_3 = 3,  // GPIO 37
        DBG_FLAG_4 = 4,  // GPIO 34
        DBG_FLAG_N = 5,
    };

    static constexpr const char* m_DbgFlgGPIOPos[DBG_FLAG_N] = {"41", "36", "0", "37", "34"};
    static constexpr const char* m_DbgFlgGPIOPathPos[DBG_FLAG_N] = {
        "/sys/class/gpio/gpio41", "/sys/class/gpio/gpio36", "/sys/class/gpio/gpio0",
        "/sys/class/gpio/gpio37", "/sys/class/gpio/gpio34",
    };

    // Configures the line, exporting it first when it is not there yet.
    CGPIO(EDebugFlag eFlag, EDirection eDirection);
    virtual ~CGPIO();

    CGPIO(const CGPIO&) = delete;
    CGPIO& operator=(const CGPIO&) = delete;

    bool CreateGPIO(EDebugFlag eFlag);
    bool ConfigureGPIO(EDebugFlag eFlag, EDirection eDirection);

    // Drives an open line: "1" for a non-zero argument, else "0".
    bool Set(char cValue);
    // An input line's level: 0 or 1; 255 for an output or a failed read.
    unsigned char Read();

    bool isOpen() const { return m_bOpen; }

private:
    void close();

    EDirection m_eDirection = OUTPUT;
    int m_iFd = -1;
    bool m_bOpen = false;
};
}  // namespace Qor_Engine
