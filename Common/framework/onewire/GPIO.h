#pragma once
// One GPIO line of the kernel's sysfs interface ("/sys/class/gpio/gpioN").
//
// Every operation opens the line's file, transfers a few bytes and closes it;
// a failure gives the operation's neutral result and is not logged, because
// the callers poll lines that may legitimately be absent (an accessory that is
// not plugged, a board variant without the line). A line stays exported for
// the life of the system: the destructor does not unexport it.
//
// Paths are kept as the instrument's absolute paths and resolved through
// RuntimeEnv at each access. Not thread-safe: one owner thread per object.

#include <string>

namespace Qor_Engine
{
class GPIO
{
public:
    enum EDirection
    {
        INPUT = 0,
        OUTPUT = 1,
    };
    enum ELevelValue
    {
        LOW = 0,
        HIGH = 1,
        NONE = 2,  // unknown; as a set-up level: leave the value as it is
    };
    enum EPathRedirection
    {
        STD_ROOT_PATH = 0,          // "/sys/class/gpio/"
        PASSTHROUGH_REDIR_PATH = 1, // "/dev_passthrough/"
    };
    enum EInitialSetupMode
    {
        SETUP_DEFERRED = 0,
        SETUP_AT_CONSTRUCTION = 1,
    };

    static constexpr const char* m_pszStdRootPath = "/sys/class/gpio/";
    static constexpr const char* m_pszPassthroughRedirRootPath = "/dev_passthrough/";

    // Observe-only line: builds the paths and never configures or writes.
    GPIO(int iNumber, EPathRedirection eRedirection);
    // Sets the line up at once unless the number is -1.
    GPIO(int iNumber, EDirection eDirection, ELevelValue eLevel, EPathRedirection eRedirection);
    // Standard root; sets the line up only with SETUP_AT_CONSTRUCTION.
    GPIO(int iNumber, EDirection eDirection, ELevelValue eLevel, EInitialSetupMode eMode);
    virtual ~GPIO() = default;

    GPIO(const GPIO&) = delete;
    GPIO& operator=(const GPIO&) = delete;

    // Exports and configures the line and, for an output, drives it to the
    // level. True for a passive line or number -1 (nothing to do).
    bool initialSetup(ELevelValue eLevel);

    // 0 or 1 from the value file; NONE (2) when there is no line or the file
    // cannot be read.
    ELevelValue getValue() const;
    // NONE leaves the line alone and succeeds. False for a passive line,
    // number -1, or when the value file refuses the write.
    bool setValue(ELevelValue eLevel);

    // Reads "/direction"; a passive line reports INPUT without reading.
    bool getDirection(EDirection& eDirection) const;
    // Writes "/direction" when it does not already read as wanted.
    bool configure_direction();
    // Writes the number to "/sys/class/gpio/export" (the standard root even
    // for a redirected line: only the kernel's own interface exports).
    bool create_pin();
    void path_setup();

    int getNumber() const { return m_iNumber; }
    EDirection getConfiguredDirection() const { return m_eDirection; }
    bool isPassive() const { return m_bPassive; }
    bool isSetUp() const { return m_bSetUp; }
    // Forget the set-up, so that the next set-up exports and configures the
    // line again (the hardware behind it may have been replaced).
    void clearSetUp() { m_bSetUp = m_bPassive && m_iNumber != -1; }
    // Instrument paths, before RuntimeEnv resolution.
    const std::string& getLinePath() const { return m_strLinePath; }
    const std::string& getValuePath() const { return m_strValuePath; }

private:
    int m_iNumber;
    EDirection m_eDirection;
    bool m_bPassive;
    bool m_bSetUp = false;
    EPathRedirection m_eRedirection;
    char m_szNumber[16] = {};
    std::string m_strName;
    std::string m_strLinePath;
    std::string m_strValuePath;
};

// The power line of a 1-wire bus master.
class COneWireGPIO : public GPIO
{
public:
    using GPIO::GPIO;
};
}  // namespace Qor_Engine
