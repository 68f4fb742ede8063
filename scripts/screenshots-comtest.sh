#!/usr/bin/env bash
# Writes docs/screenshots/qncomtest-principal.png: the QNComTest window after a run of its
# buttons against the editor, which the bus starts, offscreen, with a fresh profile, a private
# session bus and a sample QNVars database of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build}
scripts/build.sh >/dev/null
sandbox=$(mktemp -d /tmp/qncomtest-capturas.XXXXXX)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox"/{home,config,data,runtime,tmp}
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data"
export XDG_RUNTIME_DIR="$sandbox/runtime" ODBCINI="$sandbox/home/.odbc.ini" TMPDIR="$sandbox/tmp"
export QT_QPA_PLATFORM=offscreen LANG=es_CR.UTF-8
scripts/crear-qnvars.sh >/dev/null
# The bus watches only the service folders that exist when it starts: register first.
"$build/comtest/comtest_captura" --registrar "$(realpath "$build/editor/QNEditor")"
mkdir -p docs/screenshots
dbus-run-session -- "$build/comtest/comtest_captura" "$root/docs/screenshots/qncomtest-principal.png"
