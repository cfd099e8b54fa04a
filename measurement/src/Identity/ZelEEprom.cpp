#include "Identity/ZelEEprom.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Qor_Engine
{
namespace
{
constexpr char kHeaderMagic[4] = {'X', 'H', '0', '0'};
constexpr char kHardwareMagic[4] = {'X', 'I', '0', '0'};
constexpr char kFirmwareMagic[4] = {'X', 'F', '0', '0'};
constexpr std::size_t kHeaderOffset = 0;
constexpr std::size_t kHardwareOffset = 64;
constexpr std::size_t kFirmwareOffset = 128;
constexpr std::size_t kDigestAreaStart = 24;  // the length word, then what it covers

uint32_t readU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool isAllFF(const uint8_t* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0xFF)
            return false;
    return true;
}

bool writeAll(int fd, const uint8_t* p, std::size_t n)
{
    return ::write(fd, p, n) == static_cast<ssize_t>(n);
}

bool md5(const uint8_t* p, std::size_t n, uint8_t* pu8Digest)
{
    EVP_MD_CTX* pCtx = EVP_MD_CTX_new();
    unsigned int uLen = 0;
    const bool bOk = pCtx != nullptr && EVP_DigestInit_ex(pCtx, EVP_md5(), nullptr) == 1 &&
                     EVP_DigestUpdate(pCtx, p, n) == 1 && EVP_DigestFinal_ex(pCtx, pu8Digest, &uLen) == 1 &&
                     uLen == 16;
    EVP_MD_CTX_free(pCtx);
    return bOk;
}
}  // namespace

CZelEEprom::CZelEEprom()
{
    const std::string strLock = RuntimeEnv::ipcName(m_pszLockName);
    bool bCreatedHere = false;
    m_pLock = ::sem_open(strLock.c_str(), O_CREAT | O_EXCL, 0644, 1);
    if (m_pLock != SEM_FAILED)
        bCreatedHere = true;
    else if (errno == EEXIST)
    {
        m_pLock = ::sem_open(strLock.c_str(), 0);
        if (m_pLock == SEM_FAILED)
        {
            ZEL_LOG(ERROR, "Zel EEprom: cannot open semaphore");
            return;
        }
    }
    else
    {
        ZEL_LOG(ERROR, "Zel EEprom: cannot create semaphore");
        return;
    }

    if (!lock())
        return;
    // The first program after boot builds the cache that the others read.
    if (bCreatedHere && ::access(RuntimeEnv::path(m_pszCachePath).c_str(), F_OK) != 0)
        createCache();
    ECheck eCheck = readCache();
    if (eCheck != ECheck::GOOD)
    {
        // A cache that does not check out may be a stale or planted copy:
        // the device itself is asked once more.
        createCache();
        eCheck = readCache();
    }
    m_bRead = eCheck == ECheck::GOOD;
    unlock();
}

CZelEEprom::~CZelEEprom()
{
    if (m_iDataLogFd >= 0)
        ::close(m_iDataLogFd);
    if (m_pLock != SEM_FAILED)
        ::sem_close(m_pLock);
}

bool CZelEEprom::lock()
{
    for (unsigned uAttempt = 1; uAttempt <= LOCK_ATTEMPTS; ++uAttempt)
    {
        timespec deadline{};
        ::clock_gettime(CLOCK_REALTIME, &deadline);
        deadline.tv_nsec += static_cast<long>(LOCK_WAIT_MS) * 1000000L;
        deadline.tv_sec += deadline.tv_nsec / 1000000000L;
        deadline.tv_nsec %= 1000000000L;
        int iResult = 0;
        do
            iResult = ::sem_timedwait(m_pLock, &deadline);
        while (iResult != 0 && errno == EINTR);
        if (iResult == 0)
            return true;
        ZEL_LOG(ERROR, "Zel EEprom: semaphore wait timed out, retries left: %d", static_cast<int>(LOCK_ATTEMPTS - uAttempt));
    }
    ZEL_LOG(ERROR, "Zel EEprom: cannot lock semaphore");
    return false;
}

void CZelEEprom::unlock()
{
    ::sem_post(m_pLock);
}

bool CZelEEprom::createCache()
{
    const int iIn = ::open(RuntimeEnv::path(m_pszNvmemPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (iIn < 0)
    {
        ZEL_LOG(ERROR, "Zel EEprom: cannot open EEPROM file");
        return false;
    }
    const std::string strCache = RuntimeEnv::pathForCreate(m_pszCachePath);
    // Never through a link someone else put there: the old file goes, a new
    // one is made, and it must be new.
    ::unlink(strCache.c_str());
    const int iOut = ::open(strCache.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (iOut < 0)
    {
        ZEL_LOG(ERROR, "Zel EEprom: cannot create cache file");
        ::close(iIn);
        return false;
    }
    std::array<uint8_t, BLOCK> au8Chunk{};
    std::array<uint8_t, BLOCK> au8FF{};
    au8FF.fill(0xFF);
    bool bOk = true;

    // The three blocks, then 0xFF up to the second part.
    for (std::size_t uChunk = 0; uChunk < 3 && bOk; ++uChunk)
    {
        const ssize_t iRead = ::pread(iIn, au8Chunk.data(), BLOCK, static_cast<off_t>(uChunk * BLOCK));
        if (iRead < 0)
        {
            ZEL_LOG(ERROR, "Zel EEprom: cannot read EEPROM file: %d", errno);
            break;
        }
        if (iRead > 0)
            bOk = writeAll(iOut, au8Chunk.data(), static_cast<std::size_t>(iRead));
    }
    for (std::size_t uChunk = 3; uChunk < SECOND_PART_OFFSET / BLOCK && bOk; ++uChunk)
        bOk = writeAll(iOut, au8FF.data(), BLOCK);
    ::lseek(iOut, static_cast<off_t>(SECOND_PART_OFFSET), SEEK_SET);

    // The second part up to its first empty chunk, completed with 0xFF.
    std::size_t uChunks = 0;
    bool bEndFound = false;
    bool bReadFailed = false;
    while (uChunks < SECOND_PART_CHUNKS && bOk)
    {
        const ssize_t iRead =
            ::pread(iIn, au8Chunk.data(), BLOCK, static_cast<off_t>(SECOND_PART_OFFSET + uChunks * BLOCK));
        if (iRead < 0)
        {
            ZEL_LOG(ERROR, "Zel EEprom: cannot read EEPROM file: %d", errno);
            bReadFailed = true;
            break;
        }
        if (iRead == static_cast<ssize_t>(BLOCK) && isAllFF(au8Chunk.data(), BLOCK))
        {
            bEndFound = true;
            break;
        }
        ++uChunks;
        if (iRead > 0)
            bOk = writeAll(iOut, au8Chunk.data(), static_cast<std::size_t>(iRead));
    }
    if (bEndFound)
    {
        for (; uChunks < SECOND_PART_CHUNKS && bOk; ++uChunks)
            bOk = writeAll(iOut, au8FF.data(), BLOCK);
    }
    else if (bReadFailed || uChunks >= SECOND_PART_CHUNKS)
    {
        // Nothing of the second part is trusted: the whole part is empty.
        ::lseek(iOut, static_cast<off_t>(SECOND_PART_OFFSET), SEEK_SET);
        ::ftruncate(iOut, static_cast<off_t>(SECOND_PART_OFFSET));
        for (std::size_t u = 0; u < SECOND_PART_CHUNKS && bOk; ++u)
            bOk = writeAll(iOut, au8FF.data(), BLOCK);
    }
    ::fsync(iOut);
    ::close(iOut);
    ::close(iIn);
    if (bOk)
        ZEL_LOG(INFO, "Zel EEprom: cache file %s created successfully", m_pszCachePath);
    return bOk;
}

CZelEEprom::ECheck CZelEEprom::readCache()
{
    const int fd = ::open(RuntimeEnv::path(m_pszCachePath).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return ECheck::NO_CACHE;
    std::vector<uint8_t> image(CACHE_SIZE, 0);
    const ssize_t iRead = ::pread(fd, image.data(), image.size(), 0);
    ::close(fd);
    const std::size_t uRead = iRead > 0 ? static_cast<std::size_t>(iRead) : 0;
    auto blockGood = [&](std::size_t uOffset, const char (&acMagic)[4]) {
        return uRead >= uOffset + BLOCK && std::memcmp(&image[uOffset], acMagic, 4) == 0;
    };
    if (!blockGood(kHeaderOffset, kHeaderMagic) || readU32(&image[kHeaderOffset + 4]) != HEADER_VERSION)
    {
        ZEL_LOG(ERROR, "Zel EEprom: cannot read header");
        return ECheck::BAD_BLOCK;
    }
    if (!blockGood(kHardwareOffset, kHardwareMagic))
    {
        ZEL_LOG(ERROR, "Zel EEprom: cannot read hardware info block");
        return ECheck::BAD_BLOCK;
    }
    if (!blockGood(kFirmwareOffset, kFirmwareMagic))
    {
        ZEL_LOG(ERROR, "Zel EEprom: cannot read firmware info block");
        return ECheck::BAD_BLOCK;
    }
    m_u32SerialNumber = readU32(&image[kHardwareOffset + 12]);
    std::memcpy(m_acHardwareLevel, &image[kHardwareOffset + 16], 4);
    m_acHardwareLevel[3] = '\0';

    const uint32_t u32Length = readU32(&image[kDigestAreaStart]);
    const std::size_t uEnd = u32Length <= uRead && u32Length > kDigestAreaStart ? u32Length : kDigestAreaStart;
    writeDataLog(&image[kDigestAreaStart], uEnd - kDigestAreaStart);
    uint8_t au8Digest[16] = {};
    const bool bGood = uEnd > kDigestAreaStart && md5(&image[kDigestAreaStart], uEnd - kDigestAreaStart, au8Digest) &&
                       std::memcmp(au8Digest, &image[kHeaderOffset + 8], 16) == 0;
    if (!bGood)
    {
        ZEL_LOG(ERROR, "Zel EEprom: invalid checksum!");
        copyDataLog(m_pszErrorLog);
        return ECheck::BAD_DIGEST;
    }
    copyDataLog(m_pszValidLog);
    return ECheck::GOOD;
}

void CZelEEprom::writeDataLog(const uint8_t* pu8Bytes, std::size_t count)
{
    if (m_iDataLogFd < 0)
    {
        m_iDataLogFd = ::open(RuntimeEnv::pathForCreate(m_pszDataLog).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_iDataLogFd < 0)
        {
            ZEL_LOG(ERROR, "Unable to open EEProm Data log file %s\n", m_pszDataLog);
            return;
        }
        ZEL_LOG(DEBUG, "Successfully opened EEProm Data log file %s\n", m_pszDataLog);
    }
    // Each pass logs the bytes it checked, from the start of the file.
    ::ftruncate(m_iDataLogFd, 0);
    ::lseek(m_iDataLogFd, 0, SEEK_SET);
    std::string strText;
    strText.reserve(count * 6);
    char szLine[16];
    for (std::size_t i = 0; i < count; ++i)
    {
        const int iLen = std::snprintf(szLine, sizeof(szLine), "0x%X \n", pu8Bytes[i]);
        strText.append(szLine, static_cast<std::size_t>(iLen));
    }
    (void)!::write(m_iDataLogFd, strText.data(), strText.size());
}

void CZelEEprom::copyDataLog(const char* pszDestination)
{
    if (m_iDataLogFd < 0)
        return;
    const int iOut = ::open(RuntimeEnv::pathForCreate(pszDestination).c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (iOut < 0)
    {
        ZEL_LOG(ERROR, "Unable to open Destination Copy Data log file %s\n", pszDestination);
        return;
    }
    char acBuffer[4096];
    ssize_t iRead = 0;
    off_t offset = 0;
    while ((iRead = ::pread(m_iDataLogFd, acBuffer, sizeof(acBuffer), offset)) > 0)
    {
        (void)!::write(iOut, acBuffer, static_cast<std::size_t>(iRead));
        offset += iRead;
    }
    ::close(iOut);
}

CZelEEprom& EEprom()
{
    static CZelEEprom s_EEprom;
    return s_EEprom;
}

std::string CZelEEprom::getHardwareLevel() const
{
    const bool bValid = m_bRead && m_acHardwareLevel[0] >= 'A' && m_acHardwareLevel[0] <= 'Z' &&
                        m_acHardwareLevel[1] >= '0' && m_acHardwareLevel[1] <= '9' && m_acHardwareLevel[2] == '\0';
    return bValid ? std::string(m_acHardwareLevel, 2) : std::string("XX");
}
}  // namespace Qor_Engine
