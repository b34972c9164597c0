/*
 * Stores one steady-clock reading during static initialisation, so later calls return the same
 * moment.
 */
#include "app/ProcessStart.h"

namespace velmora::app {

namespace {
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();
}  // namespace

std::chrono::steady_clock::time_point ProcessStart::time() { return kStart; }

}  // namespace velmora::app
