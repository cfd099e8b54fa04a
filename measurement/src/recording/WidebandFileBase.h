#pragma once
// The column layout that the broadband log and the broadband report share:
// the signal title row fixes the width of every column, the unit row and each
// data row are padded to those widths, so that every column lines up under
// its title. Also the k-value and marker rows of the setup section.
// Recording thread only.

#include "Payloads/SlmResults.h"
#include "ValueSets/LevelTypes.h"
#include "recording/RecordingFileBaseSlm.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CWidebandFileBase : public CRecordingFileBaseSlm
{
public:
    static constexpr unsigned COLUMNS_N = 154;
    static constexpr unsigned ROW_BUFFER_SIZE = 2048;

    explicit CWidebandFileBase(EFileType eType) : CRecordingFileBaseSlm(eType) {}

    // The gliding group (0..3) of a level type, or -1.
    static int isGlidingEq(CSlmLevelType::Enum eType);
    // type - 120 for the seven percentile levels, or -1.
    static int isPrecentile(CSlmLevelType::Enum eType);

    // The column title of a level type; valid until the next call.
    const char* getSignalReportText(CSlmLevelType::Enum eType, const CRecordingSlmSetup::SData& setup);
    // The signal title row; records the column widths.
    std::string createSignalTitleRow(const CRecordingSlmSetup::SData& setup);
    // The unit row, padded to the recorded widths.
    std::string createSignalUnitRow(const CRecordingSlmSetup::SData& setup);
    void appendEmptyUnitField(unsigned column, std::string& strRow) const;

    // One data row in one write; false when nothing or not all of it was
    // written, or when it does not fit its buffer (then nothing is written).
    bool writeDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& data,
                      const CRecordingSlmSetup::SData& setup);

    int writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup) override;

    int32_t columnWidth(unsigned column) const { return column < COLUMNS_N ? m_columnWidth[column] : 0; }

protected:
    void clearColumns();

    int32_t m_columnWidth[COLUMNS_N] = {};
    uint32_t m_u32TitleRowLength = 0;
    char m_szBuffTemp[128] = {};
};
}  // namespace Qor_Engine
