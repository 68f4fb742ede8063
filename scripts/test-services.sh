#!/usr/bin/env bash
# The services that tests need beside the session bus: a private PostgreSQL server on loopback,
# with its files in a folder of its own, for the database tests.
#   test-services.sh start SANDBOX   prints the variables to export (nothing when the machine
#                                    has no PostgreSQL: the PostgreSQL tests then skip)
#   test-services.sh stop SANDBOX    stops the server and removes its files
set -euo pipefail
command=${1:?start or stop}
sandbox=${2:?sandbox folder}
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)

as_postgres=()
if [ "$(id -u)" = 0 ]; then as_postgres=(runuser -u postgres --); fi

start() {
  if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
    echo "test-services: no PostgreSQL here; its tests skip" >&2
    return 0
  fi
  local dir
  dir=$(mktemp -d /tmp/qn-pg.XXXXXX)
  echo "$dir" >"$sandbox/postgresql-dir"
  chmod 755 "$dir"
  if [ ${#as_postgres[@]} -gt 0 ]; then chown postgres: "$dir"; fi
  if ! "${as_postgres[@]}" "$pgbin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 \
      >"$dir/initdb.log" 2>&1; then
    echo "test-services: initdb failed, see $dir/initdb.log" >&2
    return 0
  fi
  local port
  for port in $(shuf -i 20000-60000 -n 10); do
    if "${as_postgres[@]}" "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 20 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" \
        start >/dev/null 2>&1; then
      echo "export QN_TEST_PG_HOST=127.0.0.1 QN_TEST_PG_PORT=$port QN_TEST_PG_USER=postgres"
      return 0
    fi
  done
  echo "test-services: PostgreSQL did not start, see $dir/server.log" >&2
}

stop() {
  [ -f "$sandbox/postgresql-dir" ] || return 0
  local dir
  dir=$(cat "$sandbox/postgresql-dir")
  if [ -f "$dir/data/postmaster.pid" ]; then
    "${as_postgres[@]}" "$pgbin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir" "$sandbox/postgresql-dir"
}

case $command in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop SANDBOX" >&2; exit 2 ;;
esac
