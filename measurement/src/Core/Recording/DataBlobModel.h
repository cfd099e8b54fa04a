#pragma once
// Tables of the core database that keep one result record per row as a blob
// together with its size and a digest, so that a row altered or damaged
// outside the program reads back as missing instead of as a wrong result.
//
// Core thread only (the report writers open a model of their own on the file
// they write). Record ids: -1 the record of a header table, 0 an average,
// 1..n cycles or series positions.

#include "Core/Recording/ResultDbTable.h"

#include <memory>
#include <string>

namespace Qor_Engine
{
class CDataBlobModel : public CResultDbTable
{
public:
    static constexpr const char* COLUMNS = "blob_id INTEGER NOT NULL, blob BLOB NOT NULL, blob_size INTEGER NOT NULL, "
                                           "blob_hash TEXT NOT NULL UNIQUE, PRIMARY KEY(blob_id)";
    static constexpr int HEADER_ID = -1;
    static constexpr int AVERAGE_ID = 0;
    // DeleteBlob's id for every row.
    static constexpr int ALL_BLOBS = -1;

    // A table of the core database.
    explicit CDataBlobModel(const char* pszTable);
    // A table of another database file, for example a result file.
    CDataBlobModel(const char* pszDbFile, const char* pszTable);

    using CDbTableHandler::HashBlob;
    // MD5 over the id (4 bytes, little-endian signed), the record and its
    // size (4 bytes, little-endian) as 32 lower-case hexadecimal digits;
    // empty for null data or a size below 1.
    std::string HashBlob(int i32Id, const void* pData, int i32Size);

    // The stored digest of the row; empty when there is none or it cannot be
    // read.
    std::string QueryHash(int i32Id);
    // Writes the record as row id unless the row holds it already. 0 when
    // the row holds the record afterwards, -1 on failure.
    int Serialize(int i32Id, const unsigned char* pData, int i32Size);
    // The record of row id and its size; null when the row is missing, its
    // digest does not match or it cannot be read.
    std::unique_ptr<unsigned char[]> Deserialize(int i32Id, int& i32Size);
    // Deletes row id, every row for ALL_BLOBS. 0 also when there was no such
    // row; -1 on failure.
    int DeleteBlob(int i32Id);
    // Every row, or only cycles and positions (id > 0); -1 on failure.
    virtual int GetCount(bool bAll);
};

// A table that holds one record, the set-up of its data table.
class CHeaderBlobModel : public CDataBlobModel
{
public:
    using CDataBlobModel::CDataBlobModel;
    int GetCount(bool) override { return 1; }
};
}  // namespace Qor_Engine
