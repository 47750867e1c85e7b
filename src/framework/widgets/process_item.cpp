#include "framework/widgets/process_item.h"

#include "engine/scene/template.h"
#include "framework/util.h"

namespace nayvo {

std::unique_ptr<MyWidget::ProcessItem> MyWidget::ProcessItem::Create(Object& object) {
  auto counter = std::make_unique<ProcessItem>();
  counter->con_ = object.Child("con");
  counter->item_ = object.Child("Image");
  object.SetActive(false);
  return counter;
}

void MyWidget::ProcessItem::SetTotalProCnt(int count) {
  totalCnt_ = count;
  // The old pips last until the frame's end, and must not take room in the row till then.
  for (Object* pip : trsArr_) pip->SetActive(false);
  Util::RemoveAllChildren(*con_);
  trsArr_.clear();
  for (int i = 0; i < count; ++i) trsArr_.emplace_back(Template::Copy(*item_, con_))->SetActive(true);
}

void MyWidget::ProcessItem::SetProCnt(int played) {
  proCnt_ = played;
  for (int i = 0; i < static_cast<int>(trsArr_.size()); ++i) {
    trsArr_[i]->Child(0).SetActive(i < played);
    trsArr_[i]->Child(1).SetActive(i == played);
  }
}

}  // namespace nayvo
