/*
 * Carries the framework's JSON report from a child process back to the runner through a file in
 * memory, and reads from it either the listed names or one test's outcome. The order of use is
 * Clear, a process that writes to Path, then Text, since a process that writes nothing would
 * otherwise leave the previous report to be read. Text that does not parse as a report gives
 * nullopt.
 */
#include "support/test_report.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "support/test_process.h"

namespace nayvo::test {
namespace {

using nlohmann::json;

/// A report is written whole at the end of its process, so one that does not parse was cut short.
std::optional<json> Report(const std::string& text) {
  json report = json::parse(text, nullptr, false);
  if (report.is_discarded() || !report.is_object() || !report.contains("testsuites")) return std::nullopt;
  return report;
}

}  // namespace

// Not closed on exec: each process that the runner starts writes its report through its own copy.
ReportFile::ReportFile() : file_(memfd_create("nayvo-test-report", 0)) {
  if (file_ < 0) Refuse(fmt::format("no file for the tests' reports: {}", std::strerror(errno)));
}

ReportFile::~ReportFile() { close(file_); }

// The process that opens the path resolves "self", so it reaches its own inherited descriptor of
// the same number, not the runner's.
std::string ReportFile::Path() const { return fmt::format("/proc/self/fd/{}", file_); }

void ReportFile::Clear() {
  if (ftruncate(file_, 0) != 0) Refuse(fmt::format("the tests' report could not be emptied: {}", std::strerror(errno)));
}

std::string ReportFile::Text() const {
  std::string text;
  char block[1 << 16];
  ssize_t length;
  // Reads at its own offset, wherever the file position stands. A text of 100,000 bytes can arrive
  // as 65,536 and then 34,464; a length of 0 ends the loop.
  for (off_t at = 0; (length = pread(file_, block, sizeof block, at)) != 0; at += length) {
    if (length < 0) Refuse(fmt::format("the tests' report could not be read: {}", std::strerror(errno)));
    text.append(block, static_cast<size_t>(length));
  }
  return text;
}

std::optional<std::set<std::string>> NamesInTheListing(const std::string& text) {
  const std::optional<json> report = Report(text);
  if (!report) return std::nullopt;
  try {
    std::set<std::string> names;
    for (const json& suite : report->at("testsuites")) {
      for (const json& test : suite.at("testsuite"))
        names.insert(suite.at("name").get<std::string>() + "." + test.at("name").get<std::string>());
    }
    return names;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

std::optional<Outcome> OutcomeInTheReport(const std::string& text, const testing::TestInfo& test) {
  const std::optional<json> report = Report(text);
  if (!report) return std::nullopt;
  try {
    for (const json& suite : report->at("testsuites")) {
      if (suite.at("name") != test.test_suite_name()) continue;
      for (const json& entry : suite.at("testsuite")) {
        if (entry.at("name") != test.name() || entry.at("status") != "RUN") continue;
        // Checked before the result, which the framework gives as "COMPLETED" for a failed test as
        // well.
        if (entry.contains("failures")) return Outcome::Failed;
        if (entry.at("result") == "SKIPPED") return Outcome::Skipped;
        if (entry.at("result") == "COMPLETED") return Outcome::Passed;
      }
    }
  } catch (const json::exception&) {
  }
  // Also reached from the empty catch above, so a missing field yields no verdict, just as a test
  // without a run entry does.
  return std::nullopt;
}

}  // namespace nayvo::test
