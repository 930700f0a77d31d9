# Sourced by the checks that start a virtual X server of their own.
# own_xvfb FROM TO LOG [Xvfb options...]: starts Xvfb on the first free
# display number from FROM to TO and sets own_display (":N") and own_xvfb_pid.
# A number is free once its lock file names this server: Xvfb makes the lock
# at once or not at all, so two checks starting together never share a
# display, as they could when a number was only seen free before the start.
# With own_probe set to a command, the server must also answer it (given the
# display). Returns 1 when no number up to TO could be had.
own_xvfb() {
  local from=$1 to=$2 log=$3 n pid
  shift 3
  own_display=
  own_xvfb_pid=
  for n in $(seq "$from" "$to"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" "$@" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      if [ "$({ tr -d ' \n' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$pid" ] &&
        [ -S "/tmp/.X11-unix/X$n" ] && { [ -z "${own_probe:-}" ] || $own_probe ":$n"; }; then
        own_display=:$n
        own_xvfb_pid=$pid
        return 0
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  return 1
}
