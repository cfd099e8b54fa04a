#pragma once
// The record frame of every result storage: a 16-byte header (tag, size,
// version, flags) followed by tagged chunks (id, length, bytes). Records are
// written once and read back by later program versions, so the frame is fixed
// byte for byte, integers little-endian.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

namespace Qor_Engine
{
static_assert(std::endian::native == std::endian::little, "stored records are copied as little-endian words");

// A record that cannot be loaded from its table.
class CTempLoadException : public std::exception
{
public:
    explicit CTempLoadException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

class CChunkBasedStorage
{
public:
    // "RTSP" -> the word whose bytes in memory spell R, T, S, P.
    static constexpr uint32_t tag(const char (&szTag)[5])
    {
        return static_cast<uint32_t>(static_cast<unsigned char>(szTag[0])) |
               static_cast<uint32_t>(static_cast<unsigned char>(szTag[1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(szTag[2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(szTag[3])) << 24;
    }

    struct SBlobHeader
    {
        uint32_t u32Tag;
        uint32_t u32Size;  // of the whole record, header included
        uint32_t u32Version;
        // Bit 0: the result had gone to the report when the record was
        // written; bit 1 belongs to series-position records.
        uint32_t u32Flags;

        void init(unsigned tag, unsigned size, unsigned version, bool flag);
    };

    struct SChunkHeader
    {
        uint32_t u32Id;
        uint32_t u32Length;  // of the data that follows
    };

    static constexpr uint32_t STORED_TO_REPORT_FLAG = 1u << 0;

protected:
    // The first chunk with the id among the chunks that start at pData and
    // lie wholly inside the u32Length bytes from there (the bytes after the
    // header). Points at the chunk's id. Throws "chunk Id XXXX not found".
    static unsigned char* findChunk(unsigned char* pData, unsigned u32Length, unsigned u32Id);
    // The chunk's data when its length is the expected one; otherwise throws
    // "<name> chunk size does not fit ".
    static unsigned char* chunkData(unsigned char* pChunk, unsigned u32Expected, const char* pszName);
    // The header when tag, size (u32Length, the bytes read from the table)
    // and version are the expected ones; otherwise throws one text naming
    // every check that failed.
    static SBlobHeader checkBlobHeader(const void* pRecord, unsigned u32Length, unsigned u32Tag, unsigned u32Version,
                                       const char* pszName);
    // Appends one chunk to a record under construction.
    static void appendChunk(std::vector<unsigned char>& record, unsigned u32Id, const void* pData, unsigned u32Length);

    // A record of one chunk of u32Length bytes.
    static std::vector<unsigned char> oneChunkRecord(uint32_t u32Tag, uint32_t u32Version, uint32_t u32Flags,
                                                     uint32_t u32Chunk, const void* pData, unsigned u32Length);
    // The data of the one chunk of a record, after the checks above (which
    // throw); the record's header into *pHeader when it is given.
    static const unsigned char* oneChunkData(unsigned char* pRecord, unsigned u32Size, uint32_t u32Tag,
                                             uint32_t u32Version, uint32_t u32Chunk, unsigned u32Length,
                                             const char* pszName, SBlobHeader* pHeader = nullptr);

    // A field of a chunk at its byte offset.
    template <class T>
    static void put(unsigned char* p, std::size_t offset, const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(p + offset, &value, sizeof(T));
    }
    template <class T>
    static T take(const unsigned char* p, std::size_t offset)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, p + offset, sizeof(T));
        return value;
    }
};

static_assert(sizeof(CChunkBasedStorage::SBlobHeader) == 16);
static_assert(offsetof(CChunkBasedStorage::SBlobHeader, u32Tag) == 0);
static_assert(offsetof(CChunkBasedStorage::SBlobHeader, u32Size) == 4);
static_assert(offsetof(CChunkBasedStorage::SBlobHeader, u32Version) == 8);
static_assert(offsetof(CChunkBasedStorage::SBlobHeader, u32Flags) == 12);
static_assert(sizeof(CChunkBasedStorage::SChunkHeader) == 8);
static_assert(offsetof(CChunkBasedStorage::SChunkHeader, u32Id) == 0);
static_assert(offsetof(CChunkBasedStorage::SChunkHeader, u32Length) == 4);
}  // namespace Qor_Engine
