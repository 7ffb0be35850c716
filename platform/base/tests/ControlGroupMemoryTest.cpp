// The room under the memory limits of this process's control groups, and with what the machine
// has available, read from literal files laid out as /proc and /sys/fs/cgroup are: version 2 and
// version 1 hierarchies, limits along the group's path, a container's own group, a hierarchy
// mounted elsewhere.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AvailableMemory.hpp"
#include "CasePrinting.hpp"
#include "ControlGroupMemory.hpp"
#include "QbTesting.hpp"

namespace {

using qbtest::PrintTo;

// The figures and expected rooms are counted in it, so 924 * MB is a 1024 MB limit less 100 MB
// used.
constexpr std::uint64_t MB = std::uint64_t(1) << 20;

// The mounts a system shows beside the control groups'.
const std::string otherMounts = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                "21 22 0:20 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n";
// The cases lay their limit files beneath the temporary root at this mount point.
const std::string version2Mount =
    "30 22 0:26 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:4 - cgroup2 cgroup2 rw,nsdelegate,memory_recursiveprot\n";
// Separate cpu and memory hierarchies on a tmpfs, plus a unified cgroup2 one; only the memory line
// names the memory controller among its options.
const std::string version1Mounts = "31 22 0:28 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
                                   "32 31 0:29 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n"
                                   "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
                                   "41 31 0:38 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
// Only the memory hierarchy places the process deeper, at /process_api/job; the 0:: line puts its
// cgroup2 group at the top.
const std::string version1Groups = "8:pids:/\n4:memory:/process_api/job\n1:cpu:/\n0::/\n";
// Version 1's figure of no limit.
const std::string noLimit = "9223372036854771712\n";

// The text of a limit or use file, e.g. figure(1024) is 1073741824 and a newline.
std::string figure(std::uint64_t megabytes) { return std::to_string(megabytes * MB) + "\n"; }

struct GroupCase {
    // Also names the instance in the test output, through the lambda that closes the
    // instantiation.
    const char* what;
    std::string cgroup;     // proc/self/cgroup
    std::string mountinfo;  // proc/self/mountinfo
    std::vector<std::pair<std::string, std::string>> files;  // below the root
    // Bytes expected, or empty when no level limits memory or nothing can be read.
    std::optional<std::uint64_t> room;
};

// Writes into a root that may already hold files; the machine test keeps its proc/meminfo across
// this call.
void layOut(const std::filesystem::path& root, const GroupCase& c)
{
    // Both proc files are written even when their text is empty, as NothingToRead does, so the
    // reader meets empty texts, not missing files.
    qbtest::WriteFile(root / "proc/self/cgroup", c.cgroup);
    qbtest::WriteFile(root / "proc/self/mountinfo", c.mountinfo);
    for (const auto& [file, text] : c.files)
        qbtest::WriteFile(root / file, text);
}

class ControlGroupMemory : public ::testing::TestWithParam<GroupCase> {};

TEST_P(ControlGroupMemory, IsTheLeastRoomAnyLevelLeaves)
{
    // A folder of its own for each case, so one layout's files do not meet another's.
    qbtest::TempFolder root;
    layOut(root.Path(), GetParam());
    // Compares optionals, so a case expecting no room fails if a figure is found, and one
    // expecting a figure fails on empty.
    EXPECT_EQ(controlGroupMemoryRoom(root.Path()), GetParam().room);
}

// Cases expect each level's limit less its use, the least along the path: LeastOfTheLevels has job
// 1024 - 900 = 124 MB against ci.slice 2048 - 1024 = 1024 MB, so 124 MB. "max" or the no-limit
// figure leaves a level out, use beyond the limit gives 0, and a missing use counts as none (512
// MB). A version 1 group outside its mount's root, a group named upwards, or an unmounted memory
// controller gives empty; BothVersions takes 1000 MB over 2048 MB; MountedElsewhere reads the \040
// path and ignores /sys/fs/cgroup.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ControlGroupMemory,
    ::testing::Values(
        GroupCase{"Version2Limit", "0::/ci.slice/job\n", otherMounts + version2Mount,
                  {{"sys/fs/cgroup/ci.slice/job/memory.max", figure(1024)}, {"sys/fs/cgroup/ci.slice/job/memory.current", figure(100)},
                   {"sys/fs/cgroup/ci.slice/memory.max", "max\n"}, {"sys/fs/cgroup/ci.slice/memory.current", figure(3000)}},
                  924 * MB},
        GroupCase{"Version2NoLimit", "0::/ci.slice/job\n", otherMounts + version2Mount,
                  {{"sys/fs/cgroup/ci.slice/job/memory.max", "max\n"}, {"sys/fs/cgroup/ci.slice/job/memory.current", figure(100)},
                   {"sys/fs/cgroup/ci.slice/memory.max", "max\n"}, {"sys/fs/cgroup/ci.slice/memory.current", figure(3000)}},
                  std::nullopt},
        GroupCase{"Version2AncestorsLimit", "0::/ci.slice/job\n", otherMounts + version2Mount,
                  {{"sys/fs/cgroup/ci.slice/job/memory.max", "max\n"}, {"sys/fs/cgroup/ci.slice/job/memory.current", figure(100)},
                   {"sys/fs/cgroup/ci.slice/memory.max", figure(2048)}, {"sys/fs/cgroup/ci.slice/memory.current", figure(1536)}},
                  512 * MB},
        GroupCase{"Version2LeastOfTheLevels", "0::/ci.slice/job\n", otherMounts + version2Mount,
                  {{"sys/fs/cgroup/ci.slice/job/memory.max", figure(1024)}, {"sys/fs/cgroup/ci.slice/job/memory.current", figure(900)},
                   {"sys/fs/cgroup/ci.slice/memory.max", figure(2048)}, {"sys/fs/cgroup/ci.slice/memory.current", figure(1024)}},
                  124 * MB},
        GroupCase{"Version2LimitPassed", "0::/job\n", otherMounts + version2Mount,
                  {{"sys/fs/cgroup/job/memory.max", figure(512)}, {"sys/fs/cgroup/job/memory.current", figure(600)}}, 0},
        GroupCase{"Version2UseUnknown", "0::/job\n", otherMounts + version2Mount, {{"sys/fs/cgroup/job/memory.max", figure(512)}}, 512 * MB},
        // A container with a namespace of its own: its group is the top of what it sees.
        GroupCase{"Version2ContainersOwnGroup", "0::/\n", otherMounts + version2Mount,
                  {{"sys/fs/cgroup/memory.max", figure(1024)}, {"sys/fs/cgroup/memory.current", figure(24)}}, 1000 * MB},
        GroupCase{"Version1Limit", version1Groups, otherMounts + version1Mounts,
                  {{"sys/fs/cgroup/memory/process_api/job/memory.limit_in_bytes", figure(1024)},
                   {"sys/fs/cgroup/memory/process_api/job/memory.usage_in_bytes", figure(200)},
                   {"sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", noLimit},
                   {"sys/fs/cgroup/memory/memory.limit_in_bytes", noLimit},
                   {"sys/fs/cgroup/memory/memory.usage_in_bytes", figure(9000)}},
                  824 * MB},
        GroupCase{"Version1NoLimit", version1Groups, otherMounts + version1Mounts,
                  {{"sys/fs/cgroup/memory/process_api/job/memory.limit_in_bytes", noLimit},
                   {"sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", noLimit},
                   {"sys/fs/cgroup/memory/memory.limit_in_bytes", noLimit}},
                  std::nullopt},
        GroupCase{"Version1AncestorsLimit", version1Groups, otherMounts + version1Mounts,
                  {{"sys/fs/cgroup/memory/process_api/job/memory.limit_in_bytes", noLimit},
                   {"sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", figure(4096)},
                   {"sys/fs/cgroup/memory/process_api/memory.usage_in_bytes", figure(1096)}},
                  3000 * MB},
        GroupCase{"Version1SharedHierarchy", "3:cpu,cpuacct,memory:/job\n", otherMounts + "33 22 0:30 / /sys/fs/cgroup/cpu,memory rw - cgroup cgroup rw,cpu,cpuacct,memory\n",
                  {{"sys/fs/cgroup/cpu,memory/job/memory.limit_in_bytes", figure(256)}}, 256 * MB},
        GroupCase{"Version1ControllerNotMounted", version1Groups, otherMounts + "32 22 0:29 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n",
                  {{"sys/fs/cgroup/cpu/process_api/job/memory.limit_in_bytes", figure(256)}}, std::nullopt},
        // A container without a namespace of its own: the mount shows its group, which the
        // process's lines name from the machine's top, or as "/".
        GroupCase{"Version1ContainersGroupFromTheTop", "4:memory:/docker/c0ffee/worker\n",
                  otherMounts + "35 31 0:32 /docker/c0ffee /sys/fs/cgroup/memory ro,relatime - cgroup cgroup rw,memory\n",
                  {{"sys/fs/cgroup/memory/worker/memory.limit_in_bytes", noLimit},
                   {"sys/fs/cgroup/memory/memory.limit_in_bytes", figure(512)},
                   {"sys/fs/cgroup/memory/memory.usage_in_bytes", figure(100)}},
                  412 * MB},
        GroupCase{"Version1ContainersGroupAsTheTop", "4:memory:/\n",
                  otherMounts + "35 31 0:32 /docker/c0ffee /sys/fs/cgroup/memory ro,relatime - cgroup cgroup rw,memory\n",
                  {{"sys/fs/cgroup/memory/memory.limit_in_bytes", figure(512)}, {"sys/fs/cgroup/memory/memory.usage_in_bytes", figure(100)}},
                  412 * MB},
        GroupCase{"GroupOutsideTheMount", "4:memory:/elsewhere/job\n",
                  otherMounts + "35 31 0:32 /docker/c0ffee /sys/fs/cgroup/memory ro,relatime - cgroup cgroup rw,memory\n",
                  {{"sys/fs/cgroup/memory/memory.limit_in_bytes", figure(512)}}, std::nullopt},
        GroupCase{"GroupNamedUpwards", "0::/../job\n", otherMounts + version2Mount, {{"sys/fs/cgroup/memory.max", figure(512)}}, std::nullopt},
        // Both hierarchies: the least of what each leaves.
        GroupCase{"BothVersions", "4:memory:/process_api/job\n0::/job\n", otherMounts + version1Mounts,
                  {{"sys/fs/cgroup/memory/process_api/job/memory.limit_in_bytes", figure(2048)},
                   {"sys/fs/cgroup/unified/job/memory.max", figure(1024)},
                   {"sys/fs/cgroup/unified/job/memory.current", figure(24)}},
                  1000 * MB},
        // Mounted elsewhere, under a name with a blank (which mountinfo writes as \040).
        GroupCase{"MountedElsewhere", "0::/job\n", otherMounts + "30 22 0:26 / /run/control\\040groups rw - cgroup2 none rw\n",
                  {{"run/control groups/job/memory.max", figure(768)}, {"sys/fs/cgroup/job/memory.max", figure(100)}}, 768 * MB},
        GroupCase{"NothingToRead", "", "", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

// The folders of this process's own groups: in each hierarchy that can limit memory, the top the
// mount shows and the group's own, wherever it is mounted.
TEST(MemoryControlGroups, AreTheFoldersOfThisProcesssOwnGroups)
{
    qbtest::TempFolder root;
    // The memory hierarchy is mounted from its own root, so the group under that root lands in its
    // worker folder; the cgroup2 mount is at /, so its top is the root itself.
    layOut(root.Path(), GroupCase{"", "4:memory:/docker/c0ffee/worker\n0::/job\n",
                                  otherMounts + "35 31 0:32 /docker/c0ffee /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory\n" +
                                      "41 31 0:38 / / rw - cgroup2 cgroup2 rw\n"});
    // Expects the cgroup2 group first although its line comes second in the cgroup file and its
    // mount last.
    const std::vector<memoryControlGroup> groups = memoryControlGroups(root.Path());
    // Two group lines and two matching mounts give one group each; the cpu controller has no line
    // here.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].version2);
    // A mount at / resolves to the temporary root, not to the real /.
    EXPECT_EQ(groups[0].top, root.Path());
    EXPECT_EQ(groups[0].own, root / "job");
    EXPECT_FALSE(groups[1].version2);
    // The top is the mount point, not the root the mount shows in mountinfo.
    EXPECT_EQ(groups[1].top, root / "sys/fs/cgroup/memory");
    EXPECT_EQ(groups[1].own, root / "sys/fs/cgroup/memory/worker");
}

// A host in a group of 1 GB, of which it uses 60 MB, on a machine with 13.8 GB available.
TEST(AvailableMemory, IsTheLeastOfTheMachinesAndTheControlGroupsRoom)
{
    // A fresh root with no proc/self/cgroup yet, so at first only meminfo bounds the room.
    qbtest::TempFolder root;
    // MemAvailable 14131200 kB * 1024 = 14470348800 bytes, exactly 13800 MB; MemFree is not used
    // while MemAvailable is present.
    qbtest::WriteFile(root / "proc/meminfo", "MemTotal: 16000000 kB\nMemFree: 9000000 kB\nMemAvailable: 14131200 kB\n");
    EXPECT_EQ(machineAvailableMemory(root.Path()), 13800 * MB);
    // With no control group files, the machine's figure is the whole answer.
    EXPECT_EQ(availableMemory(root.Path()), 13800 * MB);

    // The cgroup2 line alone is enough to find the group; its room 1024 - 60 = 964 MB is below
    // 13800 MB, so it wins.
    layOut(root.Path(), GroupCase{"", "0::/ci/job\n", version2Mount,
                                  {{"sys/fs/cgroup/ci/job/memory.max", figure(1024)}, {"sys/fs/cgroup/ci/job/memory.current", figure(60)}}});
    EXPECT_EQ(availableMemory(root.Path()), 964 * MB);

    // A kernel without the machine's estimate: its free memory.
    qbtest::WriteFile(root / "proc/meminfo", "MemTotal: 16000000 kB\nMemFree: 512000 kB\n");
    // Without MemAvailable, MemFree 512000 kB / 1024 = 500 MB is taken instead.
    EXPECT_EQ(machineAvailableMemory(root.Path()), 500 * MB);
    // Now the machine's 500 MB is below the group's 964 MB.
    EXPECT_EQ(availableMemory(root.Path()), 500 * MB);

    // Without meminfo the machine gives nothing, and the group's room alone answers.
    std::filesystem::remove(root / "proc/meminfo");
    EXPECT_EQ(machineAvailableMemory(root.Path()), std::nullopt);
    EXPECT_EQ(availableMemory(root.Path()), 964 * MB);
    // With neither source the answer is empty rather than 0.
    std::filesystem::remove(root / "proc/self/cgroup");
    EXPECT_EQ(availableMemory(root.Path()), std::nullopt);
}

// This machine's own files: what it has available is known.
TEST(AvailableMemory, OfThisMachineIsKnown)
{
    // Called without a root, so it reads the running system's own files; only the presence of a
    // figure is checked, as its size varies.
    ASSERT_TRUE(machineAvailableMemory().has_value());
    // value_or(0) makes a missing figure fail the comparison too.
    EXPECT_GT(availableMemory().value_or(0), 0u);
}

}  // namespace
