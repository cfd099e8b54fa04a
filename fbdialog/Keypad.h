#pragma once
// The instrument's keys, read from the Linux input-event device of the
// keypad controller and found by its name in sysfs.

#include <map>
#include <optional>
#include <string>

namespace Pixdlg
{
class CKeypad
{
public:
    CKeypad();
    virtual ~CKeypad();
    CKeypad(const CKeypad&) = delete;
    CKeypad& operator=(const CKeypad&) = delete;

    // The keypad keeps no last key: 0.
    virtual int getKey();
    // Looks for an input entry 0..8 whose name starts with pszName and
    // keeps its event device; 0, or -2 with no device kept.
    virtual int FindDevice(const char* pszName);
    // 0, or -2 without a device or when it cannot be opened.
    virtual int OpenDevice();
    // The input key code of the next press within the timeout (seconds; 0
    // polls once), or -1. Reads at most one event, so the release and
    // synchronisation events after a press each answer -1 later.
    virtual int WaitKeyEvent(float fTimeout);

    const std::optional<std::string>& getDevicePath() const { return m_strDevicePath; }
    bool isOpen() const { return m_iFd >= 0; }

private:
    std::optional<std::string> m_strDevicePath;  // the system's path, e.g. "/dev/input/event1"
    int m_iFd = -1;
};

// The TCA8418 key-scan controller ("tca8418") with its codes mapped to the
// library's own key codes.
class CTCA8418Keypad : public CKeypad
{
public:
    CTCA8418Keypad();

    // The library key code of the next press, or -1. A pressed key without
    // an entry in the map is handed on unchanged.
    int WaitKeyEvent(float fTimeout) override;

private:
    std::map<int, int> m_KeyMap;
};

// Library key codes, as the menus and the host see them.
inline constexpr int kKeyQuit = 3;        // a menu answers -3
inline constexpr int kKeyLeave = 9;       // a menu answers -4
inline constexpr int kKeyChoose = 10;     // choose the selected item
inline constexpr int kKeyCancel = 26;     // a menu answers 0
inline constexpr int kKeyChooseToo = 103; // choose the selected item
inline constexpr int kKeyPrevious = 108;
inline constexpr int kKeyNext = 114;
}  // namespace Pixdlg
