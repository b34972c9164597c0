#pragma once

namespace velmora {

// Adds to the stored coin balance at once, held at the largest int, and returns the new balance.
// Every reward credits through here, so a damaged store's huge balance never wraps negative. The
// write is a write group of its own, or joins the caller's open one.
int creditCoins(int amount);

}  // namespace velmora
