#include "engine/io/http.h"

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/io/http_client.h"

namespace nayvo {
namespace {

constexpr int kNapMilliseconds = 10;

/// Made by the first request, so a game that sends nothing never starts the library.
HttpClient* client = nullptr;

}  // namespace

void Http::Send(Owner owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  if (!client) client = new HttpClient;
  client->Start(std::move(request), [owner, onDone = std::move(onDone)](const HttpResponse& response) {
    if (onDone && !owner.IsStale()) Guarded([&] { onDone(response); });
  });
}

Routine Http::Fetch(HttpRequest request, HttpResponse& response) {
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  Send({}, std::move(request), [answer](const HttpResponse& arrived) { *answer = arrived; });
  co_await Until([&answer] { return answer->has_value(); });
  response = std::move(**answer);
}

HttpResponse Http::SendAndWait(HttpRequest request, const std::function<bool()>& isWanted) {
  HttpClient own;  // Other requests must not call back in the middle of the caller's work.
  HttpResponse response{.error = "Request aborted"};
  own.Start(std::move(request), [&response](const HttpResponse& arrived) { response = arrived; });
  for (own.Poll(); own.PendingCount() > 0 && (!isWanted || isWanted()); own.Poll()) own.Wait(kNapMilliseconds);
  return response;
}

std::string Http::Escape(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, text.data(), std::ssize(text)),
                                                       curl_free);
  return escaped.get();
}

std::string Http::FileAddress(const std::string& path) {
  if (path.find("://") != std::string::npos) return path;
  return "file://" + ReplaceAll(Escape(std::filesystem::absolute(path).string()), "%2F", "/");
}

int Http::PendingCount() { return client ? static_cast<int>(client->PendingCount()) : 0; }

void Http::Finish(float mostSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
  for (Step(); PendingCount() > 0 && std::chrono::steady_clock::now() < end; Step()) client->Wait(kNapMilliseconds);
}

void Http::Step() {
  if (client) client->Poll();
}

}  // namespace nayvo
