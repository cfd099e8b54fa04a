#pragma once
// Which values of a stream file's blocks a stream request wants: the
// position of every requested signal in the block's value array, worked
// out from the file's (nationalized) header, and the records built from
// each block with just those values, in binary or text form, and the begin
// header that names them. Recording thread only.

#include "Payloads/RemoteStreaming.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "recording/NMStreamFile.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CStreamDataFilter
{
public:
    static constexpr unsigned MAX_ENTRIES = CDataStreamSignalSelect::MAX_SIGNALS;
    static constexpr int NOT_IN_FILE = -3;
    static constexpr unsigned m_available_textstream_values = 278;
    static constexpr unsigned BINARY_BUFFER_BYTES = 2048;
    static constexpr unsigned MAX_RECORD_BYTES = 2048;

    // How the values of an entry are shown: all levels, the last two of
    // every group of four (Lp, LI, azimuth, elevation) as angles, or all
    // angles.
    struct SRepresentation
    {
        enum EKind : uint32_t
        {
            ALL_LEVELS = 0,
            ANGLES_2_3_OF_4 = 1,
            ALL_ANGLES = 2,
        };
        uint32_t kind = ALL_LEVELS;
        uint32_t firstAngle = 0;
        uint32_t period = 0;
        bool isAngle(unsigned valueInEntry) const;
    };
    static const SRepresentation m_DataRepresentationsList[3];
    static constexpr const SRepresentation& m_stdDataRepresentation = m_DataRepresentationsList[0];

    struct SEntry
    {
        uint32_t signal = 0;  // CDataStreamSignal
        uint32_t index = 0;
        int32_t position = NOT_IN_FILE;
        uint32_t count = 0;
        SRepresentation representation;
    };

    void reset(bool bReport);
    bool addSignal(uint32_t signal, uint32_t index, int position, unsigned count, const SRepresentation& r);
    bool addUndefined(uint32_t signal, uint32_t index, unsigned count, const SRepresentation& r);
    void addSizeForTimeStamp() { m_u32RecordSize += 8; }
    void addSizeForDuration() { m_u32RecordSize += 4; }

    unsigned entries() const { return m_u32Entries; }
    unsigned values() const { return m_u32Values; }
    unsigned recordSize() const { return m_u32RecordSize; }
    const SEntry& entry(unsigned i) const { return m_aEntries[i]; }
    bool isReport() const { return m_bReport; }

    // A signal's name; band signals carry the index in place of the mark.
    static std::string getStreamSignalNameText(uint32_t signal, uint32_t index);
    // The names of all entries, separated by "|" (text) or a space.
    std::string createSignalNameString(bool bText) const;

    // One record of a block (values after valueOffset bytes of block
    // header); time is ms since 1970. The record's length in the buffer.
    unsigned buildRecord(const uint8_t* pBlock, unsigned blockSize, unsigned valueOffset, long long time,
                         uint32_t duration, bool bText, char* pBuffer, unsigned size) const;

private:
    SEntry m_aEntries[MAX_ENTRIES];
    unsigned m_u32Entries = 0;
    unsigned m_u32Values = 0;
    unsigned m_u32RecordSize = 0;
    bool m_bReport = false;
};

// What a nationalized header holds, as a stream request asks for it.
class CStreamSignalLocator
{
public:
    // Spectra and noise-locator groups of a level log or report.
    static bool hasNoiseLocValues(const NMRecFileTypes::RIFF_NMSD_HEADER& header);
    static bool isNoiselocIndividualAngleSignal(uint32_t signal);
    // The list position of a spectrum selection (CSlmSpectrumSignalSelect),
    // or -1.
    static int findSlmSpectrumSignalInSpectraList(uint32_t selection,
                                                  const NMRecFileTypes::NMSD_DATA_DESCRIPTION_CHUNK& descr);
    static bool isSignalAvailable(unsigned& position, unsigned& count, uint32_t signal,
                                  const NMRecFileTypes::RIFF_NMSD_HEADER& header);
    // The filter of a request: 0, or -1 when nothing can be streamed.
    static int createStreamSignalFilter(CStreamDataFilter& filter, const CDataStreamSignalSelect::SData& signals,
                                        const NMRecFileTypes::RIFF_NMSD_HEADER& header, bool bText);
    static bool checkBlockSizeWithBufferSize(const CStreamDataFilter& filter, bool bText);
    // The begin header; its length in the buffer.
    static unsigned buildBeginHeader(const CStreamDataFilter& filter, long long startMs, unsigned intervalMs,
                                     bool bText, char* pBuffer, unsigned size);
};
}  // namespace Qor_Engine
