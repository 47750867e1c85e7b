#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_record.h"
#include "support/test_selection.h"

/// What the runner prints around its tests as the framework prints it around a run, in the framework's colours, which
/// it also passes on to each test's process.
namespace nayvo::test {

/// Whether the output has colours, decided once as the framework decides it from its colour flag, the output and
/// the terminal.
bool InColour();
/// A text in one of the framework's colours, when the output has colours: '1' red, '2' green, '3' yellow.
std::string Coloured(std::string_view text, char colour);
/// One of the framework's tags, such as "[  FAILED  ] ": green where it is good news, red where not.
std::string Tag(const char* tag, bool good);
std::string FullName(const testing::TestInfo& test);
/// The framework's words for a typed or parameterised test's parameters, after its name where it failed.
std::string Parameters(const testing::TestInfo& test);

struct Result {
  TestInPass entry;
  Outcome outcome;
};

/// What a pass ran, as the framework holds it at the pass's end.
struct Pass {
  std::vector<Result> results;
  /// By their index in the registry.
  std::set<int> failedSuites;
  bool programFailed = false;

  bool Passed() const;
  /// The tests that went so, in the order that the framework lists them: the suites as registered, and each
  /// suite's tests as they ran.
  std::vector<const testing::TestInfo*> Listed(Outcome outcome) const;
};

void PrintPassHeader(int pass, int seed, const TestSelection& selection);
/// What the framework's printers show of a test that failing fast skips.
void PrintSkippedByFailingFast(const testing::TestInfo& test);
/// The framework's end of a pass, in full or brief.
void PrintSummary(const Pass& pass, const TestSelection& selection, std::chrono::milliseconds time);

}  // namespace nayvo::test
