#!/usr/bin/env bash
# Installs the Debian 12 packages of the Windows build and its Wine tests,
# when missing; the list is setup.sh's "windows" one, the Linux build's
# packages come from setup.sh as well.
set -euo pipefail
exec bash "$(dirname "$0")/setup.sh" windows
