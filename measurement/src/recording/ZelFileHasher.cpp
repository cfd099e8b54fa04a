#include "recording/ZelFileHasher.h"

#include "Core/Neighbours/CoreCollaborators.h"
#include "codec/SHA256.h"
#include "keystore/ProtectedSettings.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr char kTagZel[4] = {'Z', 'E', 'L', '_'};
constexpr char kTagSign[4] = {'S', 'I', 'G', 'N'};

struct SFileClose
{
    void operator()(FILE* p) const { std::fclose(p); }
};
using UFile = std::unique_ptr<FILE, SFileClose>;

// The key block of this instrument, cleared when it goes.
struct SKeyBlock
{
    unsigned char au8[CZelFileHasher::KEY_BLOCK_SIZE] = {};
    bool bValid = ProtectedSettings::get(ProtectedSettings::RESULT_FILE_KEY_BLOCK, au8, sizeof(au8));
    ~SKeyBlock() { OPENSSL_cleanse(au8, sizeof(au8)); }
};
}  // namespace

bool CZelFileHasher::readHeader(FILE* pFile, SZelFileHashHeader& header)
{
    if (pFile == nullptr)
        return false;
    if (std::fseek(pFile, -static_cast<long>(sizeof(header)), SEEK_END) == 0)
    {
        const long position = std::ftell(pFile);
        if (std::fread(&header, sizeof(header), 1, pFile) == 1 &&
            std::memcmp(header.au8TagSign, kTagSign, sizeof(kTagSign)) == 0 &&
            std::memcmp(header.au8TagZel, kTagZel, sizeof(kTagZel)) == 0 &&
            static_cast<long>(header.u32Length) == position)
            return std::fseek(pFile, position, SEEK_SET) == 0;
    }
    std::fseek(pFile, 0, SEEK_END);
    return false;
}

bool CZelFileHasher::calculateHash(FILE* pFile, const unsigned char* pKeyBlock, unsigned keyLength,
                                   SZelFileHashHeader& header)
{
    unsigned char au8Fixed[FIXED_BYTES_SIZE];
    if (pFile == nullptr || pKeyBlock == nullptr ||
        !ProtectedSettings::get(ProtectedSettings::RESULT_FILE_FIXED_BYTES, au8Fixed, sizeof(au8Fixed)))
        return false;
    SHA256 sha;
    sha.update(pKeyBlock, keyLength);
    sha.update(au8Fixed, sizeof(au8Fixed));
    OPENSSL_cleanse(au8Fixed, sizeof(au8Fixed));
    if (std::fseek(pFile, 0, SEEK_SET) != 0)
        return false;
    unsigned char au8Piece[1024];
    uint32_t u32Left = header.u32Length;
    while (u32Left > 0)
    {
        const std::size_t n = std::fread(au8Piece, 1, std::min<std::size_t>(sizeof(au8Piece), u32Left), pFile);
        if (n == 0)
            break;
        sha.update(au8Piece, static_cast<unsigned>(n));
        u32Left -= static_cast<uint32_t>(n);
    }
    sha.update(reinterpret_cast<const unsigned char*>(&header), 16);
    sha.truncatedFinal(header.au8Digest, sizeof(header.au8Digest));
    return u32Left == 0;
}

bool CZelFileHasher::appendHash(const std::string& strPath)
{
    const SKeyBlock key;
    if (!key.bValid)
        return false;
    UFile file(std::fopen(strPath.c_str(), "r+b"));
    if (file == nullptr)
        return false;
    SZelFileHashHeader header{};
    readHeader(file.get(), header);  // a trailer there is replaced
    const long length = std::ftell(file.get());
    if (length < 0 || length > static_cast<long>(UINT32_MAX))
        return false;
    std::memcpy(header.au8TagZel, kTagZel, sizeof(kTagZel));
    std::memcpy(header.au8TagSign, kTagSign, sizeof(kTagSign));
    header.u32TypeApproved = TaManager().isTypeApproved() ? 1 : 0;
    header.u32Length = static_cast<uint32_t>(length);
    if (!calculateHash(file.get(), key.au8, sizeof(key.au8), header))
        return false;
    return std::fseek(file.get(), length, SEEK_SET) == 0 && std::fwrite(&header, sizeof(header), 1, file.get()) == 1 &&
           std::fflush(file.get()) == 0 &&
           ::ftruncate(fileno(file.get()), length + static_cast<long>(sizeof(header))) == 0;
}

bool CZelFileHasher::verifyHash(const std::string& strPath)
{
    const SKeyBlock key;
    if (!key.bValid)
        return false;
    // Read only: a signature can be checked on a medium that cannot be written.
    UFile file(std::fopen(strPath.c_str(), "rb"));
    SZelFileHashHeader stored{};
    if (file == nullptr || !readHeader(file.get(), stored))
        return false;
    SZelFileHashHeader computed{};
    std::memcpy(&computed, &stored, 16);
    return calculateHash(file.get(), key.au8, sizeof(key.au8), computed) &&
           std::memcmp(computed.au8Digest, stored.au8Digest, sizeof(stored.au8Digest)) == 0;
}

bool CZelFileHasher::removeHash(const std::string& strPath)
{
    UFile file(std::fopen(strPath.c_str(), "r+b"));
    if (file == nullptr)
        return false;
    SZelFileHashHeader header{};
    if (!readHeader(file.get(), header))
        return true;
    return ::ftruncate(fileno(file.get()), static_cast<off_t>(header.u32Length)) == 0;
}
}  // namespace Qor_Engine
