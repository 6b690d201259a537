# Sourced by the peer tests and bench/run-startup: starts scripts/standin in
# the background with the identity emulator and every stand-in server on free
# ports, writing into $run_dir, and stops it when the sourcing script exits.
#
#   root, program and run_dir must be set; sets script_pid.

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
# Below the ephemeral range, where no client connection holds a port.
read -r ephemeral_low _ </proc/sys/net/ipv4/ip_local_port_range
ports=()
while [ ${#ports[@]} -lt 3 ]; do
  port=$((10000 + RANDOM % (ephemeral_low - 10000)))
  [[ " ${ports[*]} " == *" $port "* ]] || listening "$port" || ports+=("$port")
done

rm -rf "$run_dir"
mkdir -p "$run_dir"
export ZIVAZIVU_STANDIN_AUTH_PORT=${ports[0]} ZIVAZIVU_STANDIN_HUB_PORT=${ports[1]} \
  ZIVAZIVU_STANDIN_LOGGING_PORT=${ports[2]} ZIVAZIVU_STANDIN_RUN_DIR=$run_dir \
  ZIVAZIVU_STANDIN_FREE_PORTS=1
"$root/scripts/standin" "$program" >"$run_dir/script.out" 2>&1 &
script_pid=$!
trap 'kill -TERM $script_pid 2>/dev/null || true; wait $script_pid 2>/dev/null || true' EXIT

for _ in $(seq 1 450); do
  [ -f "$run_dir/standin.env" ] && break
  kill -0 "$script_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -f "$run_dir/standin.env" ]; then
  echo "scripts/standin was not ready:" >&2
  cat "$run_dir/script.out" >&2
  exit 1
fi
# shellcheck disable=SC1091
source "$run_dir/standin.env"
