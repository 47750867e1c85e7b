#include "engine/io/http_client.h"

#include <curl/curl.h>

#include <cmath>
#include <cstring>

namespace nayvo {
namespace {

/// A server that answers without end is cut off here instead of filling the memory.
constexpr size_t kLargestBody = 128 << 20;
/// Whatever a server announces, a caller can add it to the bytes that it has.
constexpr curl_off_t kLongestLength = INT64_MAX / 2;
constexpr long kMostRedirects = 5;
/// To one server. Further requests wait their turn.
constexpr long kMostConnections = 32;

HttpHead HeadOf(CURL* easy) {
  long status = 0;
  curl_off_t length = -1;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  HttpHead head;
  head.status = static_cast<int>(status);
  if (length >= 0) head.contentLength = std::min(length, kLongestLength);

  curl_header* header = nullptr;
  const auto has = [&](const char* name) {
    return curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
  };
  if (has("Content-Range") && std::string_view(header->value).starts_with("bytes ")) {
    head.rangeStart = std::strtoll(header->value + std::strlen("bytes "), nullptr, 10);
  }
  if (const time_t time = has("Last-Modified") ? curl_getdate(header->value, nullptr) : -1; time >= 0) {
    head.lastModified = time;
  }
  return head;
}

}  // namespace

struct HttpClient::Transfer {
  Transfer(HttpRequest asked, Completion completion) : request(std::move(asked)), onDone(std::move(completion)) {
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // Long bodies go out without asking first.
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.body.empty() ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A name look-up that hangs is left behind, not waited for.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (request.useHttp10) curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    SetTimeout();
    if (request.body.empty()) return;
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }

  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void SetTimeout() {
    const auto option = request.timesOutOnlyWhenIdle ? CURLOPT_CONNECTTIMEOUT_MS : CURLOPT_TIMEOUT_MS;
    curl_easy_setopt(easy, option, static_cast<long>(request.timeout * 1000));
    if (!request.timesOutOnlyWhenIdle) return;
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(request.timeout)));
  }

  static size_t Write(char* bytes, size_t, size_t count, void* transfer) {
    return static_cast<Transfer*>(transfer)->Take({bytes, count}) ? count : 0;
  }

  bool TellHead() { return !request.onHead || std::exchange(request.onHead, nullptr)(HeadOf(easy)); }

  bool Take(std::string_view piece) {
    if (!TellHead()) return false;
    if (request.onData) return request.onData(piece);
    response.body += piece;
    return response.body.size() <= kLargestBody;
  }

  void Finish(CURLcode result) {
    response.status = HeadOf(easy).status;
    const bool answered = result == CURLE_OK || response.status != 0;
    if (answered && !TellHead()) result = CURLE_WRITE_ERROR;
    if (result != CURLE_OK) {
      response.error = result == CURLE_OPERATION_TIMEDOUT ? HttpResponse::kTimeout : curl_easy_strerror(result);
    }
    onDone(response);
  }

  HttpRequest request;
  Completion onDone;
  HttpResponse response;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
};

HttpClient::HttpClient() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnections);
}

HttpClient::~HttpClient() {
  for (const auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

void HttpClient::Start(HttpRequest request, Completion onDone) {
  auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onDone));
  CURL* easy = transfer->easy;
  transfers_[easy] = std::move(transfer);
  curl_multi_add_handle(multi_, easy);
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const CURLcode result = message->data.result;
    const auto ended = transfers_.extract(message->easy_handle);
    curl_multi_remove_handle(multi_, ended.key());
    ended.mapped()->Finish(result);
  }
}

void HttpClient::Wait(int milliseconds) { curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr); }

}  // namespace nayvo
