#pragma once
// Reads the battery controller's status from the driver's diagnostic text
// dump ("debug_msp"): a top row with the driver version and rows of eight
// hexadecimal bytes of the status record. A service tool for the console:
// it prints what it does when asked to (verbose) and logs nothing.

#include "MspBatteryStatus.h"

#include <string_view>

namespace Qor_Engine
{
class HexDumpSysfs : public MspBatteryStatus
{
public:
    enum EResult
    {
        RESULT_OK = 0,
        RESULT_NOTHING_READ = 1,
        RESULT_CRC_FAILED = 2,
        RESULT_UNKNOWN_STATUS_SIZE = 3,
        RESULT_OPEN_FAILED = 4,
        RESULT_UNEXPECTED_ERROR = 5,
    };
    static constexpr const char* m_pszStatusDumpFileName = "/sys/bus/spi/devices/spi1.0/debug_msp";
    static constexpr unsigned TEXT_SIZE = 1024;
    static constexpr unsigned MAX_ATTEMPTS = 3;

    HexDumpSysfs();

    // At least one and at most three attempts, one second apart; an EResult.
    int readHexdumpBatteryStatus(unsigned uAttempts, bool bVerbose);

    // The steps of one attempt, on the text read into the buffer.
    bool parseInputStatusData(int iLength);
    void parsetoprow(std::string_view line);
    // Throws std::invalid_argument for a character that is not a hex digit.
    bool parsestatusrow(std::string_view line, unsigned uOffset);
    bool validateStatusBuffer();
    bool validateBatteryStatus();

    const xchg_status& getXchgStatus() const { return m_XchgStatus; }

protected:
    // Between two attempts; tests replace the second of waiting.
    virtual void waitBeforeRetry();

private:
    char m_szText[TEXT_SIZE];
    xchg_status m_XchgStatus;
};
}  // namespace Qor_Engine
