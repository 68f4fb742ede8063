#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under a private D-Bus session, on Qt's
# offscreen platform, with XDG folders and HOME of its own (each test process makes fresh ones
# inside these). Extra arguments go to ctest, e.g. -R Radidar.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh
scripts/build.sh

sandbox=$(mktemp -d /tmp/qn-test.XXXXXX)
cleanup() {
  if [ -x "$root/scripts/test-services.sh" ]; then "$root/scripts/test-services.sh" stop "$sandbox" || true; fi
  rm -rf "$sandbox"
}
trap cleanup EXIT
mkdir -p "$sandbox"/{home,config,data,cache,runtime}
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data"
export XDG_CACHE_HOME="$sandbox/cache" XDG_RUNTIME_DIR="$sandbox/runtime"
export QT_QPA_PLATFORM=offscreen
# Services that tests need beside the session bus (a database server) start here.
if [ -x scripts/test-services.sh ]; then eval "$(scripts/test-services.sh start "$sandbox")"; fi

cd "${BUILD_DIR:-build}"
dbus-run-session -- ctest --output-on-failure -j "$(nproc)" "$@"
