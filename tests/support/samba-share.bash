# A real network share for tests: a Samba server of the test's own on the loopback, serving one
# folder, mounted twice through smbnetfs (FUSE) as two "computers" would mount it.
#
#   source tests/support/samba-share.bash
#   samba_share_start "$dir" || exit $?     # 77 (SAMBA_SHARE_SKIP) where the machine cannot
#   ... "$SHARE_A"/x and "$SHARE_B"/x are the same file as "$dir"/x, seen by two clients ...
#   samba_share_stop                        # also run on exit; safe to call twice
#
# Also set: SAMBA_SHARE_PORT (the server's port) and SAMBA_SHARE_LOGS (the folder of its and the
# mounts' logs, until stopped). The share path names the port ("127.0.0.1:PORT/lessons"): smbnetfs
# takes a server's port from its folder name.
#
# The server runs as root (smbd becomes the share's user; it cannot as anyone else) on a free high
# port of 127.0.0.1 only, with its configuration, databases, pid and logs in a temporary folder;
# no system-wide configuration is read or written. Call the functions from the test's own shell
# (not in a subshell): they start background processes that samba_share_stop waits for. Each mount has its own HOME (libsmbclient reads
# ~/.smb/smb.conf, smbnetfs ~/.smb/smbnetfs.conf) and its own smbnetfs process, so they share no
# connection and no cache. Returns 0 when both mounts answer, SAMBA_SHARE_SKIP with the reason on
# standard error where FUSE or the server is refused, 1 on any other failure.

SAMBA_SHARE_SKIP=77
SHARE_A=""
SHARE_B=""
SAMBA_SHARE_PORT=""
SAMBA_SHARE_LOGS=""
_samba_share_work=""
_samba_share_smbd_pid=""
_samba_share_smbd_stdin=""
_samba_share_mounts=()
_samba_share_mount_pids=()

# The share's user: root, with a password of this server's own in its private passdb.
_samba_share_user=root
_samba_share_password=orvane-share-test
_samba_share_name=lessons

# Waits up to $1 tenths of a second for the command that follows to succeed.
_samba_share_poll() {
  local tenths=$1 i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  "$@" 2>/dev/null
}

_samba_share_port_answers() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

_samba_share_skip() {
  echo "SKIP: $*" >&2
  return "$SAMBA_SHARE_SKIP"
}

_samba_share_fail() {
  echo "samba-share: $*" >&2
  if [ -n "$_samba_share_work" ]; then
    tail -n 20 "$_samba_share_work"/logs/*.log >&2 2>/dev/null || true
  fi
  samba_share_stop
  return 1
}

# A free port of the loopback, as the kernel hands them out; smbd may still lose it to another
# program before it binds, which the caller tries again.
_samba_share_free_port() {
  python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}

_samba_share_write_server_config() {
  local work=$1 dir=$2 port=$3
  cat >"$work/server/smb.conf" <<EOF
[global]
  server role = standalone server
  workgroup = ORVANETEST
  netbios name = ORVANETEST
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $port
  disable netbios = yes
  rpc start on demand helpers = no
  private dir = $work/server/private
  lock directory = $work/server/lock
  state directory = $work/server/state
  cache directory = $work/server/cache
  pid directory = $work/server/pid
  ncalrpc dir = $work/server/ncalrpc
  usershare path = $work/server/usershares
  passdb backend = tdbsam:$work/server/private/passdb.tdb
  map to guest = Never
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  log level = 1
  # Its logs go to standard output; the log file's folder is also where it would dump a core.
  log file = $work/logs/smbd-file.log
[$_samba_share_name]
  path = $dir
  read only = no
  valid users = $_samba_share_user
EOF
}

# libsmbclient's and smbnetfs's settings for one mount: no browsing of the network (nothing leaves
# the loopback), no stat workaround hiding names like HEAD or .git, the share's user and password.
_samba_share_write_client_config() {
  local home=$1 log=$2
  mkdir -p "$home/.smb"
  cat >"$home/.smb/smb.conf" <<EOF
[global]
  disable netbios = yes
  name resolve order = host
  client min protocol = SMB2
EOF
  # smbnetfs applies an auth line only from a file that nobody else can read.
  (
    umask 077
    cat >"$home/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
use_libsecret "false"
stat_workaround_enable_default_entries "false"
stat_workaround_depth 0
neg_cache_timeout 100
log_file "$log"
auth "$_samba_share_user" "$_samba_share_password"
EOF
  )
}

# Mounts the share at $2 with the configuration in HOME $1; the FUSE kernel cache is off (every
# read and stat goes to the server) so that each mount sees the other's writes at once.
_samba_share_mount() {
  local home=$1 mountpoint=$2 log=$3
  HOME=$home smbnetfs "$mountpoint" -f \
    -o direct_io,attr_timeout=0,entry_timeout=0,negative_timeout=0,auto_unmount \
    >>"$log" 2>&1 </dev/null {_samba_share_smbd_stdin}>&- &
  _samba_share_mount_pids+=($!)
  _samba_share_mounts+=("$mountpoint")
}

_samba_share_is_mounted() {
  grep -qs " $1 fuse" /proc/mounts
}

# Waits up to 10 s for the FUSE mount at $1 by smbnetfs process $2; fails at once when it exits.
_samba_share_wait_mounted() {
  local i
  for ((i = 0; i < 100; i++)); do
    _samba_share_is_mounted "$1" && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Starts smbd on a free port: 0 once it answers, 2 where it cannot run on this machine (it panics,
# as it does without the rights of a real root), 1 on any other failure.
_samba_share_start_server() {
  local work=$1 dir=$2 attempt port waited
  mkfifo "$work/server/stdin"
  exec {_samba_share_smbd_stdin}<>"$work/server/stdin"
  for attempt in 1 2 3; do
    port=$(_samba_share_free_port) || return 1
    _samba_share_write_server_config "$work" "$dir" "$port"
    # smbd leads a process group of its own (it signals its whole group as it stops), and a
    # foreground smbd stops when its standard input, a pipe held open by this shell, closes: it
    # goes away with the test even when the test is killed before samba_share_stop.
    /usr/sbin/smbd --foreground --debug-stdout -s "$work/server/smb.conf" \
      >"$work/logs/smbd.log" 2>&1 <"$work/server/stdin" {_samba_share_smbd_stdin}>&- &
    _samba_share_smbd_pid=$!
    for ((waited = 0; waited < 100; waited++)); do
      if _samba_share_port_answers "$port"; then
        SAMBA_SHARE_PORT=$port
        return 0
      fi
      kill -0 "$_samba_share_smbd_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$_samba_share_smbd_pid" 2>/dev/null || true
    wait "$_samba_share_smbd_pid" 2>/dev/null || true
    _samba_share_smbd_pid=""
    # Another program may have taken the port since we found it free: then another port.
    grep -qs "Address already in use" "$work/logs/smbd.log" || break
  done
  if grep -qs "PANIC" "$work/logs/smbd.log"; then
    return 2
  fi
  return 1
}

# Appends samba_share_stop to the EXIT trap, keeping whatever the test already runs there.
_samba_share_trap_exit() {
  local existing
  existing=$(trap -p EXIT)
  case "$existing" in *samba_share_stop*) return ;; esac
  if [ -n "$existing" ]; then
    eval "set -- ${existing#trap -- }"
    trap "samba_share_stop; $1" EXIT
  else
    trap samba_share_stop EXIT
  fi
}

samba_share_start() {
  local dir m
  dir=$(cd "$1" 2>/dev/null && pwd) || {
    echo "samba-share: no folder $1" >&2
    return 1
  }
  if [ -n "$_samba_share_work" ]; then
    echo "samba-share: a share is already running; one per test" >&2
    return 1
  fi
  [ "$(id -u)" -eq 0 ] || { _samba_share_skip "the share's Samba server needs root"; return; }
  [ -c /dev/fuse ] || { _samba_share_skip "no /dev/fuse on this machine"; return; }
  local program
  for program in /usr/sbin/smbd /usr/bin/smbnetfs /usr/bin/smbpasswd; do
    [ -x "$program" ] || {
      echo "samba-share: $program is missing: run scripts/install-deps" >&2
      return 1
    }
  done

  _samba_share_work=$(mktemp -d "${TMPDIR:-/tmp}/samba-share.XXXXXX") || return 1
  SAMBA_SHARE_LOGS=$_samba_share_work/logs
  _samba_share_trap_exit
  local work=$_samba_share_work
  mkdir -p "$work"/server/{private,lock,state,cache,pid,ncalrpc,usershares} "$work/logs"
  chmod 700 "$work/server/private"

  local status=0
  _samba_share_start_server "$work" "$dir" || status=$?
  if [ "$status" -eq 2 ]; then
    local reason
    reason=$(grep -h -m 1 "PANIC" "$work/logs/smbd.log" || true)
    samba_share_stop
    _samba_share_skip "smbd cannot run here: $reason"
    return
  elif [ "$status" -ne 0 ]; then
    _samba_share_fail "smbd did not start listening on the loopback"
    return
  fi
  printf '%s\n%s\n' "$_samba_share_password" "$_samba_share_password" |
    smbpasswd -c "$work/server/smb.conf" -s -a "$_samba_share_user" >>"$work/logs/smbpasswd.log" 2>&1 || {
    _samba_share_fail "could not give the share's user a password"
    return
  }

  for m in a b; do
    mkdir -p "$work/$m/mnt"
    _samba_share_write_client_config "$work/$m/home" "$work/logs/smbnetfs-$m.log"
    _samba_share_mount "$work/$m/home" "$work/$m/mnt" "$work/logs/smbnetfs-$m.log"
  done

  # smbnetfs shows every server as a folder named for it; a port other than 445 goes in the name.
  local inside="127.0.0.1:$SAMBA_SHARE_PORT/$_samba_share_name"
  local i=0
  for m in a b; do
    if ! _samba_share_wait_mounted "$work/$m/mnt" "${_samba_share_mount_pids[$i]}"; then
      local reason
      reason=$(grep -hi "fuse" "$work/logs/smbnetfs-$m.log" | tail -n 3 || true)
      if [ -n "$reason" ]; then
        samba_share_stop
        _samba_share_skip "FUSE refused the mount: $reason"
        return
      fi
      _samba_share_fail "smbnetfs did not mount the share ($m)"
      return
    fi
    i=$((i + 1))
    _samba_share_poll 100 test -d "$work/$m/mnt/$inside" || {
      _samba_share_fail "the share does not answer through mount $m"
      return
    }
  done
  SHARE_A=$work/a/mnt/$inside
  SHARE_B=$work/b/mnt/$inside
}

samba_share_stop() {
  local i
  for i in "${!_samba_share_mounts[@]}"; do
    local mountpoint=${_samba_share_mounts[$i]}
    if _samba_share_is_mounted "$mountpoint"; then
      fusermount3 -u "$mountpoint" 2>/dev/null || umount -l "$mountpoint" 2>/dev/null || true
    fi
  done
  for i in "${!_samba_share_mount_pids[@]}"; do
    local pid=${_samba_share_mount_pids[$i]}
    _samba_share_poll 50 eval "! kill -0 $pid" || kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  _samba_share_mounts=()
  _samba_share_mount_pids=()
  if [ -n "$_samba_share_smbd_pid" ]; then
    kill "$_samba_share_smbd_pid" 2>/dev/null || true
    wait "$_samba_share_smbd_pid" 2>/dev/null || true
    _samba_share_smbd_pid=""
  fi
  if [ -n "$_samba_share_smbd_stdin" ]; then
    exec {_samba_share_smbd_stdin}>&-
    _samba_share_smbd_stdin=""
  fi
  # A mount still in place would let rm delete the served files through it: such a folder stays.
  if [ -n "$_samba_share_work" ]; then
    if grep -qs " $_samba_share_work/" /proc/mounts; then
      echo "samba-share: a mount under $_samba_share_work did not go away; left in place" >&2
    else
      rm -rf --one-file-system "$_samba_share_work"
    fi
    _samba_share_work=""
  fi
  SHARE_A=""
  SHARE_B=""
  return 0
}
