#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the suite need.
# Idempotent: packages already present are left alone, and apt is not touched when nothing is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6 qt6-translations-l10n
  adwaita-icon-theme
  libgtest-dev libgmock-dev libbenchmark-dev
  unixodbc unixodbc-dev odbcinst libsqliteodbc odbc-postgresql sqlite3
  postgresql
  libhunspell-dev hunspell-es
  libssl-dev openssl
  libzip-dev zipcmp zipmerge ziptool
  dbus dbus-x11 python3-dbus python3-gi xvfb xauth poppler-utils imagemagick fonts-dejavu-core
  xdg-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: instalando ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
