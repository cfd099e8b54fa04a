/*
 * Keeps a lock on sensor adjustment as a file and as m_bLock, and shows it to others as the
 * CEM_ENABLED bit of GlobalStateB. Under type approval, registration takes the lock from an
 * existing file, and a later parameter message creates that file. The password handler compares
 * the hash of a UI text with the stored hashes; a match clears the bit and starts the calibration
 * run. It leaves the file and m_bLock alone, so the next updateGlobalState() sets the bit again
 * while the lock holds.
 */
#include "sensor/SensorAdjustmentLock.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Popups/PopupManager.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "keystore/ProtectedSettings.h"
#include "sensor/SensorCalibration.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
CCemRestrictionsHandler CemRestrictionsHandler;
CAdjustmentAuthHandler AdjustmentAuthorizationHandler;

// ---------------------------------------------------------------- the lock

bool CCemRestrictionsHandler::registerObjectToDispatcher()
{
    // Outside type approval the lock file is not consulted.
    if (TaManager().isTypeApproved() && isFileExisting())
        m_bLock = true;
    updateGlobalState();
    return registerMyParam(CParams::DISABLE_SENSOR_ADJUSTMENT);
}

void CCemRestrictionsHandler::handlePavoCoreParam(CStdMsg& msg)
{
    (void)msg;
    if (!TaManager().isTypeApproved())
        return;
    createLockFile();
    updateGlobalState();
}

void CCemRestrictionsHandler::createDirectory()
{
    const std::string strDir = LockFileDir;
    // mkdir creates one level at a time, so the path is built up from the front: "/a/b" first
    // makes "/a", then "/a/b". Starting at 1 skips the leading slash, and the round at size()
    // makes the last folder.
    for (std::size_t uPos = 1; uPos <= strDir.size(); ++uPos)
    {
        if (uPos < strDir.size() && strDir[uPos] != '/')
            continue;
        // Existing folders fail harmlessly.
        ::mkdir(RuntimeEnv::path(strDir.substr(0, uPos)).c_str(), 0755);
    }
}

// Only the presence of the file counts; its text is not read here.
bool CCemRestrictionsHandler::isFileExisting()
{
    return ::access(RuntimeEnv::path(LockFilePath).c_str(), F_OK) == 0;
}

bool CCemRestrictionsHandler::createLockFile()
{
    createDirectory();
    // O_NOFOLLOW makes the open fail if the last path component is a symbolic link. On failure
    // m_bLock keeps its former value.
    const int fd = ::open(RuntimeEnv::path(LockFilePath).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          0644);
    if (fd < 0)
    {
        ZEL_LOG(WARNING, "Unable to create CEM restrictions lock file.");
        return false;
    }
    (void)!::write(fd, LockFileText, std::strlen(LockFileText));
    ::fsync(fd);
    ::close(fd);
    ::sync();
    m_bLock = true;
    ZEL_LOG(INFO, "CEM restrictions lock file created.");
    return true;
}

void CCemRestrictionsHandler::updateGlobalState()
{
    if (m_bLock)
        GlobalStateB.setBits(CGlobalStateSetB::CEM_ENABLED);
    else
        GlobalStateB.clearBits(CGlobalStateSetB::CEM_ENABLED);
    // Changing the bits and publishing them are separate steps, so each change in this code is
    // followed by publish().
    GlobalStateB.publish();
}

void CCemRestrictionsHandler::resetLock()
{
    if (!isFileExisting())
        return;
    ::unlink(RuntimeEnv::path(LockFilePath).c_str());
    ::sync();
    m_bLock = false;
    updateGlobalState();
}

uint32_t CCemRestrictionsHandler::getAdjusterNumber() const
{
    return AdjustmentAuthorizationHandler.getAdjusterNumber();
}

void CCemRestrictionsHandler::resetAdjusterNumber()
{
    AdjustmentAuthorizationHandler.setAdjusterNumber(0);
}

// ---------------------------------------------------------------- the passwords

uint64_t CAdjustmentAuthHandler::fnv1a64(std::string_view text)
{
    uint64_t u64Hash = 0xCBF29CE484222325ull;  // the published offset basis
    for (const char c : text)
    {
        u64Hash ^= static_cast<unsigned char>(c);
        u64Hash *= 0x100000001B3ull;  // the published prime
    }
    return u64Hash;
}

// Returns the adjuster's number, counted from 1, so 0 is free to mean "no match". The loop reads
// all entries even after a match, and if two hold the same hash the lower number wins.
uint32_t CAdjustmentAuthHandler::findHash(const uint64_t& u64Hash) const
{
    uint32_t u32Found = 0;
    uint32_t u32Entries = 0;
    for (uint32_t u32Adjuster = 1; u32Adjuster <= ADJUSTERS; ++u32Adjuster)
    {
        unsigned char au8Hash[8] = {};
        if (!ProtectedSettings::get(ProtectedSettings::adjusterPasswordName(u32Adjuster), au8Hash, sizeof(au8Hash)))
            continue;
        ++u32Entries;
        uint64_t u64Entry = 0;
        // The stored hash has its lowest byte first, so the loop starts at the last one: bytes 01
        // 02 followed by zeros give 0x0201.
        for (int i = 7; i >= 0; --i)
            u64Entry = (u64Entry << 8) | au8Hash[i];
        std::memset(au8Hash, 0, sizeof(au8Hash));
        if (u64Entry == u64Hash && u32Found == 0)
            u32Found = u32Adjuster;
    }
    // An empty table is reported once, not at every attempt.
    if (u32Entries == 0 && !m_bMissingTableLogged)
    {
        ZEL_LOG(WARNING, "no sensor adjuster passwords in the protected settings: no adjustment can be authorised");
        m_bMissingTableLogged = true;
    }
    return u32Found;
}

void CAdjustmentAuthHandler::openWrongPasswordPopup()
{
    PopupManager.storePopup(CPopupWindow::WRONG_SENSOR_ADJ_PASSWORD,
                            new CTypedEmit<CAdjustmentAuthHandler>(*this, &CAdjustmentAuthHandler::emit),
                            new CTypedConfirm<CAdjustmentAuthHandler>(*this, &CAdjustmentAuthHandler::confirm));
}

void CAdjustmentAuthHandler::handleUiParam(CStdMsg& msg)
{
    const char* pszText = msg.hasPayload() ? static_cast<const char*>(msg.hheapobj().dataptr()) : nullptr;
    if (pszText == nullptr)
        return;
    // The text is never logged or kept: only its hash is compared.
    const std::string_view password(pszText, strnlen(pszText, msg.hheapobj().getAllocatedSize()));
    // The view points into the message buffer, so the hash must be taken before the buffer is
    // cleared.
    const uint32_t u32Adjuster = findHash(fnv1a64(password));
    // The text leaves no copy in the heap buffer that is handed out next.
    std::memset(msg.hheapobj().dataptr(), 0, msg.hheapobj().getAllocatedSize());
    // A wrong password stores 0 as well, which drops the adjuster of an earlier successful entry.
    m_u32Adjuster = u32Adjuster;
    if (u32Adjuster == 0)
    {
        openWrongPasswordPopup();
        return;
    }
    GlobalStateB.clearBits(CGlobalStateSetB::CEM_ENABLED);
    GlobalStateB.publish();
    SensorCalibRunStatus.handleStartButton();
}
}  // namespace Qor_Engine
