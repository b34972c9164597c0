#pragma once
#include "store/ICustomizationSavedData.h"

namespace velmora {

// Saved states of the celebration animations; holds nothing itself, every call goes to GameConstants.
class AnimationData : public ICustomizationSavedData {
  public:
    void SetData(int index, int val) override;
    int GetData(int index) override;
};

}  // namespace velmora
