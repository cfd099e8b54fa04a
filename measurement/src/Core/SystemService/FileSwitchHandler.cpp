/*
 * A switch message runs through one locked sequence: the bits go to the parameter memory and the
 * link, the split interval is read again under the new bits, the signal processing is notified,
 * and last the flag is set and a waiter woken. The mutex guards the flag and the bits, while the
 * interval sits in atomics that are read without it. Card text becomes the interval only after the
 * parse in readFromSdCard and the checks in isValid.
 */
#include "Core/SystemService/FileSwitchHandler.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "FileSwitch/FileSwitchManager.h"
#include "ScreenFocus/CoreUiLink.h"
#include "ZelLog.h"

#include <cctype>
#include <chrono>
#include <cstdlib>

namespace Qor_Engine
{
CFileSwitchHandler FileSwitchHandler;
CAudioFileSplitSetup AudioFileSplitSetup;

bool CFileSwitchHandler::registerObjectToDispatcher()
{
    return registerMyParam(CParams::FILE_SWITCH);
}

void CFileSwitchHandler::handlePavoCoreParam(CStdMsg& msg)
{
    const uint32_t u32Switches = msg.getUInt();
    // Held to the end of the method, card read included, so a thread that finds the flag set also
    // finds the interval of the same message in place.
    std::lock_guard lock(m_Lock);
    ParamData.setValue(CParams::FILE_SWITCH, &u32Switches, sizeof(u32Switches));
    // The file-switch manager reads the switches through the core's user-
    // interface link; keep it in step with the parameter memory.
    coreUiLink().setParamValue(CParams::FILE_SWITCH, u32Switches);
    // Must follow the storing of the bits, which decide whether the file is read at all: with
    // 0x1000 alone, a file holding 60 is ignored and the interval is 3600.
    AudioFileSplitSetup.readFromSdCard();
    notifyDspM8(CParams::M8_DIGI_IO_PIN4);
    m_bSwitchesReceived = u32Switches != 0;
    m_u32Switches = u32Switches;
    m_Received.notify_one();
}

uint32_t CFileSwitchHandler::receivedSwitches() const
{
    std::lock_guard lock(m_Lock);
    return m_u32Switches;
}

bool CFileSwitchHandler::switchesReceived() const
{
    std::lock_guard lock(m_Lock);
    return m_bSwitchesReceived;
}

bool CFileSwitchHandler::waitForFileSwitches()
{
    // The deadline is on the monotonic clock: the wall clock is often set
    // while the program starts, and a step back must not stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS);
    std::unique_lock lock(m_Lock);
    // The predicate is tested before the first sleep and after each wake-up, so an earlier message
    // is not missed and a spurious wake-up does not end the wait.
    m_Received.wait_until(lock, deadline, [this] { return m_bSwitchesReceived; });
    return m_bSwitchesReceived;
}

void CFileSwitchHandler::notifyDspM8(CParams::Enum eId)
{
    CoreOutbox.sendToDsp(eId, getValue(eId));
}

void CAudioFileSplitSetup::readFromSdCard()
{
    // Set first, so that each early return below leaves the default in force.
    m_u32IntervalSeconds = DEFAULT_SECONDS;
    m_bFromCard = false;
    char szText[MAX_CHARACTERS + 1] = {};
    const unsigned u32Read =
        FileSwitchManager.getContent(CFileSwitchManager::FS_AUDIO_FILE_SPLIT_SETUP, szText, MAX_CHARACTERS);
    if (u32Read == 0)
        return;
    szText[u32Read] = '\0';
    // A decimal number, with white space around it at most.
    char* pszEnd = nullptr;
    const long lValue = std::strtol(szText, &pszEnd, 10);
    if (pszEnd == szText)
        return;
    while (*pszEnd != '\0' && std::isspace(static_cast<unsigned char>(*pszEnd)))
        ++pszEnd;
    // For "60 s" strtol stops at the blank, the loop skips it and the s remains, so the text is
    // refused.
    if (*pszEnd != '\0')
        return;
    // Nine characters hold no number beyond 32 bits.
    const auto i32Seconds = static_cast<int32_t>(lValue);
    if (!isValid(i32Seconds))
        return;
    m_u32IntervalSeconds = static_cast<uint32_t>(i32Seconds);
    m_bFromCard = true;
}

bool CAudioFileSplitSetup::isValid(int32_t i32Seconds)
{
    const int iMax = static_cast<int>(DEFAULT_SECONDS);
    if (i32Seconds > iMax)
    {
        ZEL_LOG(INFO,
                "audio split interval of %d seconds is higher than the maximum split interval of %d seconds, interval "
                "is set to %d seconds",
                static_cast<int>(i32Seconds), iMax, iMax);
        return false;
    }
    if (i32Seconds < static_cast<int32_t>(MIN_SECONDS))
    {
        ZEL_LOG(INFO,
                "audio split interval of %d seconds is smaller than the minimum split interval of %d seconds, "
                "interval is set to %d seconds",
                static_cast<int>(i32Seconds), static_cast<int>(MIN_SECONDS), iMax);
        return false;
    }
    // The lower bound above keeps zero out of this division. 3600 % 7 is 2, so 7 is refused; 3600
    // % 900 is 0, so 900 passes.
    if (DEFAULT_SECONDS % static_cast<uint32_t>(i32Seconds) != 0)
    {
        ZEL_LOG(INFO,
                "audio split interval of %d seconds is not a natural divider of %d seconds, interval is set to %d "
                "seconds",
                static_cast<int>(i32Seconds), iMax, iMax);
        return false;
    }
    return true;
}
}  // namespace Qor_Engine
