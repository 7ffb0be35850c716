// A "Name: N kB" figure of a process's status or the machine's meminfo is read from its own line
// alone, and a kernel file is read whole.
#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "ProcTexts.hpp"
#include "QbTesting.hpp"

namespace {

using qbtest::PrintTo;

struct FieldCase {
    const char* what;
    const char* text;
    const char* name;
    std::optional<std::uint64_t> bytes;
};

class KilobyteField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(KilobyteField, IsReadFromItsLineOnly)
{
    EXPECT_EQ(kilobyteField(GetParam().text, GetParam().name), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KilobyteField,
    ::testing::Values(FieldCase{"StatusLine", "Name:\thostsim\nVmPeak:\t  20000 kB\nVmSize:\t   12345 kB\n", "VmSize", 12345 * 1024},
                      FieldCase{"MeminfoLine", "MemTotal: 100 kB\nMemFree: 5 kB\nMemAvailable: 70 kB\n", "MemAvailable", 70 * 1024},
                      FieldCase{"NotAPrefixOfAnother", "VmSizeX: 1 kB\nVmSize: 2 kB\n", "VmSize", 2 * 1024},
                      FieldCase{"Missing", "VmRSS: 1 kB\n", "VmSize", std::nullopt},
                      FieldCase{"NoFigure", "VmSize: kB\n", "VmSize", std::nullopt},
                      FieldCase{"LastLineWithoutEnd", "VmRSS: 1 kB\nVmSize: 3 kB", "VmSize", 3 * 1024},
                      FieldCase{"Empty", "", "VmSize", std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(KernelText, IsTheWholeFileAndEmptyForNoFile)
{
    qbtest::TempFolder temp;
    EXPECT_EQ(kernelText(qbtest::WriteFile(temp / "status", "VmRSS: 1 kB\nVmHWM: 2 kB\n")), "VmRSS: 1 kB\nVmHWM: 2 kB\n");
    EXPECT_EQ(kernelText(temp / "missing"), "");
    // A file of the kernel's, which tells no size before it is read.
    EXPECT_NE(kilobyteField(kernelText("/proc/self/status"), "VmRSS").value_or(0), 0u);
}

}  // namespace
