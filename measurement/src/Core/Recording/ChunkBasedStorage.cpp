/*
 * Builds and reads records made of one SBlobHeader followed by chunks, each a small header with
 * its data. oneChunkRecord writes such a record, and oneChunkData reads it back by checking the
 * blob header, searching for the chunk and comparing its length. A record that fails a check ends
 * in a CTempLoadException, not in a null result.
 */
#include "Core/Recording/ChunkBasedStorage.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// Shows the tag's four bytes in memory order, without a terminator or a check that they are
// printable.
std::string tagText(uint32_t u32Tag)
{
    std::string strText(4, ' ');
    std::memcpy(strText.data(), &u32Tag, 4);
    return strText;
}
}  // namespace

void CChunkBasedStorage::SBlobHeader::init(unsigned tag, unsigned size, unsigned version, bool flag)
{
    u32Tag = tag;
    u32Size = size;
    u32Version = version;
    u32Flags = flag ? STORED_TO_REPORT_FLAG : 0u;
}

// Returns the start of the chunk's header, not of its data; chunkData steps over it. With
// duplicate ids the first one wins.
unsigned char* CChunkBasedStorage::findChunk(unsigned char* pData, unsigned u32Length, unsigned u32Id)
{
    // Records come from a file that may be damaged: a chunk is taken only
    // when its header and its whole data lie inside the record.
    std::size_t offset = 0;
    while (pData != nullptr && u32Length - offset >= sizeof(SChunkHeader)) {
        SChunkHeader chunk;
        // Copied out because a chunk may start at an address that is not aligned for the struct.
        std::memcpy(&chunk, pData + offset, sizeof chunk);
        // Compared by subtraction, so a huge stored length cannot wrap a sum. If the header takes
        // 8 bytes and 20 are left, a length of 12 is accepted and 13 ends the search. This also
        // keeps offset from ever passing u32Length.
        if (chunk.u32Length > u32Length - offset - sizeof(SChunkHeader))
            break;
        if (chunk.u32Id == u32Id)
            return pData + offset;
        offset += sizeof(SChunkHeader) + chunk.u32Length;
    }
    throw CTempLoadException("chunk Id " + tagText(u32Id) + " not found");
}

unsigned char* CChunkBasedStorage::chunkData(unsigned char* pChunk, unsigned u32Expected, const char* pszName)
{
    SChunkHeader chunk;
    std::memcpy(&chunk, pChunk, sizeof chunk);
    if (chunk.u32Length != u32Expected)
        throw CTempLoadException(std::string(pszName) + " chunk size does not fit ");
    return pChunk + sizeof(SChunkHeader);
}

CChunkBasedStorage::SBlobHeader CChunkBasedStorage::checkBlobHeader(const void* pRecord, unsigned u32Length,
                                                                    unsigned u32Tag, unsigned u32Version,
                                                                    const char* pszName)
{
    const std::string strName = pszName != nullptr ? pszName : "";
    SBlobHeader header{};
    // Too short for a header: nothing in it can be trusted.
    const bool bWhole = pRecord != nullptr && u32Length >= sizeof header;
    if (bWhole)
        std::memcpy(&header, pRecord, sizeof header);
    std::string strError;
    if (!bWhole || header.u32Tag != u32Tag)
        strError += "Blob is not an " + strName + " blob";
    // The stored size covers the whole record, header included. Errors are collected, so one
    // exception can name several; a record that is null or too short reports tag and size but no
    // version.
    if (!bWhole || header.u32Size != u32Length)
        strError += strName + " blob size does not fit ";
    if (bWhole && header.u32Version != u32Version)
        strError += strName + " blob version does not fit ";
    if (!strError.empty())
        throw CTempLoadException(strError);
    return header;
}

void CChunkBasedStorage::appendChunk(std::vector<unsigned char>& record, unsigned u32Id, const void* pData,
                                     unsigned u32Length)
{
    const SChunkHeader chunk{u32Id, u32Length};
    // Taken before the resize, which may move the storage; pData must therefore not point into
    // record.
    const std::size_t offset = record.size();
    record.resize(offset + sizeof chunk + u32Length);
    std::memcpy(record.data() + offset, &chunk, sizeof chunk);
    if (u32Length > 0)
        std::memcpy(record.data() + offset + sizeof chunk, pData, u32Length);
}

std::vector<unsigned char> CChunkBasedStorage::oneChunkRecord(uint32_t u32Tag, uint32_t u32Version, uint32_t u32Flags,
                                                              uint32_t u32Chunk, const void* pData, unsigned u32Length)
{
    // Leaves room for the blob header, which is written last because it needs the final size.
    std::vector<unsigned char> record(sizeof(SBlobHeader));
    appendChunk(record, u32Chunk, pData, u32Length);
    SBlobHeader header{};
    header.init(u32Tag, static_cast<unsigned>(record.size()), u32Version, false);
    // Replaces the whole flag word that init has just set to 0, so the caller's flags are kept
    // unchanged.
    header.u32Flags = u32Flags;
    std::memcpy(record.data(), &header, sizeof(header));
    return record;
}

const unsigned char* CChunkBasedStorage::oneChunkData(unsigned char* pRecord, unsigned u32Size, uint32_t u32Tag,
                                                      uint32_t u32Version, uint32_t u32Chunk, unsigned u32Length,
                                                      const char* pszName, SBlobHeader* pHeader)
{
    const SBlobHeader header = checkBlobHeader(pRecord, u32Size, u32Tag, u32Version, pszName);
    // Filled before the search, so the caller has the header even if the chunk is then not found.
    if (pHeader != nullptr)
        *pHeader = header;
    // The header check has ensured that u32Size is at least the header's size, so the subtraction
    // cannot wrap. The result points into pRecord and is valid only as long as that buffer.
    return chunkData(findChunk(pRecord + sizeof(SBlobHeader), u32Size - sizeof(SBlobHeader), u32Chunk), u32Length,
                     pszName);
}
}  // namespace Qor_Engine
