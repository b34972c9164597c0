#pragma once

// The services' process-wide state (static flags and events, the live controllers, the SDK
// stand-ins and their journal) back to a fresh launch, for in-process runs one after another.
class ServicesState {
  public:
    static void reset();
};
