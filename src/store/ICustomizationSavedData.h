#pragma once

namespace velmora {

// The saved state of one family of shop items (kits, footballs, celebration animations).
// A state is 0 not purchased, 1 owned, 2 owned and worn; an item never written reads 0.
class ICustomizationSavedData {
  public:
    virtual ~ICustomizationSavedData() = default;
    virtual void SetData(int index, int val) = 0;
    virtual int GetData(int index) = 0;
};

}  // namespace velmora
