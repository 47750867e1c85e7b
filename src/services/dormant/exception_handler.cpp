#include "services/dormant/exception_handler.h"

#include "engine/app/frame_loop.h"
#include "engine/core/stack_trace.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "host/crypt/crypt_utils.h"
#include "services/dormant/exception_handler_data.h"

namespace nayvo {

void ExceptionHandler::Init() {
  if (!Instance) Instance = Object::Create("ExceptionHandler").Add<ExceptionHandler>();
}

void ExceptionHandler::OnCreated() {
  if (!IsHandler) return;
  // An exception is logged where it was caught, so its trace leads there and not to where it was thrown.
  Log::written.Add(this, [this](Log::Level type, const std::string& text) {
    Handler(text, type >= Log::Level::Error ? StackTrace() : "", type);
  });
  Scene::KeepAcrossLoads(GetObject());
}

void ExceptionHandler::Handler(const std::string& logString, const std::string& stackTrace, Log::Level type) {
  if (!Device::IsOnline() || (type != Log::Level::Error && type != Log::Level::Exception)) return;
  if (const std::string URL = Settings::Address("crashLog.host", "/v2/app_log"); !URL.empty()) {
    const std::string body = ExceptionHandlerData::Packages(type, logString, stackTrace);
    DoPost(URL, body, ToLower(CryptUtils::Md5(body + Settings::Text("crashLog.signText"))));
  }
  if (IsQuitWhenException) FrameLoop::RequestQuit();
}

void ExceptionHandler::DoPost(const std::string& URL, std::string body, const std::string& sign, Action failed,
                              Action succeeded) {
  HttpRequest request{
      .url = URL, .body = std::move(body), .headers = {{"Content-Type", "application/json"}, {"sign", sign}}};
  Http::Send(this, std::move(request), [failed, succeeded](const HttpResponse& response) {
    if (const Action& next = response.Succeeded() ? succeeded : failed) next();
  });
}

}  // namespace nayvo
