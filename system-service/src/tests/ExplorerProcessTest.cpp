// Explorers and configuration loads through a running PavoCore: the
// displays, the measurement program and the remote service's
// configuration-setup end played on their sockets, one simulated SD card
// under the root.

#include "PollUntil.h"
#include "tests/PavoCoreProcess.h"

#include <fstream>
#include <thread>

namespace explorer_process_test
{
namespace
{
using namespace zeltest::pavo;
using zeltest::SDatagram;

// Wire ids.
constexpr uint32_t WIRE_CONFIG_CONTENT = 99;
constexpr uint32_t WIRE_CONFIG_SELECT_IDX = 101;
constexpr uint32_t WIRE_CURRENT_CONFIG = 98;
constexpr uint32_t WIRE_REMOTE_MEAS_FUNCTION = 239;
constexpr uint32_t WIRE_FILE_EXPLORER_CONTENT = 258;
constexpr uint32_t WIRE_EXPLORER_CONFIG_LOAD = 305;
constexpr uint32_t WIRE_EXPLORER_CONFIG_LOAD_RESPONSE = 306;
constexpr uint32_t WIRE_CONFIG_LOAD_FINISHED = 320;
constexpr uint32_t WIRE_EXPLORER_CONFIG_BACKUP_SAVE = 340;
constexpr uint32_t WIRE_EXPLORER_CONFIG_BACKUP_RESPONSE = 341;
constexpr uint32_t WIRE_REMOTE_LOAD_CONFIG_FROM_FILE = 503;
constexpr uint32_t WIRE_REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE = 504;
constexpr uint32_t WIRE_MEAS_FUNCTION_REMOTE_RESPONSE = 507;
constexpr uint32_t WIRE_CONFIG_IS_LOADING = 736;

std::vector<uint8_t> text116(const std::string& strText)
{
    std::vector<uint8_t> bytes(116, 0);
    std::memcpy(bytes.data(), strText.data(), std::min<std::size_t>(strText.size(), 115));
    return bytes;
}
std::vector<uint8_t> words(std::initializer_list<uint32_t> values)
{
    std::vector<uint8_t> bytes;
    for (uint32_t u : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return bytes;
}
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class CExplorerProcessTest : public CPavoCoreProcessTest
{
protected:
    void SetUp() override
    {
        const std::filesystem::path folder = m_Root / "/media/Configurations";
        std::filesystem::create_directories(folder);
        for (const auto& [strName, pszFunction] :
             {std::pair<std::string, const char*>{"cfg1", "RT"}, {"Hall", "STIPA"}})
            std::ofstream(folder / (strName + ".zelcfg"))
                << "{\n    \"MeasurementID\": \"" << pszFunction
                << "\",\n    \"UUID\": \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n}\n##CONFIG:\n{}\n";
        std::filesystem::create_directories(m_Root / "/sim/storage");
        std::ofstream(m_Root / "/sim/storage/devices") << "/dev/mmcblk0p1 vfat\n";
    }

    // The remote service's side of a load: the backup answered when one is
    // asked for, the load itself; the load request it got.
    std::optional<SDatagram> answerBackupAndAwaitLoad()
    {
        const auto end = Clock::now() + 10s;
        while (Clock::now() < end)
        {
            auto d = m_KoltSetup.receive(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()));
            if (!d)
                break;
            if (d->u32Wire == WIRE_EXPLORER_CONFIG_BACKUP_SAVE)
            {
                EXPECT_TRUE(m_KoltSetup.send(WIRE_EXPLORER_CONFIG_BACKUP_RESPONSE,
                                             words({WIRE_EXPLORER_CONFIG_BACKUP_SAVE, 0})));
            }
            if (d->u32Wire == WIRE_EXPLORER_CONFIG_LOAD)
                return d;
        }
        return std::nullopt;
    }
    // The storage selector has taken the simulated card as the current
    // medium: it says so in the log once it has told its peers.
    bool awaitCardChosen(Clock::duration deadline = 10s)
    {
        const auto end = Clock::now() + deadline;
        while (log().find("SD Card is plugged in") == std::string::npos)
        {
            if (Clock::now() > end)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }
    bool answerLoad(uint32_t u32Code, uint32_t u32Source)
    {
        return m_KoltSetup.send(WIRE_EXPLORER_CONFIG_LOAD_RESPONSE,
                                words({WIRE_EXPLORER_CONFIG_LOAD, u32Code}) + text116("") + words({u32Source}));
    }
};

TEST_F(CExplorerProcessTest, AControlApiLoadIsAnsweredWithTheRemoteServicesResult)
{
    startAndAwaitCore();
    completeHandshake();
    ASSERT_TRUE(m_KoltSetup.send(WIRE_REMOTE_LOAD_CONFIG_FROM_FILE, text116("cfg1")));
    const auto load = answerBackupAndAwaitLoad();
    ASSERT_TRUE(load) << log();
    EXPECT_EQ(load->text(), "cfg1");
    EXPECT_EQ(load->u32(116), 1u);  // from the control API
    EXPECT_EQ(load->u32(120), 0u);
    ASSERT_TRUE(answerLoad(0, 1));
    const auto answer = awaitWire(m_KoltSetup, WIRE_REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, 5s);
    ASSERT_TRUE(answer) << log();
    EXPECT_EQ(answer->u32(0), WIRE_REMOTE_LOAD_CONFIG_FROM_FILE);
    EXPECT_EQ(answer->u32(4), 0u);
    // The new configuration's name reaches the measurement program.
    const auto current = awaitWire(m_MfCore, WIRE_CURRENT_CONFIG, 3s);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->text(), "cfg1");

    // A name that is not there: 49 at once, nothing loaded.
    ASSERT_TRUE(m_KoltSetup.send(WIRE_REMOTE_LOAD_CONFIG_FROM_FILE, text116("nowhere")));
    const auto missing = awaitWire(m_KoltSetup, WIRE_REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, 5s);
    ASSERT_TRUE(missing) << log();
    EXPECT_EQ(missing->u32(4), 49u);
}

TEST_F(CExplorerProcessTest, WithAnAutomaticStartTheOkWaitsForTheMeasurement)
{
    startAndAwaitCore();
    completeHandshake();
    // The measurement program's automatic start is on (its answer to the
    // start-up request), and the card is the current medium: the card comes
    // up on its own time, and before it there is nothing to measure on, so
    // the load is answered at once.
    ASSERT_TRUE(awaitCardChosen()) << log();
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_SLM_AUTO_RUN, 1));
    ASSERT_TRUE(awaitWire(m_MfCore, WIRE_SLM_AUTO_RUN, 3s)) << log();  // echoed
    ASSERT_TRUE(m_KoltSetup.send(WIRE_REMOTE_LOAD_CONFIG_FROM_FILE, text116("cfg1")));
    ASSERT_TRUE(answerBackupAndAwaitLoad()) << log();
    ASSERT_TRUE(answerLoad(0, 1));
    EXPECT_TRUE(drainOnly(m_KoltSetup, {WIRE_REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE}, 500ms).empty());
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_RUN_STATUS, 9));  // "Settling 1"
    EXPECT_TRUE(drainOnly(m_KoltSetup, {WIRE_REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE}, 300ms).empty());
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_RUN_STATUS, 10));  // "Running"
    const auto answer = awaitWire(m_KoltSetup, WIRE_REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, 3s);
    ASSERT_TRUE(answer) << log();
    EXPECT_EQ(answer->u32(4), 0u);

    // A failed load is answered at once.
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_RUN_STATUS, 0));
    ASSERT_TRUE(m_KoltSetup.send(WIRE_REMOTE_LOAD_CONFIG_FROM_FILE, text116("Hall")));
    ASSERT_TRUE(answerBackupAndAwaitLoad()) << log();
    ASSERT_TRUE(answerLoad(13, 1));
    const auto failed = awaitWire(m_KoltSetup, WIRE_REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, 3s);
    ASSERT_TRUE(failed) << log();
    EXPECT_EQ(failed->u32(4), 13u);
}

TEST_F(CExplorerProcessTest, AConfigurationChosenOnTheSystemDisplayIsLoaded)
{
    startAndAwaitCore();
    completeHandshake();
    ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, WIRE_CONFIG_CONTENT, CLIENT_LOCAL));
    auto content = awaitWire(m_LocalUi, WIRE_CONFIG_CONTENT, 5s);
    ASSERT_TRUE(content) << log();
    // The four virtual configurations, then Hall and cfg1 (by name, ignoring case).
    EXPECT_EQ(content->u32(1200), 6u);
    EXPECT_EQ(content->text(4 * 120), "cfg1");
    EXPECT_EQ(content->text(5 * 120), "Hall");

    ASSERT_TRUE(m_LocalUi.sendU32(WIRE_CONFIG_SELECT_IDX, 5, CLIENT_LOCAL));
    const auto load = answerBackupAndAwaitLoad();
    ASSERT_TRUE(load) << log();
    EXPECT_EQ(load->text(), "Hall");
    EXPECT_EQ(load->u32(116), 0u);  // from the configuration explorer
    ASSERT_TRUE(answerLoad(0, 0));
    ASSERT_TRUE(awaitWire(m_LocalUi, WIRE_CONFIG_LOAD_FINISHED, 3s)) << log();
    const auto loading = drainOnly(m_MfCore, {WIRE_CONFIG_IS_LOADING}, 500ms);
    ASSERT_FALSE(loading.empty());
    EXPECT_EQ(loading.back().u32(), 0u);

    ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, WIRE_CONFIG_CONTENT, CLIENT_LOCAL));
    content = awaitWire(m_LocalUi, WIRE_CONFIG_CONTENT, 5s);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->u32(1212), 5u);  // Active: Hall
}

TEST_F(CExplorerProcessTest, TheRemoteMeasurementFunctionIsAnsweredOnceTheMeasurementProgramHasSwitched)
{
    startAndAwaitCore();
    completeHandshake();
    ASSERT_TRUE(m_KoltSetup.sendU32(WIRE_REMOTE_MEAS_FUNCTION, 2));  // RT
    // The switch to the virtual RT configuration reaches the measurement program.
    const auto function = awaitWire(m_MfCore, WIRE_MEAS_FUNCTION, 5s);
    ASSERT_TRUE(function) << log();
    EXPECT_EQ(function->u32(), 2u);
    EXPECT_TRUE(drainOnly(m_KoltSetup, {WIRE_MEAS_FUNCTION_REMOTE_RESPONSE}, 300ms).empty());
    ASSERT_TRUE(m_MfCore.sendU32(WIRE_REMOTE_MEAS_FUNCTION, 2));
    const auto answer = awaitWire(m_KoltSetup, WIRE_MEAS_FUNCTION_REMOTE_RESPONSE, 3s);
    ASSERT_TRUE(answer) << log();
    EXPECT_EQ(answer->u32(0), WIRE_REMOTE_MEAS_FUNCTION);
    EXPECT_EQ(answer->u32(4), 0u);
}

TEST_F(CExplorerProcessTest, TheSystemDisplayPagesThroughTheCardsProjects)
{
    startAndAwaitCore();
    completeHandshake();
    // The simulated card is mounted at start.
    auto mounted = [&] {
        std::ifstream in(m_Root / "/proc/mounts");
        std::string strLine;
        while (std::getline(in, strLine))
            if (strLine.find(" /media/SdCard1 ") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(zeltest::pollUntil(mounted, 10s)) << log();
    std::filesystem::create_directories(m_Root / "/media/SdCard1/B7R-00042_Projects/Hall 3");
    ASSERT_TRUE(m_MfCore.send(WIRE_PROJECTS_FOLDER, text116("B7R-00042_Projects")));
    // The explorer's root is complete once its list holds the project.
    std::optional<SDatagram> page;
    const auto end = Clock::now() + 10s;
    while (Clock::now() < end)
    {
        ASSERT_TRUE(m_LocalUi.sendU32(WIRE_PARAM_REQUEST, WIRE_FILE_EXPLORER_CONTENT, CLIENT_LOCAL));
        page = awaitWire(m_LocalUi, WIRE_FILE_EXPLORER_CONTENT, 3s);
        if (page && page->u32(13 * 240) == 1)
            break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(page) << log();
    EXPECT_EQ(page->u32(13 * 240), 1u) << log();  // NumOfAllEntries
    EXPECT_EQ(page->text(8), "Hall 3");        // the first entry's Name
    EXPECT_EQ(page->text(13 * 240 + 16), "/");  // ActualPath
    EXPECT_EQ(page->u32Client, CLIENT_LOCAL);
}
}  // namespace
}  // namespace explorer_process_test
