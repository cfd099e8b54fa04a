/*
 * Replays input steps from a script file once onboarding is reported, saving a Frontis picture
 * after each step and the logs at the end; only the start-up is asserted.
 */
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "DisplayProgramsFixture.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <sstream>
#include <fstream>
#include <thread>
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
class ExploreEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    void shot(const std::string& n)
    {
        KitPngImage f;
        snapshot(EFrame::Frontis, f);
        // The target directory must exist already: this overload throws when it cannot write the
        // copy.
        std::filesystem::copy_file(m_Root / "/frontis.png", "/tmp/he2e_shots/" + n + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
};
TEST_F(ExploreEndToEndTest, Explore)
{
    ASSERT_TRUE(startPrograms({.bPavo = true}));
    ASSERT_TRUE(waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline)) << logs();
    ASSERT_TRUE(reportOnboarded());
    ASSERT_TRUE(waitFor([&] { return frontisShowsPavo(false, 40); }, 10s));
    std::this_thread::sleep_for(3s);
    shot("0");
    // Without a script the loop below runs zero times, leaving just 0.png and the logs.
    std::ifstream script("/tmp/he2e_shots/script.txt");
    std::string line;
    int i = 1;
    while (std::getline(script, line))
    {
        std::istringstream in(line);
        std::vector<std::string> args;
        std::string a;
        while (in >> a) args.push_back(a);
        if (args.empty()) continue;
        input(args);
        std::this_thread::sleep_for(1500ms);
        // Numbers count the steps run, not the script's lines: with a blank second line, the third
        // line's picture is 2.png.
        shot(std::to_string(i++));
    }
    std::ofstream("/tmp/he2e_shots/logs.txt") << logs();
}
}  // namespace
#endif
