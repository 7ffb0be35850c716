// Report lines and host error names.
#include <string>

#include "CasePrinting.hpp"
#include "ToolkitFixture.hpp"
#include "ZR_ApiErrorName.hpp"
#include "ZR_Report.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;
using ReportLines = ToolkitTest;

TEST_F(ReportLines, ApiErrorLineNamesTheCodeAndPrintsItSigned)
{
    ZR_ReportApiError("Error", APIERR_CANCEL);
    // The cast turns an unsigned literal into GSErrCode; with the high bit set it prints negative,
    // here -2130313212, one above the APIERR_CANCEL value shown in the first line.
    ZR_ReportApiError("Error in APIIo_GetPointID", static_cast<GSErrCode>(0x81060004u));
    EXPECT_EQ(Report(), (std::vector<std::string>{"Error: APIERR_CANCEL (-2130313213)",
                                                  "Error in APIIo_GetPointID: ??? (-2130313212)"}));
    // A line written by ZR_ReportApiError carries no alert flag.
    EXPECT_FALSE(host->Report().lines[0].withAlert);
}

TEST_F(ReportLines, ErrorAndAlertFormatAndOnlyTheAlertIsShown)
{
    // Both functions take a printf-style format and answer NoError; the error writes only a report
    // line, while the alert flags its line withAlert and also adds the same text to the host's
    // alert list.
    EXPECT_EQ(ZR_ReportError("ZR_Element::GetElement->API_Element_Get error: %d", -7), NoError);
    EXPECT_EQ(ZR_ReportAlert("The parameter is not found: %s", "_upA"), NoError);
    ASSERT_EQ(host->Report().lines.size(), 2u);
    EXPECT_EQ(host->Report().lines[0].text, "ZR_Element::GetElement->API_Element_Get error: -7");
    EXPECT_FALSE(host->Report().lines[0].withAlert);
    EXPECT_EQ(host->Report().lines[1].text, "The parameter is not found: _upA");
    EXPECT_TRUE(host->Report().lines[1].withAlert);
    // Exactly one alert is recorded, so the error line added nothing to the alert list.
    ASSERT_EQ(host->Alerts().size(), 1u);
    EXPECT_EQ(host->Alerts()[0].largeText, "The parameter is not found: _upA");
}

// Formatted text is cut to at most 511 bytes, and a multi-byte UTF-8 sequence that would cross the
// cut is dropped whole: 510 'b's plus the two-byte é would end at byte 512, so the é and "tail" go
// and 510 bytes remain.
TEST_F(ReportLines, LongTextsAreCutTo511BytesWithoutSplittingACharacter)
{
    // 600 bytes exceed the limit, so 89 are dropped and 511 'a's remain.
    ZR_ReportError("%s", std::string(600, 'a').c_str());
    ZR_ReportError("%s\xC3\xA9tail", std::string(510, 'b').c_str());  // the two-byte character would straddle the cut
    ZR_ReportError("%s", std::string(511, 'c').c_str());             // exactly fits
    const auto lines = Report();
    EXPECT_EQ(lines[0], std::string(511, 'a'));
    EXPECT_EQ(lines[1], std::string(510, 'b'));
    EXPECT_EQ(lines[2], std::string(511, 'c'));
}

// ZR_ReportResString writes the resource item verbatim; if "100% sure: %s %d" were used as a
// format, its conversions would be expanded, yet it appears unchanged. The third argument sets
// withAlert.
TEST_F(ReportLines, ResourceTextIsWrittenAsTextNeverAsAFormat)
{
    ZR_ReportResString(32522, 1, false);
    ZR_ReportResString(32522, 2, true);
    ZR_ReportResString(32522, 9, false);  // no such item: an empty line
    ASSERT_EQ(host->Report().lines.size(), 3u);
    EXPECT_EQ(host->Report().lines[0].text, "100% sure: %s %d");
    EXPECT_FALSE(host->Report().lines[0].withAlert);
    EXPECT_EQ(host->Report().lines[1].text, "plain message");
    EXPECT_TRUE(host->Report().lines[1].withAlert);
    EXPECT_EQ(host->Report().lines[2].text, "");
}

// With HostWriteReport left out of the simulated host's functions, reporting still answers NoError
// and nothing is recorded.
TEST(ReportLinesWithoutHost, AHostWithoutAReportWindowAnswersZero)
{
    qbtest::TempFolder temp;
    sim::HostOptions options = qbtest::QuietOptions(temp.Path());
    options.omittedFunctions = {"HostWriteReport"};
    sim::Host host(options);
    std::string error;
    // This test builds its own host instead of using the fixture, so it attaches the test add-on
    // itself and needs a non-null AddOn.
    ASSERT_NE(host.Attach(temp / "ToolkitTestAddOn.so", SetImportedFuncAddrs, GetExportedFuncAddrs, &error), nullptr);
    EXPECT_EQ(ZR_ReportAlert("nobody reads this"), NoError);
    EXPECT_TRUE(host.Report().lines.empty());
}

// ---- host error names --------------------------------------------------------------------------

struct NamedError {
    GSErrCode code;
    const char* name;
};

// Stringizing the argument makes each entry's name the exact identifier text, so the name cannot
// differ from the constant it stands beside.
#define QB_NAMED(code) NamedError{code, #code}
const NamedError AllHostErrors[] = {
    QB_NAMED(APIERR_GENERAL), QB_NAMED(APIERR_MEMFULL), QB_NAMED(APIERR_CANCEL),
    QB_NAMED(APIERR_BADID), QB_NAMED(APIERR_BADINDEX), QB_NAMED(APIERR_BADNAME), QB_NAMED(APIERR_BADPARS),
    QB_NAMED(APIERR_BADPOLY), QB_NAMED(APIERR_BADDATABASE), QB_NAMED(APIERR_BADWINDOW),
    QB_NAMED(APIERR_BADKEYCODE), QB_NAMED(APIERR_BADPLATFORMSIGN), QB_NAMED(APIERR_BADPLANE),
    QB_NAMED(APIERR_BADUSERID), QB_NAMED(APIERR_BADVALUE),
    QB_NAMED(APIERR_NO3D), QB_NAMED(APIERR_NOMORE), QB_NAMED(APIERR_NOPLAN), QB_NAMED(APIERR_NOLIB),
    QB_NAMED(APIERR_NOLIBSECT), QB_NAMED(APIERR_NOSEL), QB_NAMED(APIERR_NOTEDITABLE),
    QB_NAMED(APIERR_NOTSUBTYPEOF), QB_NAMED(APIERR_NOTEQUALMAIN), QB_NAMED(APIERR_NOTEQUALREVISION),
    QB_NAMED(APIERR_NOUSERDATA), QB_NAMED(APIERR_MOREUSER), QB_NAMED(APIERR_LINKEXIST),
    QB_NAMED(APIERR_LINKNOTEXIST), QB_NAMED(APIERR_WINDEXIST), QB_NAMED(APIERR_WINDNOTEXIST),
    QB_NAMED(APIERR_UNDOEMPTY), QB_NAMED(APIERR_REFERENCEEXIST),
    QB_NAMED(APIERR_ATTREXIST), QB_NAMED(APIERR_DELETED), QB_NAMED(APIERR_LOCKEDLAY),
    QB_NAMED(APIERR_HIDDENLAY), QB_NAMED(APIERR_INVALFLOOR), QB_NAMED(APIERR_NOTMINE),
    QB_NAMED(APIERR_MODULNOTINSTALLED), QB_NAMED(APIERR_MODULCMDMINE), QB_NAMED(APIERR_MODULCMDNOTSUPPORTED),
    QB_NAMED(APIERR_MODULCMDVERSNOTSUPPORTED), QB_NAMED(APIERR_NOMODULEDATA),
    QB_NAMED(APIERR_PAROVERLAP), QB_NAMED(APIERR_PARMISSING), QB_NAMED(APIERR_PAROVERFLOW),
    QB_NAMED(APIERR_PARIMPLICIT),
    QB_NAMED(APIERR_RUNOVERLAP), QB_NAMED(APIERR_RUNMISSING), QB_NAMED(APIERR_RUNOVERFLOW),
    QB_NAMED(APIERR_RUNIMPLICIT), QB_NAMED(APIERR_RUNPROTECTED),
    QB_NAMED(APIERR_EOLOVERLAP), QB_NAMED(APIERR_TABOVERLAP),
    QB_NAMED(APIERR_SQLPARSE), QB_NAMED(APIERR_SQLEXECUTE), QB_NAMED(APIERR_SQLANY),
    QB_NAMED(APIERR_NOTINIT), QB_NAMED(APIERR_NESTING), QB_NAMED(APIERR_NOTSUPPORTED),
    QB_NAMED(APIERR_REFUSEDCMD), QB_NAMED(APIERR_REFUSEDPAR), QB_NAMED(APIERR_READONLY),
    QB_NAMED(APIERR_MISSINGCODE),
};
#undef QB_NAMED
// Holds the table at 65 entries, matching the All65 suite name; adding or dropping a constant
// fails the build here.
static_assert(std::size(AllHostErrors) == 65);

class HostErrorName : public testing::TestWithParam<NamedError> {};

// Each table row becomes one test comparing the name ZR_ApiErrorName returns for the code with the
// stringized identifier.
TEST_P(HostErrorName, IsThePublishedName) { EXPECT_STREQ(ZR_ApiErrorName(GetParam().code), GetParam().name); }

// The name generator gives each generated test the constant's name, so a failure points straight
// at the code.
INSTANTIATE_TEST_SUITE_P(All65, HostErrorName, testing::ValuesIn(AllHostErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostErrorNameOutsideTheTable, IsThreeQuestionMarks)
{
    // The neighbours of every run, success and a few unrelated values.
    for (UInt32 code : {0u, 1u, 0xFFFFFFFFu, 0x81060000u, 0x81060004u, 0x81060064u, 0x81060071u, 0x810600C8u,
                        0x810600D3u, 0x810600DBu, 0x810600E4u, 0x8106012Cu, 0x81060133u, 0x81060190u, 0x81060196u,
                        0x810601F4u, 0x810601F9u, 0x810601FDu, 0x81060203u, 0x81060207u, 0x81060209u, 0x81060211u,
                        0x81060213u, 0x81060258u, 0x8106025Cu, 0x81060384u, 0x8106038Bu, 0x810603E8u, 0x810603EAu,
                        0x81010304u})
        EXPECT_STREQ(ZR_ApiErrorName(static_cast<GSErrCode>(code)), "???") << std::hex << code;
}

}  // namespace
}  // namespace toolkittest
