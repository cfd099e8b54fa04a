// The level-meter result store on the core database of a private root: the
// stored bytes judged by an independent reader, round trips of the three
// record kinds, the series rules and the refusal of damaged records.

#include "BuildPaths.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/SlmRecordingDbInterface.h"
#include "Core/Recording/SlmResultDataStorage.h"
#include "Core/RunStatus/StartTime.h"
#include "DataBase/tests/DbTestTools.h"
#include "LogCapture.h"
#include "PythonOracle.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace slm_result_data_storage_test
{

using namespace Qor_Engine;

namespace
{
// Reads a stored record with nothing but the layout: tag, size, flags, the
// chunk ids and lengths in order, then per chunk what the tests compare.
constexpr const char* kRecordReader = R"PY(
import sqlite3, struct, sys
db, table, where, shift = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
con = sqlite3.connect(db)
col = 'data' if table in ('SlmData', 'SiSlmData') else 'blob'
rows = con.execute('select %s from "%s" %s' % (col, table, where)).fetchall()
print('rows', len(rows))
b = rows[0][0]
tag, size, version, flags = struct.unpack_from('<4sIII', b, 0)
print('head', tag.rstrip(b'\0').decode(), size, len(b), version, flags)
off = 16
while off < len(b):
    cid, clen = struct.unpack_from('<4sI', b, off)
    d = b[off + 8: off + 8 + clen]
    if cid == b'SETP':
        start, caltime, sens = struct.unpack_from('<qqf', d, 0)
        maker, model, serial, status, run, ovl, bands, t2, t1, unit = struct.unpack_from('<10I', d, 24)
        print('SETP', clen, start, caltime, round(sens, 3), d[23], maker, model, serial, hex(status), run, ovl, bands, t2, t1, unit)
    elif cid == b'WBDT':
        start, t2, t1 = struct.unpack_from('<qII', d, 0)
        ovls = struct.unpack_from('<6I', d, 16)
        pairs = [struct.unpack_from('<If', d, 40 + 8 * i) for i in range((clen - 40) // 8)]
        # each id once, each level at its member (30 + member / 2)
        ok = sorted(p[0] for p in pairs) == list(range(len(pairs))) and all(p[1] == 30 + 0.5 * i + shift for i, p in enumerate(pairs))
        print('WBDT', clen, start, t2, t1, list(ovls), len(pairs), ok, pairs[23][1], pairs[141][1])
    elif cid == b'SPDT':
        start, t2, t1, ovl, zero = struct.unpack_from('<qIIII', d, 0)
        n = (clen - 24) // 592
        ids = [struct.unpack_from('<I', d, 24 + 592 * i)[0] for i in range(n)]
        marks = set(struct.unpack_from('<I', d, 28 + 592 * i)[0] for i in range(n))
        v = struct.unpack_from('<f', d, 24 + 592 * 2 + 8 + 4 * 10)[0]
        print('SPDT', clen, start, ovl, zero, n, len(set(ids)) == n, [hex(m) for m in marks], v)
    off += 8 + clen
)PY";

// Each test gets a fresh root, store and pair of results: m_pResult is what gets written, m_pRead
// is what gets read back. The measurement function, the sound insulation view, the run status and
// the sensor flag are not arguments of the store. They live in the global ParamData, so a test
// picks the tables and some of the record's fields by setting parameters before it calls the
// store.
class CSlmResultDataStorageTest : public ::testing::Test
{
protected:
    CSlmResultDataStorageTest()
    {
        // These values outlive a test because ParamData is global, so every test starts by setting
        // them again. The body runs after the members are built, so m_pResult already exists when
        // fill uses it.
        setParam(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setParam(CParams::RUN_STATUS, 0);
        setParam(CParams::SENSOR_DETECTED, 1);
        fill(*m_pResult, 0.0f);
    }
    ~CSlmResultDataStorageTest() override
    {
        // Two tests' worth of state matters to whoever runs next: the function and the view decide
        // which tables are used, so a test that switched to sound insulation must not leave it
        // selected.
        setParam(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setParam(CParams::SI_TOP_MENU_SELECT, 0);
    }
    static void setParam(CParams::Enum eId, uint32_t u32Value)
    {
        ParamData.setValue(eId, &u32Value, sizeof(u32Value));
        ParamData.clearDataBaseChanged();
    }
    // A result whose every value says where it belongs, shifted by an offset
    // so that two results differ everywhere.
    static void fill(CSlmResult::SData& r, float f32Shift)
    {
        // Zeroing everything first means a refill also drops what a test set by hand: ReportStatus
        // goes back to 0, ReportIndex to 1 and PositionEnabled to 1. Tests therefore make their
        // own changes after calling fill, not before.
        std::memset(&r, 0, sizeof(r));
        r.Setup.GeneralSetup.StartTime = 1714557600000LL;
        r.Setup.GeneralSetup.ReportIndex = 1;
        r.Setup.HwSetup.SensitivityTime = 1700000000123LL;
        r.Setup.HwSetup.Sensitivity.Value = 50.25f;
        r.Setup.HwSetup.Sensitivity.Attr.UnitScale = 3;
        r.Setup.HwSetup.ManufacturerId = 11;
        r.Setup.HwSetup.ModelNumber = 1234;
        r.Setup.HwSetup.SerialNumber = 98765;
        r.Setup.HwSetup.SensitivityStatus = 2;
        r.Setup.HwSetup.SensorDetected = 1;
        r.Setup.SpectrumUnit = 1;
        // Only the wide-band data gets times here. The spectrum's own ElapsedMs and Interval stay
        // 0, which lets the read-back test see where the stored times come from.
        r.WbData.ElapsedMs = 60000;
        r.WbData.Interval = 6000;
        // Steps of one half are exact in a float, so the tests can compare without a tolerance.
        // Member 23 gives 30 + 11.5 = 41.5 and member 141 gives 100.5; with a shift of 1 they
        // become 42.5 and 101.5.
        for (unsigned m = 0; m < CSlmLevelType::ENUM_N; ++m)
            r.WbData.Levels[m] = 30.0f + 0.5f * static_cast<float>(m) + f32Shift;
        r.WbData.RangeViolations[1] = 2;
        r.WbData.RangeViolations[5] = 1;
        r.SpectrumData.NumValidBands = 36;
        r.SpectrumData.RangeViolation = 2;
        // The hundreds name the spectrum and the rest the band, as long as the band is below 100:
        // spectrum 2, band 10 is 210. Higher bands run into the next hundred, so spectrum 2, band
        // 143 is 343.
        for (unsigned s = 0; s < CSlmResultSpectrumData::SPECTRA_N; ++s)
            for (unsigned b = 0; b < CSpectrumData::BANDS_N; ++b)
                r.SpectrumData.Spectra[s].Band[b] = static_cast<float>(s) * 100.0f + static_cast<float>(b) + f32Shift;
        r.PositionEnabled = 1;
    }
    // The shift must be the one given to fill, or the script prints False for the levels. strWhere
    // goes into the SQL text as it is. Only the first row is decoded, and the exit code is not
    // looked at here, so a script that fails shows up as output that does not match.
    std::string reader(const char* pszTable, const std::string& strWhere = "", float f32Shift = 0.0f)
    {
        return zeltest::runPythonScript(kRecordReader, {m_strDb, pszTable, strWhere, std::to_string(f32Shift)})
            .strOutput;
    }
    // Overwrites 4 bytes at a chunk's data offset of a record.
    static void patch(std::vector<unsigned char>& record, uint32_t u32Chunk, std::size_t offset, uint32_t u32Value)
    {
        // Chunks start after the 16-byte record header. In a full result the setup chunk is at 16,
        // the wide-band chunk at 16 + 8 + 64 = 88 and the spectrum chunk at 88 + 8 + 1176 = 1272,
        // each with its data 8 bytes further on.
        std::size_t at = 16;
        while (at + 8 <= record.size())
        {
            // Copied out rather than read through a cast pointer, since the byte buffer promises
            // neither the alignment nor the type of a uint32_t. The first word is the chunk id,
            // the second the length of its data without these 8 bytes.
            uint32_t au32[2];
            std::memcpy(au32, record.data() + at, 8);
            if (au32[0] == u32Chunk)
            {
                // The offset counts from the chunk's data, not from its id, and must leave room
                // for 4 bytes inside the record. Only the first chunk with this id is changed.
                std::memcpy(record.data() + at + 8 + offset, &u32Value, 4);
                return;
            }
            at += 8 + au32[1];
        }
        ADD_FAILURE() << "no such chunk";
    }

    // Declaration order matters: the root is set up before m_strDb asks for its path and before
    // the store is built, and it is torn down after both are gone.
    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    const std::string m_strDb = RuntimeEnv::path("/root/ZelCore.sqlite3");
    std::unique_ptr<CSlmResult::SData> m_pResult = std::make_unique<CSlmResult::SData>();
    std::unique_ptr<CSlmResult::SData> m_pRead = std::make_unique<CSlmResult::SData>();
    CSlmResultDataStorage m_Storage;
};

// The sizes add up from the parts: 16 for the header, 8 + 64 for the setup, 8 + 40 + 142 * 8 for
// the levels and 8 + 24 + 15 * 592 for the spectra make 10184. A change to any chunk's layout
// shows here first.
TEST_F(CSlmResultDataStorageTest, TheSingleResultIsStoredChunkByChunk)
{
    m_Storage.setStoredToReport(true);
    // The run status comes from the parameter and not from the result; it is the 8 after the
    // status 0x2 in the expected setup line.
    setParam(CParams::RUN_STATUS, 8);
    ASSERT_TRUE(m_Storage.write(*m_pResult));
    EXPECT_EQ(reader("SlmData"),
              "rows 1\n"
              "head SLM 10184 10184 0 1\n"
              "SETP 64 1714557600000 1700000000123 50.25 3 11 1234 98765 0x2 8 2 36 6000 60000 1\n"
              "WBDT 1176 1714557600000 6000 60000 [0, 2, 0, 0, 0, 1] 142 True 41.5 100.5\n"
              "SPDT 8904 1714557600000 2 0 15 True ['0xa5a5a5'] 210.0\n");

    // A second result replaces the first; a disabled one carries flag bit 1
    // and the missing sensor bit 31.
    fill(*m_pResult, 1.0f);
    // Set after fill, which turned both back to 1. With the report mark cleared as well, flag bit
    // 0 goes and bit 1 comes, so the flags change from 1 to 2. The missing sensor turns the stored
    // status 2 into 0x80000002.
    m_pResult->PositionEnabled = 0;
    m_pResult->Setup.HwSetup.SensorDetected = 0;
    m_Storage.setStoredToReport(false);
    ASSERT_TRUE(m_Storage.write(*m_pResult));
    const std::string strSecond = reader("SlmData", "", 1.0f);
    EXPECT_NE(strSecond.find("rows 1\nhead SLM 10184 10184 0 2\n"), std::string::npos) << strSecond;
    EXPECT_NE(strSecond.find(" 0x80000002 "), std::string::npos) << strSecond;
    EXPECT_NE(strSecond.find(" True 42.5 101.5\n"), std::string::npos) << strSecond;
}

TEST_F(CSlmResultDataStorageTest, StoredResultsReadBackAsTheyWere)
{
    m_Storage.setStoredToReport(true);
    ASSERT_TRUE(m_Storage.write(*m_pResult));
    // The store's mark and the target are set to something else before reading, so a read that
    // left them untouched could not pass: the true checked below has to come from the record's
    // flags.
    m_Storage.setStoredToReport(false);
    fill(*m_pRead, -50.0f);
    // Written with a sensor present, read with none. The SensorDetected check below expects the
    // parameter's present value of 0, not the stored state.
    setParam(CParams::SENSOR_DETECTED, 0);
    ASSERT_TRUE(m_Storage.read(*m_pRead));
    EXPECT_TRUE(m_Storage.isStoredToReport());
    // The comparison stops before Paused, so that field and what follows it are not covered by
    // this check.
    EXPECT_EQ(std::memcmp(&m_pRead->WbData, &m_pResult->WbData, offsetof(CRecordingSlmWbData::SData, Paused)), 0);
    EXPECT_EQ(std::memcmp(&m_pRead->SpectrumData.Spectra, &m_pResult->SpectrumData.Spectra,
                          sizeof(m_pResult->SpectrumData.Spectra)),
              0);
    // The levels that are only ever sent keep their own places: read through
    // the receiving id table they would land in LAF.
    EXPECT_EQ(m_pRead->WbData.Levels[CSlmLevelType::LAF], 33.0f);
    EXPECT_EQ(m_pRead->WbData.Levels[CSlmLevelType::IMP_LVL_DIF], 100.5f);
    EXPECT_EQ(m_pRead->SpectrumData.NumValidBands, 36u);
    EXPECT_EQ(m_pRead->SpectrumData.RangeViolation, 2u);
    // fill left these two at 0 in the spectrum data, so the 60000 and 6000 read here were taken
    // from the wide-band times when the record was written.
    EXPECT_EQ(m_pRead->SpectrumData.ElapsedMs, 60000u);
    EXPECT_EQ(m_pRead->SpectrumData.Interval, 6000u);
    EXPECT_EQ(m_pRead->Setup.GeneralSetup.StartTime, 1714557600000LL);
    EXPECT_EQ(m_pRead->Setup.HwSetup.SensitivityTime, 1700000000123LL);
    EXPECT_EQ(m_pRead->Setup.HwSetup.Sensitivity.Value, 50.25f);
    EXPECT_EQ(m_pRead->Setup.HwSetup.Sensitivity.Attr.UnitScale, 3u);
    EXPECT_EQ(m_pRead->Setup.HwSetup.SerialNumber, 98765u);
    EXPECT_EQ(m_pRead->Setup.HwSetup.SensitivityStatus, 2u);
    EXPECT_EQ(m_pRead->Setup.SpectrumUnit, 1u);
    EXPECT_EQ(m_pRead->Setup.HwSetup.SensorDetected, 0u) << "the sensor of now, not of then";

    // Nothing stored: false, nothing thrown.
    CSlmRecordingDbInterface().Clear();
    EXPECT_FALSE(m_Storage.read(*m_pRead));
}

// The ReportStatus of the result decides what writeSeries does: 3 stores a position under its
// ReportIndex, 4 stores the average under index 0, and 0 is turned down with false.
TEST_F(CSlmResultDataStorageTest, ASeriesKeepsItsSetupItsPositionsAndItsAverage)
{
    // The setup record carries this series start instead of the result's own. The result handed in
    // must come back with its start unchanged, which the check after the write confirms.
    SeriesStartTime.set(1714550000000LL);
    m_pResult->Setup.ReportStatus = 3;
    ASSERT_TRUE(m_Storage.writeSeries(*m_pResult));
    EXPECT_EQ(m_pResult->Setup.GeneralSetup.StartTime, 1714557600000LL) << "the result keeps its own start";
    const std::string strSetup = reader("SlmSeriesHeader", "where blob_id = -1");
    EXPECT_NE(strSetup.find("head SRSP 88 88 0 1\nSETP 64 1714550000000 "), std::string::npos) << strSetup;
    // A position record has no setup chunk, so it is 8 + 64 = 72 bytes shorter than a single
    // result: 10184 - 72 = 10112. The setup is kept once, in the header table.
    EXPECT_NE(reader("SlmSeriesData", "where blob_id = 1").find("head SRPS 10112 10112 0 1\nWBDT 1176"),
              std::string::npos);

    fill(*m_pResult, 2.0f);
    m_pResult->Setup.ReportStatus = 3;
    m_pResult->Setup.GeneralSetup.ReportIndex = 2;
    m_pResult->PositionEnabled = 0;
    ASSERT_TRUE(m_Storage.writeSeries(*m_pResult));
    // The end of the series is its average, whatever position it names.
    fill(*m_pResult, 3.0f);
    m_pResult->Setup.ReportStatus = 4;
    m_pResult->Setup.GeneralSetup.ReportIndex = 7;
    ASSERT_TRUE(m_Storage.writeSeries(*m_pResult));
    // writeSeries changes the caller's result: the index 7 given with the average has become 0 in
    // it.
    EXPECT_EQ(m_pResult->Setup.GeneralSetup.ReportIndex, 0);
    // Another status stores nothing.
    m_pResult->Setup.ReportStatus = 0;
    m_pResult->Setup.GeneralSetup.ReportIndex = 9;
    EXPECT_FALSE(m_Storage.writeSeries(*m_pResult));
    EXPECT_EQ(zeltest::sqliteCli(m_strDb, "select blob_id from SlmSeriesData order by 1"), "0\n1\n2");
    // There are three rows but two positions, because the average in row 0 is not counted.
    EXPECT_EQ(m_Storage.getNumOfPositions(), 2);

    fill(*m_pRead, 0.0f);
    ASSERT_TRUE(m_Storage.readSeriesPosition(*m_pRead, 2));
    // m_pRead was filled with PositionEnabled 1, so the 0 can only come from the record. Level 0
    // is 30 plus the shift used when writing: 32 for position 2, 33 for the average.
    EXPECT_EQ(m_pRead->PositionEnabled, 0u) << "flag bit 1";
    EXPECT_EQ(m_pRead->WbData.Levels[0], 32.0f);
    ASSERT_TRUE(m_Storage.readSeriesPosition(*m_pRead, 0));
    EXPECT_EQ(m_pRead->PositionEnabled, 1u);
    EXPECT_EQ(m_pRead->WbData.Levels[0], 33.0f);
    EXPECT_FALSE(m_Storage.readSeriesPosition(*m_pRead, 5));
    ASSERT_TRUE(m_Storage.readSeriesSetup(*m_pRead));

    m_Storage.clearSlm();
    EXPECT_EQ(m_Storage.getNumOfPositions(), 0);
    EXPECT_FALSE(m_Storage.readSeriesSetup(*m_pRead));
}

TEST_F(CSlmResultDataStorageTest, SoundInsulationKeepsItsLevelsInTablesOfTheirOwn)
{
    setParam(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    // The view chosen here names the series table, SiL2_3Data, while the single result goes to
    // SiSlmData whatever its view.
    setParam(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L2_3);
    ASSERT_TRUE(m_Storage.write(*m_pResult));
    m_pResult->Setup.ReportStatus = 3;
    ASSERT_TRUE(m_Storage.writeSeries(*m_pResult));
    EXPECT_EQ(m_Storage.dataTable(), "SiL2_3Data");
    EXPECT_EQ(reader("SiSlmData").substr(0, 21), "rows 1\nhead SLM 10184");
    EXPECT_EQ(zeltest::sqliteCli(m_strDb, "select count(*) from SiL2_3Data"), "1");

    // Another view's setup is read from its own tables.
    setParam(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
    // The view is now L1_1, whose tables are still empty, so the plain call finds nothing.
    // readSiSeriesSetup is told the view and finds the L2_3 setup without the parameter being
    // changed.
    EXPECT_FALSE(m_Storage.readSeriesSetup(*m_pRead));
    EXPECT_TRUE(m_Storage.readSiSeriesSetup(*m_pRead, CSiBaseMeasurement::L2_3));
    EXPECT_EQ(m_pRead->Setup.PathSetup.SiBaseMeasurement, CSiBaseMeasurement::L2_3);

    // Called while L1_1 is selected, it must still empty the tables of L2_3, and afterwards the
    // store must work on the selected view again.
    m_Storage.clearSoundInsulation();
    EXPECT_EQ(zeltest::sqliteCli(m_strDb, "select count(*) from SiL2_3Data; select count(*) from SiSlmData"),
              "0\n0");
    EXPECT_EQ(m_Storage.dataTable(), "SiL1_1Data") << "back on the current view";
}

TEST_F(CSlmResultDataStorageTest, DamagedRecordsAreRefusedWithTheirReason)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Chunk;
        std::size_t offset;
        uint32_t u32Value;
        const char* pszText;
    };
    // Each value is the very number its message names, so it tests the limit itself: level ids run
    // from 0 to 141 and 142 is refused. The scale sits in the top byte of the word at offset 20,
    // hence the shift by 24.
    const SCase aCases[] = {
        {"scale", CSlmResultDataStorage::SETUP_CHUNK, 20, 9u << 24, "CUnitScale: Id > 9"},
        {"sensitivity status", CSlmResultDataStorage::SETUP_CHUNK, 36, 5, "CSensitivityStatus: Id > 5"},
        {"run status", CSlmResultDataStorage::SETUP_CHUNK, 40, 24, "CRunStatus: EnumMember >= 24"},
        {"unit set", CSlmResultDataStorage::SETUP_CHUNK, 60, 4, "CUnitSetLevelSpectrum: Id > 4"},
        {"overload", CSlmResultDataStorage::WIDEBAND_CHUNK, 16, 3, "CRangeViolation: Id > 3"},
        {"level type", CSlmResultDataStorage::WIDEBAND_CHUNK, 40, 142, "CSlmLevelType: Id > 142"},
        {"spectrum", CSlmResultDataStorage::SPECTRUM_CHUNK, 24, 16, "CSlmSpectrumSignalSelect: Id > 16"},
        {"spectrum overload", CSlmResultDataStorage::SPECTRUM_CHUNK, 16, 3, "CRangeViolation: Id > 3"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // A new record for each case, so that one damaged field cannot hide behind another from an
        // earlier case.
        std::vector<unsigned char> record = m_Storage.makeResultRecord(*m_pResult);
        patch(record, c.u32Chunk, c.offset, c.u32Value);
        try
        {
            m_Storage.parseData(record.data(), static_cast<unsigned>(record.size()), *m_pRead);
            ADD_FAILURE() << "accepted";
        }
        catch (const std::exception& e)
        {
            // Finding the text at position 0 compares only the start of the message; whatever
            // follows it is left open.
            EXPECT_EQ(std::string(e.what()).rfind(c.pszText, 0), 0u) << e.what();
        }
    }

    // The size is passed apart from the bytes so that the two can disagree. The result is the
    // refusal's text, or "accepted" when nothing was thrown.
    const auto refused = [&](std::vector<unsigned char> record, unsigned u32Size, bool bSeries) -> std::string {
        try
        {
            if (bSeries)
                m_Storage.parseSeriesResult(record.data(), u32Size, *m_pRead);
            else
                m_Storage.parseData(record.data(), u32Size, *m_pRead);
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
        return "accepted";
    };
    std::vector<unsigned char> record = m_Storage.makeResultRecord(*m_pResult);
    // The header still says 10184 while the caller says 10176.
    EXPECT_EQ(refused(record, static_cast<unsigned>(record.size()) - 8, false), "blob size does not fit");
    std::vector<unsigned char> wrongTag = record;
    wrongTag[0] = 'X';
    EXPECT_EQ(refused(wrongTag, static_cast<unsigned>(record.size()), false), "blob is not an SLM result storage blob");
    // An undamaged record of the wrong kind: the series parser goes by the tag and does not take a
    // single result for a position.
    EXPECT_EQ(refused(record, static_cast<unsigned>(record.size()), true), "blob is not an SLM series position blob");
    std::vector<unsigned char> position = m_Storage.makeSeriesPositionRecord(*m_pResult);
    EXPECT_EQ(refused(position, static_cast<unsigned>(position.size()) + 0, true), "accepted");
    // A setup chunk of the wrong length is refused by its own check.
    std::vector<unsigned char> shortSetup = m_Storage.makeSeriesSetupRecord(*m_pResult);
    uint32_t u32Short = 60;
    // Byte 20 is the length word of the first chunk: 16 bytes of header, then 4 of chunk id. It
    // drops from 64 to 60 while the record's total size stays right, so the check on the total
    // cannot be the one that fires.
    std::memcpy(shortSetup.data() + 20, &u32Short, 4);
    try
    {
        m_Storage.parseSeriesSetup(shortSetup.data(), static_cast<unsigned>(shortSetup.size()), *m_pRead);
        ADD_FAILURE() << "accepted";
    }
    catch (const std::exception& e)
    {
        EXPECT_STREQ(e.what(), "setup chunk size did not fit");
    }
    // The spectrum without an entry for "---": skipped, the others still read.
    patch(position, CSlmResultDataStorage::SPECTRUM_CHUNK, 24 + 3 * 592, 15);
    fill(*m_pRead, -1000.0f);
    m_Storage.parseSeriesResult(position.data(), static_cast<unsigned>(position.size()), *m_pRead);
    EXPECT_EQ(m_pRead->SpectrumData.Spectra[3].Band[0], -700.0f) << "entry of member 15 ignored";
    EXPECT_EQ(m_pRead->SpectrumData.Spectra[4].Band[0], 400.0f);
}
// The reader the README gives users for the level blob of a .zel file: the
// indented block from its first line to the first line that is not indented.
std::string readmeBlobReader()
{
    std::ifstream in(std::string(ZEL_TEST_SOURCE_DIR) + "/README.md");
    std::string strLine;
    std::string strProgram;
    bool bIn = false;
    while (std::getline(in, strLine))
    {
        // The whole line must match, so a reworded first line in the README yields an empty
        // program, as a missing file does. The test checks for that before running anything.
        if (!bIn && strLine == "    # python3 <this file> <folder>.zel")
            bIn = true;
        if (!bIn)
            continue;
        // An empty line has no indent either and ends the program, so the README's block must not
        // contain one.
        if (strLine.rfind("    ", 0) != 0)
            break;
        // The four spaces have to go because indentation has meaning in Python; deeper indentation
        // is kept.
        strProgram += strLine.substr(4) + "\n";
    }
    return strProgram;
}

// The README's offsets are read against a record the store wrote: a moved
// chunk fails the reader's own checks, a moved field shows in its values.
TEST_F(CSlmResultDataStorageTest, TheReadmesReaderFindsTheLevelsWhereTheStoreWroteThem)
{
    const std::string strReader = readmeBlobReader();
    ASSERT_FALSE(strReader.empty()) << "README.md has no level-blob reader";
    m_Storage.setStoredToReport(true);
    // This bit pattern is negative zero. It replaces the 31.5 that fill gave member 3, and the
    // reader is expected to print it as -0.00.
    m_pResult->WbData.Levels[3] = std::bit_cast<float>(0x80000000u);  // undefined
    ASSERT_TRUE(m_Storage.write(*m_pResult));
    const zeltest::SPythonResult r = zeltest::runPythonScript(strReader, {m_strDb});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;

    std::vector<std::string> astrLines;
    // Only text closed by a line feed becomes a line; a last piece without one would be dropped.
    for (std::size_t at = 0, lf; (lf = r.strOutput.find('\n', at)) != std::string::npos; at = lf + 1)
        astrLines.push_back(r.strOutput.substr(at, lf - at));
    // One start line, then 142 levels and 15 spectra: 158 lines. The loops below index by this
    // order, so the count has to be right before they run.
    ASSERT_EQ(astrLines.size(), 1u + CSlmLevelType::ENUM_N + CSlmResultSpectrumData::SPECTRA_N) << r.strOutput;
    EXPECT_EQ(astrLines[0], "start 1714557600000 elapsed 60000 flags 1");
    char szText[64];
    for (unsigned m = 0; m < CSlmLevelType::ENUM_N; ++m)
    {
        SCOPED_TRACE(astrLines[1 + m]);
        const float f32Expected = m == 3 ? -0.0f : 30.0f + 0.5f * static_cast<float>(m);
        std::snprintf(szText, sizeof(szText), " %.2f", static_cast<double>(f32Expected));
        EXPECT_EQ(astrLines[1 + m].rfind("level ", 0), 0u);
        // The comparison covers the last field with the space before it, so the name printed for
        // the level is not checked.
        EXPECT_EQ(astrLines[1 + m].substr(astrLines[1 + m].rfind(' ')), szText);
    }
    for (unsigned s = 0; s < CSlmResultSpectrumData::SPECTRA_N; ++s)
    {
        SCOPED_TRACE(astrLines[1 + CSlmLevelType::ENUM_N + s]);
        // The line must end with the values of bands 0 and 143: for spectrum 2 that is 200.00 and
        // 343.00.
        std::snprintf(szText, sizeof(szText), " %.2f %.2f", 100.0 * s, 100.0 * s + 143.0);
        const std::string& strLine = astrLines[1 + CSlmLevelType::ENUM_N + s];
        EXPECT_EQ(strLine.rfind("spectrum ", 0), 0u);
        EXPECT_EQ(strLine.substr(strLine.size() - std::string(szText).size()), szText);
    }
}
}  // namespace
}  // namespace slm_result_data_storage_test
