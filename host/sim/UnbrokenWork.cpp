#include "UnbrokenWork.hpp"

#include <condition_variable>
#include <mutex>

namespace sim {
namespace {

struct WorkCount {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    bool stopping = false;
};

// Never destroyed: a stop may come while the process ends.
WorkCount& Work()
{
    static WorkCount* work = new WorkCount;
    return *work;
}

thread_local int heldOnThisThread = 0;

}  // namespace

UnbrokenWork::UnbrokenWork()
{
    WorkCount& work = Work();
    std::unique_lock lock(work.mutex);
    // Work nested in work already running goes on; the stop waits for the outer work to end.
    if (heldOnThisThread == 0)
        work.changed.wait(lock, [&work] { return !work.stopping; });
    ++work.running;
    ++heldOnThisThread;
}

UnbrokenWork::~UnbrokenWork()
{
    WorkCount& work = Work();
    std::lock_guard lock(work.mutex);
    --work.running;
    --heldOnThisThread;
    work.changed.notify_all();
}

void HoldOffUnbrokenWork()
{
    WorkCount& work = Work();
    std::unique_lock lock(work.mutex);
    work.stopping = true;
    work.changed.wait(lock, [&work] { return work.running == 0; });
}

}  // namespace sim
