#include "engine/io/preference_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nayvo {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The write-ahead log survives both a kill and a power cut without waiting for the disk on every frame.
constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

Statement Prepare(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
  if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
  return ColumnText(row, column);
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// The characters that mean something in a file URI are escaped, so any folder name works.
std::string FileUri(const fs::path& path) {
  std::string uri = "file:";
  for (const char c : fs::absolute(path).lexically_normal().string()) {
    uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int{c}) : std::string(1, c);
  }
  return uri;
}

bool IsDamage(int status) { return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR; }

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder) : path_(folder / "preferences.db") {
  std::error_code error;
  fs::create_directories(folder, error);
  folderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock_ < 0) {
    StopWriting(error ? error.message() : std::strerror(errno));
  } else if (flock(folderLock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    StopWriting("another copy of the game is using it");
  } else if (access(folder.c_str(), W_OK) != 0) {
    StopWriting("the folder is read-only");
  }
}

PreferenceFile::~PreferenceFile() {
  connection_.reset();
  if (folderLock_ >= 0) close(folderLock_);
}

PreferenceValues PreferenceFile::Load() {
  std::error_code ignored;
  if (!fs::exists(path_, ignored)) return {};
  PreferenceValues values;
  int status = Connect("", mayWrite_ ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
  if (status == SQLITE_OK) status = ReadInto(values);
  if (status != SQLITE_OK && !IsDamage(status)) {
    // The log's side files could not be made. The main file can still be read, but must then be left alone.
    StopWriting(sqlite3_errstr(status));
    status = Connect("?immutable=1", SQLITE_OPEN_READONLY);
    if (status == SQLITE_OK) status = ReadInto(values);
  }
  // Closing must not fold the log into a file that is damaged or is not ours to write.
  if (connection_) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection_.reset();
  if (status == SQLITE_OK) return values;
  if (mayWrite_) MoveAside();
  return {};
}

bool PreferenceFile::Write(const PreferenceChanges& changes) {
  if (!mayWrite_) return false;
  int status = SQLITE_OK;
  if (!connection_) {
    status = Connect("", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (status == SQLITE_OK) status = Execute(kSetUp);
  }
  if (status == SQLITE_OK) status = Apply(changes);
  if (status == SQLITE_OK) return true;
  connection_.reset();  // Rolls the transaction back.
  Warn(fmt::format("cannot save to {} ({}); the game will keep trying", path_.string(), sqlite3_errstr(status)));
  return false;
}

int PreferenceFile::Connect(const char* uriOptions, int flags) {
  sqlite3* connection = nullptr;
  const std::string uri = FileUri(path_) + uriOptions;
  const int status = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
  connection_ = Connection(connection, sqlite3_close);
  // Another program that is only looking at the file, such as a backup, holds it for a moment at most.
  constexpr int kPatienceMs = 500;
  sqlite3_busy_timeout(connection, kPatienceMs);
  return status;
}

int PreferenceFile::ReadInto(PreferenceValues& values) {
  sqlite3* connection = connection_.get();
  const Statement check = Prepare(connection, "PRAGMA quick_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(connection);
  if (ColumnText(check.get(), 0) != "ok") return SQLITE_CORRUPT;

  // A kill during the very first write leaves a sound file with no table yet.
  const Statement tables = Prepare(connection, "SELECT 1 FROM sqlite_master");
  if (tables && sqlite3_step(tables.get()) == SQLITE_DONE) return SQLITE_OK;

  const Statement rows = Prepare(connection, "SELECT key, value FROM preferences");
  if (!rows) return sqlite3_errcode(connection);
  int status = SQLITE_OK;
  while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
  }
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

int PreferenceFile::Apply(const PreferenceChanges& changes) {
  if (const int status = Execute("BEGIN IMMEDIATE"); status != SQLITE_OK) return status;
  const Statement put = Prepare(connection_.get(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  const Statement erase = Prepare(connection_.get(), "DELETE FROM preferences WHERE key = ?");
  if (!put || !erase) return SQLITE_ERROR;
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = value ? put.get() : erase.get();
    Bind(statement, 1, key);
    if (value) std::visit([&](const auto& typed) { Bind(statement, 2, typed); }, *value);
    if (const int status = sqlite3_step(statement); status != SQLITE_DONE) return status;
    sqlite3_reset(statement);
  }
  return Execute("COMMIT");
}

int PreferenceFile::Execute(const char* sql) { return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr); }

void PreferenceFile::MoveAside() {
  std::error_code error;
  std::string aside = path_.string() + ".damaged";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", path_.string(), n);
  fs::rename(path_, aside, error);
  if (error) return StopWriting("the file is damaged and cannot be moved aside");
  for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::rename(path_.string() + suffix, aside + suffix, error);
  fmt::print(stderr, "nayvo: the save was damaged; it is kept as {} and a new one begins\n", aside);
}

void PreferenceFile::StopWriting(const std::string& reason) {
  mayWrite_ = false;
  Warn(fmt::format("cannot save to {} ({}); this run's progress will not be kept", path_.string(), reason));
}

void PreferenceFile::Warn(const std::string& line) {
  if (!warned_) std::fprintf(stderr, "nayvo: %s\n", line.c_str());
  warned_ = true;
}

}  // namespace nayvo
