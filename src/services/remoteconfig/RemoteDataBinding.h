#pragma once
#include <vector>

#include "sdk/remoteconfig/RemoteConfigValue.h"
#include "services/remoteconfig/FirebaseRemoteData.h"

// How the analytics hub fills its named items from the active remote values: for every key in the
// server's order and every item in list order, an item whose name contains the key (case and all)
// takes the value in its type's form and raises its event. One key may fill several items; an item
// containing several keys is filled once per key, the last one winning.
class RemoteDataBinding {
  public:
    // A value that cannot be read in an item's form is logged and skipped; the rest still bind.
    // Returns how many fills were made.
    static int bind(std::vector<FirebaseRemoteData>& items, const sdk::RemoteConfigValues& values);
};
