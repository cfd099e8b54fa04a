/*
 * Holds the literal texts that give the measurement files their fixed layout, along with the one
 * function that formats a variable column. Titles, units, blanks and values of a column are
 * separate constants whose widths have to agree, so a change to one usually means changing its
 * partners. Key texts carry their own tabs and a writer appends the value directly.
 */
#pragma once
// The fixed texts of the tab-separated measurement files, shared by every
// writer. A header key is a tab, the key padded to 16 characters and a tab;
// a date, time or duration column is a tab and 12 characters; every column
// of a result row starts with a tab.

#include <string>

namespace Qor_Engine
{
// Everything here is static, so a writer that inherits the class gains the names but no data.
class CRecordingFileTexts
{
public:
    // The line break in front ends up as an empty line between this section and the previous one,
    // whose last row has already ended with its own.
    static constexpr const char* m_pszHwCfgTitle = "\r\n# Hardware Configuration\r\n";
    static constexpr const char* m_pszMeSetupTitle = "\r\n# Measurement Setup\r\n";
    static constexpr const char* m_pszMeTimeTitle = "\r\n# Time\r\n";
    // Unlike the section titles above, this one has no line break in front, so it follows the last
    // row without an empty line.
    static constexpr const char* m_pszChecksumTitle = "#CheckSum\r\n";
    static constexpr const char* m_pszMeWBLogTitle = "\r\n# Broadband Log Results\r\n";
    // This title and the plain log title differ only in their ending: one heads the rows logged
    // over time, the other the results for the whole period.
    static constexpr const char* m_pszMeWBLogRepTitle = "\r\n# Broadband Log Results over whole log period\r\n";
    static constexpr const char* m_pszMeWBRepTitle = "\r\n# Broadband Results\r\n";
    static constexpr const char* m_pszMeSPLogTitle = "\r\n# Spectrum Log Results\r\n";
    static constexpr const char* m_pszMeSPLogRepTitle = "\r\n# Spectrum Log Results over whole log period\r\n";
    static constexpr const char* m_pszMeSPRepTitle = "\r\n# Spectrum Results\r\n";
    static constexpr const char* m_pszMeWeatherLogTitle = "\r\n# Weather Log Results\r\n";
    static constexpr const char* m_pszMeRT60ReportTitle = "\r\n# RT Results\r\n";
    static constexpr const char* m_pszMeSiRepSeriesTitle = "\r\n# Results\r\n";
    static constexpr const char* m_pszMeSohTitle = "\r\n# State of Health Log Results\r\n";
    static constexpr const char* m_pszStipaReportTitle = "\r\n# STIPA Results\r\n";
    static constexpr const char* m_pszMeNLLogTitle = "\r\n# Noise Locator Log Results (A-Weighted)\r\n";
    static constexpr const char* m_pszHwCfgDeviceInfo = "\tDevice Info:    \t";
    static constexpr const char* m_pszHwCfgMicType = "\tMic Type:       \t";
    // This key fills the 16 characters exactly, colon included. A longer key would push its value
    // out of line with the other rows.
    static constexpr const char* m_pszHwCfgMicSens = "\tMic Sensitivity:\t";
    static constexpr const char* m_pszHwCfgMicConfig = "\tMic Config:     \t";
    static constexpr const char* m_pszHwCfgTimeZone = "\tTime Zone:      \t";
    static constexpr const char* m_pszHwCfgWeatherSensorInfo = "\tWeather Sensor: \t";
    // A blank key of full width, for a further row that belongs to the key above it; its value
    // still lines up.
    static constexpr const char* m_pszHwCfgWeatherSensorInfoE = "\t                \t";
    static constexpr const char* m_pszHwCfgEmptyEntry = "\t                \t";
    static constexpr const char* m_pszHwCfgNoiselocDeviceInfo = "\tNoise Locator:  \t";
    static constexpr const char* m_pszMeStpConfigName = "\tConfiguration:  \t";
    static constexpr const char* m_pszMeStpTimerMode = "\tTimer mode:     \t";
    static constexpr const char* m_pszMeStpTimerSet = "\tTimer set:      \t";
    static constexpr const char* m_pszMeStpLogInterval = "\tLog-Interval:   \t";
    static constexpr const char* m_pszK1Value = "\tk1:             \t";
    static constexpr const char* m_pszK2Value = "\tk2:             \t";
    static constexpr const char* m_pszKSetDate = "\tkset date:      \t";
    static constexpr const char* m_pszMeStpResolution = "\tResolution:     \t";
    static constexpr const char* m_pszMeStpStipaEdition = "\tIEC 60268-16:   \t";
    static constexpr const char* m_pszMeStpMarkers = "\tMarkers:        \t";
    // The sound-insulation set-up keys, padded to 27 characters.
    static constexpr const char* m_pszSiMeSetupStandard = "\tStandard:                  \t";
    static constexpr const char* m_pszSiMeSetupType = "\tType:                      \t";
    static constexpr const char* m_pszSiMeSetupImpactSource = "\tImpact Source:             \t";
    static constexpr const char* m_pszSiMeSetupFacadeASTMMethod = "\tASTM Method:               \t";
    static constexpr const char* m_pszSiMeSetupFacadeMethod = "\tMeasurement Method:        \t";
    static constexpr const char* m_pszSiMeSetupSpeakerPos = "\tSource Positions:          \t";
    static constexpr const char* m_pszSiMeStpResolution = "\tResolution:                \t";
    // With 26 characters this is the longest key of the group, and it sets the 27-character field:
    // one blank remains before the closing tab.
    static constexpr const char* m_pszSiMeSetupRTMode = "\tReverberation Time Method: \t";
    static constexpr const char* m_pszSiMeSetupSizeBaseUnit = "\tUnit:                      \t";
    static constexpr const char* m_pszSiMeSetupAreaComPart = "\tArea of common partition:  \t";
    static constexpr const char* m_pszSiMeSetupSrcRoomVolume = "\tSource room volume:        \t";
    static constexpr const char* m_pszSiMeSetupRcvRoomVolume = "\tReceiving room volume:     \t";
    static constexpr const char* m_pszSiMeSetupAngleOfIncidence = "\tAngle of incidence:        \t";
    // The ambient noise added to a speech-intelligibility result.
    static constexpr const char* m_pszAmbientNoiseTitle = "\r\n# Ambient Noise to add\r\n";
    static constexpr const char* m_pszAmbientNoiseMethod = "\tSet Method:     \t";
    static constexpr const char* m_pszAmbientNoiseTimeStamp = "\tSet Time:       \t";
    // The three row labels for LAeq, band and LZeq have the usual 16 characters but no closing
    // tab, because each value column that follows brings its own.
    static constexpr const char* m_pszAmbientNoiseLAEQ = "\tLAeq [dB]       ";
    static constexpr const char* m_pszAmbientNoiseBand = "\tBand [Hz]       ";
    static constexpr const char* m_pszAmbientNoiseLZEQ = "\tLZeq [dB]       ";
    static constexpr const char* m_pszMeTimeStart = "\tStart:          \t";
    static constexpr const char* m_pszMeTimeStop = "\tStop:           \t";
    // The first argument is a key with its tabs, the second the value: the timer key with
    // "00:01:30" gives a tab, "Timer set:" padded to 16, a tab, the time and the line break.
    static constexpr const char* m_pszFmtMeSetupRow = "%s%s\r\n";
    // As the row above, with one blank between the value and its unit.
    static constexpr const char* m_pszFmtMeSetupWUnitRow = "%s%s %s\r\n";
    // A complete row with its line break, so it needs no format and no key.
    static constexpr const char* m_pszNotAvailableInRepeatMode = "\t not available in repeat timer mode\r\n";
    // Title, units and blanks each take 13 characters per column, tab included, so three columns
    // make 39. None of them ends the line, so result columns can follow in the same row.
    static constexpr const char* m_pszDateTimeDurationTitle = "\tDate        \tTime        \tDuration    ";
    static constexpr const char* m_pszDateTimeDuration = "\t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  ";
    // Here a second date and time take the place of the duration, which makes four columns and 52
    // characters; the title above covers three columns only.
    static constexpr const char* m_pszDateTimeDateTime = "\t[YYYY-MM-DD]\t[hh:mm:ss]  \t[YYYY-MM-DD]\t[hh:mm:ss]  ";
    // The blank counterparts hold the place of the time columns in rows without a time, so that
    // the results after them stay in their columns.
    static constexpr const char* m_pszEmptyDateTimeDuration = "\t            \t            \t            ";
    static constexpr const char* m_pszEmptyDateTimeDateTime =
        "\t            \t            \t            \t            ";
    static constexpr const char* m_pszSpectrumBandColumnAddendum = "\t          ";
    static constexpr const char* m_pszPrefix = "\t                                ";
    static const char* m_pszBlanks;  // m_pszPrefix without its tab
    // A tab, 21 characters, a tab and 7 characters, the same 30 that formatReportCommentAndIndex
    // produces. The variants for cycle and decay change only the last seven, and the empty one
    // serves rows without a title.
    static constexpr const char* m_pszReportCommentPrefix = "\tComment              \t Pos   ";
    static const char* m_pszRTSeriesReportCommentPrefix;
    static constexpr const char* m_pszStipaReportCommentPrefix = "\tComment              \t Cycle ";
    static constexpr const char* m_pszRTDecayReportCommentPrefix = "\tComment              \t Decay ";
    static constexpr const char* m_pszReportCommentEmptyPrefix = "\t                     \t       ";
    static constexpr const char* m_pszPosColAverageText = " av    ";
    // Each form comes to seven characters only while the numbers are below 100, as the third digit
    // of 100 would widen the column. The formatting function therefore tests the range before it
    // uses them.
    static constexpr const char* m_pszPosColFmtValue = " %02u    ";
    static constexpr const char* m_pszPosColFmtValue_wHash = " #%02u   ";
    static constexpr const char* m_pszPosColFmtValue_SI_T2 = " #%02u_%02u";
    static constexpr const char* m_pszPosColFmtValue_SI_T2_OoR = " #%02u_??";
    // Shown for NO_NUMBER, whereas any other number from 100 up shows the question marks below.
    static constexpr const char* m_pszPosColEmptyText = "       ";
    static constexpr const char* m_pszPosColOutOfRangeText = " ??    ";

    // Position-column flags of formatReportCommentAndIndex.
    static constexpr unsigned POS_AVERAGE = 0x1;
    // Has an effect only without POS_AVERAGE and for a number below 100. The sub-number is looked
    // at only when this flag is set; without it, 5 with sub-number 12 is just " 05    ".
    static constexpr unsigned POS_WITH_HASH = 0x2;
    // Lies far above the two-digit range, so it cannot clash with a real position. As the number
    // it leaves the field blank; as the sub-number it drops the part after the underscore, so 5
    // becomes " #05   ".
    static constexpr unsigned NO_NUMBER = 0x7FFFFFFF;

    // The comment and position columns of a report row (30 characters): a
    // tab, the comment cut or padded to 21 characters, a tab and the
    // 7-character position field.
    static std::string formatReportCommentAndIndex(const char* pszComment, unsigned number, unsigned flags,
                                                   unsigned subNumber);
};
}  // namespace Qor_Engine
