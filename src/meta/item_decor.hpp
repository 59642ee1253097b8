// One category tab of the decor screen: the place's icon and the mark of the selected tab. A tap clicks and
// tells the screen.
#pragma once
#include <functional>

#include "core/decor_datas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

class ItemDecor : public eng::Component {
 public:
  eng::Handle<eng::Button> buttonClick;
  eng::Handle<eng::UiImage> icon;
  eng::Handle<eng::Object> selectObject;
  DecorDataInfor decorDataInfor;
  std::function<void()> callbackClick;

  void SetData(const DecorDataInfor& category);
  void AddListenClick(std::function<void()> callback) { callbackClick = std::move(callback); }
  void SetStateSelect(bool isSelect);

 protected:
  void Start() override;
};
