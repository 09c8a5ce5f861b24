#!/usr/bin/env bash
# Runs a link command in one of SLOTS lock-file slots, so that at most SLOTS links run at once
# however many build jobs there are (large sanitizer links need much memory each).
# usage: link-slot.sh SLOTS LOCK_FOLDER COMMAND [ARG ...]
set -u
slots=$1
folder=$2
shift 2
mkdir -p "$folder"
while :; do
  for ((i = 0; i < slots; i++)); do
    exec {fd}>"$folder/slot$i"
    if flock -n "$fd"; then
      "$@"
      status=$?
      exec {fd}>&-
      exit "$status"
    fi
    exec {fd}>&-
  done
  sleep 0.1
done
