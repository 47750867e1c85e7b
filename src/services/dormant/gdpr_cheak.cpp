#include "services/dormant/gdpr_cheak.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/http.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/rich_text.h"
#include "services/consent/gdpr_template.h"
#include "services/dormant/reply.h"

namespace nayvo {

NAYVO_COMPONENT(GDPRCheak);

void GDPRCheak::OnCreated() { Scene::KeepAcrossLoads(GetObject()); }

void GDPRCheak::OnFirstFrame() {
  const std::string URL =
      Settings::Address("consent.linkCheckHost", "/ad_sdk/ad/info/client?platform=" + GetPlatform());
  if (!URL.empty()) Start(Send(URL));
}

Routine GDPRCheak::Send(std::string URL) {
  HttpResponse response;
  co_await Http::Fetch({.url = URL}, response);
  if (!response.Succeeded()) co_return Log::Error("url : {} ------------Post error is :{}", URL, response.Failure());

  Log::Info("{}", response.body);
  const Json reply = ParseReply(response.body);
  const std::string code = MemberText(reply, "code");
  const std::string message = MemberText(reply, "message");
  if (code != "200" || message != "SUCCESS") co_return Log::Error("code : {},message : {}", code, message);
  for (const Json& entry : reply.value("data", Json::array())) list.emplace_back(Trim(MemberText(entry, "url")));
  CheakServerLink(GDPRTemplate::TextOf("@1017") + GDPRTemplate::TextOf(GetPlatform() == "ios" ? "@1024" : "@1025"));
  Log::Info("<color=red>GDPR链接检测完毕!</color>");
}

void GDPRCheak::CheakServerLink(const std::string& link) {
  if (link.empty()) return;
  for (const std::string& address : list) {
    serverLink += address;
    if (link.find(address) == std::string::npos) Log::Info("<color=red>GDPR缺少链接:{}</color>", address);
  }
  CheakLocalLink(link);
}

void GDPRCheak::CheakLocalLink(const std::string& content) const {
  for (const RichText::Span& span : RichText::Parse(content).spans) {
    std::string_view address = Trim(span.value);
    if (address.ends_with('/')) address.remove_suffix(1);
    if (span.kind == RichText::Kind::Link && serverLink.find(address) == std::string::npos) {
      Log::Info("<color=red>GDPR本地未删除链接:{}</color>", address);
    }
  }
}

}  // namespace nayvo
