// carvex-batch as a user runs it: the real executable, files in a temporary directory, and its
// standard output, standard error and exit code.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "core/text/line_ends.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/small_pdf.h"
#include "tests/support/temp_folder.h"

namespace carvex {
namespace {

namespace fs = std::filesystem;

struct Output {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class CarvexBatchTest : public ::testing::Test {
  protected:
    fs::path write(const std::string& name, const std::string& text) const {
        const fs::path path = m_directory / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::string Quote(const std::string& text) {
        std::string quoted = "'";
        for (const char c : text) {
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return quoted + "'";
    }

    // Runs the program with the arguments (each quoted) and optional standard input; standard
    // output goes to a file unless `outTo` redirects it elsewhere ("> /dev/full", ">&-").
    Output run(const std::string& arguments, const std::string& input = "",
               const fs::path& program = CARVEX_BATCH_EXECUTABLE,
               const std::string& outTo = "") const {
        const fs::path in = write("stdin.txt", input);
        const fs::path out = m_directory / "stdout.txt";
        const fs::path err = m_directory / "stderr.txt";
        const std::string command =
            Quote(program.string()) + " " + arguments + " < " + Quote(in.string()) + " " +
            (outTo.empty() ? "> " + Quote(out.string()) : outTo) + " 2> " + Quote(err.string());
        const int status = std::system(command.c_str());
        Output output;
        output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        output.out = outTo.empty() ? testing::ReadFileBytes(out) : "";
        output.err = testing::ReadFileBytes(err);
        return output;
    }

    static std::string Data(const char* name) {
        return Quote((testing::BatchDataDirectory() / name).string());
    }

    std::string settings(const std::string& line) const {
        return "--settings " + Quote(write("cvx.tmp", line).string());
    }

    // Each test writes only into a folder of its own, which no other run shares.
    testing::TempFolder m_folder;
    const fs::path& m_directory = m_folder.path();
};

TEST_F(CarvexBatchTest, PrintsTheBatchResultsWithLineFeedsAndWarnsOfRefusedRecords) {
    const std::string batch = (testing::BatchDataDirectory() / "estimation.txt").string();
    const Output output = run("--data " + Data("whole-weights.dat") + " " +
                              settings("0 0 1 0 1 1") + " --estimation-water=1 " + Quote(batch));
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.out, WithLineFeeds(testing::ReadFileBytes(testing::BatchDataDirectory() /
                                                               "estimation.expected")));
    // Line 7 chooses MeOH twice, which is searched once.
    EXPECT_EQ(output.err, "carvex-batch: " + batch +
                              ":7: warning: SOLVENT 2 is the same solvent as SOLVENT 1: it was "
                              "searched once, over the SOLVENT 1 range.\ncarvex-batch: " +
                              batch +
                              ":11: FOUND C: \"2000\" is not between 0 and 100.\ncarvex-batch: " +
                              batch + ":12: Na is not in the element table.\n");
}

// Water a file gives while Water is off is said once for the file, with the options that use
// it; a solvent name the table lacks refuses its record on standard error.
TEST_F(CarvexBatchTest, SaysOnceWhenWaterIsOffAndNamesUnknownSolvents) {
    const fs::path batch =
        write("water.txt",
              "3\n1 CH4 75 25 0 none 0 0 0 none 0 0 0 0 1 0.5\n0 CH4 none 0 none 0 1\n"
              "0 CH4 methanol 1\n");
    const Output output = run("--data " + Data("whole-weights.dat") + " " + settings("") + " " +
                              Quote(batch.string()));
    EXPECT_EQ(output.exitCode, 0);
    const std::string file = batch.string();
    EXPECT_EQ(output.err,
              "carvex-batch: " + file + ":4: methanol is not a solvent of the table (MeOH?).\n" +
                  "carvex-batch: " + file +
                  ": warning: Water is off: the water given in 2 records was not used (first: line "
                  "2). Give --estimation-water=1 or --calculation-water=1 to use it.\n");
}

TEST_F(CarvexBatchTest, RunsFilesAndStandardInputInOrder) {
    const fs::path first = write("first.txt", "1\n0 CH4\n");
    const Output output =
        run("--data " + Data("whole-weights.dat") + " " + settings("") + " --weight=2 --unit=mol " +
                Quote(first.string()) + " - " + Data("calculation.txt") + " --calculation-water=1",
            "1\n0 C2H6\n");
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.err, "");
    const std::string firstTwo =
        "mol: CH4 solv:H2O \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\n2.00 mol ==> 32.00 g.\n\n"
        "mol: C2H6 solv:H2O \nC2H6 C, 80.00 H, 20.00 N, 0.00  MW,   30.00.\n2.00 mol ==> 60.00 "
        "g.\n\n";
    EXPECT_EQ(output.out.rfind(firstTwo, 0), 0u) << output.out;
    // The calculation file follows, with its water and the mole conversion.
    EXPECT_NE(output.out.find("CH4*1.00MeCN C, 63.16 H, 12.28 N, 24.56  MW,   57.00.\n2.00 mol ==> "
                              "114.00 g.\n\n",
                              firstTwo.size()),
              std::string::npos);
}

TEST_F(CarvexBatchTest, GoesOnAfterAFileThatCannotBeOpenedAndEndsWithOne) {
    const fs::path good = write("good.txt", "1\n0 CH4\n");
    const std::string missing = (m_directory / "missing.txt").string();
    const Output output = run("--data " + Data("whole-weights.dat") + " " + settings("") + " " +
                              Quote(missing) + " " + Quote(good.string()));
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.err, "carvex-batch: cannot open " + missing + ": No such file or directory\n");
    EXPECT_EQ(output.out, "mol: CH4 \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\n\n");
}

TEST_F(CarvexBatchTest, ADataFileThatDoesNotLoadEndsWithItsMessage) {
    const fs::path tooMany = write("many.dat", "119\n");
    const fs::path good = write("good.txt", "1\n0 CH4\n");
    const Output missing =
        run("--data " + Quote((m_directory / "none.dat").string()) + " " + Quote(good.string()));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "carvex-batch: " + (m_directory / "none.dat").string() +
                  ": I/O Error CVX.dat\ncarvex-batch: " + (m_directory / "none.dat").string() +
                  ": No such file or directory\n");
    const Output full = run("--data " + Quote(tooMany.string()) + " " + Quote(good.string()));
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "carvex-batch: " + tooMany.string() + ": Too much elements: MAX 118\n");
}

TEST_F(CarvexBatchTest, WarnsOfRecordsItDoesNotRunAndGoesOn) {
    const fs::path batch =
        write("mixed.txt", "4\n9 CH4\n0 " + std::string(256, 'C') +
                               "\n1 CH4 75 25 0 MeOH 0 1 -1\n0 CH4 none 0 none 0 0\n");
    const Output output = run("--data " + Data("whole-weights.dat") + " " + settings("") + " " +
                              Quote(batch.string()));
    EXPECT_EQ(output.exitCode, 0);
    const std::string at = "carvex-batch: " + batch.string() + ":";
    EXPECT_EQ(output.err, at +
                              "2: The mode must be 0 (calculation), 1 (CHN estimation), 2 "
                              "(CHNS estimation) or 3 (estimation from found values named as "
                              "C=60.12).\n" +
                              at + "3: Field 2 is longer than 255 characters.\n" + at +
                              "4: The STEP of solvent 1 must be a number greater than 0.\n");
    EXPECT_EQ(output.out, "mol: CH4 \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\n\n");
}

// Fills a row's arguments or message: every `{key}` becomes its value.
std::string Filled(std::string text,
                   const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) {
        for (std::size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

struct NoSuccessCase {
    const char* name;
    // After --data: {batch} is a file of one record, {settings} empty settings, {missing} a
    // settings file that is not there (each quoted).
    const char* arguments;
    const char* input;
    const char* err;  // {missing} is the settings file that is not there, unquoted
};

void PrintTo(const NoSuccessCase& c, std::ostream* os) {
    *os << c.name;
}

class CarvexBatchNoSuccessTest : public CarvexBatchTest,
                                 public ::testing::WithParamInterface<NoSuccessCase> {};

// A run that does nothing, or would run on other settings than the ones named, is no success.
TEST_P(CarvexBatchNoSuccessTest, ARunOfNothingOrOnSettingsNotThereIsNoSuccess) {
    const NoSuccessCase& c = GetParam();
    const std::string batch = Quote(write("one.txt", "1\n0 CH4\n").string());
    const std::string missing = (m_directory / "typo.tmp").string();
    const std::string arguments =
        Filled(c.arguments,
               {{"{batch}", batch}, {"{settings}", settings("")}, {"{missing}", Quote(missing)}});
    const Output output = run("--data " + Data("whole-weights.dat") + " " + arguments, c.input);
    EXPECT_EQ(output.exitCode, 1) << c.name;
    EXPECT_EQ(output.err, Filled(c.err, {{"{missing}", missing}})) << c.name;
    EXPECT_EQ(output.out, "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CarvexBatchNoSuccessTest,
    ::testing::Values(
        NoSuccessCase{"DevNull", "/dev/null", "",
                      "carvex-batch: /dev/null: The first line must give the number of records; "
                      "nothing ran.\n"},
        NoSuccessCase{
            "EmptyStandardInput", "-", "",
            "carvex-batch: -: The first line must give the number of records; nothing ran.\n"},
        NoSuccessCase{"CountOfZero", "-", "0\n0 CH4\n",
                      "carvex-batch: -: The first line gives 0 records: nothing to run.\n"},
        NoSuccessCase{
            "SettingsNotThere", "--settings {missing} {batch}", "",
            "carvex-batch: cannot open {missing} (--settings): No such file or directory\n"},
        NoSuccessCase{
            "FitSettingsNotThere", "{settings} --fit-settings {missing} {batch}", "",
            "carvex-batch: cannot open {missing} (--fit-settings): No such file or directory\n"}),
    testing::CaseName{});

// Past a file-size limit the run ends with the cause, not killed by the signal without a word.
TEST_F(CarvexBatchTest, AFileSizeLimitEndsTheRunWithItsCause) {
    std::string batch = "40\n";
    for (int i = 0; i < 40; ++i) {
        batch += "0 CH4\n";
    }
    const fs::path file = write("many.txt", batch);
    const fs::path out = m_directory / "limited.txt";
    const std::string command = "ulimit -f 1; " + Quote(CARVEX_BATCH_EXECUTABLE) + " --data " +
                                Data("whole-weights.dat") + " " + settings("") + " " +
                                Quote(file.string()) + " > " + Quote(out.string()) + " 2> " +
                                Quote((m_directory / "err.txt").string());
    const int status = std::system(("sh -c " + Quote(command)).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(testing::ReadFileBytes(m_directory / "err.txt"),
              "carvex-batch: writing the results failed: File too large\n");
}

// A line that never ends is refused once it passes the limit, and the file is read no further:
// the run ends in bounded time with what it could run.
TEST_F(CarvexBatchTest, ALineTooLongEndsTheFileThere) {
    const std::string endless = "3\n0 CH4\n0 " + std::string(4u << 20, 'C');
    const Output output =
        run("--data " + Data("whole-weights.dat") + " " + settings("") + " -", endless);
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_NE(output.out.find("CH4 C, 75.00"), std::string::npos) << output.out;
    EXPECT_EQ(output.err,
              "carvex-batch: -:3: The line is longer than 1023 characters.\n"
              "carvex-batch: -: The file was read no further than line 3, which is too long: 1 "
              "record did not run.\n");
}

// Reads what a descriptor gives until `done` holds for it or `seconds` pass; the text read.
template <class Done>
std::string ReadUntil(int descriptor, Done done, int seconds) {
    std::string text;
    pollfd wait{descriptor, POLLIN, 0};
    for (int waited = 0; !done(text) && waited < seconds * 10; ++waited) {
        if (poll(&wait, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t got = read(descriptor, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    return text;
}

// A record is written as soon as it is finished, while the input stalls; a signal then ends
// the run, which says it was cut, with the shell's status for the signal.
TEST_F(CarvexBatchTest, FinishedRecordsGoOutWhileTheInputStallsAndASignalSaysTheRunWasCut) {
    const std::string data = (testing::BatchDataDirectory() / "whole-weights.dat").string();
    const std::string options = write("cvx.tmp", "").string();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int input[2];
        int output[2];
        int errors[2];
        ASSERT_EQ(pipe(input), 0);
        ASSERT_EQ(pipe(output), 0);
        ASSERT_EQ(pipe(errors), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(errors[1], STDERR_FILENO);
            for (const int descriptor :
                 {input[0], input[1], output[0], output[1], errors[0], errors[1]}) {
                close(descriptor);
            }
            execl(CARVEX_BATCH_EXECUTABLE, "carvex-batch", "--quiet", "--data", data.c_str(),
                  "--settings", options.c_str(), "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        close(errors[1]);
        const std::string records = "3\n0 CH4\n";
        ASSERT_EQ(::write(input[1], records.data(), records.size()),
                  static_cast<ssize_t>(records.size()));
        // The input stays open: the third line never comes.
        const std::string first = ReadUntil(
            output[0],
            [](const std::string& text) { return text.find("MW,") != std::string::npos; }, 60);
        EXPECT_NE(first.find("CH4 C, 75.00 H, 25.00"), std::string::npos) << signal;
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        const std::string said = ReadUntil(
            errors[0], [](const std::string& text) { return text.find('\n') != std::string::npos; },
            10);
        EXPECT_EQ(said, std::string("carvex-batch: stopped by SIG") + sigabbrev_np(signal) +
                            ": the records finished before it were written; the rest did not "
                            "run\n");
        for (const int descriptor : {input[1], output[0], errors[0]}) {
            close(descriptor);
        }
    }
}

// A file or standard input that ends before its count runs what it holds and says what is
// missing.
TEST_F(CarvexBatchTest, SaysWhenAFileEndsBeforeItsCount) {
    const fs::path shortFile = write("short.txt", "3\n0 CH4\n");
    const Output output = run("--data " + Data("whole-weights.dat") + " " + settings("") + " " +
                                  Quote(shortFile.string()) + " -",
                              "2\n0 CH4\n0 C2H6\n");
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.err, "carvex-batch: " + shortFile.string() +
                              ": The file ends after 1 of its 3 records.\n");
    const fs::path noCount = write("no-count.txt", "0 CH4\n1 CH4 75 25 0\n");
    const Output uncounted = run("--data " + Data("whole-weights.dat") + " " + settings("") + " " +
                                 Quote(noCount.string()));
    // A count of 0 is a count, but a run of nothing is no success to report.
    EXPECT_EQ(uncounted.err, "carvex-batch: " + noCount.string() +
                                 ": The first line gives 0 records: nothing to run.\n");
    EXPECT_EQ(uncounted.exitCode, 1);
    const fs::path words = write("words.txt", "CH4 75 25 0\n");
    EXPECT_EQ(run("--data " + Data("whole-weights.dat") + " " + settings("") + " " +
                  Quote(words.string()))
                  .err,
              "carvex-batch: " + words.string() +
                  ": The first line must give the number of records; nothing ran.\n");
}

// A batch of 20000 records, for a full disk that stops the run midway.
std::string ManyRecords() {
    std::string many = "20000\n0 CH4\n";
    many += std::string(19999, '\n');  // an empty line repeats the previous record
    return many;
}

struct WriteFailureCase {
    const char* name;
    std::string outTo;
    std::string input;
    const char* cause;
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class CarvexBatchWriteFailureTest : public CarvexBatchTest,
                                    public ::testing::WithParamInterface<WriteFailureCase> {};

// Results that cannot be written are never lost without a word: the run stops at once with
// the cause and exit code 3.
TEST_P(CarvexBatchWriteFailureTest, ResultsThatCannotBeWrittenEndWithThreeAndTheCause) {
    const WriteFailureCase& c = GetParam();
    const Output output = run("--data " + Data("whole-weights.dat") + " " + settings("") + " -",
                              c.input, CARVEX_BATCH_EXECUTABLE, c.outTo);
    EXPECT_EQ(output.exitCode, 3) << c.name;
    EXPECT_EQ(output.err,
              std::string("carvex-batch: writing the results failed: ") + c.cause + "\n")
        << c.name;
}

const WriteFailureCase kWriteFailureCases[] = {
    {"FullDisk", "> /dev/full", "1\n0 CH4\n", "No space left on device"},
    {"FullDiskMidway", "> /dev/full", ManyRecords(), "No space left on device"},
    {"ClosedOutput", ">&-", "1\n0 CH4\n", "Bad file descriptor"},
};

INSTANTIATE_TEST_SUITE_P(Table, CarvexBatchWriteFailureTest,
                         ::testing::ValuesIn(kWriteFailureCases), testing::CaseName{});

// A reader that goes away ends the program at once, as it ends any filter.
TEST_F(CarvexBatchTest, AClosedPipeEndsTheRunAtOnce) {
    const fs::path batch = write("many.txt", "1000000\n0 CH4\n" + std::string(999999, '\n'));
    const std::string command =
        "bash -c " +
        Quote(Quote(CARVEX_BATCH_EXECUTABLE) + " --data " + Data("whole-weights.dat") + " " +
              Quote(batch.string()) + " | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
}

// A device or a FIFO in place of the data or the settings, bounded tables, is refused at once,
// never read without end.
TEST_F(CarvexBatchTest, TablesThatAreNotRegularFilesAreRefusedNamingThem) {
    const fs::path fifo = m_directory / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path good = write("good.txt", "1\n0 CH4\n");
    const Output data = run("--data /dev/zero " + Quote(good.string()));
    EXPECT_EQ(data.exitCode, 1);
    EXPECT_EQ(data.err,
              "carvex-batch: /dev/zero: I/O Error CVX.dat\ncarvex-batch: /dev/zero: a "
              "device, not a regular file\n");
    const Output settingsFifo = run("--data " + Data("whole-weights.dat") + " --settings " +
                                    Quote(fifo.string()) + " " + Quote(good.string()));
    EXPECT_EQ(settingsFifo.exitCode, 1);
    EXPECT_EQ(settingsFifo.err,
              "carvex-batch: " + fifo.string() + ": a FIFO, not a regular file\n");
    const Output folder = run("--data " + Data("whole-weights.dat") + " " + settings("") + " " +
                              Quote(m_directory.string()) + " " + Quote(good.string()));
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_EQ(folder.err, "carvex-batch: cannot open " + m_directory.string() +
                              ": a folder, not a regular file\n");
    EXPECT_EQ(folder.out, "mol: CH4 \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\n\n");
}

// A batch file named on the command line may be a FIFO, a pipe or a device: the user's choice,
// read as it comes, as cat reads it. A FIFO fed slowly, process substitution and /dev/stdin.
TEST_F(CarvexBatchTest, BatchFilesMayBeStreams) {
    const std::string common = "--data " + Data("whole-weights.dat") + " " + settings("") + " ";
    const std::string expected =
        "mol: CH4 \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\n\n"
        "mol: C2H6 \nC2H6 C, 80.00 H, 20.00 N, 0.00  MW,   30.00.\n\n";
    const fs::path fifo = m_directory / "records";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The writer opens the FIFO after the program does and gives a line at a time.
    const std::string writer =
        "(sleep 0.2; printf '2\\n0 CH4\\n'; sleep 0.2; printf '0 C2H6\\n') > " +
        Quote(fifo.string()) + " &";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    const Output fed = run(common + Quote(fifo.string()));
    EXPECT_EQ(fed.exitCode, 0) << fed.err;
    EXPECT_EQ(fed.err, "");
    EXPECT_EQ(fed.out, expected);

    const fs::path script =
        write("substitution.sh", "exec " + Quote(std::string(CARVEX_BATCH_EXECUTABLE)) + " " +
                                     common + "<(printf '2\\n0 CH4\\n0 C2H6\\n')\n");
    const Output substituted = run(Quote(script.string()), "", "/bin/bash");
    EXPECT_EQ(substituted.exitCode, 0) << substituted.err;
    EXPECT_EQ(substituted.out, expected);

    const Output fromStdin = run(common + "/dev/stdin", "2\n0 CH4\n0 C2H6\n");
    EXPECT_EQ(fromStdin.exitCode, 0) << fromStdin.err;
    EXPECT_EQ(fromStdin.out, expected);
}

TEST_F(CarvexBatchTest, ShowsProgressOnlyWhenAsked) {
    const fs::path batch = write("two.txt", "2\n0 CH4\n0 C2H6\n");
    const std::string common =
        "--data " + Data("whole-weights.dat") + " " + settings("") + " " + Quote(batch.string());
    // Standard error is a file here, not a terminal: no progress unless --progress.
    EXPECT_EQ(run(common).err, "");
    EXPECT_EQ(run("--quiet " + common).err, "");
    const std::string shown = run("--progress " + common).err;
    const std::string first = "\r" + batch.string() + ": 0 of 2 records";
    EXPECT_EQ(shown.rfind(first, 0), 0u) << shown;
    // The line is wiped at the end, so what follows starts on a clean line.
    const std::string wiped = "\r" + std::string(first.size() - 1, ' ') + "\r";
    ASSERT_GE(shown.size(), wiped.size());
    EXPECT_EQ(shown.substr(shown.size() - wiped.size()), wiped);
}

// A range the search reads otherwise than written is said once for its record: on standard
// error, among the explanation's warnings and in the JSON's; standard output is the search's.
TEST_F(CarvexBatchTest, SaysWhatTheSearchMadeOfARangeWrittenOtherwise) {
    const fs::path batch = write("swapped.txt", "1\n1 CH4 50 16.67 0 MeOH 1 0.5 0.05\n");
    const std::string common = "--data " + Data("whole-weights.dat") + " " + settings("") + " ";
    const std::string note = "SOLVENT 1 END 0.5 is below INIT 1: only 1 was searched.";
    const Output texts = run(common + Quote(batch.string()));
    EXPECT_EQ(texts.exitCode, 0) << texts.err;
    EXPECT_EQ(texts.err, "carvex-batch: " + batch.string() + ":2: warning: " + note + "\n");
    EXPECT_NE(texts.out.find("Anal. (CH4*1.00MeOH) C, H, N."), std::string::npos) << texts.out;
    const Output explained = run(common + "--explain " + Quote(batch.string()));
    EXPECT_NE(explained.out.find("\nWarning: " + note + "\n"), std::string::npos) << explained.out;
    EXPECT_EQ(explained.err, texts.err);
    const Output json = run(common + "--json " + Quote(batch.string()));
    const nlohmann::json record = nlohmann::json::parse(json.out);
    ASSERT_FALSE(record["warnings"].empty()) << json.out;
    EXPECT_EQ(record["warnings"][0], note);
    EXPECT_EQ(record["reading_warnings"], nlohmann::json::array());
    EXPECT_EQ(json.err, texts.err);
}

// After each estimation: the best amounts of every subset of its components, the verdict and
// the warnings, against the tolerance asked for.
TEST_F(CarvexBatchTest, ExplainsEachEstimationAfterItsTexts) {
    const fs::path batch =
        write("explain.txt", "2\n1 CH4 50 16.67 0 MeOH 0 1 0.05\n0 CH4 none 0 none 0 0\n");
    const Output output = run("--data " + Data("whole-weights.dat") + " " + settings("") +
                              " --explain --tolerance=0.1 " + Quote(batch.string()));
    EXPECT_EQ(output.exitCode, 0) << output.err;
    const std::string explained =
        "Explanations (ACS, tolerance 0.10 %, scatter C 0.25, H 0.25, N 0.25):\n"
        "  1.00 MeOH: C 50.00, H 16.67, N 0.00; largest error 0.00 %, score 2.00, weight 100 % "
        "(within)\n"
        "  the formula alone: C 75.00, H 25.00, N 0.00; largest error 25.00 %, score 11110.22, "
        "weight 0 %\n"
        "Verdict: Best explained by 1.00 MeOH, weight 100 %: largest error 0.00 %, within "
        "0.10 %.\n"
        "Warning: The MeOH amounts that fit about as well reach the END of its range; widen the "
        "range.\n"
        "Sentence: Anal. Calcd for CH4\xC2\xB7"
        "CH4O: C, 50.00; H, 16.67. Found: C, 50.00; H, 16.67.\n\n";
    const std::size_t at = output.out.find("Explanations");
    ASSERT_NE(at, std::string::npos) << output.out;
    // The estimation's texts come first, the calculation's after the explanation, unexplained.
    EXPECT_EQ(output.out.rfind("mol: CH4 solv1:MeOH \n", 0), 0u);
    EXPECT_EQ(output.out.substr(at), explained +
                                         "mol: CH4 \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   "
                                         "16.00.\n\n");
    const Output badTolerance = run("--tolerance=0 " + Quote(batch.string()));
    EXPECT_EQ(badTolerance.exitCode, 2);
    EXPECT_EQ(badTolerance.err.rfind(
                  "carvex-batch: --tolerance takes a percentage from 0.01 to 100\n", 0),
              0u);
}

// The fit settings beside the options: the journal, tolerance and scatter of the verdict, a
// line not understood named on standard error, and the options of the command line over them.
TEST_F(CarvexBatchTest, TakesTheFitSettingsBesideTheOptionsAndTheCommandLineOverThem) {
    const fs::path batch = write("fit.txt", "1\n1 CH4 50 16.67 0 MeOH 0 1 0.05\n");
    write("carvex.conf", "journal RSC\nscatter 0.5 x 0.5\n");
    const std::string common =
        "--data " + Data("whole-weights.dat") + " " + settings("") + " --explain ";
    const Output fromFile = run(common + Quote(batch.string()));
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.err, "carvex-batch: " + (m_directory / "carvex.conf").string() +
                                ": line 2: not understood, the default is used: \"scatter 0.5 "
                                "x 0.5\"\n");
    EXPECT_NE(fromFile.out.find("Explanations (RSC, tolerance 0.30 %, scatter C 0.25, H 0.25, "
                                "N 0.25):"),
              std::string::npos)
        << fromFile.out;
    EXPECT_NE(fromFile.out.find("Sentence: Found: C, 50.0; H, 16.7. CH4\xC2\xB7"
                                "CH4O requires C, 50.0; H, 16.7%.\n"),
              std::string::npos)
        << fromFile.out;
    const Output overridden =
        run(common + "--style=ACS --tolerance=0.2 --scatter=0.3,0.2,0.1 " + Quote(batch.string()));
    EXPECT_NE(overridden.out.find("Explanations (ACS, tolerance 0.20 %, scatter C 0.30, H 0.20, "
                                  "N 0.10):"),
              std::string::npos)
        << overridden.out;
    for (const char* bad :
         {"--style=nature", "--scatter=0.3,0.2", "--scatter=0.3,0,0.1",
          "--scatter=0.3,0.2,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1", "--scatter=0.3,0.2,0.1,"}) {
        const Output refused = run(std::string(bad) + " " + Quote(batch.string()));
        EXPECT_EQ(refused.exitCode, 2) << bad;
    }
}

// One JSON object per record and line, with the figures at full precision.
TEST_F(CarvexBatchTest, PrintsEachRecordAsALineOfJson) {
    const fs::path batch = write("json.txt",
                                 "3\n1 CH4 50 16.67 0 MeOH 0 1 0.05\n0 CH4 none 0 none 0 0\n"
                                 "1 NO2 10 0 20 none 0 1 0.05\n");
    const Output output = run("--data " + Data("whole-weights.dat") + " " + settings("") +
                              " --json --weight=2 " + Quote(batch.string()));
    EXPECT_EQ(output.exitCode, 0) << output.err;
    std::vector<nlohmann::json> records;
    std::istringstream lines(output.out);
    for (std::string line; std::getline(lines, line);) {
        records.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(records.size(), 3u) << output.out;

    const nlohmann::json& estimation = records[0];
    EXPECT_EQ(estimation["source"], batch.string() + ":2");
    EXPECT_EQ(estimation["mode"], "estimation");
    EXPECT_EQ(estimation["formula"], "CH4");
    EXPECT_EQ(estimation["read_as"], "CH4");
    EXPECT_EQ(estimation["mw"], 16.0);
    EXPECT_EQ(estimation["calcd"]["C"], 75.0);
    // The tests' data file has whole-number weights: the record says which differ from the
    // standard table.
    EXPECT_EQ(estimation["atomic_weights"]["table"], "CIAAW 2021 (2024 revisions)");
    EXPECT_EQ(estimation["atomic_weights"]["edited"],
              nlohmann::json::array({"C", "H", "N", "O", "Cl"}));
    EXPECT_EQ(estimation["found"]["H"], 16.67);
    ASSERT_FALSE(estimation["best"].empty());
    const nlohmann::json& best = estimation["best"][0];
    EXPECT_EQ(best["solvent1"]["name"], "MeOH");
    EXPECT_NEAR(best["solvent1"]["amount"].get<double>(), 1.0, 1e-12);
    EXPECT_TRUE(best["solvent2"].is_null());
    EXPECT_TRUE(best["water"].is_null());
    EXPECT_EQ(best["calcd"]["C"], 50.0);
    // Full precision, not the two decimals of the texts.
    EXPECT_NEAR(best["calcd"]["H"].get<double>(), 100.0 / 6.0, 1e-12);
    EXPECT_NE(best["calcd"]["H"].get<double>(), 16.67);
    EXPECT_EQ(best["largest"], 0.0);
    ASSERT_EQ(estimation["explanations"].size(), 2u);
    // Amounts are the grid values they stand for: 20 steps of 0.05 are 1, not
    // 1.0000000000000002.
    const nlohmann::json& pick = estimation["explanations"][0];
    EXPECT_EQ(pick["components"]["MeOH"], 1.0);
    EXPECT_EQ(pick["ranges"]["MeOH"], nlohmann::json::array({1.0, 1.0}));
    EXPECT_EQ(pick["within_tolerance"], true);
    EXPECT_EQ(pick["as_good_as_best"], false);
    // One component, and the found H 16.67 against 16.666...: misfit (0.0033 / 0.25)².
    EXPECT_NEAR(pick["score"].get<double>(), 2.0 + (0.01 / 3 / 0.25) * (0.01 / 3 / 0.25), 1e-9);
    // Its weight of the evidence against the formula alone, whose misfit is some 11,000.
    EXPECT_EQ(pick["weight"], 1.0);
    EXPECT_EQ(estimation["explanations"][1]["components"], nlohmann::json::object());
    EXPECT_EQ(estimation["explanations"][1]["weight"], 0.0);
    EXPECT_TRUE(estimation["list_differs"].is_null());
    EXPECT_EQ(estimation["style"], "ACS");
    EXPECT_EQ(estimation["tolerance"], 0.4);
    EXPECT_EQ(estimation["scatter"]["N"], 0.25);
    EXPECT_EQ(estimation["verdict"],
              "Best explained by 1.00 MeOH, weight 100 %: largest error 0.00 %, within 0.40 %.");
    EXPECT_EQ(estimation["warnings"][0],
              "The MeOH amounts that fit about as well reach the END of its range; widen the "
              "range.");
    EXPECT_EQ(estimation["sentence"],
              "Anal. Calcd for CH4\xC2\xB7"
              "CH4O: C, 50.00; H, 16.67. Found: C, 50.00; H, 16.67.");

    const nlohmann::json& calculation = records[1];
    EXPECT_EQ(calculation["mode"], "calculation");
    EXPECT_EQ(calculation["mixture"]["mw"], 16.0);
    EXPECT_EQ(calculation["conversion"]["given"], 2.0);
    EXPECT_EQ(calculation["conversion"]["unit"], "g");
    EXPECT_EQ(calculation["conversion"]["result"], 0.125);
    EXPECT_EQ(calculation["conversion"]["result_unit"], "mol");

    EXPECT_EQ(records[2]["source"], batch.string() + ":4");
    EXPECT_EQ(records[2]["refused"], "NO2 holds no carbon or hydrogen.");
}

// A CHNS record: S found, N not determined (null), C given as duplicates with their range.
TEST_F(CarvexBatchTest, PrintsSulfurAndTheElementsNotDeterminedInJson) {
    const fs::path batch =
        write("chns.txt", "1\n2 C14H12O3S 64.51/64.61 4.70 - 12.28 none 0 1 0.05\n");
    const Output output = run("--data " + Quote(CARVEX_SHIPPED_DATA_FILE) + " " + settings("") +
                              " --json " + Quote(batch.string()));
    EXPECT_EQ(output.exitCode, 0) << output.err;
    const nlohmann::json record = nlohmann::json::parse(output.out);
    EXPECT_EQ(record["found"]["C"], 64.56);
    EXPECT_EQ(record["found"]["S"], 12.28);
    EXPECT_TRUE(record["found"]["N"].is_null());
    EXPECT_EQ(record["replicates"]["C"]["n"], 2);
    EXPECT_EQ(record["replicates"]["C"]["low"], 64.51);
    EXPECT_EQ(record["replicates"]["C"]["high"], 64.61);
    EXPECT_FALSE(record["replicates"].contains("H"));
    EXPECT_NEAR(record["calcd"]["S"].get<double>(), 12.316, 1e-3);
    const nlohmann::json& best = record["best"][0];
    EXPECT_TRUE(best["error"]["N"].is_null());
    EXPECT_NEAR(best["error"]["S"].get<double>(), 0.04, 1e-9);
    EXPECT_EQ(record["sentence"],
              "Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65; S, 12.32. Found: C, 64.56; H, 4.70; "
              "S, 12.28.");
}

struct UsageCase {
    const char* name;
    const char* arguments;
    int exitCode;
    const char* errStart;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class CarvexBatchUsageTest : public CarvexBatchTest,
                             public ::testing::WithParamInterface<UsageCase> {};

TEST_P(CarvexBatchUsageTest, BadUsagePrintsTheUsageAndEndsWithTwo) {
    const UsageCase& c = GetParam();
    const Output output = run(c.arguments);
    EXPECT_EQ(output.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(output.err.rfind(c.errStart, 0), 0u) << c.name << ": " << output.err;
    EXPECT_EQ(output.out, "") << c.name;
}

const UsageCase kUsageCases[] = {
    {"NoFile", "", 2, "carvex-batch: no batch file given\nusage: carvex-batch"},
    {"UnknownOption", "--fast x", 2, "carvex-batch: unknown option --fast\nusage:"},
    {"BadUnit", "--unit=kg x", 2, "carvex-batch: --unit takes g or mol\nusage:"},
    {"BadWater", "--estimation-water=2 x", 2,
     "carvex-batch: --estimation-water takes 0 or 1\nusage:"},
    {"MissingValue", "x --data", 2, "carvex-batch: --data needs a value\nusage:"},
};

INSTANTIATE_TEST_SUITE_P(Table, CarvexBatchUsageTest, ::testing::ValuesIn(kUsageCases),
                         testing::CaseName{});

TEST_F(CarvexBatchTest, HelpPrintsTheUsageAndEndsWithZero) {
    const Output help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: carvex-batch [--data PATH]", 0), 0u);
    EXPECT_EQ(help.err, "");
}

TEST_F(CarvexBatchTest, ReadsTheFilesBesideTheProgramAndNeverWritesTheSettings) {
    // A copy of the program in its own directory, with its own data and settings there.
    const fs::path program = m_directory / "bin" / "carvex-batch";
    fs::create_directories(program.parent_path());
    fs::copy_file(CARVEX_BATCH_EXECUTABLE, program);
    fs::copy_file(testing::BatchDataDirectory() / "whole-weights.dat",
                  program.parent_path() / "cvx.dat");
    // Style 2 (ACS), water checked at start, best one.
    const std::string settingsLine = "0 0 2 1 1 1\n";
    std::ofstream(program.parent_path() / "cvx.tmp", std::ios::binary) << settingsLine;
    const fs::path batch =
        write("water.txt", "1\n1 CH4 35.29 17.65 0 none 0 0 0 none 0 0 0 0 2 0.5\n");
    const Output output = run(Quote(batch.string()), "", program);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.out, "Anal. (CH4*1.00H2O) C, H, N.\n0.00% error.\n\n");
    EXPECT_EQ(testing::ReadFileBytes(program.parent_path() / "cvx.tmp"), settingsLine);
    // The command line overrides the Water box of the settings.
    const Output dry = run("--estimation-water=0 " + Quote(batch.string()), "", program);
    EXPECT_EQ(dry.out.rfind("Anal. (CH4) N.", 0), 0u);
}

// --check reads a text as a reviewer would: each analysis on its line, recomputed and judged,
// then the summary; the exit status says whether any did not hold.
TEST_F(CarvexBatchTest, ChecksTheAnalysesOfAText) {
    const std::string data = "--data " + Quote(CARVEX_SHIPPED_DATA_FILE);
    const std::string holding =
        "Compound 3 (0.52 g). Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65. Found: C, 64.56; H, "
        "4.70.\n";
    const std::string failing = "Found: C, 80.7; H, 5.2. C16H12O2 requires C, 81.3; H, 5.1%.\n";
    const Output good = run(data + " --check " + Quote(write("good.txt", holding).string()));
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(good.out,
              "1: C14H12O3S: holds.\n"
              "1 analysis found: 1 holding, 0 with problems, 0 not readable. Atomic weights: "
              "CIAAW 2021 (2024 revisions).\n");
    const Output bad =
        run(data + " --check -", "Title\n" + holding + failing + "Anal. (CH4) C, H.\n");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(
        bad.out,
        "2: C14H12O3S: holds.\n"
        "3: C16H12O2: Found C 80.7 lies 0.60 from the printed calcd 81.3, outside \u00B10.40.\n"
        "4: not readable: Only a claim that the analysis of CH4 agrees: no figures to check.\n"
        "3 analyses found: 1 holding, 1 with problems, 1 not readable. Atomic weights: CIAAW 2021 "
        "(2024 revisions).\n");
    const Output stricter =
        run(data + " --tolerance=0.03 --check " + Quote(write("strict.txt", holding).string()));
    EXPECT_EQ(stricter.exitCode, 1);
    const Output missing = run(data + " --check " + Quote((m_directory / "none.txt").string()));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("cannot open"), std::string::npos) << missing.err;
}

TEST_F(CarvexBatchTest, ChecksAsJsonOneObjectPerAnalysis) {
    const Output output =
        run("--data " + Quote(CARVEX_SHIPPED_DATA_FILE) + " --check --json -",
            "Anal. Calcd for C10H12N2O: C, 68.50; H, 6.86. Found: C, 68.40; H, 6.90.\n");
    EXPECT_EQ(output.exitCode, 1);
    std::istringstream lines(output.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const nlohmann::json analysis = nlohmann::json::parse(line);
    EXPECT_EQ(analysis["line"], 1);
    EXPECT_EQ(analysis["formula"], "C10H12N2O");
    EXPECT_EQ(analysis["calcd_printed"]["C"], 68.5);
    EXPECT_NEAR(analysis["calcd_computed"]["C"].get<double>(), 68.1595, 1e-4);
    EXPECT_EQ(analysis["found"]["H"], 6.9);
    ASSERT_EQ(analysis["problems"].size(), 1u);
    EXPECT_EQ(analysis["problems"][0], "Calcd C 68.50 does not follow from C10H12N2O: 68.16.");
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(nlohmann::json::parse(line)["summary"],
              "1 analysis found: 0 holding, 1 with problems, 0 not readable.");
}

// A PDF is read through its text: each analysis named by its page and its line on it.
TEST_F(CarvexBatchTest, ChecksTheAnalysesOfAPdf) {
    const std::string pdf =
        testing::SmallPdf({{{{"Supporting Information", false}}},
                           {{{"Anal. Calcd for C", false},
                             {"16", true},
                             {"H", false},
                             {"12", true},
                             {"O", false},
                             {"2", true},
                             {": C, 81.34; H, 5.12. Found: C, 80.71; H, 5.20.", false}}}});
    const Output output = run("--data " + Quote(CARVEX_SHIPPED_DATA_FILE) + " --check " +
                              Quote(write("si.pdf", pdf).string()));
    EXPECT_EQ(output.exitCode, 1) << output.err;
    EXPECT_EQ(output.out,
              "page 2, line 1: C16H12O2: Found C 80.71 lies 0.63 from the printed calcd 81.34, "
              "outside \u00B10.40.\n"
              "1 analysis found: 0 holding, 1 with problems, 0 not readable. Atomic weights: "
              "CIAAW 2021 (2024 revisions).\n");
    const Output damaged = run("--data " + Quote(CARVEX_SHIPPED_DATA_FILE) + " --check " +
                               Quote(write("cut.pdf", pdf.substr(0, 40)).string()));
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find("cannot read"), std::string::npos) << damaged.err;
}

// --table writes the estimations as one supporting-information table: the verdict's pick, calcd
// and found for each element any record determined, the replicates, found − calcd (whole
// weights: CH4 is C 75.00, H 25.00; CH3Cl is C 23.76, H 5.94, Cl 70.30).
// A pick that holds an inert residue says so in the table's formula: its calcd figures are
// those of the sample with the residue (CH4 with 20 %: C 60, H 20 at whole weights).
TEST_F(CarvexBatchTest, ASupportingTableNamesTheResidueItsFiguresAssume) {
    const fs::path batch = write("residue.txt", "1\n1 CH4 60 20 0 residue 0 30 10\n");
    const Output csv = run("--data " + Data("whole-weights.dat") + " " + settings("") +
                           " --table=csv " + Quote(batch.string()));
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("\n2,CH4,CH4 + 20.00 % inert residue,60.00,60.00,1,,0.00,20.00,20.00,"),
              std::string::npos)
        << csv.out;
}

TEST_F(CarvexBatchTest, WritesTheEstimationsAsASupportingInformationTable) {
    const fs::path batch = write("si.txt",
                                 "3\n1 CH4 75.1/74.9 25 0 MeOH 0 1 0.5\n0 CH4 none 0 none 0 0\n"
                                 "3 CH3Cl C=23.76 H=5.94 Cl=70.30 MeOH 0 1 0.5\n");
    const std::string common =
        "--data " + Data("whole-weights.dat") + " " + settings("") + " --table=";
    const Output csv = run(common + "csv " + Quote(batch.string()));
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out,
              "Record,Compound,Formula,C calcd,C found,C n,C spread,C found \u2212 calcd,H calcd,"
              "H found,H n,H spread,H found \u2212 calcd,N calcd,N found,N n,N spread,N found "
              "\u2212 calcd,Cl calcd,Cl found,Cl n,Cl spread,Cl found \u2212 calcd,Within "
              "\u00B10.40\n"
              "2,CH4,CH4,75.00,75.00,2,74.90\u201375.10,0.00,25.00,25.00,1,,0.00,0.00,0.00,1,,"
              "0.00,,,,,,yes\n"
              "4,CH3Cl,CH3Cl,23.76,23.76,1,,0.00,5.94,5.94,1,,0.00,,,,,,70.30,70.30,1,,0.00,yes\n");
    // The calculation record is no analysis, and says so.
    EXPECT_EQ(csv.err, "carvex-batch: " + batch.string() +
                           ":3: a calculation record has no found values: it is not in the "
                           "table\n");
    const Output markdown = run(common + "markdown " + Quote(batch.string()));
    EXPECT_EQ(markdown.exitCode, 0);
    EXPECT_EQ(markdown.out.substr(0, markdown.out.find('\n')),
              "| Record | Compound | Formula | C calcd | C found | C n | C spread | C found \u2212 "
              "calcd | H calcd | H found | H n | H spread | H found \u2212 calcd | N calcd | N "
              "found | N n | N spread | N found \u2212 calcd | Cl calcd | Cl found | Cl n | Cl "
              "spread | Cl found \u2212 calcd | Within \u00B10.40 |");
    EXPECT_NE(markdown.out.find("| 4 | CH3Cl | CH3Cl | 23.76 | 23.76 | 1 |  | 0.00 |"),
              std::string::npos)
        << markdown.out;
    EXPECT_EQ(run(common + "latex " + Quote(batch.string())).exitCode, 2);
}

// With --explain an analysis outside the tolerance gets the verdict of the usual search over the
// table's solvents and water: C10H13NO2 found as its hemihydrate (C 63.81, H 7.50, N 7.44).
TEST_F(CarvexBatchTest, ExplainsAnAnalysisOutsideTheTolerance) {
    const Output output =
        run("--data " + Quote(CARVEX_SHIPPED_DATA_FILE) + " --check --explain -",
            "Anal. Calcd for C10H13NO2: C, 67.02; H, 7.31; N, 7.82. Found: C, 63.81; H, 7.50; "
            "N, 7.44.\nAnal. Calcd for C14H12O3S: C, 64.60; H, 4.65. Found: C, 64.56; H, 4.70.\n");
    EXPECT_EQ(output.exitCode, 1);
    std::istringstream lines(output.out);
    std::string first;
    std::string second;
    ASSERT_TRUE(std::getline(lines, first) && std::getline(lines, second));
    EXPECT_NE(first.find("Possible explanation: Best explained by 0.50 H2O"), std::string::npos)
        << first;
    EXPECT_EQ(second, "2: C14H12O3S: holds.");
}

}  // namespace
}  // namespace carvex
