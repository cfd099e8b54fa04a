/*
 * Drives the anemometer through one cycle: find its node and open the port, set it up once, then
 * collect binary sample frames and turn them into averages. The set-up takes the serial number
 * from the path that the opening stored, and it closes the port again, so the callers of the
 * readouts must open it first. Readouts between two queries only feed the accumulators in
 * m_Averaging; the query adds a last frame, writes the averages and empties the accumulators for
 * the next interval.
 */
#include "weather/UsbLcjCapteursDlg.h"

#include "ZelLog.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace Qor_Engine
{
namespace
{
bool isDlgNode(std::string_view name)
{
    return ZeUsbSerial::isStationNode(name, ZeUsbSerial::m_weather_port_name_prefixA,
                                      ZeUsbLcjCapteursDlg::m_weather_port_name_prefixB);
}

std::string textAfterLastUnderscore(const std::string& strPath)
{
    // Takes a bare node name as well as a full path: "/dev_passthrough/ttyUSB0_LCJCapteurs_A12"
    // gives "A12", since the search runs from the end and passes over the underscore in the folder
    // name. A name that ends in an underscore gives an empty text too.
    const std::size_t underscore = strPath.rfind('_');
    return underscore == std::string::npos ? std::string() : strPath.substr(underscore + 1);
}
}  // namespace

ZeUsbLcjCapteursDlg::ZeUsbLcjCapteursDlg()
{
    // The base constructor has run before and set 19200 baud; this value replaces it.
    setBaudRate(38400);
    setDataBits(8);
    setParity(PARITY_NONE);
    setStopBits(1);
}

bool ZeUsbLcjCapteursDlg::openPort()
{
    const std::string strPath = findStationNode(isDlgNode);
    // Not found or not opened at set-up: not listed, whatever an earlier
    // set-up found.
    m_bAvailable = false;
    if (strPath.empty())
    {
        // With the path gone, reopenPort gives up at once instead of trying the node of an earlier
        // set-up. When a node is found but does not open, the path stays known and reopenPort can
        // try it again.
        forgetDevicePath();
        ZEL_LOG(DEBUG, "No LCJ Capteurs Sonic-Anemo USB device found");
        return false;
    }
    if (!openPort(strPath))
    {
        const int iErr = lastError();
        ZEL_LOG(ERROR, "Open LCJ Capteurs USB port %s failed (%d : %s)", strPath.c_str(), iErr, std::strerror(iErr));
        return false;
    }
    return true;
}

std::string ZeUsbLcjCapteursDlg::recoverPathname()
{
    // An empty serial number would match a node whose name ends in an underscore, so there is no
    // search without one.
    if (m_strSerial.empty())
        return {};
    return findStationNode(
        [this](std::string_view name) { return isDlgNode(name) && textAfterLastUnderscore(std::string(name)) == m_strSerial; });
}

void ZeUsbLcjCapteursDlg::onReopenedPortRecovery()
{
    if (isOpen())
        resetSensor();
}

void ZeUsbLcjCapteursDlg::sendCommand(char cLetter)
{
    // "R" goes out as the two bytes 0xFF 0x52, without a line end.
    const uint8_t au8Command[2] = {0xFF, static_cast<uint8_t>(cLetter)};
    portWrite(au8Command, sizeof(au8Command));
}

void ZeUsbLcjCapteursDlg::resetSensor()
{
    // Whatever the anemometer was sending before goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(RESET_SILENCE_MS));
    // Clearing comes after the pause, so that bytes still arriving during it are dropped too and
    // are not taken for the two lines read after the reset. With both line timeouts used up, a
    // reset holds the calling thread for 500 + 2 * 10000 = 20500 ms.
    clear(CLEAR_INPUT);
    sendCommand('R');
    portReadLineBytes(RESET_LINE_TIMEOUT_MS);
    portReadLineBytes(RESET_LINE_TIMEOUT_MS);
}

bool ZeUsbLcjCapteursDlg::initialSetup(uint32_t u32IntervalMs)
{
    // The results of an earlier set-up go first, so every early return below leaves the sensor
    // unavailable and without an old version text.
    m_bAvailable = false;
    m_strVersion.clear();
    m_strLogText.clear();
    m_eType = CWeatherSensorType::LCJ_CAPTEURS_DLG;
    m_u32IntervalMs = u32IntervalMs;
    m_bIntermediateReadout = false;
    m_Averaging.setType(m_eType);
    m_Averaging.resetAll();

    m_strSerial = textAfterLastUnderscore(devicePath());
    if (m_strSerial.empty())
        return false;
    m_strLogText = std::string(m_pszLogPrefix) + m_strSerial;
    if (m_strSerial.starts_with("FT"))
    {
        ZEL_LOG(ERROR, "LCJ Capteurs USB serial number seems not to be correctly programmed - setup aborted");
        return false;
    }

    // Returns at once when the port is still open from openPort; otherwise it opens the known
    // path, or the one found under the same serial number.
    if (!reopenPort())
        return false;
    resetSensor();
    sendCommand('V');
    portReadLineBytes(VERSION_TIMEOUT_MS);
    char szVersion[VERSION_TEXT_SIZE] = {};
    getInputBufferEx(szVersion, sizeof(szVersion));
    m_strVersion = szVersion;
    closePort();

    // The longer name is tested first because "DLG-RAIN" also starts with "DLG". Any other text,
    // an empty one included, leaves the DLG type set at the top.
    if (m_strVersion.starts_with("DLG-RAIN"))
        m_eType = CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN;
    else if (m_strVersion.starts_with("DLG"))
        m_eType = CWeatherSensorType::LCJ_CAPTEURS_DLG;
    // The averaging was given the provisional type above; it must follow the type that the version
    // text decided.
    m_Averaging.setType(m_eType);
    // An interval of exactly 240000 ms needs no readouts in between; one of 300000 ms does.
    m_bIntermediateReadout = u32IntervalMs > INTERMEDIATE_READOUT_ABOVE_MS;
    m_bAvailable = true;
    return true;
}

bool ZeUsbLcjCapteursDlg::isSensorAvailable() const
{
    return m_bAvailable && !devicePath().empty();
}

bool ZeUsbLcjCapteursDlg::isIntermediateReadoutRequired() const
{
    return m_bIntermediateReadout && isSensorAvailable();
}

void ZeUsbLcjCapteursDlg::onMeasStartReset()
{
    m_Averaging.resetAll();
}

void ZeUsbLcjCapteursDlg::resetIntermediateQueryWeatherData()
{
    // Unlike resetAll at the start of a measurement, this is the reset that also ends each query,
    // after which the last results are still needed to cover a missing frame.
    m_Averaging.reset();
}

bool ZeUsbLcjCapteursDlg::portQueryData()
{
    m_FrameLength = 0;
    m_ExpectedLength = 0;
    // The clock starts before the command, so that both reads share one FRAME_TIMEOUT_MS. If a CR
    // LF among the samples ends the line read after 300 ms, 1700 ms are left for the rest.
    const auto start = std::chrono::steady_clock::now();
    sendCommand('S');
    portReadLineBytes(FRAME_TIMEOUT_MS);

    // The samples are binary: a CR LF among them ends the line reader early.
    // Read on until the frame that the count announces is whole.
    const auto frameIsWhole = [this] {
        // Bytes ahead of the preamble do not count: with the preamble at 3 and an expected length
        // of 40, the frame is whole from 43 received bytes on.
        const std::size_t at = DlgFrame::findPreamble(inputData(), receivedBytes());
        const std::size_t expected = DlgFrame::expectedLength(inputData() + at, receivedBytes() - at);
        // A length of 0 or above MAX_LENGTH also ends the wait, as it gives no usable end to wait
        // for; isValid judges the bytes afterwards.
        return expected == 0 || expected > DlgFrame::MAX_LENGTH || receivedBytes() - at >= expected;
    };
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // The test on the elapsed time also keeps the unsigned subtraction below from wrapping round.
    if (!frameIsWhole() && elapsed < FRAME_TIMEOUT_MS)
        readUntil(FRAME_TIMEOUT_MS - static_cast<unsigned>(elapsed), frameIsWhole);

    const std::size_t received = receivedBytes();
    // Searched again because the second read may have added bytes since the last look.
    const std::size_t at = DlgFrame::findPreamble(inputData(), received);
    m_FrameLength = received - at;
    // Copies everything from the preamble on, including bytes behind the frame. m_au8Frame has
    // INPUT_BUFFER_SIZE bytes, so the received count must not exceed that.
    std::memcpy(m_au8Frame, inputData() + at, m_FrameLength);
    m_ExpectedLength = DlgFrame::expectedLength(m_au8Frame, m_FrameLength);
    return DlgFrame::isValid(m_au8Frame, m_FrameLength);
}

void ZeUsbLcjCapteursDlg::intermediateQueryWeatherData()
{
    // An invalid frame is dropped and the accumulators stay as they were.
    if (portQueryData())
        m_Averaging.addFrame(m_au8Frame, m_FrameLength);
}

ZeSensorBase::EQueryDataResult ZeUsbLcjCapteursDlg::queryWeatherData(CSensorWeatherData::SData& entry)
{
    const bool bRain = m_eType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN;
    entry.ExtCap = {};
    entry.ExtCap.HasTemperature = 1;
    entry.ExtCap.HasRainScore = bRain ? 1 : 0;
    if (portQueryData())
    {
        // This frame joins those of the intermediate readouts, so the averages cover all valid
        // frames since the last reset.
        m_Averaging.addFrame(m_au8Frame, m_FrameLength);
        m_Averaging.getWeatherData(entry);
    }
    else
    {
        m_Averaging.writeLastResults(entry);
    }
    // Set after both branches, so the units do not depend on whether a frame came.
    entry.Wind.Units = {};
    entry.Ptu.Units = {};
    entry.Precipitation.Units = {};
    entry.RainScore.Units = {};
    // Runs after a failed readout too: each query ends its interval, and the next one starts with
    // empty accumulators.
    m_Averaging.reset();
    return QUERY_OK;
}

void ZeUsbLcjCapteursDlg::getSensorListData(CWeatherSensorListEntry::SData& entry) const
{
    entry.SensorType = m_eType;
    entry.Descr = {CWeatherSensorInterface::USB, 0};
    copySerial(entry, m_strSerial);
    entry.Units = {};
    entry.ExtCap = {};
    entry.ExtCap.HasTemperature = 1;
    entry.ExtCap.HasRainScore = m_eType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN ? 1 : 0;
}

void ZeUsbLcjCapteursDlg::getDefaultWeatherData(CSensorWeatherData::SData& entry) const
{
    // Only the quantities this sensor can deliver are marked undefined; ExtCap and the
    // precipitation values stay as the caller left them.
    entry.Wind.Values.SpeedMin = entry.Wind.Values.SpeedAvg = entry.Wind.Values.SpeedMax = WEATHER_UNDEF_FLOAT;
    entry.Wind.Values.DirectionMin = entry.Wind.Values.DirectionAvg = entry.Wind.Values.DirectionMax =
        WEATHER_UNDEF_DIRECTION;
    entry.Ptu.Values.Temperature = WEATHER_UNDEF_FLOAT;
    entry.RainScore.Values.RainScore = WEATHER_UNDEF_FLOAT;
    entry.Wind.Units = {};
    entry.Ptu.Units = {};
    entry.Precipitation.Units = {};
    entry.RainScore.Units = {};
}
}  // namespace Qor_Engine
