/*
 * Keeps a process-wide, mutex-guarded queue of faults that the file library consults through Take
 * before each operation. FailNext queues count faults that fire at once, while FailAfter queues
 * one that first lets a number of matching operations pass. A fault leaves the queue when it
 * fires, and Pending counts those still waiting.
 */
#include "IO/FileFaults.hpp"

#include <mutex>
#include <vector>

#include "FileFaultTaking.hpp"

namespace IO::FileFaults {
namespace {

struct Fault {
    Operation operation;
    GSErrCode err;
    std::string pathPart;
    int passes = 0;  // matching operations that still work before this fault is taken
};

std::mutex& FaultsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<Fault>& AllFaults()
{
    static std::vector<Fault> faults;
    return faults;
}

}  // namespace

void FailNext(Operation operation, GSErrCode err, int count, const std::string& pathPart)
{
    std::lock_guard lock(FaultsMutex());
    for (int i = 0; i < count; ++i)
        AllFaults().push_back({operation, err, pathPart});
}

void FailAfter(Operation operation, int passes, GSErrCode err, const std::string& pathPart)
{
    std::lock_guard lock(FaultsMutex());
    AllFaults().push_back({operation, err, pathPart, passes});
}

int Pending()
{
    std::lock_guard lock(FaultsMutex());
    return static_cast<int>(AllFaults().size());
}

void Clear()
{
    std::lock_guard lock(FaultsMutex());
    AllFaults().clear();
}

GSErrCode Take(Operation operation, const std::string& path)
{
    std::lock_guard lock(FaultsMutex());
    std::vector<Fault>& faults = AllFaults();
    for (auto fault = faults.begin(); fault != faults.end(); ++fault)
        if (fault->operation == operation && path.find(fault->pathPart) != std::string::npos) {
            if (fault->passes > 0) {
                --fault->passes;
                return NoError;
            }
            const GSErrCode err = fault->err;
            faults.erase(fault);
            return err;
        }
    return NoError;
}

}  // namespace IO::FileFaults
