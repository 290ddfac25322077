/*
 * Tests ReadWindowArguments, which sorts the window's command-line words into help and version
 * flags, files to open and a refusal. It also checks that the built program answers --help and
 * --version with no display at all.
 */
#include "app/window_arguments.h"
#include "core/version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;
    bool help;
    bool version;
    std::vector<std::string> files;
    std::string refusal;
};

void PrintTo(const ArgumentCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadWindowArgumentsTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ReadWindowArgumentsTest, ReadsOptionsAndFiles) {
    const ArgumentCase& c = GetParam();
    const WindowArguments read = ReadWindowArguments(c.arguments);
    EXPECT_EQ(read.help, c.help) << c.name;
    EXPECT_EQ(read.version, c.version) << c.name;
    EXPECT_EQ(read.files, c.files) << c.name;
    // The status is ok exactly when no refusal is expected.
    EXPECT_EQ(read.status.ok(), c.refusal.empty()) << c.name;
    EXPECT_EQ(read.status.message(), c.refusal) << c.name;
}

// An unknown option is refused by its first occurrence, while the files are still read. -h keeps
// the files after it, and after -- every word, even --help or -, is a file.
const ArgumentCase kArgumentCases[] = {
    {"Nothing", {}, false, false, {}, ""},
    {"Files", {"a.txt", "結果/b.tab"}, false, false, {"a.txt", "結果/b.tab"}, ""},
    {"Help", {"--help"}, true, false, {}, ""},
    {"ShortHelp", {"-h", "a.txt"}, true, false, {"a.txt"}, ""},
    {"Version", {"--version"}, false, true, {}, ""},
    {"UnknownOption",
     {"--fast", "a.txt", "--slow"},
     false,
     false,
     {"a.txt"},
     "unknown option --fast"},
    {"DashDashEndsOptions", {"--", "--help", "-"}, false, false, {"--help", "-"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadWindowArgumentsTest, ::testing::ValuesIn(kArgumentCases),
                         testing::CaseName{});

std::string Output(const std::string& command) {
    // pclose closes the pipe; if popen fails, the loop reads nothing and the text is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char chunk[256];
    while (pipe && fgets(chunk, sizeof chunk, pipe.get()) != nullptr) {
        text += chunk;
    }
    return text;
}

// Answered without a display: no DISPLAY, and no platform that could stand for one.
TEST(ReadWindowArgumentsTest, HelpAndVersionNeedNoDisplay) {
    // Both display variables are removed and Qt is set to xcb, which then has no display to reach.
    // The expected output can therefore only come from answering before any window is set up.
    const std::string program =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ") + CARVEX_EXECUTABLE;
    EXPECT_EQ(Output(program + " --version"), std::string("carvex ") + kProgramVersion + "\n");
    EXPECT_EQ(Output(program + " --help"), kWindowUsage);
}

}  // namespace
}  // namespace carvex
