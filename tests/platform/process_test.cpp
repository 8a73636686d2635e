// Whole-process runs of machine_probe on the headless machine: key script on standard
// input, picture in PLAYR_SCREEN, exit status and hand-over as outside checks see them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine.h"
#include "png_decode.h"
#include "support/temp_dir.h"

namespace {

// A value-initialised result, status -1 with empty output, is also what Probe returns when it
// cannot create its pipe.
struct ProbeResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
};

class ProbeRun : public testing::Test {
 protected:
  void SetUp() override {
    // dir_ is a path prefix: the script and the picture add ".keys" and ".png" to it.
    dir_ = (scratch_.path() / "probe").string();
  }

  std::string Screen() const { return dir_ + ".png"; }

  // Runs the probe with `script` as standard input (a file, read by both programs of a
  // hand-over in turn) and the given machine variables.
  ProbeResult Probe(const std::string& script, const std::vector<std::pair<std::string, std::string>>& env,
            const std::string& tail = "") {
    const std::string keys = dir_ + ".keys";
    {
      std::ofstream f(keys, std::ios::binary);
      f << script;
    }
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
      const int in = open(keys.c_str(), O_RDONLY);
      dup2(in, 0);
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      // The test's own PLAYR_ variables are dropped first, so only `env` decides headless mode,
      // the picture path and the clock.
      for (const char* name : {"PLAYR_HEADLESS", "PLAYR_SCREEN", "PLAYR_TIME"}) unsetenv(name);
      for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
      std::string arg0 = "machine_probe";
      std::string arg1 = tail;
      // An empty tail ends argv after the program name; any other tail is one argument, spaces and
      // all, as "05 TAIL" comes back whole.
      char* argv[] = {arg0.data(), tail.empty() ? nullptr : arg1.data(), nullptr};
      execv(MACHINE_PROBE, argv);
      // Reached only when execv fails; the parent then sees status 127.
      _exit(127);
    }
    // Without closing its write end the parent would hold the pipe open and the read loop below
    // would never see end of file.
    close(out[1]);
    ProbeResult run;
    char buf[4096];
    // Output is read to end of file before waitpid, so a probe filling the pipe buffer cannot
    // stall; a handed-over program's lines arrive here too.
    for (;;) {
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      run.out.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  std::vector<std::pair<std::string, std::string>> Headless() const {
    return {{"PLAYR_HEADLESS", "1"}, {"PLAYR_SCREEN", Screen()}};
  }

  testsupport::ScratchDir scratch_;
  std::string dir_;
};

TEST_F(ProbeRun, ReadsTheScriptAndEndsWithStatus3WhenItRunsOut) {
  const ProbeResult run = Probe("a Esc F1 A-X #-145 #176 C-PgUp\n", Headless(), "05 TAIL");
  // Status 3 is the end when the script runs out; without PLAYR_TIME the clock reads 12:00:00 on
  // 2000-01-01.
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out,
            "tail=05 TAIL\n"
            "time=12:00:00 date=2000-01-01 weekday=6\n"
            "key=97\nkey=27\nkey=-59\nkey=-45\nkey=-145\nkey=176\nkey=-132\n");
}

TEST_F(ProbeRun, EndsWhenItSaysSo) {
  // "q" ends with status 0 before the next word is read, so "never" must not appear in the output.
  const ProbeResult run = Probe("q never-read", Headless());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("never"), std::string::npos);
}

TEST_F(ProbeRun, ClockTimeFromPlayrTime) {
  auto env = Headless();
  env.emplace_back("PLAYR_TIME", "08:30:15");
  const ProbeResult run = Probe("", env);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.out.find("time=08:30:15 date=2000-01-01"), std::string::npos) << run.out;
}

TEST_F(ProbeRun, GraphicsScreenIsWrittenAtTheEnd) {
  const ProbeResult run = Probe("g", Headless());
  EXPECT_EQ(run.status, 3);
  std::string why;
  const auto png = platform_test::DecodePngFile(Screen(), &why);
  ASSERT_TRUE(png.has_value()) << why;
  ASSERT_EQ(png->width, 1024);
  ASSERT_EQ(png->height, 768);
  // Colour 12 at (199,59) but not at (200,59) or (150,60) pins the right and bottom edges of the
  // filled area.
  EXPECT_EQ(png->At(100, 50), 12);
  EXPECT_EQ(png->At(199, 59), 12);
  EXPECT_EQ(png->At(200, 59), 0);
  EXPECT_EQ(png->At(150, 60), 0);
  EXPECT_EQ(png->At(0, 0), 0);
  EXPECT_EQ(png->palette[12], 0xFFFF55u);  // register 12 set to 0x3E
  EXPECT_EQ(png->palette[1], 0x0000AAu);
}

TEST_F(ProbeRun, TextScreenIsWrittenAtTheEnd) {
  const ProbeResult run = Probe("g t", Headless());
  EXPECT_EQ(run.status, 3);
  const auto png = platform_test::DecodePngFile(Screen());
  ASSERT_TRUE(png.has_value());
  ASSERT_EQ(png->width, 640);
  ASSERT_EQ(png->height, 400);
  int fore = 0, back = 0, other = 0;
  // x 24 to 39, y 32 to 47 span text cells 3 and 4 of row 2; only colours 14 and 1 may appear
  // there.
  for (int y = 32; y < 48; ++y) {
    for (int x = 24; x < 40; ++x) {
      const int v = png->At(x, y);
      fore += v == 14;
      back += v == 1;
      other += v != 14 && v != 1;
    }
  }
  EXPECT_GT(fore, 20);
  EXPECT_GT(back, 100);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(png->At(0, 0), 0);
  EXPECT_EQ(png->palette[12], 0xFF5555u);  // the mode set restored the palette
}

TEST_F(ProbeRun, NoPictureUnlessAskedFor) {
  const ProbeResult run = Probe("g", {{"PLAYR_HEADLESS", "1"}});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(access(Screen().c_str(), F_OK), 0);
}

// The program started in place of the probe reads on where the probe stopped.
TEST_F(ProbeRun, HandOverPassesTheRestOfTheScriptAndTheNextTail) {
  // "h" hands over after key 104; the next program gets the tail "handed over" and reads on from
  // "b".
  const ProbeResult run = Probe("a h b\nc", Headless(), "first");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out,
            "tail=first\ntime=12:00:00 date=2000-01-01 weekday=6\nkey=97\nkey=104\n"
            "tail=handed over\ntime=12:00:00 date=2000-01-01 weekday=6\nkey=98\nkey=99\n");
  EXPECT_TRUE(platform_test::DecodePngFile(Screen()).has_value());
}

TEST_F(ProbeRun, HandOverWithoutNextTailPassesItsOwn) {
  // "H" hands over without a new tail, so the second program gets the first's tail byte for byte,
  // the byte above 127 included.
  const ProbeResult run = Probe("H x", Headless(), "07 \xB0XYZ");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out,
            "tail=07 \xB0XYZ\ntime=12:00:00 date=2000-01-01 weekday=6\nkey=72\n"
            "tail=07 \xB0XYZ\ntime=12:00:00 date=2000-01-01 weekday=6\nkey=120\n");
}

}  // namespace
