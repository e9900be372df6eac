#!/usr/bin/env bash
# Two mounts of one real Samba share, as two computers sharing a lesson folder: what each sees of the
# other's writes, exclusive creations, replacements by rename, removals and modification times.
# Skipped (77) where the machine refuses FUSE or the server.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/samba-share.bash"

SERVED=$(mktemp -d)
trap 'rm -rf "$SERVED"' EXIT
status=0
samba_share_start "$SERVED" || status=$?
[ "$status" -eq 0 ] || exit "$status"
python3 "$HERE/share_semantics.py" "$SHARE_A" "$SHARE_B" "$SERVED"
