#!/usr/bin/env bash
# Builds the Debian package of the suite: a stripped Release build in build-package/, packed
# with CPack. Prints where the package is. Install it with
#     apt-get install ./build-package/rekenen_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DREKENEN_TESTS=OFF -DREKENEN_BENCH=OFF -DREKENEN_FUZZ=OFF >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/rekenen_*.deb
