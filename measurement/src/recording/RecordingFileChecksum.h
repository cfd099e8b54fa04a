#pragma once
// The closing "#CheckSum" section of a text measurement file: the SHA-256 of
// the file, the hash state before its last block, random bytes and a CRC-32,
// enciphered with AES-256-CBC and written as one line of Base64. An outside
// tool that knows the key proves with it that an instrument wrote the file
// and that nobody changed it.
//
// The 160-byte plain state, multi-byte integers little-endian:
//   0..15 random, 16..47 digest, 48..151 saved hash state (SHA256::saveState),
//   152..155 random, 156..159 CRC-32 of bytes 0..155.

#include "codec/SHA256.h"

#include <cstddef>

namespace Qor_Engine
{
class RecordingFileChecksum
{
public:
    static constexpr unsigned STATE_SIZE = 160;
    static constexpr unsigned KEY_SIZE = 32;
    static constexpr unsigned IV_SIZE = 16;
    static constexpr unsigned TEXT_LENGTH = 216;  // Base64 of 160 bytes
    static constexpr unsigned DIGEST_OFFSET = 16;
    static constexpr unsigned SAVED_STATE_OFFSET = 48;
    static constexpr unsigned CRC_OFFSET = 156;
    static constexpr unsigned DECODE_TERMINATED = 0xFFFFFFFF;

    RecordingFileChecksum() = default;
    ~RecordingFileChecksum();
    RecordingFileChecksum(const RecordingFileChecksum&) = delete;
    RecordingFileChecksum& operator=(const RecordingFileChecksum&) = delete;

    // 8 random bytes; 0 without a buffer or when no source answered.
    static int fillrandom(unsigned long long* pu64Buffer);

    // Random fields, saved hash state, digest (the hasher restarts), CRC.
    void finalizeAndSaveSha(SHA256& sha);
    // finalizeAndSaveSha, then enciphers the state under the key and the
    // protected initialisation vector. False when the cipher failed.
    bool finalizeAndEncrypt(SHA256& sha, const unsigned char* pKey);
    // Base64 of the enciphered state into at most size bytes (terminated);
    // its length, 216.
    unsigned encodeEncryptedState(char* pszText, unsigned size) const;

    // The verifying side. Decodes the first 216 characters (size
    // DECODE_TERMINATED: up to the terminator); false for a shorter text.
    bool decodeEncryptedState(const char* pszText, unsigned size);
    // Deciphers, then restoreSavedShaState.
    bool decryptAndRestore(SHA256& sha, const unsigned char* pKey, void* pDigest);
    // Loads the saved hash state, copies the digest out; whether the CRC
    // matches.
    bool restoreSavedShaState(SHA256& sha, void* pDigest);

    const unsigned char* plainState() const { return m_au8State; }
    const unsigned char* encryptedState() const { return m_au8Encrypted; }

private:
    bool cipher(const unsigned char* pKey, bool bEncrypt);

    unsigned char m_au8State[STATE_SIZE] = {};
    unsigned char m_au8Encrypted[STATE_SIZE] = {};
};
}  // namespace Qor_Engine
