/*
 * Builds binary records, a 16-byte header followed by tagged chunks, and checks how
 * CChunkBasedStorage writes, validates and searches them. setupRecord() supplies the 80-byte
 * sample record for the write, header and table tests, while the search test lays out three small
 * chunks of its own. CRecordFrame opens up the base class functions the tests call, and
 * loadError() turns a CTempLoadException into its text so that failures can be compared as
 * strings. The last test takes the same record through a database table and repeats the load
 * sequence: check the header, find the chunk, then take its data.
 */
#include "Core/Recording/ChunkBasedStorage.h"
#include "Core/Recording/DataBlobModel.h"
#include "DataBase/tests/DbTestTools.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace chunk_based_storage_test
{

using namespace Qor_Engine;

namespace
{
// What a storage of the reverberation-time results sees of its base.
struct CRecordFrame : CChunkBasedStorage
{
    using CChunkBasedStorage::appendChunk;
    using CChunkBasedStorage::checkBlobHeader;
    using CChunkBasedStorage::chunkData;
    using CChunkBasedStorage::findChunk;
};

// A tag is a 32-bit number whose bytes lie in the record as the letters in reading order, as the
// expected bytes b'RTSP' below confirm.
constexpr uint32_t RTSP = CChunkBasedStorage::tag("RTSP");
constexpr uint32_t SETP = CChunkBasedStorage::tag("SETP");

// Two lower-case digits per byte, high half first, to match what Python's hex() prints: 0x4A
// becomes "4a".
std::string hex(const std::vector<unsigned char>& bytes)
{
    static constexpr char kaHex[] = "0123456789abcdef";
    std::string str;
    for (const unsigned char u8 : bytes)
        str += std::string{kaHex[u8 >> 4], kaHex[u8 & 15]};
    return str;
}

// A set-up record as the reverberation-time storage writes it: 80 bytes, one
// 56-byte "SETP" chunk of 0, 1, 2, ...
std::vector<unsigned char> setupRecord(bool bStoredToReport)
{
    CChunkBasedStorage::SBlobHeader header;
    // The 80 is the total length and has to agree with what is assembled here: 16 bytes of header,
    // 8 of chunk tag and size, 56 of data.
    header.init(RTSP, 80, 0, bStoredToReport);
    // The record starts out as the header alone; appendChunk() extends it.
    std::vector<unsigned char> record(sizeof header);
    std::memcpy(record.data(), &header, sizeof header);
    std::vector<unsigned char> setup(56);
    for (std::size_t i = 0; i < setup.size(); ++i)
        setup[i] = static_cast<unsigned char>(i);
    CRecordFrame::appendChunk(record, SETP, setup.data(), 56);
    return record;
}

// An empty result means that nothing was thrown, which is how the valid case in the header table
// is expressed. Any other exception type passes through and fails the test.
std::string loadError(const std::function<void()>& load)
{
    try {
        load();
    } catch (const CTempLoadException& ex) {
        return ex.what();
    }
    return "";
}
}  // namespace

// The bytes in file order, from Python's struct module.
TEST(ChunkBasedStorage, WritesTheFrameInFileOrder)
{
    for (const bool bFlag : {false, true}) {
        SCOPED_TRACE(bFlag);
        // The expected bytes come from a separate implementation, so a wrong field order or byte
        // order cannot cancel itself out.
        const std::string strExpected = zeltest::python(
            "import struct\n"
            "print((b'RTSP' + struct.pack('<III', 80, 0, " + std::string(bFlag ? "1" : "0") +
            ") + b'SETP' + struct.pack('<I', 56) + bytes(range(56))).hex())");
        EXPECT_EQ(hex(setupRecord(bFlag)), strExpected);
    }
    // Only bit 0 belongs to the caller of init.
    CChunkBasedStorage::SBlobHeader header{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    // The header starts with every bit set, so a result of exactly 1 shows that init() replaces
    // the whole flags word instead of merging its bit into it.
    header.init(RTSP, 1192, 0, true);
    EXPECT_EQ(header.u32Flags, 1u);
}

TEST(ChunkBasedStorage, ChecksTheHeaderAndNamesEveryMismatch)
{
    struct SCase
    {
        uint32_t u32Tag;
        uint32_t u32Size;
        uint32_t u32Version;
        unsigned u32Length;  // bytes read from the table
        const char* pszError;
    };
    // The complaints are joined in a fixed order: tag, size, version. The size has to match twice,
    // in the header field and in the length read, so 80 against 76 fails just as 84 against 80
    // does. With only 12 bytes the tag counts as wrong although the right letters are in the
    // buffer, and the version is not mentioned.
    const SCase aCases[] = {
        {CChunkBasedStorage::tag("RTSP"), 80, 0, 80, ""},
        {CChunkBasedStorage::tag("RTSP"), 80, 0, 76, "RT setup blob size does not fit "},
        {CChunkBasedStorage::tag("RTSP"), 84, 0, 80, "RT setup blob size does not fit "},
        {CChunkBasedStorage::tag("RTCL"), 80, 0, 76, "Blob is not an RT setup blobRT setup blob size does not fit "},
        {CChunkBasedStorage::tag("RTCL"), 80, 0, 80, "Blob is not an RT setup blob"},
        {CChunkBasedStorage::tag("RTSP"), 80, 1, 80, "RT setup blob version does not fit "},
        {CChunkBasedStorage::tag("PSTR"), 90, 2, 80,
         "Blob is not an RT setup blobRT setup blob size does not fit RT setup blob version does not fit "},
        // Too short to hold a header at all.
        {CChunkBasedStorage::tag("RTSP"), 80, 0, 12, "Blob is not an RT setup blobRT setup blob size does not fit "},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszError);
        // The buffer keeps its full 80 bytes in every case; only the length passed to the check
        // varies.
        std::vector<unsigned char> record = setupRecord(false);
        CChunkBasedStorage::SBlobHeader header;
        header.init(c.u32Tag, c.u32Size, c.u32Version, false);
        std::memcpy(record.data(), &header, sizeof header);
        EXPECT_EQ(loadError([&] { CRecordFrame::checkBlobHeader(record.data(), c.u32Length, RTSP, 0, "RT setup"); }),
                  c.pszError);
    }
}

TEST(ChunkBasedStorage, FindsChunksOnlyInsideTheRecord)
{
    // Sixteen blank bytes take the place of the header, since findChunk() is given the address
    // just behind it.
    std::vector<unsigned char> record(16);
    const unsigned char au8A[4] = {1, 2, 3, 4};
    const unsigned char au8B[2] = {9, 8};
    CRecordFrame::appendChunk(record, CChunkBasedStorage::tag("WBDT"), au8A, 4);
    CRecordFrame::appendChunk(record, CChunkBasedStorage::tag("SPDT"), au8B, 2);
    // A chunk without data is valid and must still be found. The offsets behind the header are now
    // WBDT 0, SPDT 12 (8 + 4) and SETP 22 (12 + 8 + 2), with the end at 30.
    CRecordFrame::appendChunk(record, SETP, au8A, 0);
    // Taken only after the last append, because a growing vector may move its storage and leave
    // the pointer dangling.
    unsigned char* pChunks = record.data() + 16;
    const unsigned u32Length = static_cast<unsigned>(record.size() - 16);

    unsigned char* pSpdt = CRecordFrame::findChunk(pChunks, u32Length, CChunkBasedStorage::tag("SPDT"));
    EXPECT_EQ(pSpdt, pChunks + 12);
    // findChunk() returns the chunk's header; chunkData() compares the stored size with the
    // expected one and returns the address behind it, so index 1 is the second data byte.
    EXPECT_EQ(CRecordFrame::chunkData(pSpdt, 2, "SLM spectrum")[1], 8);
    EXPECT_EQ(CRecordFrame::findChunk(pChunks, u32Length, SETP), pChunks + 22);
    EXPECT_EQ(loadError([&] { CRecordFrame::chunkData(pSpdt, 4, "SLM spectrum"); }),
              "SLM spectrum chunk size does not fit ");
    EXPECT_EQ(loadError([&] { CRecordFrame::findChunk(pChunks, u32Length, CChunkBasedStorage::tag("SPOS")); }),
              "chunk Id SPOS not found");

    // A chunk that runs past the end, or a record cut inside a chunk header,
    // is not found rather than read beyond the buffer.
    EXPECT_EQ(loadError([&] { CRecordFrame::findChunk(pChunks, 13, CChunkBasedStorage::tag("SPDT")); }),
              "chunk Id SPDT not found");
    // At a length of 29 the 8-byte header of SETP at offset 22 lacks its last byte.
    EXPECT_EQ(loadError([&] { CRecordFrame::findChunk(pChunks, u32Length - 1, SETP); }), "chunk Id SETP not found");
    // Byte 4 of a chunk is the lowest byte of its size, so 4 becomes 255 and the next chunk would
    // lie far outside the 30 bytes.
    record[16 + 4] = 0xFF;  // WBDT claims 255 bytes
    EXPECT_EQ(loadError([&] { CRecordFrame::findChunk(pChunks, u32Length, CChunkBasedStorage::tag("SPDT")); }),
              "chunk Id SPDT not found");
    // Byte 7 is the highest byte of the size, which now reads 0xFF0000FF.
    record[16 + 7] = 0xFF;  // ... or nearly 4 GiB, which must not wrap around
    EXPECT_EQ(loadError([&] { CRecordFrame::findChunk(pChunks, u32Length, CChunkBasedStorage::tag("SPDT")); }),
              "chunk Id SPDT not found");
}

// Write a record to its table and load it back the way the storages do.
TEST(ChunkBasedStorage, ARecordSurvivesItsTable)
{
    // Set up before the model, so that the database is opened under the private root.
    zeltest::CTempRoot root;
    CHeaderBlobModel model("Rt60CyclesHeader");
    const std::vector<unsigned char> record = setupRecord(true);
    ASSERT_EQ(model.Serialize(CDataBlobModel::HEADER_ID, record.data(), static_cast<int>(record.size())), 0);

    int i32Size = 0;
    std::unique_ptr<unsigned char[]> pRecord = model.Deserialize(CDataBlobModel::HEADER_ID, i32Size);
    ASSERT_NE(pRecord, nullptr);
    // The size that came back from the table is the length to check, so a truncated row would show
    // up here.
    const CChunkBasedStorage::SBlobHeader header =
        CRecordFrame::checkBlobHeader(pRecord.get(), static_cast<unsigned>(i32Size), RTSP, 0, "RT setup");
    EXPECT_EQ(header.u32Flags & CChunkBasedStorage::STORED_TO_REPORT_FLAG, 1u);
    unsigned char* pSetup = CRecordFrame::chunkData(
        CRecordFrame::findChunk(pRecord.get() + 16, static_cast<unsigned>(i32Size) - 16, SETP), 56, "RT setup");
    // The data starts at byte 24, behind the 16-byte record header and the 8-byte chunk header.
    EXPECT_EQ(std::vector<unsigned char>(pSetup, pSetup + 56),
              std::vector<unsigned char>(record.begin() + 24, record.end()));
}
}  // namespace chunk_based_storage_test
