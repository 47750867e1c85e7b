#include "support/test_record.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json.h"
#include "support/test_process.h"

namespace nayvo::test {
namespace {

const std::map<Outcome, std::string> kOutcomes = {
    {Outcome::Passed, "passed"}, {Outcome::Skipped, "skipped"}, {Outcome::Failed, "failed"}};

Outcome OutcomeOf(const testing::TestResult& result) {
  return result.Failed() ? Outcome::Failed : result.Skipped() ? Outcome::Skipped : Outcome::Passed;
}

Outcome OutcomeNamed(const Json& name) {
  for (const auto& [outcome, text] : kOutcomes) {
    if (name == text) return outcome;
  }
  throw std::invalid_argument("not an outcome");
}

/// Where a test stands in the registry, which the runner numbers in the same order.
Place PlaceOf(const testing::TestInfo* test) {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      if (suite.GetTestInfo(j) == test) return {i, j};
    }
  }
  return {};
}

/// Writes the whole text, or says on standard error why not; the runner then finds no record and fails the test.
void Write(const std::string& path, const std::string& text) {
  const int file = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  size_t written = 0;
  for (ssize_t length = 0; file >= 0 && written < text.size(); written += static_cast<size_t>(length)) {
    while ((length = write(file, text.data() + written, text.size() - written)) < 0 && errno == EINTR) {
    }
    if (length < 0) break;
  }
  if (file < 0 || written < text.size())
    fmt::print(stderr, "nayvo_tests: the record of the test could not be written: {}\n", std::strerror(errno));
  if (file >= 0) close(file);
}

class Recorder : public testing::EmptyTestEventListener {
 public:
  explicit Recorder(std::string path) : path_(std::move(path)) {}

  void OnTestStart(const testing::TestInfo& test) override { started_.push_back(&test); }

  void OnTestProgramEnd(const testing::UnitTest& unit) override {
    Json record = {{"tests", Json::array()},
                   {"failedSuites", Json::array()},
                   {"program", kOutcomes.at(OutcomeOf(unit.ad_hoc_test_result()))}};
    for (const testing::TestInfo* test : started_) {
      const Place place = PlaceOf(test);
      record["tests"].push_back(
          {{"suite", place.suite}, {"test", place.test}, {"result", kOutcomes.at(OutcomeOf(*test->result()))}});
    }
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *unit.GetTestSuite(i);
      if (suite.should_run() && suite.ad_hoc_test_result().Failed()) record["failedSuites"].push_back(i);
    }
    Write(path_, record.dump());
  }

 private:
  std::string path_;
  std::vector<const testing::TestInfo*> started_;
};

}  // namespace

RecordFile::RecordFile() : file_(memfd_create("nayvo-test-record", MFD_CLOEXEC)) {
  if (file_ < 0) Refuse(fmt::format("no file for the tests' records: {}", std::strerror(errno)));
}

RecordFile::~RecordFile() { close(file_); }

std::string RecordFile::Path() const { return fmt::format("/proc/{}/fd/{}", getpid(), file_); }

void RecordFile::Clear() {
  if (ftruncate(file_, 0) != 0) Refuse(fmt::format("the tests' record could not be emptied: {}", std::strerror(errno)));
}

std::string RecordFile::Text() const {
  std::string text;
  char block[1 << 16];
  ssize_t length;
  for (off_t at = 0; (length = pread(file_, block, sizeof block, at)) != 0; at += length) {
    if (length < 0) Refuse(fmt::format("the tests' record could not be read: {}", std::strerror(errno)));
    text.append(block, static_cast<size_t>(length));
  }
  return text;
}

std::optional<std::set<std::string>> NamesInTheListing(const std::string& text) {
  // A report is written whole at the end of its process, so one that does not parse was cut short.
  const Json report = Json::parse(text, nullptr, false);
  if (report.is_discarded()) return std::nullopt;
  try {
    std::set<std::string> names;
    for (const Json& suite : report.at("testsuites")) {
      for (const Json& test : suite.at("testsuite"))
        names.insert(suite.at("name").get<std::string>() + "." + test.at("name").get<std::string>());
    }
    return names;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::optional<Record> RecordIn(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  try {
    Record record;
    for (const Json& test : json.at("tests")) {
      record.tests.emplace_back(Place{test.at("suite").get<int>(), test.at("test").get<int>()},
                                OutcomeNamed(test.at("result")));
    }
    for (const Json& suite : json.at("failedSuites")) record.failedSuites.insert(suite.get<int>());
    record.program = OutcomeNamed(json.at("program"));
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void RecordAtTheEnd(const std::string& path) {
  testing::UnitTest::GetInstance()->listeners().Append(new Recorder(path));
}

}  // namespace nayvo::test
