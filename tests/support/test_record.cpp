#include "support/test_record.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/resource.h>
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

/// A name in the framework's report as it was registered. The report writes each byte from 0x80 up as a character
/// of that number, as its escaping takes a char for signed, so each character read back is one byte of the name;
/// one past 0xFF is no such report's.
std::optional<std::string> RegisteredName(const Json& reported) {
  const std::string& text = reported.get_ref<const std::string&>();
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      name += text[i];
    } else if ((byte & 0xFE) == 0xC2 && i + 1 < text.size()) {
      // Two bytes of UTF-8 that hold a character from 0x80 to 0xFF: 110000xx 10xxxxxx.
      name += static_cast<char>(((byte & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
    } else {
      return std::nullopt;
    }
  }
  return name;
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

/// Room for the record where the test lowered its soft limit of open files: the limit is raised to the hard one
/// while the record is made and written, as the sanitizers' checks open files too, and set back after it.
class RoomForTheRecord {
 public:
  RoomForTheRecord() {
    if (getrlimit(RLIMIT_NOFILE, &limit_) != 0 || limit_.rlim_cur >= limit_.rlim_max) return;
    const rlimit raised{limit_.rlim_max, limit_.rlim_max};
    raised_ = setrlimit(RLIMIT_NOFILE, &raised) == 0;
  }
  RoomForTheRecord(const RoomForTheRecord&) = delete;
  RoomForTheRecord& operator=(const RoomForTheRecord&) = delete;
  ~RoomForTheRecord() {
    if (raised_) setrlimit(RLIMIT_NOFILE, &limit_);
  }

 private:
  rlimit limit_{};
  bool raised_ = false;
};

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

/// The record and its path, kept after the program's end for an error that a static counts later. Never ended, as
/// it is written after the other statics are.
struct Kept {
  std::string path;
  Json record;
};
[[clang::no_destroy]] Kept kept;

class Recorder : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override { started_.push_back(&test); }

  void OnTestProgramEnd(const testing::UnitTest& unit) override {
    const RoomForTheRecord room;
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
    kept.record = std::move(record);
    Write(kept.path, kept.record.dump());
  }

 private:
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
      for (const Json& test : suite.at("testsuite")) {
        const std::optional<std::string> name = RegisteredName(suite.at("name")), own = RegisteredName(test.at("name"));
        if (!name || !own) return std::nullopt;
        names.insert(*name + "." + *own);
      }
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
    record.countedAsItEnded = json.value("countedAsItEnded", false);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void RecordAtTheEnd(const std::string& path) {
  kept.path = path;
  testing::UnitTest::GetInstance()->listeners().Append(new Recorder);
}

void RecordAnErrorCountedAtExit() {
  // Where the program ended before its end was recorded, the runner finds no record, and fails the test for that.
  if (kept.record.is_null()) return;
  const RoomForTheRecord room;
  kept.record["countedAsItEnded"] = true;
  Write(kept.path, kept.record.dump());
}

}  // namespace nayvo::test
