/*
 * Builds and reopens the enciphered block that closes a text file. For writing, finalizeAndEncrypt
 * fills the plain state from the hasher and enciphers it into a second buffer, which
 * encodeEncryptedState turns into text. For checking, decodeEncryptedState fills that second
 * buffer and decryptAndRestore turns it back into the plain state, the hasher and the digest. Both
 * directions share the two member buffers, so each pair has to be called in this order.
 */
#include "recording/RecordingFileChecksum.h"

#include "ZelLog.h"
#include "codec/Base64.h"
#include "codec/CRC32.h"
#include "files/Uuid.h"
#include "keystore/ProtectedSettings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace Qor_Engine
{
namespace
{
void putLe32(unsigned char* p, uint32_t u32)
{
    // Shifting makes the byte order independent of the processor: 0x01020304 is stored as 04 03 02
    // 01.
    for (unsigned i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(u32 >> (8 * i));
}

uint32_t getLe32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint32_t crcOf(const unsigned char* p, unsigned n)
{
    CRC32 crc;
    crc.update(p, n);
    return crc.result();
}

struct SCipherFree
{
    void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
};
}  // namespace

RecordingFileChecksum::~RecordingFileChecksum()
{
    // A plain memset just before the object dies may be optimised away; OPENSSL_cleanse is not.
    OPENSSL_cleanse(m_au8State, sizeof(m_au8State));
}

int RecordingFileChecksum::fillrandom(unsigned long long* pu64Buffer)
{
    // The kernel's generator stands in for a missing hardware source, so the
    // random fields never repeat what memory held.
    return pu64Buffer != nullptr && UUID::fillrandom(pu64Buffer, sizeof(*pu64Buffer)) ? 1 : 0;
}

void RecordingFileChecksum::finalizeAndSaveSha(SHA256& sha)
{
    unsigned long long au64Random[3] = {};
    for (unsigned long long& u64 : au64Random)
        fillrandom(&u64);
    // These 16 bytes are exactly the first AES block. Through the CBC chaining they alter every
    // later block, so equal contents under the same key and vector still encipher differently.
    std::memcpy(m_au8State, &au64Random[0], 8);
    std::memcpy(m_au8State + 8, &au64Random[1], 8);
    // Eight bytes from 152 reach to 159 and so cover the CRC field too; the CRC must therefore be
    // stored after this copy.
    std::memcpy(m_au8State + 152, &au64Random[2], 8);
    // The state has to be saved before the digest is taken, because taking the digest restarts the
    // hasher.
    sha.saveState(m_au8State + SAVED_STATE_OFFSET);
    sha.truncatedFinal(m_au8State + DIGEST_OFFSET, SHA256::DIGEST_SIZE);
    putLe32(m_au8State + CRC_OFFSET, crcOf(m_au8State, CRC_OFFSET));
}

bool RecordingFileChecksum::cipher(const unsigned char* pKey, bool bEncrypt)
{
    unsigned char au8Iv[IV_SIZE];
    if (pKey == nullptr || !ProtectedSettings::get(ProtectedSettings::TEXT_CHECKSUM_IV, au8Iv, sizeof(au8Iv)))
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, SCipherFree> ctx(EVP_CIPHER_CTX_new());
    const unsigned char* pIn = bEncrypt ? m_au8State : m_au8Encrypted;
    unsigned char* pOut = bEncrypt ? m_au8Encrypted : m_au8State;
    int outLen = 0;
    int finalLen = 0;
    // Padding is off because 160 bytes are ten whole AES blocks. With padding, enciphering would
    // produce 176 bytes and overrun the output buffer.
    const bool bOk = ctx != nullptr &&
                     EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, pKey, au8Iv, bEncrypt ? 1 : 0) == 1 &&
                     EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
                     EVP_CipherUpdate(ctx.get(), pOut, &outLen, pIn, STATE_SIZE) == 1 &&
                     EVP_CipherFinal_ex(ctx.get(), pOut + outLen, &finalLen) == 1 &&
                     outLen + finalLen == static_cast<int>(STATE_SIZE);
    OPENSSL_cleanse(au8Iv, sizeof(au8Iv));
    return bOk;
}

bool RecordingFileChecksum::finalizeAndEncrypt(SHA256& sha, const unsigned char* pKey)
{
    // The hasher is used up here even if the cipher then fails, so a second call would not
    // describe the same file.
    finalizeAndSaveSha(sha);
    if (cipher(pKey, true))
        return true;
    ZEL_LOG(ERROR, "Failed to encipher the checksum section");
    return false;
}

unsigned RecordingFileChecksum::encodeEncryptedState(char* pszText, unsigned size) const
{
    if (pszText == nullptr || size == 0)
        return 0;
    // One byte is kept for the terminator, so the full 216 characters need a buffer of 217.
    return CBase64::encodeData(CBase64::m_lpszBase64Table, m_au8Encrypted, STATE_SIZE, pszText, size - 1);
}

bool RecordingFileChecksum::decodeEncryptedState(const char* pszText, unsigned size)
{
    if (pszText == nullptr)
        return false;
    const std::size_t length = size == DECODE_TERMINATED ? std::strlen(pszText) : strnlen(pszText, size);
    if (length < TEXT_LENGTH)
        return false;
    // 216 characters stand for 54 groups of three, or 162 bytes; the last two are padding, hence
    // the two spare bytes.
    unsigned char au8Decoded[STATE_SIZE + 2];
    if (CBase64::decodeString(pszText, TEXT_LENGTH, au8Decoded, sizeof(au8Decoded)) != STATE_SIZE)
        return false;
    // Copied only after the length check, so a failed decode leaves the earlier block as it was.
    std::memcpy(m_au8Encrypted, au8Decoded, STATE_SIZE);
    return true;
}

bool RecordingFileChecksum::decryptAndRestore(SHA256& sha, const unsigned char* pKey, void* pDigest)
{
    // Without padding the cipher does not notice a wrong key; the CRC comparison does. If the
    // cipher itself fails, the hasher and pDigest stay untouched.
    return cipher(pKey, false) && restoreSavedShaState(sha, pDigest);
}

bool RecordingFileChecksum::restoreSavedShaState(SHA256& sha, void* pDigest)
{
    // The hasher and the digest are filled before the CRC is compared, so their contents count
    // only when the result is true.
    sha.loadState(m_au8State + SAVED_STATE_OFFSET);
    if (pDigest != nullptr)
        std::memcpy(pDigest, m_au8State + DIGEST_OFFSET, SHA256::DIGEST_SIZE);
    return crcOf(m_au8State, CRC_OFFSET) == getLe32(m_au8State + CRC_OFFSET);
}
}  // namespace Qor_Engine
