#pragma once

// Which signal of the app's return runs the app-open resume rule.
enum class AppOpenShowCallStyle { AppState = 0, AppPause = 1, AppFocus = 2 };
