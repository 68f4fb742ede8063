#!/usr/bin/env bash
# Creates the embedded default QNVars database when there is none: a SQLite database with the
# tables and installation rows in the user data folder, and the unixODBC user data source
# "QNVars" that reaches it. An existing data source or database file is left as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${XDG_DATA_HOME:-$HOME/.local/share}/TALVEN/QNVars
database=$folder/QNVars.db

if odbcinst -q -s -n QNVars >/dev/null 2>&1; then
  exit 0
fi
mkdir -p "$folder"
if [ ! -f "$database" ]; then
  # Built beside its final name and moved there whole, so that a failed run leaves no half
  # database that later runs would take as made.
  partial=$(mktemp "$folder/QNVars.db.XXXXXX")
  trap 'rm -f "$partial"' EXIT
  sqlite3 -bail "$partial" <"$root/shared/qnvars/sqlite.sql"
  mv "$partial" "$database"
fi
printf '[QNVars]\nDescription=QNVars\nDriver=SQLite3\nDatabase=%s\n' "$database" |
  odbcinst -i -s -h -r >/dev/null
echo "QNVars: base de datos $database"
