#!/usr/bin/env bash
# Two installations with their own settings files on one lesson folder, each in a process of its own,
# run the lesson drill at the same time; afterwards every save reported done must be in a lesson file
# (or in a lesson a teacher deleted), and every lesson file must be whole.
#   shared_folder_drill.sh DRILL ROUNDS local SHIM   one local folder, fsync slowed by the preloaded SHIM
#   shared_folder_drill.sh DRILL ROUNDS samba        one share of a Samba server of the test's own,
#                                                    mounted twice through FUSE, one mount per computer
set -euo pipefail
drill=$1 rounds=$2 where=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  [ "$where" = samba ] && samba_share_stop
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$where" = samba ]; then
  source "$here/../support/samba-share.bash"
  mkdir -p "$work/served"
  status=0
  samba_share_start "$work/served" || status=$?
  [ $status -eq 0 ] || exit $status
  folder_a=$SHARE_A folder_b=$SHARE_B served=$work/served
  preload=""
else
  mkdir -p "$work/shared"
  folder_a=$work/shared folder_b=$work/shared served=$work/shared
  preload=$4
fi

for who in a b; do
  mkdir -p "$work/$who"
  folder_var=folder_$who
  printf '[Lessons]\nSelected=1\n\n[Library]\nLessonFolder=%s\n' "${!folder_var}" >"$work/$who/orvane.INI"
done

LD_PRELOAD=$preload "$drill" run "$work/a" "$rounds" 1 A "$work/a.log" &
pid_a=$!
LD_PRELOAD=$preload "$drill" run "$work/b" "$rounds" 2 B "$work/b.log" &
pid_b=$!
wait $pid_a
wait $pid_b
"$drill" verify "$served" "$work/a.log" "$work/b.log"
