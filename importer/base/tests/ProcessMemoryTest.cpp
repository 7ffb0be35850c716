// What the host process can still get: the least of the room under each limit that is set, what
// the system has available and the room its control groups leave.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "CasePrinting.hpp"
#include "base/ProcessMemory.hpp"

namespace {

using qbtest::PrintTo;

// One mebibyte, 2^20 bytes.
constexpr std::uint64_t MB = std::uint64_t(1) << 20;

struct RoomCase {
    const char* what;
    processMemoryState state;
    std::optional<std::uint64_t> room;
};

// Each limit is passed next to its usage. The helper then reorders them into the state's field
// order: both limits, both usages, system availability and control-group room.
processMemoryState stateOf(std::optional<std::uint64_t> addressSpaceLimit, std::uint64_t addressSpaceUsed,
                           std::optional<std::uint64_t> dataLimit, std::uint64_t dataUsed,
                           std::optional<std::uint64_t> available, std::optional<std::uint64_t> controlGroupRoom = {})
{
    return {addressSpaceLimit, dataLimit, addressSpaceUsed, dataUsed, available, controlGroupRoom};
}

class MemoryRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(MemoryRoom, IsTheLeastOfWhatEachLimitAndTheSystemLeave)
{
    EXPECT_EQ(memoryRoom(GetParam().state), GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(
    States, MemoryRoom,
    ::testing::Values(RoomCase{"NoLimit", stateOf({}, 900 * MB, {}, 800 * MB, 20000 * MB), 20000 * MB},
                      RoomCase{"AddressSpaceLimit", stateOf(1024 * MB, 100 * MB, {}, 50 * MB, 20000 * MB), 924 * MB},
                      RoomCase{"DataLimit", stateOf({}, 100 * MB, 512 * MB, 50 * MB, 20000 * MB), 462 * MB},
                      RoomCase{"BothLimits", stateOf(1024 * MB, 100 * MB, 512 * MB, 50 * MB, 20000 * MB), 462 * MB},
                      RoomCase{"LimitAboveWhatTheSystemHas", stateOf(64000 * MB, 100 * MB, {}, 50 * MB, 3000 * MB), 3000 * MB},
                      RoomCase{"ControlGroupRoom", stateOf({}, 100 * MB, {}, 50 * MB, 13800 * MB, 700 * MB), 700 * MB},
                      RoomCase{"ControlGroupAboveALimit", stateOf(1024 * MB, 100 * MB, {}, 50 * MB, 13800 * MB, 2000 * MB), 924 * MB},
                      RoomCase{"OnlyAControlGroupKnown", stateOf({}, 0, {}, 0, {}, 300 * MB), 300 * MB},
                      RoomCase{"LimitPassed", stateOf(1024 * MB, 1500 * MB, {}, 50 * MB, 20000 * MB), 0},
                      RoomCase{"OnlyALimitKnown", stateOf(1024 * MB, 24 * MB, {}, 0, {}), 1000 * MB},
                      RoomCase{"NothingKnown", stateOf({}, 0, {}, 0, {}), std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

// This process's own state: what it uses is known, and a soft address-space limit it sets is the
// one read back.
TEST(ProcessMemory, ReadsThisProcessAndItsLimits)
{
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &before), 0);
    const processMemoryState unlimited = currentProcessMemory();
    EXPECT_GT(unlimited.addressSpaceUsed, 0u);
    EXPECT_GT(unlimited.dataUsed, 0u);
    ASSERT_TRUE(unlimited.systemAvailable.has_value());
    // An absent address-space limit is expected only when the soft limit was infinite when the
    // test began.
    if (before.rlim_cur == RLIM_INFINITY) {
        EXPECT_FALSE(unlimited.addressSpaceLimit.has_value());
    }

#if !defined(__SANITIZE_ADDRESS__)
    rlimit limited = before;
    // The soft limit is set 4096 MB above current use. If that exceeds a finite hard limit,
    // setrlimit would refuse to raise the soft limit that far, so the test is skipped.
    limited.rlim_cur = unlimited.addressSpaceUsed + 4096 * MB;
    if (before.rlim_max != RLIM_INFINITY && limited.rlim_cur > before.rlim_max)
        GTEST_SKIP() << "the hard limit is below the limit the test sets";
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limited), 0);
    const processMemoryState state = currentProcessMemory();
    ::setrlimit(RLIMIT_AS, &before);
    EXPECT_EQ(state.addressSpaceLimit, limited.rlim_cur);
    // Under the new limit the room cannot exceed the 4096 MB set above use.
    EXPECT_LE(memoryRoom(state).value(), 4096 * MB);
#endif
}

}  // namespace
