/*
 * Sends requests to servers run by the test itself and checks when callbacks arrive, how timeouts
 * behave and which answers are refused. Send works in the background while frames run; SendAndWait
 * gives the response directly. A failure to get an answer is text in "error", whereas an HTTP
 * status such as 404 counts as an answer.
 */
#include "engine/io/http.h"

#include <gmock/gmock.h>

#include "support/frames.h"
#include "support/web_server.h"

namespace nayvo {
namespace {

TEST(Http, CallsBackUnlessTheOwnerIsGone) {
  const test::WebServer server([](const httplib::Request& request, httplib::Response& response) {
    response.status = 404;
    // Echoing the body and the header shows that both were sent: "a" and "b" come back as "ab".
    response.body = request.body + request.get_header_value("sign");
  });
  Object& gone = Object::Create("Gone");
  HttpResponse answer;
  Http::Send(gone, {.url = server.Url()}, [](const HttpResponse&) { ADD_FAILURE() << "called into a dead owner"; });
  Http::Send({}, {.url = server.Url(), .body = "a", .headers = {{"sign", "b"}}},
             [&](const HttpResponse& r) { answer = r; });
  // The owner goes before any frame has run, and its callback must then be dropped although the
  // request itself still completes.
  gone.DestroyNow();
  ASSERT_TRUE(test::RunWhileWaiting([] { return Http::PendingCount() == 0; }));
  EXPECT_EQ(answer.error, "");
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.body, "ab");
}

TEST(Http, ASilentServerHoldsUpNeitherFramesNorTheEnd) {
  const test::SilentServer server;
  Http::Send({}, {.url = server.Url(), .timeout = 1000}, nullptr);
  test::RunSeconds(1);
  // The request's own timeout is far off, so Finish gives up after its 0.05 and leaves the request
  // pending.
  Http::Finish(0.05f);
  EXPECT_EQ(Http::PendingCount(), 1);
  EXPECT_EQ(Http::SendAndWait({.url = server.Url(), .timeout = 0.05f}).error, "Request timeout");
}

TEST(Http, AServerCannotRedirectToALocalFile) {
  const test::WebServer server(
      [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
  const HttpResponse response = Http::SendAndWait({.url = server.Url()});
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.body, "");
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
  const test::TemporaryFolder folder;
  const std::string certificate = folder / "certificate.pem";
  const std::string key = folder / "key.pem";
  // The certificate is signed with its own key, so no authority stands behind it.
  const std::string make = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 2>/dev/null";
  ASSERT_EQ(std::system(fmt::format("{} -out {} -keyout {}", make, certificate, key).c_str()), 0);
  // The client breaks off the handshake, and a server writing to a closed connection would
  // otherwise end the process with this signal.
  signal(SIGPIPE, SIG_IGN);
  httplib::SSLServer server(certificate.c_str(), key.c_str());
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::jthread serving([&] { server.listen_after_bind(); });
  // A server that has not begun to listen would miss its stop.
  while (!server.is_running()) std::this_thread::yield();
  const HttpResponse response = Http::SendAndWait({.url = fmt::format("https://127.0.0.1:{}", port)});
  // The jthread joins when it is destroyed, which would wait forever if the server were still
  // listening.
  server.stop();
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace nayvo
