#pragma once

// Remote numbers are doubles; the game keeps 32-bit integers.
class RemoteNumber {
  public:
    // Truncated toward zero (2.9 → 2, -2.9 → -2); values beyond the 32-bit range saturate at its
    // ends, and NaN keeps `fallback`, so a misconfigured server value can never wrap around.
    static int toInt(double value, int fallback);
};
