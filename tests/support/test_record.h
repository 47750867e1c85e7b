#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// What each test's process tells the runner of its test: the framework's own results, as a listener in that process
/// finds them at the program's end. Neither the test's printed text nor the framework's report, which mixes a test's
/// properties into its result, is taken for a verdict.
namespace nayvo::test {

enum class Outcome { Passed, Skipped, Failed };

/// A test's place in the binary's registry: its suite's index and its own, as registered. Unlike a full name, it is
/// the same test's in every process of the binary, and no two tests share it.
struct Place {
  int suite = -1;
  int test = -1;
  auto operator<=>(const Place&) const = default;
};

/// What a test's process recorded at its program's end.
struct Record {
  /// Each test that started, with its own result.
  std::vector<std::pair<Place, Outcome>> tests;
  /// The suites whose results outside any test, in their set-up or tear-down, failed.
  std::set<int> failedSuites;
  /// The result outside any test suite: the global environments'.
  Outcome program = Outcome::Passed;
  /// Whether an error was counted after the program's end, as its statics were ended.
  bool countedAsItEnded = false;
};

/// A file in memory that a process started by the runner writes to by its path: the listing's report, then each
/// test's record in turn. It lives no longer than the runner, however the runner ends, so nothing is ever left on
/// the disk. The path is through the runner's own descriptors, so a test that closes all of its own still reaches it.
class RecordFile {
 public:
  /// Refuses the run where no such file can be made.
  RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  std::string Path() const;
  /// Empties it, so that a process that writes nothing leaves no earlier record in it.
  void Clear();
  std::string Text() const;

 private:
  int file_;
};

/// The full names that the framework's report of a listing holds; nullopt when the text is not such a report, or
/// not a whole one.
std::optional<std::set<std::string>> NamesInTheListing(const std::string& text);

/// The record in a text; nullopt when it is not a whole one.
std::optional<Record> RecordIn(const std::string& text);

/// Makes this process, which runs a test for the runner, record what the framework holds at its end in `path`.
void RecordAtTheEnd(const std::string& path);
/// Adds to that record that an error was counted after it was written, as the statics were ended.
void RecordAnErrorCountedAtExit();

}  // namespace nayvo::test
