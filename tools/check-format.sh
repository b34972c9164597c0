#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (Debian's, with the repository's
# .clang-format) makes of it. To mend: clang-format -i on the files it names.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run --Werror
