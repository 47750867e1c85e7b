#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

/// What the framework's own JSON reports say, which the runner takes as the verdict rather than any printed text.
namespace nayvo::test {

enum class Outcome { Passed, Skipped, Failed };

/// A file in memory that every process the runner starts inherits and can write a report to, by its path. It lives
/// no longer than the runner, however the runner ends, so no report is ever left on the disk.
class ReportFile {
 public:
  /// Refuses the run where no such file can be made.
  ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ~ReportFile();

  /// The path that a process started by the runner opens it by.
  std::string Path() const;
  /// Empties it, so that a process that writes nothing leaves no earlier report in it.
  void Clear();
  std::string Text() const;

 private:
  int file_;
};

/// The full names that a listing's report holds; nullopt when the text is not such a report, or not a whole one.
std::optional<std::set<std::string>> NamesInTheListing(const std::string& text);

/// How a report of a test's process says that the test went; nullopt when the text is not such a report, or it does
/// not say that the test ran.
std::optional<Outcome> OutcomeInTheReport(const std::string& text, const testing::TestInfo& test);

}  // namespace nayvo::test
