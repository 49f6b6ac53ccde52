#!/usr/bin/env bash
# A private PostgreSQL cluster for the tests of server-based central models, on 127.0.0.1 with a free port.
#
#   postgres-cluster.sh start FOLDER   makes the cluster in FOLDER, starts it, writes FOLDER/port
#   postgres-cluster.sh stop FOLDER    stops it by the pid it wrote, and removes FOLDER
#
# It has the users ana and ben (who may change the folder "projects", and ben not see the folder "secret") and reader
# (who may only read "projects"). Their passwords are FOLDER/passwords, made anew each time. As root, the cluster
# runs as the unprivileged user nobody.
set -euo pipefail

action=$1
folder=$2
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)

as_owner() {
    if ((EUID == 0)); then runuser -u nobody -- "$@"; else "$@"; fi
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start() {
    rm -rf "$folder"
    mkdir -p "$folder"
    ((EUID == 0)) && chown nobody:nogroup "$folder"
    local port password_ana password_ben password_reader
    port=$(free_port)
    password_ana=$(head -c 12 /dev/urandom | base64 | tr -d '/+=')
    password_ben=$(head -c 12 /dev/urandom | base64 | tr -d '/+=')
    password_reader=$(head -c 12 /dev/urandom | base64 | tr -d '/+=')
    as_owner "$bin/initdb" -D "$folder/data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
        --no-instructions >"$folder/initdb.log"
    as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
        -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$folder" start >/dev/null
    as_owner "$bin/psql" -h "$folder" -p "$port" -U postgres -q -v ON_ERROR_STOP=1 <<SQL
CREATE DATABASE talvo;
\c talvo
CREATE ROLE ana LOGIN PASSWORD '$password_ana';
CREATE ROLE ben LOGIN PASSWORD '$password_ben';
CREATE ROLE reader LOGIN PASSWORD '$password_reader';
REVOKE ALL ON SCHEMA public FROM PUBLIC;
CREATE SCHEMA projects;
GRANT USAGE, CREATE ON SCHEMA projects TO ana, ben;
GRANT USAGE ON SCHEMA projects TO reader;
ALTER DEFAULT PRIVILEGES FOR ROLE ana, ben IN SCHEMA projects GRANT ALL ON TABLES TO ana, ben;
ALTER DEFAULT PRIVILEGES FOR ROLE ana, ben IN SCHEMA projects GRANT SELECT ON TABLES TO reader;
CREATE SCHEMA secret;
GRANT USAGE, CREATE ON SCHEMA secret TO ana;
SQL
    echo "$port" >"$folder/port"
    printf 'ana %s\nben %s\nreader %s\n' "$password_ana" "$password_ben" "$password_reader" >"$folder/passwords"
    chmod 600 "$folder/passwords"
}

stop() {
    [[ -f $folder/data/postmaster.pid ]] || { rm -rf "$folder"; return 0; }
    local pid
    pid=$(head -1 "$folder/data/postmaster.pid")
    kill -INT "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -rf "$folder"
}

"$action"
