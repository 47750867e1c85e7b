#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "util/web/web_request_download.h"

namespace nayvo {

/// For a developer to place in a scene: it slowly downloads one file from the development server and logs how it goes.
class WebRequestDownloadTest : public Component {
 private:
  void OnFirstFrame() override { Start(Download()); }
  Routine Download();

  std::optional<WebRequestDownload> download_;
};

}  // namespace nayvo
