#pragma once
// A tracing folder as debugfs shows it, as plain files under a private root:
// the switch files hold what was last written to them, the trace marker
// collects the markers, and the snapshot file holds what a test put there.

#include "TempRoot.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace zeltest
{
namespace fs = std::filesystem;

class CFakeTracingTree
{
public:
    static constexpr const char* TRACING = "/sys/kernel/debug/tracing";

    // The events that the overrun recorder switches on, and two more.
    static constexpr const char* kapszEvents[] = {
        "printk",
        "sched/sched_switch",
        "sched/sched_rt_throttling",
        "sched/sched_pi_setprio",
        "sched/sched_setprio_with_lock",
        "sched/sched_migrate_task",
        "sched/sched_wakeup",
        "sched/sched_waking",
        "lock/lock_acquired",
        "lock/lock_contended",
        "snd_pcm",
        "irq",
        "timer/hrtimer_start",
    };

    explicit CFakeTracingTree(bool bBuild = true)
    {
        if (!bBuild)
            return;
        put("tracing_on", "0");
        put("buffer_size_kb", "1408");
        put("trace_marker", "");
        put("snapshot", "");
        for (const char* pszEvent : kapszEvents)
            put(std::string("events/") + pszEvent + "/enable", "0");
    }

    fs::path file(const std::string& strRelative) const
    {
        return m_Root / (std::string(TRACING) + "/" + strRelative);
    }
    void put(const std::string& strRelative, const std::string& strContent) const
    {
        fs::create_directories(file(strRelative).parent_path());
        std::ofstream(file(strRelative), std::ios::binary | std::ios::trunc) << strContent;
    }
    std::string get(const std::string& strRelative) const { return read(file(strRelative)); }
    std::string enable(const std::string& strEvent) const { return get("events/" + strEvent + "/enable"); }

    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CTempRoot m_Root;
};
}  // namespace zeltest
