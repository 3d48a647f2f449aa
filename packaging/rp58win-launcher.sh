#!/bin/sh
# Starts the installed RP58Win in its settings folder,
# $XDG_CONFIG_HOME/rp58win (~/.config/rp58win by default), where it keeps
# RP58Win.ini: the tool reads and writes its INI in the working directory.
# Documents named relative to the caller's folder are made absolute first;
# flags (-m, /m) and absolute paths pass unchanged.
set -e
config="${XDG_CONFIG_HOME:-}"
case "$config" in
  /*) ;;
  *) config="$HOME/.config" ;;  # unset, empty or relative: the default
esac
home="$config/rp58win"
mkdir -p "$home"
program="$(dirname "$(readlink -f "$0")")/@RP58_LAUNCHED_PROGRAM@"
caller="$(pwd)"
for arg do
  shift
  case "$arg" in
    '' | -* | /*) ;;
    *) arg="$caller/$arg" ;;
  esac
  set -- "$@" "$arg"
done
cd "$home"
exec "$program" "$@"
