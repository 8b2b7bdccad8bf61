#pragma once

// Tests of what a user who may not write somewhere meets: as root, who writes anywhere, the
// test runs again as the user nobody.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace quorvel {

// As root this process runs the current test again as the user nobody, and the outcome there
// is the test's; as anyone else the test runs here.
enum class Where { kHere, kRanAsNobody, kCannot };

inline Where RunAsNobody(std::string& why) {
  if (::geteuid() != 0) return Where::kHere;
  constexpr const char* kSetpriv = "/usr/bin/setpriv";
  if (::access(kSetpriv, X_OK) != 0) {
    why = "run as root and there is no /usr/bin/setpriv to run as an unprivileged user";
    return Where::kCannot;
  }
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command =
      std::string("timeout 60 ") + kSetpriv + " --reuid=65534 --regid=65534 --clear-groups '" +
      self + "' --gtest_filter=" + test->test_suite_name() + "." + test->name() + " 2>&1";
  FILE* run = ::popen(command.c_str(), "r");
  if (run == nullptr) {
    why = "cannot start " + command;
    return Where::kCannot;
  }
  std::string output;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, run))
    output.append(buffer, got);
  const int status = ::pclose(run);
  if (output.find("[==========]") == std::string::npos) {
    why = "could not run as the user nobody (uid 65534): " + output;
    return Where::kCannot;
  }
  std::printf("As the user nobody:\n%s", output.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed as the user nobody";
  EXPECT_THAT(output, ::testing::HasSubstr("[  PASSED  ] 1 test."))
      << "did not pass as the user nobody";
  return Where::kRanAsNobody;
}

#define RUN_UNPRIVILEGED()      \
  do {                          \
    std::string why;            \
    switch (RunAsNobody(why)) { \
      case Where::kHere:        \
        break;                  \
      case Where::kRanAsNobody: \
        return;                 \
      case Where::kCannot:      \
        GTEST_SKIP() << why;    \
    }                           \
  } while (false)

}  // namespace quorvel
