#pragma once
// The signature trailer of result files: 48 bytes after the SQLite database,
// "ZEL_", "SIGN", the type-approval flag, the length of the file before the
// trailer and a SHA-256 over the instrument's key block, 8 fixed bytes, the
// body and the trailer's first 16 bytes. Key block and fixed bytes come from
// the protected settings and are never logged.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Qor_Engine
{
struct SZelFileHashHeader
{
    char au8TagZel[4];   // "ZEL_"
    char au8TagSign[4];  // "SIGN"
    uint32_t u32TypeApproved;
    uint32_t u32Length;  // of the file before the trailer: the trailer's offset
    uint8_t au8Digest[32];
};
static_assert(sizeof(SZelFileHashHeader) == 48);
static_assert(offsetof(SZelFileHashHeader, u32TypeApproved) == 8);
static_assert(offsetof(SZelFileHashHeader, u32Length) == 12);
static_assert(offsetof(SZelFileHashHeader, au8Digest) == 16);

class CZelFileHasher
{
public:
    static constexpr unsigned KEY_BLOCK_SIZE = 32;
    static constexpr unsigned FIXED_BYTES_SIZE = 8;

    // True with the file positioned at the trailer; otherwise false with the
    // file positioned at its end.
    static bool readHeader(FILE* pFile, SZelFileHashHeader& header);
    // Signs the file, replacing a trailer it has.
    static bool appendHash(const std::string& strPath);
    static bool verifyHash(const std::string& strPath);
    // Cuts the trailer off; true also for a file without one.
    static bool removeHash(const std::string& strPath);
    // The digest of the key block, the fixed bytes, the body up to the
    // header's length and the header's first 16 bytes, into the header; true
    // when the whole body was read.
    static bool calculateHash(FILE* pFile, const unsigned char* pKeyBlock, unsigned keyLength,
                              SZelFileHashHeader& header);
};
}  // namespace Qor_Engine
